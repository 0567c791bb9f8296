/*
 * Words the game's messages, its final result and the session's notices and questions for the
 * player. GameMessageText sends a message to VerdictText or InfoText by its kind, and NoticeText
 * takes the details of a failure from GameFileFaultText or ExpertTableFaultText. Gate names and
 * player titles are made in one place each and reused by the longer texts. The functions keep no
 * state and translate when called, so a text already made does not follow a later change of
 * language.
 */
#include "ui/text/GameText.h"

#include "engine/Strengths.h"
#include "ui/text/ExpertTableText.h"
#include "ui/text/GameFileText.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace {

// The context of this file's texts, as the translation files name it.
struct GameText {
    Q_DECLARE_TR_FUNCTIONS(GameText)
};

// The gates in the order of the rules' bands; a total outside them scores freely.
constexpr std::array<const char*, GateCount> GateNames = {
    QT_TRANSLATE_NOOP("GameText", "Starting gate"),
    QT_TRANSLATE_NOOP("GameText", "Second gate"),
    QT_TRANSLATE_NOOP("GameText", "Mid-way gate"),
    QT_TRANSLATE_NOOP("GameText", "Final gate"),
};

QString InfoText(const TGameMessage& message) {
    const QString name = QString::fromStdString(message.Name);
    // The designed texts speak to the person at the screen; a computer seat's move is told by
    // its name.
    const bool computer = message.PlayedBy != TPlayedBy::Person;
    // Each message reads its own fields: the penalties come from message.Rules, so a game under
    // other rules shows its own amounts, and Number matters only for a zero throw. TurnBegins and
    // Overtaken name the player whoever plays the seat.
    switch (message.Info) {
    case TMessage::TurnBegins:
        return GameText::tr("It's %1's turn").arg(name);
    case TMessage::ZeroThrow:
        // The designed words speak of a minus after every zero throw; ours tell a computer's
        // move as it was, with a minus only where one was counted.
        if (!computer) {
            return GameText::tr("You scored zero. You got a minus");
        }
        // Number tells whether a minus was counted: 0 gives "Bob scored zero", 1 gives "Bob scored
        // zero and got a minus".
        return message.Number > 0 ? GameText::tr("%1 scored zero and got a minus").arg(name)
                                  : GameText::tr("%1 scored zero").arg(name);
    case TMessage::ThreeMinuses:
        return computer ? GameText::tr("%1 scored three minuses and loses %2 points")
                              .arg(name, QString::number(message.Rules.MinusPenalty))
                        : GameText::tr("You scored three minuses. You lose %1 points")
                              .arg(message.Rules.MinusPenalty);
    case TMessage::Overtaken:
        return GameText::tr("Player %1 is outscored and loses %2 points")
            .arg(name, QString::number(message.Rules.OvertakePenalty));
    }
    return {};
}

// The three refusals have cases of their own, and any other code is told as a win. A new code for
// a refused bank therefore needs a case above the default, or the player would be congratulated.
TBoxText VerdictText(const TGameMessage& message) {
    switch (message.Code) {
    case SubmitStillInGate:
        return {GameText::tr("ERROR"),
                GameText::tr("You are in a gate. You need to score %1 more points to add them")
                    .arg(message.Number)};
    case SubmitStartingGate:
        return {GameText::tr("ERROR"),
                GameText::tr("You must score at least %1 more points to pass the starting gate")
                    .arg(message.Number)};
    case SubmitOver940:
        // The limit shown is Rules.Cap() of the game's own rules, whatever number stands in the
        // code's name.
        return {GameText::tr("ERROR"),
                GameText::tr("You may not have more than %1 points in the final gate")
                    .arg(message.Rules.Cap())};
    default:
        if (message.PlayedBy != TPlayedBy::Person) {
            // A computer's win is told, not cheered: the person at the screen may have lost.
            return {GameText::tr("GAME OVER"),
                    GameText::tr("%1 has passed the final gate and wins.")
                        .arg(PlayerTitle(message.Name, message.PlayedBy))};
        }
        return {GameText::tr("CONGRATS !"),
                GameText::tr("You have passed the final gate. You win!")};
    }
}

} // namespace

TBoxText GameMessageText(const TGameMessage& message) {
    // Code is read only for a verdict and Info only for the other kinds, so a message needs just
    // the one that fits its kind.
    if (message.Kind == TGameMessage::TKind::Verdict) {
        return VerdictText(message);
    }
    return {GameText::tr("Information"), InfoText(message)};
}

QString GateName(const TRules& rules, std::int32_t total) {
    const std::optional<TGate> gate = GateOf(rules, total);
    return gate ? GateName(*gate) : QString();
}

QString GateName(TGate gate) {
    // GateNames holds source texts that QT_TRANSLATE_NOOP merely marks for the translators; the
    // lookup happens here. The enumerator is the index, so the order of TGate and of the array
    // must agree, and a gate added without a name would leave a null pointer in the array.
    return GameText::tr(GateNames[static_cast<std::size_t>(gate)]);
}

QString StatusText(const TRules& rules, std::int32_t total) {
    const QString gate = GateName(rules, total);
    // An empty name is the sign that the total lies in no gate, so a gate's name must not be
    // translated as an empty text.
    return gate.isEmpty()
               ? GameText::tr("Free Scoring (%1)").arg(total)
               : QCoreApplication::translate("GameText", "%1 (%2)", "a gate and the total")
                     .arg(gate, QString::number(total));
}

