/*
 * Turns one THint into words at two lengths: HintBoxText builds the box of several lines,
 * OddsLineText a single line. Both branch on the Verdict, which is empty before anything is
 * thrown, and otherwise accepts the pot, wins the game or refuses. For a refusal the runs in
 * Accepted are listed, by AcceptedWords in full and by AcceptedShort in brief, and OneOf joins
 * either list. Nothing is kept between calls; the result depends on the arguments and on the
 * language and number locale in use.
 */
#include "ui/text/HintText.h"

#include "ui/text/GameText.h"
#include "ui/text/NumberText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The context of this file's texts, as the translation files name it.
struct HintText {
    Q_DECLARE_TR_FUNCTIONS(HintText)
};

// A list read as "a, b, or c"; a single item alone.
QString OneOf(const QStringList& items, const char* lastJoin) {
    // With the items "50 to 245", "exactly 290" and "350 and more to win", the first two are
    // joined by commas into %1 and the last becomes %2.
    if (items.size() <= 1) {
        // value(0) yields an empty string for an empty list, where last() below would need an
        // item.
        return items.value(0);
    }
    // The pattern arrives as a variable, so callers mark their literal with QT_TRANSLATE_NOOP
    // under this same context; otherwise the lookup finds no translation.
    return QCoreApplication::translate("HintText", lastJoin)
        .arg(items.first(items.size() - 1).join(HintText::tr(", ")), items.last());
}

// The pots the gates accept in full words: "50 to 245, exactly 290, or 350 and more to win".
QString AcceptedWords(const THint& hint) {
    QStringList items;
    for (std::size_t k = 0; k < hint.Accepted.size(); ++k) {
        const TPotRun& run = hint.Accepted[k];
        // The last run is worded as open upwards and its Last is not read, so the runs must come
        // in ascending order with the unbounded one at the end. At a total of 650 with 1000 to
        // win, a First of 350 reaches 1000 and gets "to win".
        if (k + 1 == hint.Accepted.size()) {
            items << (hint.Total + run.First >= hint.Rules.WinningTotal
                          ? HintText::tr("%1 and more to win")
                          : HintText::tr("%1 and more"))
                         .arg(run.First);
        } else if (run.First == run.Last) {
            items << HintText::tr("exactly %1").arg(run.First);
        } else {
            items << HintText::tr("%1 to %2").arg(run.First).arg(run.Last);
        }
    }
    return OneOf(items, QT_TRANSLATE_NOOP("HintText", "%1, or %2"));
}

// The same, short enough for the line of odds: "50-245, 290 or 350+".
QString AcceptedShort(const THint& hint) {
    QStringList items;
    for (std::size_t k = 0; k < hint.Accepted.size(); ++k) {
        const TPotRun& run = hint.Accepted[k];
        if (k + 1 == hint.Accepted.size()) {
            items << HintText::tr("%1+").arg(run.First);
        } else if (run.First == run.Last) {
            items << QString::number(run.First);
        } else {
            items << HintText::tr("%1-%2").arg(run.First).arg(run.Last);
        }
    }
    return OneOf(items, QT_TRANSLATE_NOOP("HintText", "%1 or %2"));
}

// Why the gates refuse the pot, and the pots they would take.
QString Refusal(const THint& hint) {
    // An empty verdict is treated like SubmitOk and reaches the default, which gives an empty
    // text.
    switch (hint.Verdict.value_or(SubmitOk)) {
    case SubmitStartingGate:
        return HintText::tr(
                   "Add Points now: refused by the Starting gate; it lets you add a pot of %1.")
            .arg(AcceptedWords(hint));
    case SubmitStillInGate:
        return HintText::tr(
                   "Add Points now: refused: you are in the %1 and the new total would be in a "
                   "gate again; the gate lets you add a pot of %2.")
            .arg(GateName(hint.Rules, hint.Total), AcceptedWords(hint));
    case SubmitOver940:
        // The forbidden range starts just above the cap and ends just below the win: a cap of 940
        // and a winning total of 1000 read as 941 to 999.
        return HintText::tr(
                   "Add Points now: refused: from the %1 you may not end between %2 and %3; the "
                   "gate lets you add a pot of %4.")
            .arg(GateName(hint.Rules, hint.Total), QString::number(hint.Rules.Cap() + 1),
                 QString::number(hint.Rules.WinningTotal - 1), AcceptedWords(hint));
    default:
        return {};
    }
}

