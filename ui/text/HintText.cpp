#include "HintText.h"

#include "GameText.h"

#include <QLocale>
#include <QStringList>

namespace {

QString Percent(double chance, int decimals) {
    return QLocale::c().toString(chance * 100, 'f', decimals) + QStringLiteral(" %");
}

QString Points(double points) {
    return QLocale::c().toString(points, 'f', 1);
}

QString Cards(int count) {
    return count == 1 ? QStringLiteral("1 card") : QStringLiteral("%1 cards").arg(count);
}

// Why the gates refuse the pot, and what would pass.
QString Refusal(const THint& hint) {
    switch (hint.Verdict.value_or(SubmitOk)) {
    case SubmitStartingGate:
        return QStringLiteral("refused by the Starting gate; you need %1 more points.")
            .arg(hint.PointsShort);
    case SubmitStillInGate:
        return QStringLiteral("refused: you are in the %1 and the new total would be in a gate "
                              "again; you need %2 more points.")
            .arg(GateName(hint.Total))
            .arg(hint.PointsShort);
    case SubmitOver940:
        return QStringLiteral("refused: from the %1 you may not end between 941 and 999; "
                              "%2 more points win the game.")
            .arg(GateName(hint.Total))
            .arg(hint.PointsShort);
    default:
        return {};
    }
}

QString BankLine(const THint& hint) {
    if (!hint.Verdict) {
        if (hint.PointsShort == 0) {
            return QStringLiteral("Add Points: nothing thrown yet; any points you throw can be "
                                  "added.");
        }
        return QStringLiteral("Add Points: nothing thrown yet; you need at least %1 points this "
                              "turn to pass the %2.")
            .arg(hint.PointsShort)
            .arg(GateName(hint.Total));
    }
    switch (*hint.Verdict) {
    case SubmitOk:
        return QStringLiteral("Add Points now: accepted; your total would be %1.")
            .arg(hint.Total + hint.Pot);
    case SubmitWin:
        return QStringLiteral("Add Points now: accepted, and you win the game!");
    default:
        return QStringLiteral("Add Points now: ") + Refusal(hint);
    }
}

QString ChoiceName(TDecision decision) {
    return decision == TDecision::Bank ? QStringLiteral("Add Points")
                                       : QStringLiteral("Throw Cards");
}

QStringList AdviceLines(const TChoiceWorth& worth, bool twoPlayers) {
    QStringList lines;
    const bool chances = worth.Kind == TWorthKind::WinChance;
    lines << QStringLiteral("Advice: %1").arg(ChoiceName(worth.Advice));
    const auto value = [chances](double v) {
        return chances ? Percent(v, 1) + QStringLiteral(" chance to win")
                       : Points(v) + QStringLiteral(" points expected this turn");
    };
    lines << QStringLiteral("  - Add Points: %1")
                 .arg(worth.Bank ? value(*worth.Bank) : QStringLiteral("not possible now"));
    lines << QStringLiteral("  - Throw Cards: %1").arg(value(worth.Throw));
    if (chances) {
        lines << QStringLiteral("(The Expert's chances against your opponent, both playing "
                                "their best.)");
    } else if (twoPlayers) {
        lines << QStringLiteral("(The Expert's table is not available, so the advice weighs "
                                "points.)");
    } else {
        lines << QStringLiteral("(With more than two players the advice weighs the points you "
                                "can expect to add in this turn.)");
    }
    return lines;
}

} // namespace

QString HintBoxText(const THint& hint, const QString& name, bool twoPlayers) {
    QStringList lines;
    lines << QStringLiteral("%1: your total is %2 and you have %3 points to add.")
                 .arg(name)
                 .arg(hint.Total)
                 .arg(hint.Pot);
    lines << QString();
    lines << QStringLiteral("Next throw, with %1:").arg(Cards(hint.Next.FreeCards));
    lines << QStringLiteral("  - chance that it scores nothing%1: %2")
                 .arg(hint.Pot > 0 ? QStringLiteral(" and you lose your %1 points").arg(hint.Pot)
                                   : QString())
                 .arg(Percent(hint.Next.Zero, 2));
    lines
        << QStringLiteral("  - points it scores on average: %1").arg(Points(hint.Next.MeanPoints));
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
        bank = QStringLiteral("nothing to add yet");
    } else if (*hint.Verdict == SubmitOk) {
        bank = QStringLiteral("Add Points accepted");
    } else if (*hint.Verdict == SubmitWin) {
        bank = QStringLiteral("Add Points wins");
    } else {
        bank = QStringLiteral("Add Points refused (%1), %2 more needed")
                   .arg(GateName(hint.Total))
                   .arg(hint.PointsShort);
    }
    return QStringLiteral("Zero throw with %1: %2   |   %3")
        .arg(Cards(hint.Next.FreeCards), Percent(hint.Next.Zero, 2), bank);
}
