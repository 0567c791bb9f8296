// The dialogs to a screen reader: each field is labelled through its label (its buddy), and a
// control whose own text does not say what it is for, or a picture, is named.
#pragma once

class TStartGameFrm;
class TOptionsFrm;
class TCardSelectFrm;
class TCardSFrm;

/// Names the parts of the program's kept dialogs; again after a change of language.
void NameDialogParts(TStartGameFrm& startGame, TOptionsFrm& options, TCardSelectFrm& cardSlots,
                     TCardSFrm& cardPicker);
