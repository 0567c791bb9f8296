// The six-slot window and the single card picker, driven through their own lists and buttons.
#include "cards/windows/CardSelect.h"
#include "cards/testing/CardLibraryFixture.h"
#include "cards/windows/CardSWin.h"
#include "tests/support/ModalDriver.h"

#include "cards/Mostrels.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

// Pictures are compared as images because QImage compares by content, while QPixmap has no
// equality operator.
QImage PictureOf(const QWidget* window, const char* imageName) {
    return Child<QLabel>(window, imageName)->pixmap().toImage();
}

/// Selects an entry of a selection-only list by its text, as a pick from the list does.
void Choose(const QWidget* window, const char* listName, const char* entry) {
    auto* list = Child<QComboBox>(window, listName);
    const int index = list->findText(QString::fromLatin1(entry));
    // A failed check leaves only this helper, not the test that called it.
    ASSERT_GE(index, 0) << entry;
    list->setCurrentIndex(index);
    // setCurrentIndex sends currentIndexChanged alone, and only if the index changes; activated
    // belongs to a user's pick, so it is sent by hand.
    emit list->activated(index);
}

// Gives each test fresh windows through the same globals the program uses, wired together by
// UsePicker.
class CardSelectTest : public ::testing::Test {
protected:
    void SetUp() override {
        CardSelectFrm = new TCardSelectFrm(&mainWindow);
        CardSFrm = new TCardSFrm(&mainWindow);
        CardSelectFrm->UsePicker(CardSFrm);
    }
    void TearDown() override {
        // Both windows are children of mainWindow. Deleting them here takes them off its list
        // before mainWindow itself is destroyed, so neither is deleted twice.
        delete CardSFrm;
        delete CardSelectFrm;
        CardSFrm = nullptr;
        CardSelectFrm = nullptr;
    }

    /// Opens the six-slot window, runs the steps in it and leaves it through its "OK".
    void UseSlots(const std::function<void(QWidget*)>& steps) {
        // The steps are set up before exec, which returns only once the window has closed.
        WhenModal([&steps](QWidget* six) {
            steps(six);
            Click(six, "Button7");
        });
        CardSelectFrm->exec();
        EXPECT_FALSE(CardSelectFrm->isVisible());
    }

    /// From inside the six-slot window: "Choose..." of a slot, then the picker's steps.
    static void ChooseSlot(QWidget* six, const char* button,
                           const std::function<void(QWidget*)>& pickerSteps) {
        // Set up before the click, because the click opens the picker and waits in its exec. This
        // nests one modal window inside another.
        WhenModal([pickerSteps](QWidget* picker) { pickerSteps(picker); });
        Click(six, button);
    }

    WithCardLibrary library;
    QWidget mainWindow;
};

