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
    case TReviewNow::TState::Ready:
        break;
    }
    return {};
}

QString ReviewAccountText(const std::string& name, const TPlayerReview& player) {
    const QString text =
        player.Choices == 1
            ? ReviewText::tr("%1 gave up %2 of the chance to win in %3 choice, %4 per choice.",
                             "a player, the chance given up in all, the choices, per choice")
            : ReviewText::tr("%1 gave up %2 of the chance to win in %3 choices, %4 per choice.",
                             "a player, the chance given up in all, the choices, per choice");
    return text.arg(Name(name), ReviewPercent(player.Lost), QString::number(player.Choices),
                    ReviewPercent(player.LostPerChoice));
}

QString CostlyChoiceText(const std::string& name, const TReviewedChoice& choice) {
    const QString situation =
        ReviewText::tr("%1 against %2, minuses %3 and %4, pot %5", "the chooser's total first")
            .arg(choice.Total)
            .arg(choice.OtherTotal)
            .arg(choice.Minuses)
            .arg(choice.OtherMinuses)
            .arg(choice.Pot);
    const QString cards =
        (choice.FreeCards == 1 ? ReviewText::tr("%1 free card") : ReviewText::tr("%1 free cards"))
            .arg(choice.FreeCards);
    return ReviewText::tr("%1, turn %2: %3, %4. Chose %5, the Expert chooses %6: %7 given up.",
                          "name, turn, situation, free cards, choice, the Expert's, cost")
        .arg(Name(name), QString::number(choice.Turn + 1), situation, cards,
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
    return ReviewText::tr("Turn %1, choice %2").arg(choice.Turn + 1).arg(choice.Choice + 1);
}

QString ReviewGameText() {
    return ReviewText::tr("&Review the Game");
}

QString ReviewPercent(double chance) {
    return PercentText(chance, 2);
}
