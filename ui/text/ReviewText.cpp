/*
 * Words the review that compares players' choices with the Expert's. ReviewNoteText explains why
 * there is no review; when there is one, ReviewAccountText sums up a player and CostlyChoiceText
 * describes a single choice. The chances given up pass through ReviewPercent, so they share one
 * precision across the account and the list.
 */
#include "ui/text/ReviewText.h"

#include "ui/text/NumberText.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts, as the translation files name it.
struct ReviewText {
    Q_DECLARE_TR_FUNCTIONS(ReviewText)
};

QString Name(const std::string& name) {
    return QString::fromStdString(name);
}

// The unity build puts HintText.cpp's ChoiceName in the same unnamed namespace. The two coexist as
// overloads only because their parameter types differ.
QString ChoiceName(bool bank) {
    return bank ? ReviewText::tr("Add Points") : ReviewText::tr("Throw Cards");
}

} // namespace

QString ReviewButtonText() {
    return ReviewText::tr("&Review");
}

QString ReviewTitle() {
    return ReviewText::tr("Review of the choices against the Expert");
}

QString ReviewNoteText(TReviewNow::TState state) {
    switch (state) {
    case TReviewNow::TState::NoGame:
        return ReviewText::tr("No game yet.");
    case TReviewNow::TState::NotTwoPlayers:
        return ReviewText::tr("The review is for two-player games.");
    case TReviewNow::TState::NoTable:
        return ReviewText::tr("The review needs the Expert's table, which cannot be read.");
    case TReviewNow::TState::OffTheTable:
        return ReviewText::tr("This game holds a choice that the Expert's table does not reach.");
    // A ready review needs no note, so it leaves the switch and returns an empty string.
    case TReviewNow::TState::Ready:
        break;
    }
    return {};
}

QString ReviewAccountText(const std::string& name, const TPlayerReview& player) {
    // Plural messages both, so that each language picks its own form from the count.
    const int choices = player.Choices;
    // Here tr fills in only %n; the numbered places stay in the text until the arg call below.
    const QString text =
        choices == 1
            ? ReviewText::tr("%1 gave up %2 of the chance to win in %n choice, %3 per choice.",
                             "a player, the chance given up in all, per choice", choices)
            : ReviewText::tr("%1 gave up %2 of the chance to win in %n choices, %3 per choice.",
                             "a player, the chance given up in all, per choice", choices);
    return text.arg(Name(name), ReviewPercent(player.Lost), ReviewPercent(player.LostPerChoice));
}

QString CostlyChoiceText(const std::string& name, const TReviewedChoice& choice) {
    // Only numbers go into this part, so it can be filled step by step; it then enters the
    // sentence as the single argument %3.
    const QString situation =
        ReviewText::tr("%1 against %2, minuses %3 and %4, pot %5", "the chooser's total first")
            .arg(choice.Total)
            .arg(choice.OtherTotal)
            .arg(choice.Minuses)
            .arg(choice.OtherMinuses)
            .arg(choice.Pot);
    const int cards = choice.FreeCards;
    const QString text =
        cards == 1
            ? ReviewText::tr("%1, turn %2: %3, %n free card. Chose %4, the Expert chooses %5: %6 "
                             "given up.",
                             "name, turn, situation, free cards, choice, the Expert's, cost", cards)
            : ReviewText::tr("%1, turn %2: %3, %n free cards. Chose %4, the Expert chooses %5: "
                             "%6 given up.",
                             "name, turn, situation, free cards, choice, the Expert's, cost",
                             cards);
    // Turn counts from 0 and is shown from 1, so Turn 0 reads "turn 1". All six places are filled
    // in one pass, which leaves any percent sign in the name untouched.
    return text.arg(Name(name), QString::number(choice.Turn + 1), situation,
                    ChoiceName(choice.Made == TChoiceMade::AddPoints),
                    ChoiceName(choice.Worth.Advice == TDecision::Bank), ReviewPercent(choice.Cost));
}

QString NothingGivenUpText(const std::string& name) {
    return ReviewText::tr("%1 gave up nothing: every choice was the Expert's.").arg(Name(name));
}

QString ReviewChartWidthTitle() {
    return ReviewText::tr("Turn starts and choices");
}

QString ReviewChartRoofTitle() {
    return ReviewText::tr("Chance to win (%)");
}

QString PickedChoiceName(const TReviewedChoice& choice) {
    // Turn gets the same shift as in CostlyChoiceText, so the chart's mark and the list show the
    // same turn number.
    return ReviewText::tr("Turn %1, choice %2").arg(choice.Turn + 1).arg(choice.Choice + 1);
}

QString ReviewGameText() {
    return ReviewText::tr("&Review the Game");
}

QString ReviewPercent(double chance) {
    // The input is a fraction: 0.0321 gives "3.21 %".
    return PercentText(chance, 2);
}