QString BankLine(const THint& hint) {
    // Without a pot there is no verdict to report, so the line tells what the player's present
    // total allows: any pot outside the gates, the accepted runs inside one.
    if (!hint.Verdict) {
        if (!InGate(hint.Rules, hint.Total)) {
            return HintText::tr(
                "Add Points: nothing thrown yet; any points you throw can be added.");
        }
        return HintText::tr("Add Points: nothing thrown yet; the %1 lets you add a pot of %2.")
            .arg(GateName(hint.Rules, hint.Total), AcceptedWords(hint));
    }
    switch (*hint.Verdict) {
    case SubmitOk:
        return HintText::tr("Add Points now: accepted; your total would be %1.")
            .arg(hint.Total + hint.Pot);
    case SubmitWin:
        return HintText::tr("Add Points now: accepted, and you win the game!");
    default:
        return Refusal(hint);
    }
}

QString ChoiceName(TDecision decision) {
    return decision == TDecision::Bank ? HintText::tr("Add Points") : HintText::tr("Throw Cards");
}

QStringList AdviceLines(const TChoiceWorth& worth, bool twoPlayers) {
    QStringList lines;
    const bool chances = worth.Kind == TWorthKind::WinChance;
    lines << HintText::tr("Advice: %1").arg(ChoiceName(worth.Advice));
    // The same two worth values carry different units depending on Kind: a fraction shown as a
    // percentage (0.5 becomes 50.0 %), or points with one decimal.
    const auto value = [chances](double v) {
        return chances ? HintText::tr("%1 chance to win").arg(PercentText(v, 1))
                       : HintText::tr("%1 points expected this turn").arg(DecimalText(v, 1));
    };
    // Bank is optional and may be empty, while Throw always has a value to show.
    lines << HintText::tr("  - Add Points: %1")
                 .arg(worth.Bank ? value(*worth.Bank) : HintText::tr("not possible now"));
    lines << HintText::tr("  - Throw Cards: %1").arg(value(worth.Throw));
    if (chances) {
        lines << HintText::tr(
            "(The Expert's chances against your opponent, both playing their best.)");
    } else if (twoPlayers) {
        // Points in a two-player game mean the table of chances was missing; with more players
        // points are the normal measure, so the explanation differs.
        lines << HintText::tr(
            "(The Expert's table is not available, so the advice weighs points.)");
    } else {
        lines << HintText::tr(
            "(With more than two players the advice weighs the points you can expect to "
            "add in this turn.)");
    }
    return lines;
}

} // namespace

QString HintBoxText(const THint& hint, const QString& name, bool twoPlayers) {
    QStringList lines;
    // The arg call with several strings fills all places in one pass, so a player name that
    // contains "%2" is not itself replaced.
    lines << HintText::tr("%1: your total is %2 and you have %3 points to add.")
                 .arg(name, QString::number(hint.Total), QString::number(hint.Pot));
    lines << QString();
    // Plural messages both, so that each language picks its own form from the count.
    const int cards = hint.Next.FreeCards;
    // Without a translation Qt fills in %n but leaves the noun alone, hence the separate English
    // singular.
    lines << (cards == 1 ? HintText::tr("Next throw, with %n card:", nullptr, cards)
                         : HintText::tr("Next throw, with %n cards:", nullptr, cards));
    lines << (hint.Pot > 0
                  ? HintText::tr(
                        "  - chance that it scores nothing and you lose your %1 points: %2")
                        .arg(QString::number(hint.Pot), PercentText(hint.Next.Zero, 2))
                  : HintText::tr("  - chance that it scores nothing: %1")
                        .arg(PercentText(hint.Next.Zero, 2)));
    lines << HintText::tr("  - points it scores on average: %1")
                 .arg(DecimalText(hint.Next.MeanPoints, 1));
    lines << QString();
    lines << BankLine(hint);
    if (hint.Worth) {
        lines << QString();
        lines << AdviceLines(*hint.Worth, twoPlayers);
    }
    return lines.join(u'\n');
}

QString OddsLineText(const THint& hint) {
    QString bank;
    if (!hint.Verdict) {
        bank = HintText::tr("nothing to add yet");
    } else if (*hint.Verdict == SubmitOk) {
        bank = HintText::tr("Add Points accepted");
    } else if (*hint.Verdict == SubmitWin) {
        bank = HintText::tr("Add Points wins");
    } else {
        // Short, so that the longest list still fits the line: "pot" reads as the pots that pass.
        bank = HintText::tr("refused (%1): pot %2")
                   .arg(GateName(hint.Rules, hint.Total), AcceptedShort(hint));
    }
    const int cards = hint.Next.FreeCards;
    return (cards == 1 ? HintText::tr("Zero throw with %n card: %1   |   %2", nullptr, cards)
                       : HintText::tr("Zero throw with %n cards: %1   |   %2", nullptr, cards))
        .arg(PercentText(hint.Next.Zero, 2), bank);
}
