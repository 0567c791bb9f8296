#include "ui/text/AccessText.h"

#include "engine/RuleNumbers.h"
#include "ui/text/GameText.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// Named for its file: the text layer's files are compiled as one in the unity build.
QString AccessTr(const char* text, const char* disambiguation = nullptr, int n = -1) {
    return QCoreApplication::translate("AccessText", text, disambiguation, n);
}

constexpr std::array<const char*, 6> ValueNames = {
    QT_TRANSLATE_NOOP("AccessText", "Ace"),   QT_TRANSLATE_NOOP("AccessText", "Two"),
    QT_TRANSLATE_NOOP("AccessText", "Three"), QT_TRANSLATE_NOOP("AccessText", "Four"),
    QT_TRANSLATE_NOOP("AccessText", "Five"),  QT_TRANSLATE_NOOP("AccessText", "Six"),
};

QString ValueList(const std::vector<int>& values) {
    QStringList shown;
    for (int value : values) {
        shown << QString::number(value);
    }
    return shown.join(AccessTr(", ", "between the values of a throw"));
}

QString RefusalReason(const TGameMessage& message) {
    switch (message.Code) {
    case SubmitStillInGate:
        return AccessTr("%1 more points are needed in the gate").arg(message.Number);
    case SubmitStartingGate:
        return AccessTr("%1 more points are needed to pass the starting gate").arg(message.Number);
    case SubmitOver940:
        return AccessTr("no more than %1 points are allowed in the final gate").arg(FinalGateCap);
    default:
        return {};
    }
}

} // namespace

QString CardValueName(int value) {
    if (value < 1 || value > static_cast<int>(ValueNames.size())) {
        return {};
    }
    return AccessTr(ValueNames[static_cast<std::size_t>(value - 1)]);
}

QString CardName(int place, int value, bool scored, bool faceDown) {
    if (faceDown) {
        return AccessTr("Card %1: face down").arg(place);
    }
    return scored
               ? AccessTr("Card %1: %2, scored").arg(QString::number(place), CardValueName(value))
               : AccessTr("Card %1: %2").arg(QString::number(place), CardValueName(value));
}

QString HandName(const TCardHand& hand, bool faceDown) {
    if (faceDown) {
        return AccessTr("Hand: five cards face down");
    }
    QStringList cards;
    for (int k = 1; k <= HandSize; ++k) {
        cards << (hand[k].Held != 0 ? AccessTr("%1 scored").arg(CardValueName(hand[k].Value))
                                    : CardValueName(hand[k].Value));
    }
    return AccessTr("Hand: %1").arg(cards.join(AccessTr(", ", "between the cards of a hand")));
}

QString PlayerToMoveName(const QString& name) {
    return AccessTr("Player to move: %1").arg(name);
}

QString GateStatusName(const QString& status) {
    return AccessTr("Scoring status: %1").arg(status);
}

QString CurrentScoreName(std::int32_t total) {
    return AccessTr("Current score: %1").arg(total);
}

QString MinusesName(std::int32_t minuses) {
    return AccessTr("Minuses: %1 of %2").arg(minuses).arg(MinusLimit);
}

QString PotName(std::int32_t pot) {
    return AccessTr("Score to add: %1").arg(pot);
}

QString ScoreGridName() {
    return AccessTr("Scores");
}

QString ScoreGridDescription() {
    return AccessTr("Each player's total after every change, the newest at the bottom");
}

QString NewsLineName() {
    return AccessTr("Game news");
}

QString BackgroundName() {
    return AccessTr("Background picture");
}

QString MenuBarName() {
    return AccessTr("Menu");
}

QString ScorePanelName() {
    return AccessTr("Score area");
}

QString GridPanelName() {
    return AccessTr("Scoring field");
}

QString FieldName(const QString& caption, const QString& control) {
    QString bare = caption;
    bare.remove(u'&');
    while (!bare.isEmpty() && (bare.back() == u':' || bare.back().isSpace())) {
        bare.chop(1);
    }
    QString action = control;
    action.remove(u'&');
    return AccessTr("%1: %2", "a control named with its label").arg(bare, action);
}

QString SeatChoiceName(int seat) {
    return AccessTr("Player %1 played by").arg(seat);
}

QString CardSlotName(int value) {
    return AccessTr("Picture for %1").arg(CardValueName(value));
}

QString CardSlotButtonName(int value) {
    return AccessTr("Choose the picture for %1").arg(CardValueName(value));
}

QString PickedCardName() {
    return AccessTr("Picked card");
}

QString FaceChoiceName() {
    return AccessTr("Card face");
}

QString SuitChoiceName() {
    return AccessTr("Card suit");
}

QString PlayersTableName() {
    return AccessTr("Each player's statistics");
}

QString RecordsTableName() {
    return AccessTr("Records");
}

QString MoveNewsText(const TMoveNews& news) {
    const QString name = QString::fromStdString(news.Name);
    if (news.Kind == TMoveNews::TKind::Bank) {
        return AccessTr("%1 adds %2 points: total %3")
            .arg(name, QString::number(news.Points), QString::number(news.Total));
    }
    if (news.Points == 0) {
        return AccessTr("%1 throws: %2 — nothing scored, the pot is lost, minuses %3 of %4")
            .arg(name, ValueList(news.Values), QString::number(news.Minuses),
                 QString::number(MinusLimit));
    }
    return AccessTr("%1 throws: %2 — %3 scored, pot %4")
        .arg(name, ValueList(news.Values), QString::number(news.Points), QString::number(news.Pot));
}

QString MessageNewsText(const TGameMessage& message, const TStatusView& status) {
    const QString name = QString::fromStdString(message.Name);
    if (message.Kind == TGameMessage::TKind::Verdict) {
        if (message.Code == SubmitWin) {
            return AccessTr("%1 passes the final gate and wins")
                .arg(PlayerTitle(message.Name, message.PlayedBy));
        }
        return AccessTr("%1 cannot add the points: %2").arg(name, RefusalReason(message));
    }
    switch (message.Info) {
    case TMessage::TurnBegins:
        return AccessTr("%1's turn: score %2, minuses %3")
            .arg(name, QString::number(status.Total), QString::number(status.Minuses));
    case TMessage::ZeroThrow:
        return {};
    case TMessage::ThreeMinuses:
        return AccessTr("%1 has three minuses and loses %2 points")
            .arg(name, QString::number(PenaltyPoints));
    case TMessage::Overtaken:
        return AccessTr("%1 is outscored and loses %2 points")
            .arg(name, QString::number(PenaltyPoints));
    }
    return {};
}

QString ChartName() {
    return AccessTr("Chart of the totals");
}

QString ChartSummary(const std::vector<TSpokenLine>& lines) {
    QStringList told;
    for (const TSpokenLine& line : lines) {
        if (line.Totals.empty()) {
            told << AccessTr("%1: no totals yet").arg(line.Name);
            continue;
        }
        const auto high = std::max_element(line.Totals.begin(), line.Totals.end());
        told << AccessTr("%1: %n totals, from %2 to %3, highest %4", nullptr,
                         static_cast<int>(line.Totals.size()))
                    .arg(line.Name, QString::number(line.Totals.front()),
                         QString::number(line.Totals.back()), QString::number(*high));
    }
    return told.join(AccessTr("; ", "between the lines of the chart"));
}
