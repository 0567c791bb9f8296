/*
 * Words the move log: MoveText makes one sentence from a move's kind, and the other functions make
 * the turn headings, the line of totals and the window's title. A move brings its own name, cards,
 * points and rules, so each sentence can be made without looking at other moves.
 */
#include "ui/text/MoveText.h"

#include "ui/text/GameText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The context of this file's texts, as the translation files name it.
struct MoveText {
    Q_DECLARE_TR_FUNCTIONS(MoveText)
};

QString CardsText(const std::vector<int>& cards) {
    QStringList values;
    for (const int value : cards) {
        values << QString::number(value);
    }
    return values.join(u' ');
}

} // namespace

// The function and the struct share a name. Before "::" the compiler considers only types and
// namespaces, so MoveText::tr means the struct's.
QString MoveText(const TMove& move) {
    const QString name = QString::fromStdString(move.Name);
    switch (move.Kind) {
    case TMove::TKind::Throw:
        return MoveText::tr("%1 throws %2: %3, pot %4")
            .arg(name, CardsText(move.Cards), QString::number(move.Points),
                 QString::number(move.Pot));
    case TMove::TKind::ZeroThrow:
        // For this kind Points holds the pot that was lost; 0 means there was none to lose.
        return move.Points > 0
                   ? MoveText::tr("%1 throws %2: nothing, the pot of %3 is lost")
                         .arg(name, CardsText(move.Cards), QString::number(move.Points))
                   : MoveText::tr("%1 throws %2: nothing").arg(name, CardsText(move.Cards));
    case TMove::TKind::Minus:
        return MoveText::tr("%1 gets a minus (%2 of %3)")
            .arg(name, QString::number(move.Minuses), QString::number(move.Rules.MinusLimit));
    case TMove::TKind::ThreeMinuses:
        return MoveText::tr("%1 loses %2 points for three minuses: %3")
            .arg(name, QString::number(move.Points), QString::number(move.Total));
    case TMove::TKind::Bank:
        return MoveText::tr("%1 banks %2: %3")
            .arg(name, QString::number(move.Points), QString::number(move.Total));
    case TMove::TKind::Refused:
        // The gate is found from the total the move carries, under the rules the move carries.
        return MoveText::tr("%1 offers %2: refused by the %3")
            .arg(name, QString::number(move.Points), GateName(move.Rules, move.Total));
    case TMove::TKind::Overtaken:
        return MoveText::tr("%1 is overtaken and loses %2 points: %3")
            .arg(name, QString::number(move.Points), QString::number(move.Total));
    case TMove::TKind::Win:
        return MoveText::tr("%1 banks %2 and wins: %3")
            .arg(name, QString::number(move.Points), QString::number(move.Total));
    }
    // The switch has no default, which lets a compiler warn when a new kind has no sentence.
    return {};
}

QString MoveTurnText(int turn, const std::string& name) {
    // The number is printed as given, with nothing added, so the caller counts from the number it
    // wants shown.
    return MoveText::tr("Turn %1: %2", "a turn's heading in the move log")
        .arg(QString::number(turn), QString::fromStdString(name));
}

QString MoveTotalsText(const std::vector<std::pair<std::string, std::int32_t>>& totals) {
    QStringList each;
    for (const auto& [name, total] : totals) {
        each << MoveText::tr("%1: %2", "a player's name and total")
                    .arg(QString::fromStdString(name), QString::number(total));
    }
    return MoveText::tr("Totals: %1").arg(each.join(MoveText::tr(", ")));
}

QString MoveLogTitle() {
    return MoveText::tr("Move Log");
}