// Checks the state before any use: all slots 0, both lists without a selection, and "OK" disabled
// as a result.
TEST_F(CardSelectTest, WindowsStartAsDesigned) {
    EXPECT_TRUE(CardSelectFrm->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(CardSelectFrm->size(), QSize(561, 237));
    EXPECT_EQ(CardSelectFrm->pos(), QPoint(264, 570));
    for (int n = 1; n <= 6; ++n) {
        const QByteArray label = "Label" + QByteArray::number(n);
        EXPECT_EQ(Child<QLabel>(CardSelectFrm, label.constData())->text(), QString::number(n));
    }
    EXPECT_EQ(CardSelectFrm->CardSlots, (std::array<std::uint8_t, 6>{}));

    auto* faces = Child<QComboBox>(CardSFrm, "FaceSelect");
    auto* suits = Child<QComboBox>(CardSFrm, "SuitSelect");
    ASSERT_EQ(faces->count(), 13);
    ASSERT_EQ(suits->count(), 4);
    EXPECT_EQ(faces->itemText(12), "King");
    EXPECT_EQ(suits->itemText(1), "Diamonds");
    EXPECT_EQ(faces->currentIndex(), -1);
    EXPECT_EQ(suits->currentIndex(), -1);
    EXPECT_FALSE(Child<QWidget>(CardSFrm, "Button1")->isEnabled());
    EXPECT_EQ(CardSFrm->PickedCard, 0);
    EXPECT_EQ(CardSFrm->windowTitle(), "CardSFrm");
}

// One pick by its list texts, with the button that opens the slot, the slot's number from 1 to 6
// and the card number expected.
struct PickCase {
    const char* face;
    const char* suit;
    const char* slotButton;
    int slot;
    int card;
};

class CardPickTest : public CardSelectTest, public ::testing::WithParamInterface<PickCase> {};

// Follows a pick all the way: list selections, preview, PickedCard, then the slot's number and
// picture. Comparing the whole array also shows that the other five slots stay 0.
TEST_P(CardPickTest, PickLandsInItsSlot) {
    const PickCase pick = GetParam();
    UseSlots([&pick](QWidget* six) {
        ChooseSlot(six, pick.slotButton, [&pick](QWidget* picker) {
            Choose(picker, "FaceSelect", pick.face);
            Choose(picker, "SuitSelect", pick.suit);
            // Guards the comparison below, which two empty images would pass.
            EXPECT_FALSE(LoadCardBitmap(pick.card).isNull());
            EXPECT_EQ(PictureOf(picker, "Card1"), LoadCardBitmap(pick.card).toImage());
            Click(picker, "Button1");
        });
    });
    EXPECT_EQ(CardSFrm->PickedCard, pick.card);
    std::array<std::uint8_t, 6> expected{};
    expected[static_cast<std::size_t>(pick.slot - 1)] = static_cast<std::uint8_t>(pick.card);
    EXPECT_EQ(CardSelectFrm->CardSlots, expected);
    const QByteArray image = "Card" + QByteArray::number(pick.slot);
    EXPECT_EQ(PictureOf(CardSelectFrm, image.constData()), LoadCardBitmap(pick.card).toImage());
    EXPECT_TRUE(library.boxes.empty()); // the empty slot's preview, number 0, exists too
}

// Covers both ends of the range, 1 and 52, and one card between: Five of Hearts is 26 + 5 = 31.
// The card number also makes each test name distinct, such as "Card31".
INSTANTIATE_TEST_SUITE_P(Cards, CardPickTest,
                         ::testing::Values(PickCase{"Ace", "Clubs", "Button1", 1, 1},
                                           PickCase{"Five", "Hearts", "Button4", 4, 31},
                                           PickCase{"King", "Spades", "Button6", 6, 52}),
                         [](const auto& info) { return "Card" + std::to_string(info.param.card); });

// Works on the picker without showing it. With a suit but no face SelectedCard gives 0, so the red
// marker must survive; the second selection completes the card and enables "OK".
TEST_F(CardSelectTest, OneListAloneLeavesThePreviewAndOkAlone) {
    QPixmap marker(71, 96);
    marker.fill(Qt::red);
    CardSFrm->ShowPreview(marker);
    Choose(CardSFrm, "SuitSelect", "Hearts");
    EXPECT_EQ(PictureOf(CardSFrm, "Card1"), marker.toImage());
    EXPECT_FALSE(Child<QWidget>(CardSFrm, "Button1")->isEnabled());
    Choose(CardSFrm, "FaceSelect", "Two");
    EXPECT_TRUE(Child<QWidget>(CardSFrm, "Button1")->isEnabled());
}

// How the picker is left other than with its "OK".
struct CancelCase {
    // Becomes part of the test's name, so it must be unique and hold no spaces.
    const char* name;
    bool pickedBefore; // whether another slot got a card through "OK" first
    std::function<void(QWidget*)> leave;
};

class PickerCancelTest : public CardSelectTest, public ::testing::WithParamInterface<CancelCase> {};

// Closing the picker is a cancel: the slot keeps its card and its picture, whatever was picked
// before for another slot.
TEST_P(PickerCancelTest, SlotKeepsItsCard) {
    const CancelCase& how = GetParam();
    // Slot v starts with card v, so a card that lands in the wrong slot shows at once.
    CardSelectFrm->SetCardSlots({1, 2, 3, 4, 5, 6});
    UseSlots([&how](QWidget* six) {
        if (how.pickedBefore) {
            // Leaves 25 in PickedCard, which slot 5 would wrongly take if a cancel were treated as
            // a pick.
            ChooseSlot(six, "Button2", [](QWidget* picker) {
                Choose(picker, "FaceSelect", "Queen");
                Choose(picker, "SuitSelect", "Diamonds");
                Click(picker, "Button1");
            });
        }
        ChooseSlot(six, "Button5", [&how](QWidget* picker) {
            // The preview must show slot 5's own card, even right after the Queen was picked for
            // slot 2.
            EXPECT_EQ(PictureOf(picker, "Card1"), LoadCardBitmap(5).toImage());
            how.leave(picker);
            EXPECT_FALSE(picker->isVisible());
        });
    });
    // Queen of Diamonds, 13 + 12 = 25, or the starting card 2 when nothing was picked.
    const std::uint8_t second = how.pickedBefore ? 25 : 2;
    EXPECT_EQ(CardSelectFrm->CardSlots, (std::array<std::uint8_t, 6>{1, second, 3, 4, 5, 6}));
    EXPECT_EQ(PictureOf(CardSelectFrm, "Card5"), LoadCardBitmap(5).toImage());
}

// The cases after a pick have an old PickedCard to ignore; in the one before any pick it is still
// 0, which must not empty the slot either.
INSTANTIATE_TEST_SUITE_P(Leaving, PickerCancelTest,
                         ::testing::Values(CancelCase{"TitleBarCloseAfterAPick", true,
                                                      [](QWidget* picker) { picker->close(); }},
                                           CancelCase{"TitleBarCloseBeforeAnyPick", false,
                                                      [](QWidget* picker) { picker->close(); }},
                                           CancelCase{"EscapeAfterAPick", true,
                                                      [](QWidget* picker) {
                                                          // Escape ends in QDialog's reject, which the picker
                                                          // keeps as it is, unlike the six-slot window.
                                                          QTest::keyClick(picker, Qt::Key_Escape);
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Escape reaches the overridden reject and changes nothing; UseSlots then clicks "Button7" and
// checks that this does close the window.
TEST_F(CardSelectTest, OnlyOkClosesTheSlots) {
    UseSlots([](QWidget* six) {
        QTest::keyClick(six, Qt::Key_Escape);
        EXPECT_TRUE(six->isVisible());
    });
}

} // namespace
