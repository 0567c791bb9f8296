// The card back chooser: its eighteen frames, the marked current choice and the pick by click.
#include "cards/windows/CardBack.h"
#include "cards/testing/CardLibraryFixture.h"
#include "tests/support/ModalDriver.h"

#include "cards/Mostrels.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <vector>

#include <gtest/gtest.h>

namespace {

class CardBackTest : public ::testing::Test {
protected:
    void SetUp() override { Form2 = new TForm2(&mainWindow); }
    void TearDown() override {
        delete Form2;
        Form2 = nullptr;
        ChosenBack = StartingBackNumber;
    }

    /// Shows the chooser modally and clicks the named frame or picture inside it.
    std::int32_t MarkedThenClick(const char* controlName) {
        std::int32_t marked = -1;
        WhenModal([&marked, controlName](QWidget* chooser) {
            marked = Form2->MarkedBack();
            QTest::mouseClick(Child<QWidget>(chooser, controlName), Qt::LeftButton, {},
                              QPoint(5, 5));
        });
        Form2->exec();
        EXPECT_FALSE(Form2->isVisible());
        return marked;
    }

    WithCardLibrary library;
    QWidget mainWindow;
};

// The frames are made when the chooser is first shown, and are there, shown, from then on.
TEST_F(CardBackTest, EighteenCaptionedFramesInReadingOrderOnceShown) {
    EXPECT_EQ(Form2->windowTitle(), "Mostrel - Change Card Back");
    EXPECT_EQ(Form2->size(), QSize(618, 428));
    EXPECT_EQ(Child<QGroupBox>(Form2, "GroupBox40")->title(), "Card Backs");
    EXPECT_EQ(Form2->findChildren<QGroupBox*>().size(), 1) << "no frames before the first showing";
    for (int showing = 1; showing <= 2; ++showing) {
        WhenModal([](QWidget* chooser) {
            EXPECT_EQ(chooser->findChildren<QGroupBox*>().size(), 1 + BackCount);
            const struct {
                const char* name;
                const char* caption;
                QPoint pos;
            } expected[] = {{"GroupBox1", "Mech", {16, 16}},
                            {"GroupBox3", "Firestorm", {208, 16}},
                            {"GroupBox7", "Digital Bubble", {16, 144}},
                            {"GroupBox12", "Digital Kingdom", {496, 144}},
                            {"GroupBox18", "Black Hole", {496, 272}}};
            for (const auto& frame : expected) {
                auto* box = Child<QGroupBox>(chooser, frame.name);
                EXPECT_EQ(box->title(), frame.caption);
                EXPECT_EQ(box->pos(), frame.pos) << frame.name;
                EXPECT_TRUE(box->isVisible()) << frame.name;
            }
            EXPECT_EQ(Child<QGroupBox>(chooser, "GroupBox3")->palette().color(QPalette::Window),
                      QColor(0, 128, 0));
            EXPECT_EQ(Child<QGroupBox>(chooser, "GroupBox4")->palette().color(QPalette::Window),
                      QColor(128, 0, 0));
            chooser->close();
        });
        Form2->exec();
    }
}

TEST_F(CardBackTest, StartsWithBack63Marked) {
    EXPECT_EQ(ChosenBack, 63);
    EXPECT_EQ(MarkedThenClick("GroupBox11"), 63);
    EXPECT_EQ(ChosenBack, 63); // frame 11 carries 63
}

TEST_F(CardBackTest, ClickOnFrameOrPictureChoosesAndCloses) {
    EXPECT_EQ(MarkedThenClick("GroupBox1"), 63);
    EXPECT_EQ(ChosenBack, 53);
    EXPECT_EQ(MarkedThenClick("Image18"), 53);
    EXPECT_EQ(ChosenBack, 70);
    EXPECT_EQ(MarkedThenClick("Image7"), 70);
    EXPECT_EQ(ChosenBack, 59);
}

// Without a mouse: the arrows move the mark as the backs lie, six to a row, never off the grid,
// and Enter takes the marked back; Escape leaves the choice as it was.
TEST_F(CardBackTest, ArrowKeysMoveTheMarkAndEnterChoosesIt) {
    std::vector<std::int32_t> marks;
    WhenModal([&marks](QWidget* chooser) {
        marks.push_back(Form2->MarkedBack());
        for (Qt::Key key :
             {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left}) {
            QTest::keyClick(chooser, key);
            marks.push_back(Form2->MarkedBack());
        }
        QTest::keyClick(chooser, Qt::Key_Return);
    });
    Form2->exec();
    // 63 is the fifth of the second row; 70 the last back of all.
    EXPECT_EQ(marks, (std::vector<std::int32_t>{63, 64, 70, 70, 70, 69}));
    EXPECT_EQ(ChosenBack, 69);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(Child<QLabel>(Form2, "Image1")->accessibleName(), "Mech");

    WhenModal([](QWidget* chooser) {
        QTest::keyClick(chooser, Qt::Key_Left);
        QTest::keyClick(chooser, Qt::Key_Escape);
    });
    Form2->exec();
    EXPECT_EQ(ChosenBack, 69) << "Escape chooses nothing";
}

TEST_F(CardBackTest, ShowingFillsThePicturesFromTheLibrary) {
    WhenModal([](QWidget* chooser) {
        for (int k = 1; k <= BackCount; ++k) {
            const QByteArray name = "Image" + QByteArray::number(k);
            ASSERT_FALSE(LoadCardBitmap(52 + k).isNull()) << k;
            EXPECT_EQ(Child<QLabel>(chooser, name.constData())->pixmap().toImage(),
                      LoadCardBitmap(52 + k).toImage())
                << k;
        }
        chooser->close(); // the close box chooses nothing
    });
    Form2->exec();
    EXPECT_EQ(ChosenBack, 63);
}

} // namespace
