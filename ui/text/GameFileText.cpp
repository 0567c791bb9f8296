/*
 * Turns a fault of a game file into one translated sentence for the player. GameFileFaultText asks
 * FaultSentence for the wording and puts the line number before it. FaultSentence words the
 * general faults itself and hands other codes to DecisionsFaultText, which hands what it does not
 * know to StatsFaultText; a code unknown there too ends as an empty string. FileWhereText names
 * the place at fault for all three. Nothing is kept between calls, but the order of fault.Numbers
 * matters: the cases read their numbers by position, so whoever fills a fault must keep to that
 * order.
 */
#include "ui/text/GameFileText.h"

#include "savegame/GameFile.h"
#include "ui/text/SnapshotText.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstddef>

namespace {

// The context of this file's texts, as the translation files name it.
struct GameFileText {
    // Gives the free functions below a static tr() without a QObject. The struct's name is the
    // lookup context, so renaming it, or changing a source text, leaves existing translations
    // unfound and the English shown instead.
    Q_DECLARE_TR_FUNCTIONS(GameFileText)
};

constexpr std::size_t Mebibyte = 1024 * 1024;

// Number k (from 0) of the fault, as text; empty when it has none there.
QString Number(const TGameFileFault& fault, std::size_t k) {
    // A number the fault does not carry becomes an empty string instead of a read past the end.
    // With two Numbers {7, 3}, k = 1 gives "3" and k = 2 gives nothing, so the sentence shows a
    // gap there.
    return k < fault.Numbers.size() ? QString::number(fault.Numbers[k]) : QString();
}

QString FoundText(QJsonValue::Type type) {
    // Without a default, a compiler that warns about unhandled enumerators can point out a missing
    // type. Undefined, which Qt gives for a value that is absent, leaves the switch and gets the
    // last return.
    switch (type) {
    case QJsonValue::Null:
        return GameFileText::tr("null");
    case QJsonValue::Bool:
        return GameFileText::tr("true or false");
    case QJsonValue::Double:
        return GameFileText::tr("a number");
    case QJsonValue::String:
        return GameFileText::tr("text");
    case QJsonValue::Array:
        return GameFileText::tr("a list");
    case QJsonValue::Object:
        return GameFileText::tr("an object");
    case QJsonValue::Undefined:
        break;
    }
    return GameFileText::tr("nothing");
}

QString ExpectedText(TFileValueKind kind) {
    // These words stand after "not" in the WrongKind sentence, as FoundText's stand after "is": a
    // list found where text is expected reads "... is a list, not text". A kind outside the four
    // cases gives an empty string.
    switch (kind) {
    case TFileValueKind::WholeNumber:
        return GameFileText::tr("a whole number");
    case TFileValueKind::Text:
        return GameFileText::tr("text");
    case TFileValueKind::List:
        return GameFileText::tr("a list");
    case TFileValueKind::Object:
        return GameFileText::tr("an object");
    }
    return {};
}

// The names a field may hold, each quoted: "a", "b" or "c".
QString ChoicesText(const QStringList& names) {
    QString shown;
    for (qsizetype k = 0; k < names.size(); ++k) {
        // The second argument is part of the lookup key. FileWhereText translates the same source
        // text for a field's name, and the two remarks keep the entries apart, so a language can
        // word them differently.
        const QString quoted = GameFileText::tr("\"%1\"", "a name a field may hold").arg(names[k]);
        // The list grows from the left. With three names, k = 0 gives "a"; k = 1 finds 2 < 3 and
        // adds a comma and "b"; k = 2 finds 3 < 3 false and adds or "c". Two names skip the comma
        // step, one name stands alone, and an empty list gives an empty string.
        if (k == 0) {
            shown = quoted;
        } else if (k + 1 < names.size()) {
            shown = GameFileText::tr("%1, %2", "names a field may hold, not the last")
                        .arg(shown, quoted);
        } else {
            shown = GameFileText::tr("%1 or %2", "names a field may hold, and the last")
                        .arg(shown, quoted);
        }
    }
    return shown;
}

// A fault of the statistics of one player, or of one change, or of the counts beside them.
QString StatsFaultText(const TGameFileFault& fault) {
    using TCode = TGameFileFaultCode;
    // What Index counts depends on the code: a player in the cases about one player's statistics,
    // a change in the cases about changes, where the player comes from Numbers instead. Cases that
    // use where leave that choice to FileWhereText.
    const QString index = QString::number(fault.Where.Index);
    const QString where = FileWhereText(fault.Where);
    const auto n = [&fault](std::size_t k) { return Number(fault, k); };
    switch (fault.Code) {
    case TCode::StatsPlayers:
        return GameFileText::tr("the statistics count %1 players, but the game has %2")
            .arg(n(0), n(1));
    case TCode::ZeroThrowsOverThrows:
        return GameFileText::tr("the statistics of player %1: more zero throws than throws")
            .arg(index);
    case TCode::MinusesOverZeroThrows:
        return GameFileText::tr("the statistics of player %1: more minuses than zero throws")
            .arg(index);
    case TCode::BestTurnOverBanked:
        return GameFileText::tr(
                   "the statistics of player %1: a best turn above all the points banked")
            .arg(index);
    case TCode::ThrowsUnderTurns:
        return GameFileText::tr("the statistics of player %1: fewer throws than turns").arg(index);
    case TCode::ChangeOffLedger:
        return GameFileText::tr(
                   "change %1 of the statistics does not follow the totals of player %2")
            .arg(index, n(0));
    // With Index 6 and Numbers {1, 200, 150} this reads "change 6 of the statistics is a bank, but
    // the total of player 1 went from 200 to 150". LossWhereTotalRose takes its numbers in the
    // same order.
    case TCode::BankWhereTotalFell:
        return GameFileText::tr(
                   "change %1 of the statistics is a bank, but the total of player %2 went "
                   "from %3 to %4")
            .arg(index, n(0), n(1), n(2));
    case TCode::LossWhereTotalRose:
        return GameFileText::tr(
                   "change %1 of the statistics is a loss, but the total of player %2 went "
                   "from %3 to %4")
            .arg(index, n(0), n(1), n(2));
    // The player is the third number here, not Index: {3, 5, 2} reads "the statistics hold 3 of
    // the 5 totals of player 2".
    case TCode::ChangesMissTotals:
        return GameFileText::tr("the statistics hold %1 of the %2 totals of player %3")
            .arg(n(0), n(1), n(2));
    case TCode::CountNotFromChanges:
        return GameFileText::tr("%1 is %2, but its changes give %3").arg(where, n(0), n(1));
    case TCode::StatsUnderDecisions:
        return GameFileText::tr("%1 is %2, but the decisions record at least %3")
            .arg(where, n(0), n(1));
    // Numbers holds the stated count, the banks, the zero throws and the turns these ended: {7, 3,
    // 2, 5} reads "... is 7, but its 3 banks and 2 zero throws ended 5 turns".
    case TCode::TurnsNotFromChanges:
        return GameFileText::tr("%1 is %2, but its %3 banks and %4 zero throws ended %5 turns")
            .arg(where, n(0), n(1), n(2), n(3));
    case TCode::OvertakenUnpassed:
        return GameFileText::tr(
                   "change %1 of the statistics is a loss for being overtaken, but no bank "
                   "just before it passed player %2")
            .arg(index, n(0));
    // Index 12 with Numbers {2, 300, 420, 1, 400, 50} reads "change 12 of the statistics takes
    // player 2 from 300 to 420, past player 1 at 400, but player 1 does not lose 50 points right
    // after it". The text names %5 twice, and arg() fills both places.
    case TCode::OvertakeUnpaid:
        return GameFileText::tr(
                   "change %1 of the statistics takes player %2 from %3 to %4, past player "
                   "%5 at %6, but player %5 does not lose %7 points right after it")
            .arg(index, n(0), n(1), n(2), n(3), n(4), n(5));
    // The end of the chain of three switches. A new fault code needs a case in one of them;
    // without it the player gets an empty sentence, and the default keeps the compiler from
    // warning about it.
    default:
        return {};
    }
}

// A fault of the decisions beside a two-player game, of a turn or of a choice of one.
QString DecisionsFaultText(const TGameFileFault& fault) {
    using TCode = TGameFileFaultCode;
    const QString where = FileWhereText(fault.Where);
    const auto n = [&fault](std::size_t k) { return Number(fault, k); };
    switch (fault.Code) {
    case TCode::DecisionsNotOfTwo:
        return GameFileText::tr(
                   "the game has %1 players, but decisions are kept for two-player games "
                   "only")
            .arg(n(0));
    case TCode::NoDecisionTurn:
        return GameFileText::tr("the \"decisions\" hold no turn, not even the one in play");
    // The sentence holds only if the fault points at the first turn over the limit: with a limit
    // of 200, Index must be 201. TooManyChoices needs the same of its choice.
    case TCode::TooManyDecisionTurns:
        return GameFileText::tr("%1 is one more than the %2 turns a game file keeps")
            .arg(where, n(0));
    case TCode::TooManyChoices:
        return GameFileText::tr("%1 is one more than the %2 choices a game file keeps")
            .arg(where, n(0));
    case TCode::TurnPlayerNotOfTwo:
        return GameFileText::tr("%1 is %2, not 1 or 2").arg(where, n(0));
    case TCode::NotOnePerSeat:
        return GameFileText::tr("%1 holds %2 numbers, not one for each of the 2 players")
            .arg(where, n(0));
    case TCode::PotNoTurnLeaves:
        return GameFileText::tr("%1 is %2, a pot that no turn leaves with %3 free cards")
            .arg(where, n(0), n(1));
    case TCode::FirstTurnOffLedger:
        return GameFileText::tr(
                   "%1 begins with player %2 at %3, which the totals of player %2 do not "
                   "lead on from")
            .arg(where, n(0), n(1));
    // The player's number fills %2 in two places, so Numbers carries it once: {2, 300, 250} reads
    // "... leaves player 2 at 300, but the totals of player 2 give 250".
    case TCode::TurnOffLedger:
        return GameFileText::tr("%1 leaves player %2 at %3, but the totals of player %2 give %4")
            .arg(where, n(0), n(1), n(2));
    case TCode::TurnOutOfOrder:
        return GameFileText::tr("%1 is player %2's, but player %3 played the turn before it")
            .arg(where, n(0), n(1));
    // The turn is named without its field, because the field stands later in the sentence as a
    // word of its own. Field "totals", Index 4 and Numbers {120, 80, 3, 100, 80} read "turn 4 of
    // the decisions begins with totals 120 and 80, but turn 3 left them at 100 and 80". The braces
    // are needed: without them the later cases would jump past the initialization of turn, which
    // C++ forbids.
    case TCode::TurnStartNotLeft: {
        TFileWhere turn = fault.Where;
        turn.Field.clear();
        return GameFileText::tr("%1 begins with %2 %3 and %4, but turn %5 left them at %6 and %7",
                                "%2 is the field, \"totals\" or \"minuses\"")
            .arg(FileWhereText(turn), fault.Where.Field, n(0), n(1), n(2), n(3), n(4));
    }
    case TCode::MinusCountOutOfRange:
        return GameFileText::tr("%1 gives player %2 a minus count of %3, not 0 to %4")
            .arg(where, n(0), n(1), n(2));
    case TCode::MinusesBeforeGate:
        return GameFileText::tr(
                   "%1 gives player %2 %3 minuses, but the totals before it never reached %4, "
                   "where minuses begin")
            .arg(where, n(0), n(1), n(2));
    case TCode::FreeCardsNotFewer:
        return GameFileText::tr(
                   "%1 is %2, but the throw before it had %3: a throw that scores holds at least "
                   "one more card, or frees all five")
            .arg(where, n(0), n(1));
    case TCode::PotNotGrown:
        return GameFileText::tr("%1 has a pot of %2, but the throw before it left %3")
            .arg(where, n(0), n(1));
    case TCode::ChoiceAfterBank:
        return GameFileText::tr("%1 follows a bank that ended the turn").arg(where);
    case TCode::BankThatWins:
        return GameFileText::tr("%1 adds %2 points to %3, which wins, but the game goes on")
            .arg(where, n(0), n(1));
    case TCode::BankWithTurnGoingOn:
        return GameFileText::tr("%1 adds %2 points to %3, but the turn goes on")
            .arg(where, n(0), n(1));
    case TCode::BankRefused:
        return GameFileText::tr("%1 adds %2 points to %3, which the gates refuse")
            .arg(where, n(0), n(1));
    case TCode::LastTurnNotToMove:
        return GameFileText::tr("%1, the last, is player %2's, but player %3 is to move")
            .arg(where, n(0), n(1));
    // The order is the player, then the total and minuses after the last turn, then those of the
    // game: {2, 300, 1, 250, 0} reads "... has player 2 at 300 with 1 minuses, but the game has
    // 250 with 0".
    case TCode::LastTurnOffGame:
        return GameFileText::tr(
                   "%1, the last, has player %2 at %3 with %4 minuses, but the game has %5 "
                   "with %6")
            .arg(where, n(0), n(1), n(2), n(3), n(4));
    case TCode::ThrowPastGamePot:
        return GameFileText::tr("%1 throws at a pot of %2, but the game's pot is %3")
            .arg(where, n(0), n(1));
    // Codes without a case here are tried as faults of the statistics. A case added here therefore
    // hides one for the same code in StatsFaultText.
    default:
        return StatsFaultText(fault);
    }
}

// What is wrong, without the line.
QString FaultSentence(const TGameFileFault& fault) {
    using TCode = TGameFileFaultCode;
    const QString where = FileWhereText(fault.Where);
    const auto n = [&fault](std::size_t k) { return Number(fault, k); };
    const QString limit = QString::number(MaxGameFileSize / Mebibyte);
    // A copy without the field names the object that holds it. NoField and UnknownField need both
    // apart: for Field "totals" of player 2, owner gives "player 2" and the sentence reads: player
    // 2 has no "totals".
    TFileWhere owner = fault.Where;
    owner.Field.clear();
    switch (fault.Code) {
    case TCode::Missing:
        return GameFileText::tr("\"%1\" does not exist").arg(fault.Text);
    // All values go in through one arg() call, which replaces the placeholders in a single pass.
    // With chained calls, a file named "a%2.json" would have the size written into its name. The
    // same holds wherever text from a file or a player stands beside other values.
    case TCode::TooBig:
        return GameFileText::tr("\"%1\" is %2 bytes long, but a game file holds at most %3 MiB")
            .arg(fault.Text, n(0), limit);
    // The fault's own text is the whole sentence here, passed on without a lookup in the
    // translations.
    case TCode::SystemRead:
    case TCode::SystemWrite:
        return fault.Text;
    case TCode::NotRemoved:
        return GameFileText::tr(
                   "the file cannot be removed (%1), and a game left there would be resumed "
                   "a second time")
            .arg(fault.Text);
    case TCode::Empty:
        return GameFileText::tr("the file is empty");
    // Only the error code travels with the fault, so a QJsonParseError is rebuilt around it to get
    // Qt's wording. The offset plays no part in errorString() and stays unset.
    case TCode::NotJson: {
        QJsonParseError error{};
        error.error = fault.ParseError;
        return GameFileText::tr("this is not readable JSON (%1)").arg(error.errorString());
    }
    case TCode::NoObject:
        return GameFileText::tr("this is not a Jorvalen game file: it holds no JSON object");
    case TCode::FieldTwice:
        return GameFileText::tr("the field \"%1\" is given twice").arg(fault.Text);
    case TCode::NoFormat:
        return GameFileText::tr("this is not a Jorvalen game file: it names no \"format\"");
    case TCode::OtherFormat:
        return GameFileText::tr(
                   "this is not a Jorvalen game file: its format is \"%1\", not \"%2\"")
            .arg(fault.Text, QLatin1String(GameFileFormatName));
    case TCode::UnknownVersion:
        return GameFileText::tr(
                   "version %1 of the game file is not known: this program reads version %2")
            .arg(n(0), QString::number(GameFileVersion));
    case TCode::NoField:
        return GameFileText::tr("%1 has no \"%2\"").arg(FileWhereText(owner), fault.Where.Field);
    case TCode::UnknownField:
        return GameFileText::tr("%1 has a field \"%2\" that a game file does not have")
            .arg(FileWhereText(owner), fault.Where.Field);
    case TCode::WrongKind:
        return GameFileText::tr("%1 is %2, not %3")
            .arg(where, FoundText(fault.Found), ExpectedText(fault.Expected));
    case TCode::HalfCharacter:
        return GameFileText::tr("%1 holds half of a character (a lone surrogate), not text")
            .arg(where);
    // Seventeen significant digits are enough to tell any two doubles apart. With the default of
    // six, 3.0000001 would be shown as 3 and the player would read "3, not a whole number".
    case TCode::NotWhole:
        return GameFileText::tr("%1 is %2, not a whole number")
            .arg(where, QString::number(fault.Value, 'g', 17));
    case TCode::FarBeyond:
        return GameFileText::tr("%1 is %2, far beyond any number of a game")
            .arg(where, QString::number(fault.Value, 'g', 17));
    case TCode::UnknownName:
        return GameFileText::tr("%1 is \"%2\", not %3")
            .arg(where, fault.Text, ChoicesText(fault.Choices));
    case TCode::OutOfRange:
        return GameFileText::tr("%1 is %2, not %3 to %4").arg(where, n(0), n(1), n(2));
    case TCode::HandSize:
        return GameFileText::tr("the hand holds %1 cards, not %2").arg(n(0), n(1));
    // The wording comes from SnapshotFaultText. Rules is tested before it is dereferenced, so a
    // fault that lacks it gives an empty sentence here and an empty reason in NotKeepable.
    case TCode::Rules:
        return fault.Rules ? SnapshotFaultText(*fault.Rules) : QString();
    case TCode::NotKeepable:
        return GameFileText::tr("The game cannot be kept in a file: %1")
            .arg(fault.Rules ? SnapshotFaultText(*fault.Rules) : QString());
    case TCode::GameTooBig:
        return GameFileText::tr("The game is %1 bytes long, but a game file holds at most %2 MiB")
            .arg(n(0), limit);
    // Tried last, so the cases above take precedence over those in DecisionsFaultText and
    // StatsFaultText.
    default:
        return DecisionsFaultText(fault);
    }
}

} // namespace