QString PlayerTitle(const std::string& name, TPlayedBy playedBy) {
    const QString shown = QString::fromStdString(name);
    const TStrength* strength = FindStrength(playedBy);
    // A seat with no strength entry, or an entry without a Level, is shown by its name alone. The
    // pointer is tested first, because the second test reads through it.
    if (strength == nullptr || strength->Level == nullptr) {
        return shown;
    }
    return GameText::tr("%1 (Computer, %2)").arg(shown, StrengthWord(strength->Level));
}

QString StrengthWord(const char* word) {
    // The words of the strengths are looked up under the context "Strengths", not this file's
    // "GameText". Under the wrong context Qt finds no entry and returns the English word.
    return QCoreApplication::translate("Strengths", word);
}

QString GameOverText(const TGameOver& over) {
    QStringList totals;
    // Players count from 1, so slot 0 of the arrays is not read. The second bound keeps p within
    // MaxPlayers even if NumPlayers is larger.
    for (int p = 1; p <= over.NumPlayers && p <= MaxPlayers; ++p) {
        totals << QCoreApplication::translate("GameText", "%1: %2", "a player and the final total")
                      .arg(PlayerTitle(over.Names[p], over.Seats[p]),
                           QString::number(over.Totals[p]));
    }
    // The winner is checked before it serves as an index; a number that is no player's leaves the
    // name empty.
    const QString winner = IsPlayerNumber(over.Winner)
                               ? PlayerTitle(over.Names[over.Winner], over.Seats[over.Winner])
                               : QString();
    // Both texts go in with one arg() call, since names may contain a percent sign: a winner
    // called "%2" stays "%2" and is not replaced by the list of totals.
    return GameText::tr("%1 wins the game.\n\nFinal totals:\n%2").arg(winner, totals.join(u'\n'));
}

QString PlayAgainText() {
    // The ampersand marks the next letter as the button's Alt key; a translation sets its own.
    return GameText::tr("&Play Again");
}

QString EmptySeatName(int seat) {
    return GameText::tr("Seat %1: no player", "a score column no player of the game has").arg(seat);
}

QString DefaultPlayerName(int seat) {
    return GameText::tr("Player %1", "a seat's name until a player names it").arg(seat);
}

namespace {

// What was wrong with the game file a notice is about. It stands in a paragraph of its own, so
// it begins as a sentence does ("Line 30: ...").
QString FileFault(const TNotice& notice) {
    QString fault = notice.Fault ? GameFileFaultText(*notice.Fault) : QString();
    // front() may not be called on an empty string, so that test comes first. A sentence that
    // begins with a quoted field name is left alone, as a quotation mark is not a lower-case
    // letter.
    if (!fault.isEmpty() && fault.front().isLower()) {
        fault.front() = fault.front().toUpper();
    }
    return fault;
}

} // namespace

QString NoticeText(const TNotice& notice) {
    switch (notice.Kind) {
    case TNotice::TKind::NoGameToSave:
        return GameText::tr("There is no game in progress to save.");
    case TNotice::TKind::NotSaved:
        return GameText::tr("The game was not saved.\n\n%1").arg(FileFault(notice));
    case TNotice::TKind::CannotLoad:
        return GameText::tr("The game in \"%1\" cannot be loaded.\n\n%2")
            .arg(notice.File, FileFault(notice));
    case TNotice::TKind::CannotResume:
        // What became of the file decides the ending. A name in Aside wins over Removed, and with
        // neither set the notice says nothing about the file.
        if (!notice.Aside.isEmpty()) {
            return GameText::tr(
                       "The last game cannot be resumed.\n\n%1\n\nThe file was set aside as "
                       "\"%2\".")
                .arg(FileFault(notice), notice.Aside);
        }
        if (notice.Removed) {
            return GameText::tr("The last game cannot be resumed.\n\n%1\n\nThe file was removed.")
                .arg(FileFault(notice));
        }
        return GameText::tr("The last game cannot be resumed.\n\n%1").arg(FileFault(notice));
    case TNotice::TKind::NotKept:
        // A folder named in the notice is itself the reason, and the fault is then not looked at.
        // Otherwise the reason is the fault's sentence.
        return GameText::tr("The game in progress could not be kept for Resume Last Game.\n\n%1")
            .arg(notice.Folder.isEmpty()
                     ? FileFault(notice)
                     : GameText::tr("The folder \"%1\" cannot be made.").arg(notice.Folder));
    case TNotice::TKind::ComputerPlayers:
        return GameText::tr("Expert players play as Good: %1")
            .arg(ExpertTableFaultText(notice.ExpertTable));
    case TNotice::TKind::ExpertSolving:
        return GameText::tr(
            "Expert players play as Good until the Expert's table for these rules is computed. "
            "It is computed now while you play, and kept for later games under the same rules.");
    }
    return {};
}

QString QuestionText(TQuestion question, const QString& detail) {
    // The detail comes first, as a paragraph of its own, so it should be a whole sentence. The
    // second question names the No button, so the box that shows it has to offer one.
    switch (question) {
    case TQuestion::ReplaceRecords:
        return GameText::tr("%1\n\nStart new records and replace the file?").arg(detail);
    case TQuestion::ForgetOldNames:
        return GameText::tr("%1\n\nForget the oldest names when the next won game is recorded? "
                            "With No, the file is left as it is.")
            .arg(detail);
    }
    return {};
}
