/*
 * Words the game's state and events for a screen reader, in the language of the translators
 * installed when a function is called. Nothing here keeps state, so a text has to be asked for
 * again once the value behind it changes. CardValueName supplies the word for a card to the names
 * of cards, hands and card slots. For the news, MoveNewsText tells the throw or the bank,
 * MessageNewsText the box that goes with it, and JoinedNews runs such pieces together into one
 * announcement.
 */
#include "ui/text/AccessText.h"

#include "ui/text/GameText.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// The context of this file's texts, as the translation files name it.
struct AccessText {
    // Gives the struct a static tr() that looks texts up under "AccessText". The QT_TRANSLATE_NOOP
    // entries below have to name the same context, or their translations are not found.
    Q_DECLARE_TR_FUNCTIONS(AccessText)
};

// The macro only marks the words for the translation files and leaves the English in the array;
// CardValueName translates at each call, when a translator can be installed. The order matters:
// value 1 is at index 0, value 6 at index 5.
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
    // The second argument is a note for translators and also part of the lookup key, so this comma
    // and the one between the cards of a hand can be translated differently.
    return shown.join(AccessText::tr(", ", "between the values of a throw"));
}

// Gives the words after the colon of MessageNewsText's refusal, hence no capital and no full stop.
// For the two gates Number is the points still needed; the limit of the final gate comes from the
// rules instead.
QString RefusalReason(const TGameMessage& message) {
    switch (message.Code) {
    case SubmitStillInGate:
        return AccessText::tr("%1 more points are needed in the gate").arg(message.Number);
    case SubmitStartingGate:
        return AccessText::tr("%1 more points are needed to pass the starting gate")
            .arg(message.Number);
    case SubmitOver940:
        return AccessText::tr("no more than %1 points are allowed in the final gate")
            .arg(message.Rules.Cap());
    default:
        return {};
    }
}

} // namespace

QString CardValueName(int value) {
    // Checked before the index is formed: value 0 would become -1 and wrap to a huge std::size_t.
    if (value < 1 || value > static_cast<int>(ValueNames.size())) {
        return {};
    }
    return AccessText::tr(ValueNames[static_cast<std::size_t>(value - 1)]);
}

QString CardName(int place, int value, bool scored, bool faceDown) {
    // Tested first, so that neither the value nor the scored mark of a hidden card is spoken.
    if (faceDown) {
        return AccessText::tr("Card %1: face down").arg(place);
    }
    return scored ? AccessText::tr("Card %1: %2, scored")
                        .arg(QString::number(place), CardValueName(value))
                  : AccessText::tr("Card %1: %2").arg(QString::number(place), CardValueName(value));
}

QString HandName(const TCardHand& hand, bool faceDown, std::int32_t pot) {
    // Returns before the cards and the pot are looked at, so a hidden hand gives away neither.
    if (faceDown) {
        return AccessText::tr("Hand: five cards face down");
    }
    QStringList cards;
    // The hand is indexed from 1 up to and including HandSize. Any Held other than 0 counts as
    // scored.
    for (int k = 1; k <= HandSize; ++k) {
        cards << (hand[k].Held != 0 ? AccessText::tr("%1 scored").arg(CardValueName(hand[k].Value))
                                    : CardValueName(hand[k].Value));
    }
    const QString shown = AccessText::tr("Hand: %1")
                              .arg(cards.join(AccessText::tr(", ", "between the cards of a hand")));
    if (pot == 0) {
        return shown;
    }
    return AccessText::tr("%1 — pot %2", "the hand, then the points it has scored so far")
        .arg(shown, QString::number(pot));
}

QString PlayerToMoveName(const QString& name) {
    return AccessText::tr("Player to move: %1").arg(name);
}

QString GateStatusName(const QString& status) {
    return AccessText::tr("Scoring status: %1").arg(status);
}

QString CurrentScoreName(std::int32_t total) {
    return AccessText::tr("Current score: %1").arg(total);
}

QString MinusesName(const TRules& rules, std::int32_t minuses) {
    return AccessText::tr("Minuses: %1 of %2").arg(minuses).arg(rules.MinusLimit);
}

QString PotName(std::int32_t pot) {
    return AccessText::tr("Score to add: %1").arg(pot);
}

QString ScoreGridName() {
    return AccessText::tr("Scores");
}

QString ScoreGridDescription() {
    return AccessText::tr("Each player's total after every change, the newest at the bottom");
}

QString ScoreCellName(const QString& player, int entry, std::int32_t total) {
    return AccessText::tr("%1, entry %2: %3", "a total in the score grid")
        .arg(player, QString::number(entry), QString::number(total));
}

QString NewsLineName() {
    return AccessText::tr("Game news");
}

QString BackgroundName() {
    return AccessText::tr("Background picture");
}

QString MenuBarName() {
    return AccessText::tr("Menu");
}

QString ScorePanelName() {
    return AccessText::tr("Score area");
}

QString GridPanelName() {
    return AccessText::tr("Scoring field");
}

