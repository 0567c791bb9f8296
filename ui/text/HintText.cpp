#include "ui/text/HintText.h"

#include "ui/text/GameText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace {

// Named for its file: the text layer's files are compiled as one in the unity build.
QString HintTr(const char* text) {
    return QCoreApplication::translate("HintText", text);
}

QString Percent(double chance, int decimals) {
    return QLocale::c().toString(chance * 100, 'f', decimals) + QStringLiteral(" %");
}

QString Points(double points) {
    return QLocale::c().toString(points, 'f', 1);
}

QString Cards(int count) {
    return count == 1 ? HintTr("1 card") : HintTr("%1 cards").arg(count);
}

// A list read as "a, b, or c"; a single item alone.
QString OneOf(const QStringList& items, const char* lastJoin) {
    if (items.size() <= 1) {
        return items.value(0);
    }
    return QCoreApplication::translate("HintText", lastJoin)
        .arg(items.first(items.size() - 1).join(HintTr(", ")), items.last());
}

// The pots the gates accept in full words: "50 to 245, exactly 290, or 350 and more to win".
QString AcceptedWords(const THint& hint) {
    QStringList items;
    for (std::size_t k = 0; k < hint.Accepted.size(); ++k) {
        const TPotRun& run = hint.Accepted[k];
        if (k + 1 == hint.Accepted.size()) {
            items << (hint.Total + run.First >= WinningTotal ? HintTr("%1 and more to win")
                                                             : HintTr("%1 and more"))
                         .arg(run.First);
        } else if (run.First == run.Last) {
            items << HintTr("exactly %1").arg(run.First);
        } else {
            items << HintTr("%1 to %2").arg(run.First).arg(run.Last);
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
            items << HintTr("%1+").arg(run.First);
        } else if (run.First == run.Last) {
            items << QString::number(run.First);
        } else {
            items << HintTr("%1-%2").arg(run.First).arg(run.Last);
        }
    }
    return OneOf(items, QT_TRANSLATE_NOOP("HintText", "%1 or %2"));
}

// Why the gates refuse the pot, and the pots they would take.
QString Refusal(const THint& hint) {
    switch (hint.Verdict.value_or(SubmitOk)) {
    case SubmitStartingGate:
        return HintTr("Add Points now: refused by the Starting gate; it lets you add a pot of %1.")
            .arg(AcceptedWords(hint));
    case SubmitStillInGate:
        return HintTr("Add Points now: refused: you are in the %1 and the new total would be in a "
                      "gate again; the gate lets you add a pot of %2.")
            .arg(GateName(hint.Total), AcceptedWords(hint));
    case SubmitOver940:
        return HintTr("Add Points now: refused: from the %1 you may not end between %2 and %3; the "
                      "gate lets you add a pot of %4.")
            .arg(GateName(hint.Total), QString::number(FinalGateCap + 1),
                 QString::number(WinningTotal - 1), AcceptedWords(hint));
    default:
        return {};
    }
}

QString BankLine(const THint& hint) {
    if (!hint.Verdict) {
        if (!InGate(hint.Total)) {
            return HintTr("Add Points: nothing thrown yet; any points you throw can be added.");
        }
        return HintTr("Add Points: nothing thrown yet; the %1 lets you add a pot of %2.")
            .arg(GateName(hint.Total), AcceptedWords(hint));
    }
    switch (*hint.Verdict) {
    case SubmitOk:
        return HintTr("Add Points now: accepted; your total would be %1.")
            .arg(hint.Total + hint.Pot);
    case SubmitWin:
        return HintTr("Add Points now: accepted, and you win the game!");
    default:
        return Refusal(hint);
    }
}

QString ChoiceName(TDecision decision) {
    return decision == TDecision::Bank ? HintTr("Add Points") : HintTr("Throw Cards");
}

QStringList AdviceLines(const TChoiceWorth& worth, bool twoPlayers) {
    QStringList lines;
    const bool chances = worth.Kind == TWorthKind::WinChance;
    lines << HintTr("Advice: %1").arg(ChoiceName(worth.Advice));
    const auto value = [chances](double v) {
        return chances ? HintTr("%1 chance to win").arg(Percent(v, 1))
                       : HintTr("%1 points expected this turn").arg(Points(v));
    };
    lines << HintTr("  - Add Points: %1")
                 .arg(worth.Bank ? value(*worth.Bank) : HintTr("not possible now"));
    lines << HintTr("  - Throw Cards: %1").arg(value(worth.Throw));
    if (chances) {
        lines << HintTr("(The Expert's chances against your opponent, both playing their best.)");
    } else if (twoPlayers) {
        lines << HintTr("(The Expert's table is not available, so the advice weighs points.)");
    } else {
        lines << HintTr(
            "(With more than two players the advice weighs the points you can expect to "
            "add in this turn.)");
    }
    return lines;
}

} // namespace

QString HintBoxText(const THint& hint, const QString& name, bool twoPlayers) {
    QStringList lines;
    lines << HintTr("%1: your total is %2 and you have %3 points to add.")
                 .arg(name, QString::number(hint.Total), QString::number(hint.Pot));
    lines << QString();
    lines << HintTr("Next throw, with %1:").arg(Cards(hint.Next.FreeCards));
    lines
        << (hint.Pot > 0
                ? HintTr("  - chance that it scores nothing and you lose your %1 points: %2")
                      .arg(QString::number(hint.Pot), Percent(hint.Next.Zero, 2))
                : HintTr("  - chance that it scores nothing: %1").arg(Percent(hint.Next.Zero, 2)));
    lines << HintTr("  - points it scores on average: %1").arg(Points(hint.Next.MeanPoints));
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
        bank = HintTr("nothing to add yet");
    } else if (*hint.Verdict == SubmitOk) {
        bank = HintTr("Add Points accepted");
    } else if (*hint.Verdict == SubmitWin) {
        bank = HintTr("Add Points wins");
    } else {
        // Short, so that the longest list still fits the line: "pot" reads as the pots that pass.
        bank = HintTr("refused (%1): pot %2").arg(GateName(hint.Total), AcceptedShort(hint));
    }
    return HintTr("Zero throw with %1: %2   |   %3")
        .arg(Cards(hint.Next.FreeCards), Percent(hint.Next.Zero, 2), bank);
}
