/*
 * Turns a fault found in a game snapshot into one sentence to show the player. The fault's code
 * picks a translated template with numbered places, %1 and up. The places are then filled from
 * left to right in number: first what the fault is about, a total, a player or a card, then the
 * fault's numbers in their stored order. Three codes leave this path and return early, because a
 * name, a list of scores or a nested rules fault has to go into the text.
 */
#include "ui/text/SnapshotText.h"

#include "ui/text/HouseRulesText.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstddef>

namespace {

// The context of this file's texts, as the translation files name it.
struct SnapshotText {
    // Gives the struct a static tr() that looks texts up in this context, so free functions can
    // translate without a QObject.
    Q_DECLARE_TR_FUNCTIONS(SnapshotText)
};

// Number k (from 0) of the fault, 0 when it has none there.
std::int64_t NumberOf(const TSnapshotFault& fault, std::size_t k) {
    // BadRules asks for numbers up to index 4, and reading past the end of the vector would be
    // undefined, hence the check.
    return k < fault.Numbers.size() ? fault.Numbers[k] : 0;
}

// The scores the held cards can have made, listed from the third number on: "30 or 100".
QString Scores(const TSnapshotFault& fault) {
    // Stays empty when the fault has fewer than three numbers. Numbers {250, 75, 30, 100} give
    // "30" at k = 2 and "30 or 100" at k = 3; a further score would be joined with another "or".
    QString shown;
    for (std::size_t k = 2; k < fault.Numbers.size(); ++k) {
        const QString number = QString::number(fault.Numbers[k]);
        shown = k == 2 ? number
                       : QCoreApplication::translate("SnapshotText", "%1 or %2",
                                                     "the last of some scores")
                             .arg(shown, number);
    }
    return shown;
}

// The sentence of the fault, with the player, the entry and the numbers still to be filled in.
QString Sentence(TSnapshotFaultCode code) {
    using TCode = TSnapshotFaultCode;
    // The place numbers are a contract with SnapshotFaultText: QString::arg fills the lowest
    // number still present, wherever it stands. A translation may therefore move the places about,
    // but if it drops one, the values after it slide into the wrong places.
    switch (code) {
    case TCode::PlayerCount:
        return SnapshotText::tr("the number of players is %1, not %2 to %3");
    case TCode::NameBytes:
        return SnapshotText::tr("the name of player %1 is %2 bytes long, more than %3");
    case TCode::NameNotUtf8:
        return SnapshotText::tr("the name of player %1 is not valid UTF-8 text");
    case TCode::NameControl:
        return SnapshotText::tr("the name of player %1 holds a control character");
    case TCode::NameTooLong:
        return SnapshotText::tr("the name \"%1\" is longer than %2 characters");
    case TCode::UnknownPlayer:
        return SnapshotText::tr("player %1 has no known player");
    case TCode::TotalOutOfRange:
        return SnapshotText::tr(
            "total %1 of player %2 is %3, not 0 to %4 as in a game in progress");
    case TCode::TotalNoStep:
        return SnapshotText::tr(
            "total %1 of player %2 goes from %3 to %4, neither a bank nor a loss of "
            "%5 points");
    case TCode::BankNotFives:
        return SnapshotText::tr("total %1 of player %2 banks %3 points, not a multiple of 5");
    case TCode::BankRefused:
        return SnapshotText::tr(
            "total %1 of player %2 banks %3 points from %4, which the gates refuse");
    case TCode::TooManyTotals:
        return SnapshotText::tr(
            "total %1 of player %2 is one more than the %3 totals a game holds");
    case TCode::MinusesOutOfRange:
        return SnapshotText::tr("player %1 has %2 minuses, not 0 to %3");
    case TCode::MinusesTooEarly:
        return SnapshotText::tr("player %1 has minuses but never had a total of %2 or more");
    case TCode::CurrentPlayer:
        return SnapshotText::tr("the current player is %1, not 1 to %2");
    case TCode::NotInProgress:
        return SnapshotText::tr(
            "the game is not in progress: only a turn that begins or a pending pot "
            "can be taken up");
    case TCode::CardValue:
        return SnapshotText::tr("card %1 has the value %2, not 1 to 6");
    case TCode::HeldMark:
        return SnapshotText::tr("card %1 has the held mark %2, not 0 or 1");
    case TCode::HeldAtTurnStart:
        return SnapshotText::tr("a turn that begins has no held card");
    case TCode::NoneHeld:
        return SnapshotText::tr("a pending pot has at least one held card");
    case TCode::PotOutOfRange:
        return SnapshotText::tr("the pot of %1 is not a multiple of 5 from 0 to %2");
    case TCode::PotAtTurnStart:
        return SnapshotText::tr("the pot is %1, but a turn that begins has a pot of 0");
    case TCode::PotEmpty:
        return SnapshotText::tr("the pot is 0, but a pending pot holds points");
    case TCode::HeldNotScoring:
        return SnapshotText::tr("card %1 is held, but a %2 scores only in a set of three or more");
    case TCode::FreeScoring:
        return SnapshotText::tr("card %1 is a free %2, but the last throw would have scored it");
    case TCode::ThirdFree:
        return SnapshotText::tr(
            "card %1 is the third free %2, but the last throw would have scored them "
            "as a set");
    // %2 occurs twice here, and one call of arg fills both, so the fault carries the card's value
    // once.
    case TCode::FreeBesideSet:
        return SnapshotText::tr(
            "card %1 is a free %2, but the throw that scored the set of %2s would "
            "have held it too");
    case TCode::PotBelowHeld:
        return SnapshotText::tr("the pot of %1 is less than the %2 points the held cards score");
    case TCode::PotNotFromHeld:
        return SnapshotText::tr(
            "the pot of %1 cannot come from the held cards, which score %2, and "
            "earlier rounds of five held cards, which add %3 or more");
    case TCode::BadRules:
        return SnapshotText::tr("the rules cannot be played: %1");
    }
    // With no default in the switch, a compiler that warns about unhandled enumerators can point
    // out a new code without a sentence. A value that matches no case ends here with an empty
    // text.
    return {};
}

} // namespace

