// The real error box for a missing picture: shown without an owner, the number on its own line,
// closed through its own OK button.
#include "cards/Mostrels.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

// LoadCardBitmap does not return until its modal box is closed, so the timer is started beforehand
// and fires within the box's own event loop. The callback copies what it sees into locals, and the
// checks run on those afterwards.
TEST(PictureErrorBox, ShowsTheResourceIndexOnItsOwnLine) {
    CloseCardLib();
    ASSERT_TRUE(OpenCardLib(GAPPED_LIBRARY_PATH));
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool hadOwner = true;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box may not be up at the first tick; the timer then simply tries again 10 ms later.
        if (box == nullptr) {
            return;
        }
        poll.stop();
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = int(box->buttons().size());
        hadOwner = box->parentWidget() != nullptr;
        // Clicked last, since the click ends the box and everything had to be read from it first.
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(10);
    EXPECT_TRUE(LoadCardBitmap(7).isNull());
    CloseCardLib();
    EXPECT_EQ(title, QStringLiteral("Mostrel RunTime"));
    EXPECT_EQ(text, QStringLiteral("The specified resource name cannot be found in the image file\n"
                                   "Resource Index: 7"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, 1);
    EXPECT_FALSE(hadOwner);
}