// Strips the shortcut marks from both texts, but trailing colons and spaces from the caption only:
// "Card &Back: " with "&Choose..." gives "Card Back: Choose...".
QString FieldName(const QString& caption, const QString& control) {
    QString bare = caption;
    bare.remove(u'&');
    // Colons and spaces may be mixed at the end, so they go one at a time. A caption of nothing
    // else ends up empty, and back() must not be called then.
    while (!bare.isEmpty() && (bare.back() == u':' || bare.back().isSpace())) {
        bare.chop(1);
    }
    QString action = control;
    action.remove(u'&');
    return AccessText::tr("%1: %2", "a control named with its label").arg(bare, action);
}

QString SeatChoiceName(int seat) {
    return AccessText::tr("Player %1 played by").arg(seat);
}

QString CardSlotName(int value) {
    return AccessText::tr("Picture for %1").arg(CardValueName(value));
}

QString CardSlotButtonName(int value) {
    return AccessText::tr("Choose the picture for %1").arg(CardValueName(value));
}

QString PickedCardName() {
    return AccessText::tr("Picked card");
}

QString FaceChoiceName() {
    return AccessText::tr("Card face");
}

QString SuitChoiceName() {
    return AccessText::tr("Card suit");
}

QString PlayersTableName() {
    return AccessText::tr("Each player's statistics");
}

QString RecordsTableName() {
    return AccessText::tr("Records");
}

// Kind is tested first because Points is the amount added for a bank but the points just scored
// for a throw. The name and the numbers go into one arg() call: with chained calls a player named
// "%2" would have the next value put into the name.
QString MoveNewsText(const TMoveNews& news) {
    const QString name = QString::fromStdString(news.Name);
    if (news.Kind == TMoveNews::TKind::Bank) {
        return AccessText::tr("%1 adds %2 points: total %3")
            .arg(name, QString::number(news.Points), QString::number(news.Total));
    }
    if (news.Points == 0) {
        return AccessText::tr("%1 throws: %2 — nothing scored, the pot is lost, minuses %3 of %4")
            .arg(name, ValueList(news.Values), QString::number(news.Minuses),
                 QString::number(news.Rules.MinusLimit));
    }
    return AccessText::tr("%1 throws: %2 — %3 scored, pot %4")
        .arg(name, ValueList(news.Values), QString::number(news.Points), QString::number(news.Pot));
}

// The separator goes between entries only, and an empty entry still gets one. Empty texts from
// MessageNewsText are therefore best left out of the list.
QString JoinedNews(const QStringList& news) {
    return news.join(AccessText::tr(". ", "between two pieces of news read together"));
}

// The player's name comes from the message, but the score and minuses of a new turn come from
// `status`. Both must be about the same player, so `status` has to be taken after the turn has
// passed on.
QString MessageNewsText(const TGameMessage& message, const TStatusView& status) {
    const QString name = QString::fromStdString(message.Name);
    if (message.Kind == TGameMessage::TKind::Verdict) {
        // The win is handled before the refusals, as RefusalReason has no words for it.
        if (message.Code == SubmitWin) {
            return AccessText::tr("%1 passes the final gate and wins")
                .arg(PlayerTitle(message.Name, message.PlayedBy));
        }
        return AccessText::tr("%1 cannot add the points: %2").arg(name, RefusalReason(message));
    }
    switch (message.Info) {
    case TMessage::TurnBegins:
        return AccessText::tr("%1's turn: score %2, minuses %3")
            .arg(name, QString::number(status.Total), QString::number(status.Minuses));
    // MoveNewsText has already said for this throw that nothing scored, the pot is lost and how
    // many minuses there are.
    case TMessage::ZeroThrow:
        return {};
    case TMessage::ThreeMinuses:
        return AccessText::tr("%1 has three minuses and loses %2 points")
            .arg(name, QString::number(message.Rules.MinusPenalty));
    case TMessage::Overtaken:
        return AccessText::tr("%1 is outscored and loses %2 points")
            .arg(name, QString::number(message.Rules.OvertakePenalty));
    }
    return {};
}

QString ChartName() {
    return AccessText::tr("Chart of the totals");
}

QString ChartSummary(const std::vector<TSpokenLine>& lines) {
    QStringList told;
    for (const TSpokenLine& line : lines) {
        // An empty line has to be skipped here: front(), back() and the dereferenced maximum below
        // all need at least one total.
        if (line.Totals.empty()) {
            told << AccessText::tr("%1: no totals yet").arg(line.Name);
            continue;
        }
        const auto high = std::max_element(line.Totals.begin(), line.Totals.end());
        // tr() itself fills in %n from the count and picks the plural form by it; arg() then fills
        // the numbered places. Ann's totals 0, 300, 250 give three totals, from 0 to 250, highest
        // 300.
        told << AccessText::tr("%1: %n totals, from %2 to %3, highest %4", nullptr,
                               static_cast<int>(line.Totals.size()))
                    .arg(line.Name, QString::number(line.Totals.front()),
                         QString::number(line.Totals.back()), QString::number(*high));
    }
    return told.join(AccessText::tr("; ", "between the lines of the chart"));
}
