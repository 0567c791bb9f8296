#include "ui/text/GameText.h"

#include "engine/RuleNumbers.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("GameText", text);
}

// The gates in the order of the rules' bands; a total outside them scores freely.
constexpr std::array<const char*, GateBands.size()> GateNames = {
    QT_TRANSLATE_NOOP("GameText", "Starting gate"),
    QT_TRANSLATE_NOOP("GameText", "Second gate"),
    QT_TRANSLATE_NOOP("GameText", "Mid-way gate"),
    QT_TRANSLATE_NOOP("GameText", "Final gate"),
};

// The strengths of the computer, in the order of TPlayedBy after Person.
constexpr std::array<const char*, 3> StrengthNames = {
    QT_TRANSLATE_NOOP("GameText", "Easy"),
    QT_TRANSLATE_NOOP("GameText", "Good"),
    QT_TRANSLATE_NOOP("GameText", "Expert"),
};

QString InfoText(const TGameMessage& message) {
    const QString name = QString::fromStdString(message.Name);
    // The designed texts speak to the person at the screen; a computer seat's move is told by
    // its name.
    const bool computer = message.PlayedBy != TPlayedBy::Person;
    switch (message.Info) {
    case TMessage::TurnBegins:
        return Tr("It's %1's turn").arg(name);
    case TMessage::ZeroThrow:
        return computer ? Tr("%1 scored zero and got a minus").arg(name)
                        : Tr("You scored zero. You got a minus");
    case TMessage::ThreeMinuses:
        return computer ? Tr("%1 scored three minuses and loses %2 points")
                              .arg(name, QString::number(PenaltyPoints))
                        : Tr("You scored three minuses. You lose %1 points").arg(PenaltyPoints);
    case TMessage::Overtaken:
        return Tr("Player %1 is outscored and loses %2 points")
            .arg(name, QString::number(PenaltyPoints));
    }
    return {};
}

TBoxText VerdictText(const TGameMessage& message) {
    switch (message.Code) {
    case SubmitStillInGate:
        return {Tr("ERROR"), Tr("You are in a gate. You need to score %1 more points to add them")
                                 .arg(message.Number)};
    case SubmitStartingGate:
        return {Tr("ERROR"), Tr("You must score at least %1 more points to pass the starting gate")
                                 .arg(message.Number)};
    case SubmitOver940:
        return {Tr("ERROR"),
                Tr("You may not have more than %1 points in the final gate").arg(FinalGateCap)};
    default:
        if (message.PlayedBy != TPlayedBy::Person) {
            return {Tr("CONGRATS !"), Tr("%1 has passed the final gate and wins.")
                                          .arg(PlayerTitle(message.Name, message.PlayedBy))};
        }
        return {Tr("CONGRATS !"), Tr("You have passed the final gate. You win!")};
    }
}

} // namespace

TBoxText GameMessageText(const TGameMessage& message) {
    if (message.Kind == TGameMessage::TKind::Verdict) {
        return VerdictText(message);
    }
    return {Tr("Information"), InfoText(message)};
}

QString GateName(std::int32_t total) {
    for (std::size_t k = 0; k < GateBands.size(); ++k) {
        if (total >= GateBands[k].Low && total <= GateBands[k].High) {
            return Tr(GateNames[k]);
        }
    }
    return {};
}

QString StatusText(std::int32_t total) {
    const QString gate = GateName(total);
    return gate.isEmpty()
               ? Tr("Free Scoring (%1)").arg(total)
               : QCoreApplication::translate("GameText", "%1 (%2)", "a gate and the total")
                     .arg(gate, QString::number(total));
}

QString PlayerTitle(const std::string& name, TPlayedBy playedBy) {
    const QString shown = QString::fromStdString(name);
    const auto strength = static_cast<std::size_t>(playedBy);
    if (playedBy == TPlayedBy::Person || strength > StrengthNames.size()) {
        return shown;
    }
    return Tr("%1 (Computer, %2)").arg(shown, Tr(StrengthNames[strength - 1]));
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
    return Tr("%1 wins the game.\n\nFinal totals:\n%2").arg(winner, totals.join(u'\n'));
}

QString PlayAgainText() {
    return Tr("&Play Again");
}

QString NoticeText(const TNotice& notice) {
    switch (notice.Kind) {
    case TNotice::TKind::NoGameToSave:
        return Tr("There is no game in progress to save.");
    case TNotice::TKind::NotSaved:
        return Tr("The game was not saved.\n\n%1").arg(notice.Detail);
    case TNotice::TKind::CannotLoad:
        return Tr("The game in \"%1\" cannot be loaded.\n\n%2").arg(notice.File, notice.Detail);
    case TNotice::TKind::CannotResume:
        return Tr("The last game cannot be resumed.\n\n%1").arg(notice.Detail);
    case TNotice::TKind::NotKept:
        return Tr("The game in progress could not be kept for Resume Last Game.\n\n%1")
            .arg(notice.Detail);
    case TNotice::TKind::ComputerPlayers:
        return notice.Detail;
    }
    return {};
}

QString QuestionText(TQuestion question, const QString& detail) {
    switch (question) {
    case TQuestion::ReplaceRecords:
        return Tr("%1\n\nStart new records and replace the file?").arg(detail);
    }
    return {};
}