QString SnapshotFaultText(const TSnapshotFault& fault) {
    using TCode = TSnapshotFaultCode;
    // A new fault code needs its sentence above and, if it is about a total, a player or a card, a
    // case in the switch below. Without that case its first number would land in %1, where the
    // subject belongs.
    QString text = Sentence(fault.Code);
    // Who or what the fault is about comes first in every sentence, then its numbers in order.
    switch (fault.Code) {
    case TCode::NameTooLong:
        // One call, so a "%" in the name is never taken for a place of a number.
        return text.arg(QString::fromStdString(fault.Name), QString::number(NumberOf(fault, 0)));
    // These sentences name the total in %1 and its player in %2, so the fault's numbers start at
    // %3.
    case TCode::TotalOutOfRange:
    case TCode::TotalNoStep:
    case TCode::BankNotFives:
    case TCode::BankRefused:
    case TCode::TooManyTotals:
        text = text.arg(fault.Entry).arg(fault.Player);
        break;
    case TCode::NameBytes:
    case TCode::NameNotUtf8:
    case TCode::NameControl:
    case TCode::UnknownPlayer:
    case TCode::MinusesOutOfRange:
    case TCode::MinusesTooEarly:
        text = text.arg(fault.Player);
        break;
    case TCode::CardValue:
    case TCode::HeldMark:
    case TCode::HeldNotScoring:
    case TCode::FreeScoring:
    case TCode::ThirdFree:
    case TCode::FreeBesideSet:
        text = text.arg(fault.Entry);
        break;
    // The stored order differs from the spoken one: pot first, then the least that earlier rounds
    // add, then the possible scores. Numbers {250, 75, 30, 100} read as a pot of 250, held cards
    // that score 30 or 100, and rounds that add 75 or more.
    case TCode::PotNotFromHeld:
        return text.arg(NumberOf(fault, 0)).arg(Scores(fault)).arg(NumberOf(fault, 1));
    // The five numbers are the fields of a TRulesFault, in the order read here, so whatever fills
    // them must keep to it. The rebuilt fault gets its wording from RulesFaultText, which then
    // stands in %1.
    case TCode::BadRules: {
        TRulesFault rules;
        rules.Field = static_cast<TRuleField>(NumberOf(fault, 0));
        rules.Kind = static_cast<TRulesFault::TKind>(NumberOf(fault, 1));
        rules.Value = static_cast<std::int32_t>(NumberOf(fault, 2));
        rules.Min = static_cast<std::int32_t>(NumberOf(fault, 3));
        rules.Max = static_cast<std::int32_t>(NumberOf(fault, 4));
        return text.arg(RulesFaultText(rules));
    }
    // The remaining codes have no separate subject; if their sentence has places, the first number
    // goes straight into %1.
    default:
        break;
    }
    // Each pass fills the next free place. A TotalNoStep with entry 4, player 2 and numbers {300,
    // 250, 100} ends as "total 4 of player 2 goes from 300 to 250, neither a bank nor a loss of
    // 100 points".
    for (const std::int64_t number : fault.Numbers) {
        text = text.arg(number);
    }
    return text;
}
