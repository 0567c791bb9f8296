/*
 * Gives the controls of four dialogs the names and descriptions a screen reader speaks.
 * NameDialogParts runs one helper per dialog, and each helper finds its controls by object name
 * through Part. A control that is not found is passed over without an error, so renaming one in a
 * layout means renaming it here too.
 */
#include "ui/app/SpokenWindows.h"

#include "cards/windows/CardSWin.h"
#include "cards/windows/CardSelect.h"
#include "settings/windows/OptionsWin.h"
#include "ui/dialogs/StartWin.h"
#include "ui/text/AccessText.h"

#include <QAbstractButton>
#include <QLabel>

#include <initializer_list>

namespace {

// Both are object names to look up, not texts to show. The field may also be a button.
struct TFieldLabel {
    const char* Label;
    const char* Field;
};

// Searches children at every depth. The result is null when no child has both this name and the
// type T, so callers test it before use.
template <class T> T* Part(const QWidget& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}

/// Each label becomes its field's buddy: a screen reader says the label with the field.
void LabelFields(const QWidget& window, std::initializer_list<TFieldLabel> pairs) {
    for (const TFieldLabel& pair : pairs) {
        QLabel* label = Part<QLabel>(window, pair.Label);
        QWidget* field = Part<QWidget>(window, pair.Field);
        if (label != nullptr && field != nullptr) {
            label->setBuddy(field);
        }
    }
}

/// A button that only says "Choose..." or "Standard" is named with its label's caption too.
void NameByLabel(const QWidget& window, std::initializer_list<TFieldLabel> pairs) {
    for (const TFieldLabel& pair : pairs) {
        const QLabel* label = Part<QLabel>(window, pair.Label);
        QAbstractButton* button = Part<QAbstractButton>(window, pair.Field);
        if (label != nullptr && button != nullptr) {
            // Built from both texts as they stand now; a caption changed later needs another call.
            button->setAccessibleName(FieldName(label->text(), button->text()));
        }
    }
}

// Label7 can have only one buddy, the first seat's box, so all four boxes get a name of their own
// as well.
void NameStartGameParts(TStartGameFrm& dialog) {
    LabelFields(dialog, {{"Label1", "Name1"},
                         {"Label2", "Name2"},
                         {"Label4", "Name3"},
                         {"Label5", "Name4"},
                         {"Label7", "PlayedBy1"},
                         {"Label8", "RulesChoice"}});
    // A box that offers a choice is read with the choice shown; the seat it is for goes with it.
    const char* const choices[] = {"PlayedBy1", "PlayedBy2", "PlayedBy3", "PlayedBy4"};
    // Seats count from 1, the array from 0: seat 3 is PlayedBy3 at index 2.
    for (int seat = 1; seat <= 4; ++seat) {
        if (QWidget* choice = Part<QWidget>(dialog, choices[seat - 1])) {
            choice->setAccessibleName(SeatChoiceName(seat));
            choice->setAccessibleDescription(SeatChoiceName(seat));
        }
    }
}

void NameOptionsParts(TOptionsFrm& dialog) {
    const std::initializer_list<TFieldLabel> choosers = {
        {"Label2", "ProgBackBtn"},   {"Label3", "ScoreBackBtn"}, {"Label4", "CardBackBtn"},
        {"Label5", "PlScorBackBtn"}, {"Label6", "CardBacksBtn"}, {"Label7", "ChooseCardsBtn"}};
    LabelFields(dialog, choosers);
    NameByLabel(dialog, choosers);
    // These share their labels with the choosers and are only named: as buddies they would take
    // the labels away from the choosers.
    NameByLabel(dialog, {{"Label2", "StdProgBack"},
                         {"Label3", "StdScoreBack"},
                         {"Label4", "StdCardBack"},
                         {"Label5", "StdPlScoreBack"}});
}

void NameCardSlotParts(TCardSelectFrm& window) {
    const char* const pictures[] = {"Card1", "Card2", "Card3", "Card4", "Card5", "Card6"};
    const char* const buttons[] = {"Button1", "Button2", "Button3",
                                   "Button4", "Button5", "Button6"};
    // Picture and button are looked up separately, so either is named even without the other.
    for (int value = 1; value <= 6; ++value) {
        if (QWidget* picture = Part<QWidget>(window, pictures[value - 1])) {
            picture->setAccessibleName(CardSlotName(value));
        }
        if (QWidget* button = Part<QWidget>(window, buttons[value - 1])) {
            button->setAccessibleName(CardSlotButtonName(value));
        }
    }
}

void NameCardPickerParts(TCardSFrm& window) {
    // The card slots' window has a Card1 too; the search stays inside the given window, so the two
    // do not mix.
    if (QWidget* picture = Part<QWidget>(window, "Card1")) {
        picture->setAccessibleName(PickedCardName());
    }
    if (QWidget* face = Part<QWidget>(window, "FaceSelect")) {
        face->setAccessibleName(FaceChoiceName());
    }
    if (QWidget* suit = Part<QWidget>(window, "SuitSelect")) {
        suit->setAccessibleName(SuitChoiceName());
    }
}

} // namespace

// The dialogs must have their controls before this call, since the helpers search existing
// children.
void NameDialogParts(TStartGameFrm& startGame, TOptionsFrm& options, TCardSelectFrm& cardSlots,
                     TCardSFrm& cardPicker) {
    NameStartGameParts(startGame);
    NameOptionsParts(options);
    NameCardSlotParts(cardSlots);
    NameCardPickerParts(cardPicker);
}
