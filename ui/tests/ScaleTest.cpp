// The windows at twice their size (QT_SCALE_FACTOR=2, set before the application starts): the
// cards come from the library's double-size pictures, so they stay sharp, and every caption of
// the main window and of the dialogs still fits its place.
#include "ui/tests/MainWindowFixture.h"

#include "cards/Mostrels.h"
#include "cards/windows/CardBack.h"
#include "cards/windows/CardSWin.h"
#include "cards/windows/CardSelect.h"
#include "settings/windows/BackSWin.h"
#include "settings/windows/OptionsWin.h"
#include "ui/dialogs/StartWin.h"
#include "ui/mainwindow/Mainwin.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtGlobal>

#include <initializer_list>

namespace {

// Read by the application object, which the suite's main makes after every static is set.
const bool Scaled = qputenv("QT_SCALE_FACTOR", "2");

/// The shown captions of `window` that are wider than their place, as "objectName: text".
QStringList CutCaptions(const QWidget* window) {
    QStringList cut;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || label->wordWrap() ||
            label->text().contains(u'\n')) {
            continue;
        }
        if (label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width()) {
            cut << label->objectName() + QStringLiteral(": ") + label->text();
        }
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        QString text = button->text();
        text.remove(u'&');
        if (!button->isVisibleTo(window) || text.isEmpty()) {
            continue;
        }
        if (button->fontMetrics().horizontalAdvance(text) > button->width()) {
            cut << button->objectName() + QStringLiteral(": ") + text;
        }
    }
    return cut;
}

} // namespace

using ScaleTest = MainWindowTest;

TEST_F(ScaleTest, AtTwiceTheSizeTheCardsAreDoubleSizePicturesAndNoCaptionIsCut) {
    ASSERT_TRUE(Scaled);
    EXPECT_EQ(MainFrm->devicePixelRatio(), 2.0);
    // Start-up looks for the library beside the program; the test opens the built one.
    if (CardLibHandle == nullptr) {
        ASSERT_TRUE(OpenCardLib(MOSTREL_LIBRARY_PATH));
    }
    StartGame({"Annabel", "Bob"});
    deal.Add({1, 5, 5, 3, 2});
    ClickThrow();
    for (const char* name : {"Card1", "Card2", "Card3", "Card4", "Card5"}) {
        const QPixmap card = Child<QLabel>(MainFrm, name)->pixmap();
        EXPECT_EQ(card.devicePixelRatio(), 2.0) << name;
        EXPECT_EQ(card.size(), QSize(142, 192)) << name << ": drawn at the layout's 71 x 96";
    }
    EXPECT_EQ(CutCaptions(MainFrm), QStringList());
    for (QWidget* dialog : std::initializer_list<QWidget*>{StartGameFrm, OptionsFrm, BackSelectFrm,
                                                           CardSelectFrm, CardSFrm, Form2}) {
        dialog->show();
        EXPECT_EQ(CutCaptions(dialog), QStringList()) << dialog->objectName().toStdString();
        dialog->hide();
    }
    driver.TakeBoxes();
}
