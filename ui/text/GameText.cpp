#include "ui/text/GameText.h"

#include "engine/RuleNumbers.h"
#include "engine/Strengths.h"
#include "ui/text/ExpertTableText.h"
#include "ui/text/GameFileText.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace {

// Named for its file: the text layer's files are compiled as one in the unity build.
QString GameTr(const char* text) {
    return QCoreApplication::translate("GameText", text);
}

// The gates in the order of the rules' bands; a total outside them scores freely.
constexpr std::array<const char*, GateBands.size()> GateNames = {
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
    switch (message.Info) {
    case TMessage::TurnBegins:
        return GameTr("It's %1's turn").arg(name);
    case TMessage::ZeroThrow:
        return computer ? GameTr("%1 scored zero and got a minus").arg(name)
                        : GameTr("You scored zero. You got a minus");
    case TMessage::ThreeMinuses:
        return computer ? GameTr("%1 scored three minuses and loses %2 points")
                              .arg(name, QString::number(PenaltyPoints))
                        : GameTr("You scored three minuses. You lose %1 points").arg(PenaltyPoints);
    case TMessage::Overtaken:
        return GameTr("Player %1 is outscored and loses %2 points")
            .arg(name, QString::number(PenaltyPoints));
    }
    return {};
}

TBoxText VerdictText(const TGameMessage& message) {
    switch (message.Code) {
    case SubmitStillInGate:
        return {GameTr("ERROR"),
                GameTr("You are in a gate. You need to score %1 more points to add them")
                    .arg(message.Number)};
    case SubmitStartingGate:
        return {GameTr("ERROR"),
                GameTr("You must score at least %1 more points to pass the starting gate")
                    .arg(message.Number)};
    case SubmitOver940:
        return {GameTr("ERROR"),
                GameTr("You may not have more than %1 points in the final gate").arg(FinalGateCap)};
    default:
        if (message.PlayedBy != TPlayedBy::Person) {
            return {GameTr("CONGRATS !"), GameTr("%1 has passed the final gate and wins.")
                                              .arg(PlayerTitle(message.Name, message.PlayedBy))};
        }
        return {GameTr("CONGRATS !"), GameTr("You have passed the final gate. You win!")};
    }
}

} // namespace

TBoxText GameMessageText(const TGameMessage& message) {
    if (message.Kind == TGameMessage::TKind::Verdict) {
        return VerdictText(message);
    }
    return {GameTr("Information"), InfoText(message)};
}

QString GateName(std::int32_t total) {
    for (std::size_t k = 0; k < GateBands.size(); ++k) {
        if (total >= GateBands[k].Low && total <= GateBands[k].High) {
            return GameTr(GateNames[k]);
        }
    }
    return {};
}

QString StatusText(std::int32_t total) {
    const QString gate = GateName(total);
    return gate.isEmpty()
               ? GameTr("Free Scoring (%1)").arg(total)
               : QCoreApplication::translate("GameText", "%1 (%2)", "a gate and the total")
                     .arg(gate, QString::number(total));
}

QString PlayerTitle(const std::string& name, TPlayedBy playedBy) {
    const QString shown = QString::fromStdString(name);
    const TStrength* strength = FindStrength(playedBy);
    if (strength == nullptr || strength->Level == nullptr) {
        return shown;
    }
    return GameTr("%1 (Computer, %2)").arg(shown, StrengthWord(strength->Level));
}

QString StrengthWord(const char* word) {
    return QCoreApplication::translate("Strengths", word);
}

QString GameOverText(const TGameOver& over) {
    QStringList totals;
    for (int p = 1; p <= over.NumPlayers && p <= MaxPlayers; ++p) {
        totals << QCoreApplication::translate("GameText", "%1: %2", "a player and the final total")
                      .arg(PlayerTitle(over.Names[p], over.Seats[p]),
                           QString::number(over.Totals[p]));
    }
    const QString winner = IsPlayerNumber(over.Winner)
                               ? PlayerTitle(over.Names[over.Winner], over.Seats[over.Winner])
                               : QString();
    return GameTr("%1 wins the game.\n\nFinal totals:\n%2").arg(winner, totals.join(u'\n'));
}

QString PlayAgainText() {
    return GameTr("&Play Again");
}

namespace {

// What was wrong with the game file a notice is about.
QString FileFault(const TNotice& notice) {
    return notice.Fault ? GameFileFaultText(*notice.Fault) : QString();
}

} // namespace

QString NoticeText(const TNotice& notice) {
    switch (notice.Kind) {
    case TNotice::TKind::NoGameToSave:
        return GameTr("There is no game in progress to save.");
    case TNotice::TKind::NotSaved:
        return GameTr("The game was not saved.\n\n%1").arg(FileFault(notice));
    case TNotice::TKind::CannotLoad:
        return GameTr("The game in \"%1\" cannot be loaded.\n\n%2")
            .arg(notice.File, FileFault(notice));
    case TNotice::TKind::CannotResume:
        if (!notice.Aside.isEmpty()) {
            return GameTr("The last game cannot be resumed.\n\n%1\n\nThe file was set aside as "
                          "\"%2\".")
                .arg(FileFault(notice), notice.Aside);
        }
        if (notice.Removed) {
            return GameTr("The last game cannot be resumed.\n\n%1\n\nThe file was removed.")
                .arg(FileFault(notice));
        }
        return GameTr("The last game cannot be resumed.\n\n%1").arg(FileFault(notice));
    case TNotice::TKind::NotKept:
        return GameTr("The game in progress could not be kept for Resume Last Game.\n\n%1")
            .arg(notice.Folder.isEmpty()
                     ? FileFault(notice)
                     : GameTr("The folder \"%1\" cannot be made.").arg(notice.Folder));
    case TNotice::TKind::ComputerPlayers:
        return GameTr("Expert players play as Good: %1")
            .arg(ExpertTableFaultText(notice.ExpertTable));
    }
    return {};
}

QString QuestionText(TQuestion question, const QString& detail) {
    switch (question) {
    case TQuestion::ReplaceRecords:
        return GameTr("%1\n\nStart new records and replace the file?").arg(detail);
    }
    return {};
}
