#include "HintText.h"

#include "GameText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("HintText", text);
}

QString Percent(double chance, int decimals) {
    return QLocale::c().toString(chance * 100, 'f', decimals) + QStringLiteral(" %");
}

QString Points(double points) {
    return QLocale::c().toString(points, 'f', 1);
}

QString Cards(int count) {
    return count == 1 ? Tr("1 card") : Tr("%1 cards").arg(count);
}

// A list read as "a, b, or c"; a single item alone.
QString OneOf(const QStringList& items, const char* lastJoin) {
    if (items.size() <= 1) {
        return items.value(0);
    }
    return QCoreApplication::translate("HintText", lastJoin)
        .arg(items.first(items.size() - 1).join(Tr(", ")), items.last());
}

// The pots the gates accept in full words: "50 to 245, exactly 290, or 350 and more to win".
QString AcceptedWords(const THint& hint) {
    QStringList items;
    for (std::size_t k = 0; k < hint.Accepted.size(); ++k) {
        const TPotRun& run = hint.Accepted[k];
        if (k + 1 == hint.Accepted.size()) {
            items << (hint.Total + run.First >= WinningTotal ? Tr("%1 and more to win")
                                                             : Tr("%1 and more"))
                         .arg(run.First);
        } else if (run.First == run.Last) {
            items << Tr("exactly %1").arg(run.First);
        } else {
            items << Tr("%1 to %2").arg(run.First).arg(run.Last);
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
            items << Tr("%1+").arg(run.First);
        } else if (run.First == run.Last) {
            items << QString::number(run.First);
        } else {
            items << Tr("%1-%2").arg(run.First).arg(run.Last);
        }
    }
    return OneOf(items, QT_TRANSLATE_NOOP("HintText", "%1 or %2"));
}

// Why the gates refuse the pot, and the pots they would take.
QString Refusal(const THint& hint) {
    switch (hint.Verdict.value_or(SubmitOk)) {
    case SubmitStartingGate:
        return Tr("Add Points now: refused by the Starting gate; it lets you add a pot of %1.")
            .arg(AcceptedWords(hint));
    case SubmitStillInGate:
        return Tr("Add Points now: refused: you are in the %1 and the new total would be in a "
                  "gate again; the gate lets you add a pot of %2.")
            .arg(GateName(hint.Total), AcceptedWords(hint));
    case SubmitOver940:
        return Tr("Add Points now: refused: from the %1 you may not end between %2 and %3; the "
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
            return Tr("Add Points: nothing thrown yet; any points you throw can be added.");
        }
        return Tr("Add Points: nothing thrown yet; the %1 lets you add a pot of %2.")
            .arg(GateName(hint.Total), AcceptedWords(hint));
    }
    switch (*hint.Verdict) {
    case SubmitOk:
        return Tr("Add Points now: accepted; your total would be %1.").arg(hint.Total + hint.Pot);
    case SubmitWin:
        return Tr("Add Points now: accepted, and you win the game!");
    default:
        return Refusal(hint);
    }
}

QString ChoiceName(TDecision decision) {
    return decision == TDecision::Bank ? Tr("Add Points") : Tr("Throw Cards");
}

QStringList AdviceLines(const TChoiceWorth& worth, bool twoPlayers) {
    QStringList lines;
    const bool chances = worth.Kind == TWorthKind::WinChance;
    lines << Tr("Advice: %1").arg(ChoiceName(worth.Advice));
    const auto value = [chances](double v) {
        return chances ? Tr("%1 chance to win").arg(Percent(v, 1))
                       : Tr("%1 points expected this turn").arg(Points(v));
    };
    lines << Tr("  - Add Points: %1").arg(worth.Bank ? value(*worth.Bank) : Tr("not possible now"));
    lines << Tr("  - Throw Cards: %1").arg(value(worth.Throw));
    if (chances) {
        lines << Tr("(The Expert's chances against your opponent, both playing their best.)");
    } else if (twoPlayers) {
        lines << Tr("(The Expert's table is not available, so the advice weighs points.)");
    } else {
        lines << Tr("(With more than two players the advice weighs the points you can expect to "
                    "add in this turn.)");
    }
    return lines;
}

} // namespace

QString HintBoxText(const THint& hint, const QString& name, bool twoPlayers) {
    QStringList lines;
    lines << Tr("%1: your total is %2 and you have %3 points to add.")
                 .arg(name, QString::number(hint.Total), QString::number(hint.Pot));
    lines << QString();
    lines << Tr("Next throw, with %1:").arg(Cards(hint.Next.FreeCards));
    lines << (hint.Pot > 0
                  ? Tr("  - chance that it scores nothing and you lose your %1 points: %2")
                        .arg(QString::number(hint.Pot), Percent(hint.Next.Zero, 2))
                  : Tr("  - chance that it scores nothing: %1").arg(Percent(hint.Next.Zero, 2)));
    lines << Tr("  - points it scores on average: %1").arg(Points(hint.Next.MeanPoints));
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
        bank = Tr("nothing to add yet");
    } else if (*hint.Verdict == SubmitOk) {
        bank = Tr("Add Points accepted");
    } else if (*hint.Verdict == SubmitWin) {
        bank = Tr("Add Points wins");
    } else {
        // Short, so that the longest list still fits the line: "pot" reads as the pots that pass.
        bank = Tr("refused (%1): pot %2").arg(GateName(hint.Total), AcceptedShort(hint));
    }
    return Tr("Zero throw with %1: %2   |   %3")
        .arg(Cards(hint.Next.FreeCards), Percent(hint.Next.Zero, 2), bank);
}