QString FileWhereText(const TFileWhere& where) {
    using TOwner = TFileWhere::TOwner;
    // Index is the number of the player, card, change or turn, depending on Owner, and is shown as
    // it is, with nothing added. An empty Field means that the whole object is meant, not one
    // value in it.
    const QString index = QString::number(where.Index);
    const bool field = !where.Field.isEmpty();
    switch (where.Owner) {
    case TOwner::Game:
        return field ? GameFileText::tr("\"%1\"", "a field of the game").arg(where.Field)
                     : GameFileText::tr("the game");
    case TOwner::Player:
        return field ? GameFileText::tr("\"%1\" of player %2").arg(where.Field, index)
                     : GameFileText::tr("player %1").arg(index);
    // A total is found by its place in the player's list, so Entry and Index are enough and Field
    // is not looked at.
    case TOwner::Total:
        return GameFileText::tr("total %1 of player %2").arg(QString::number(where.Entry), index);
    case TOwner::Card:
        return field ? GameFileText::tr("\"%1\" of card %2").arg(where.Field, index)
                     : GameFileText::tr("card %1").arg(index);
    case TOwner::Statistics:
        return field ? GameFileText::tr("\"%1\" of the statistics").arg(where.Field)
                     : GameFileText::tr("the \"statistics\"");
    case TOwner::PlayerStatistics:
        return field ? GameFileText::tr("\"%1\" of the statistics of player %2")
                           .arg(where.Field, index)
                     : GameFileText::tr("the statistics of player %1").arg(index);
    case TOwner::Change:
        return field ? GameFileText::tr("\"%1\" of change %2 of the statistics")
                           .arg(where.Field, index)
                     : GameFileText::tr("change %1 of the statistics").arg(index);
    case TOwner::DecisionTurn:
        if (!field) {
            return GameFileText::tr("turn %1 of the decisions").arg(index);
        }
        // Entry above 0 picks one number inside a list field, counted from 1, and 0 means the
        // field as a whole. Field "minuses", Entry 2 and Index 3 read: number 2 of "minuses" of
        // turn 3 of the decisions.
        return where.Entry > 0
                   ? GameFileText::tr("number %1 of \"%2\" of turn %3 of the decisions")
                         .arg(QString::number(where.Entry), where.Field, index)
                   : GameFileText::tr("\"%1\" of turn %2 of the decisions").arg(where.Field, index);
    // Here Entry is the choice and Index the turn it belongs to: Entry 2 and Index 5 without a
    // field read "choice 2 of turn 5 of the decisions".
    case TOwner::DecisionChoice: {
        const QString entry = QString::number(where.Entry);
        return field ? GameFileText::tr("\"%1\" of choice %2 of turn %3 of the decisions")
                           .arg(where.Field, entry, index)
                     : GameFileText::tr("choice %1 of turn %2 of the decisions").arg(entry, index);
    }
    case TOwner::Rules:
        return field ? GameFileText::tr("\"%1\" of the rules").arg(where.Field)
                     : GameFileText::tr("the \"rules\"");
    }
    return {};
}

QString GameFileFaultText(const TGameFileFault& fault) {
    const QString sentence = FaultSentence(fault);
    // A Line of 0 or less means that the fault has no line, as when the file does not exist; the
    // sentence then stands alone.
    return fault.Line > 0
               ? GameFileText::tr("line %1: %2").arg(QString::number(fault.Line), sentence)
               : sentence;
}
