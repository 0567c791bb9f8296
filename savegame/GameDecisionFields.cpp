#include "savegame/GameDecisionFields.h"

#include "engine/GameSyst.h"

#include <QByteArrayList>

#include <algorithm>
#include <array>
#include <vector>

using namespace GameFileFields;

namespace {

constexpr const char* Decisions = "decisions";
constexpr int Seats = 2;

constexpr std::array<std::pair<TChoiceMade, const char*>, 2> ChoiceNames = {{
    {TChoiceMade::ThrowCards, "throw cards"},
    {TChoiceMade::AddPoints, "add points"},
}};

QString TurnPath(std::size_t turn) {
    return Path({Decisions, QString::number(turn)});
}

QString ChoicePath(std::size_t turn, std::size_t choice) {
    return Path({TurnPath(turn), "choices", QString::number(choice)});
}

QString TurnName(std::size_t turn) {
    return QStringLiteral("turn %1 of the decisions").arg(turn + 1);
}

QString ChoiceName(std::size_t turn, std::size_t choice) {
    return QStringLiteral("choice %1 of %2").arg(choice + 1).arg(TurnName(turn));
}

QByteArray Pair(const std::array<std::int32_t, 2>& values) {
    return "[" + QByteArray::number(values[0]) + ", " + QByteArray::number(values[1]) + "]";
}

// The two whole numbers of a seat-by-seat field ("totals", "minuses") of a turn.
std::array<std::int32_t, 2> ReadPair(const TReader& reader, const QJsonObject& object,
                                     std::size_t turn, const char* key) {
    const QString path = TurnPath(turn) + u'/' + QLatin1String(key);
    const QString what = QStringLiteral("%1 of %2").arg(Key(key), TurnName(turn));
    const QJsonArray list =
        reader.List(reader.Field(object, TurnPath(turn), key, TurnName(turn)), path, what);
    if (list.size() != Seats) {
        reader.Fail(path, QStringLiteral("%1 holds %2 numbers, not one for each of the 2 players")
                              .arg(what)
                              .arg(list.size()));
    }
    std::array<std::int32_t, 2> pair{};
    for (int k = 0; k < Seats; ++k) {
        pair[static_cast<std::size_t>(k)] =
            reader.Whole(list.at(k), path + u'/' + QString::number(k),
                         QStringLiteral("number %1 of %2").arg(k + 1).arg(what));
    }
    return pair;
}

TChoiceRecord ReadChoice(const TReader& reader, const QJsonValue& value, std::size_t turn,
                         std::size_t index) {
    const QString path = ChoicePath(turn, index);
    const QString owner = ChoiceName(turn, index);
    const QJsonObject object = reader.Object(value, path, owner);
    reader.OnlyKnown(object, path, owner, {"pot", "freeCards", "choice"});
    const auto what = [&owner](const char* key) {
        return QStringLiteral("%1 of %2").arg(Key(key), owner);
    };
    TChoiceRecord choice;
    choice.Pot = reader.Whole(reader.Field(object, path, "pot", owner), path + "/pot", what("pot"));
    choice.FreeCards = reader.Whole(reader.Field(object, path, "freeCards", owner),
                                    path + "/freeCards", what("freeCards"));
    choice.Choice = reader.Named(reader.Field(object, path, "choice", owner), path + "/choice",
                                 what("choice"), ChoiceNames);
    if (choice.FreeCards < 1 || choice.FreeCards > HandSize) {
        reader.Fail(path + "/freeCards", QStringLiteral("%1 is %2, not 1 to %3")
                                             .arg(what("freeCards"))
                                             .arg(choice.FreeCards)
                                             .arg(HandSize));
    }
    if (!PotLeavesFreeCards(choice.Pot, choice.FreeCards)) {
        reader.Fail(path + "/pot",
                    QStringLiteral("%1 is %2, a pot that no turn leaves with %3 free cards")
                        .arg(what("pot"))
                        .arg(choice.Pot)
                        .arg(choice.FreeCards));
    }
    return choice;
}

TTurnRecord ReadTurn(const TReader& reader, const QJsonValue& value, std::size_t turn,
                     std::size_t& choices) {
    const QString path = TurnPath(turn);
    const QString owner = TurnName(turn);
    const QJsonObject object = reader.Object(value, path, owner);
    reader.OnlyKnown(object, path, owner, {"player", "totals", "minuses", "choices"});
    TTurnRecord record;
    record.Player = reader.Whole(reader.Field(object, path, "player", owner), path + "/player",
                                 QStringLiteral("\"player\" of %1").arg(owner));
    if (record.Player < 1 || record.Player > Seats) {
        reader.Fail(
            path + "/player",
            QStringLiteral("\"player\" of %1 is %2, not 1 or 2").arg(owner).arg(record.Player));
    }
    record.Totals = ReadPair(reader, object, turn, "totals");
    record.Minuses = ReadPair(reader, object, turn, "minuses");
    const QJsonArray list =
        reader.List(reader.Field(object, path, "choices", owner), path + "/choices",
                    QStringLiteral("\"choices\" of %1").arg(owner));
    for (qsizetype k = 0; k < list.size(); ++k) {
        const std::size_t index = static_cast<std::size_t>(k);
        if (++choices > MaxDecisionChoices) {
            reader.Fail(ChoicePath(turn, index),
                        QStringLiteral("%1 is one more than the %2 choices a game file keeps")
                            .arg(ChoiceName(turn, index))
                            .arg(MaxDecisionChoices));
        }
        record.Choices.push_back(ReadChoice(reader, list.at(k), turn, index));
    }
    return record;
}

// Follows the turns through the rules and the ledgers: each turn begins where the one before
// left the game, and the changes of the totals the turns make are the last entries of the
// ledgers, the entries before them the totals of the first turn.
class TTurnsCheck {
public:
    TTurnsCheck(const TReader& reader, const TDecisionLog& log, const TGameSnapshot& game)
        : reader_(reader), log_(log), game_(game) {}

    void Run() {
        const std::vector<std::array<std::vector<std::int32_t>, 2>> made = ChangesOfEachTurn();
        std::array<std::size_t, 2> next{};
        for (int p = 0; p < Seats; ++p) {
            const std::vector<std::int32_t>& ledger = Ledger(p);
            std::size_t count = 0;
            for (const auto& turn : made) {
                count += turn[static_cast<std::size_t>(p)].size();
            }
            const std::size_t first = ledger.size() - std::min(count, ledger.size());
            const std::int32_t before = first == 0 ? 0 : ledger[first - 1];
            if (count > ledger.size() ||
                log_.Turns.front().Totals[static_cast<std::size_t>(p)] != before) {
                reader_.Fail(TurnPath(0) + "/totals",
                             QStringLiteral("%1 begins with player %2 at %3, which the totals of "
                                            "player %2 do not lead on from")
                                 .arg(TurnName(0))
                                 .arg(p + 1)
                                 .arg(log_.Turns.front().Totals[static_cast<std::size_t>(p)]));
            }
            next[static_cast<std::size_t>(p)] = first;
        }
        for (std::size_t t = 0; t < made.size(); ++t) {
            for (int p = 0; p < Seats; ++p) {
                const std::size_t seat = static_cast<std::size_t>(p);
                for (const std::int32_t total : made[t][seat]) {
                    const std::int32_t entry = Ledger(p)[next[seat]++];
                    if (entry != total) {
                        reader_.Fail(TurnPath(t), QStringLiteral("%1 leaves player %2 at %3, but "
                                                                 "the totals of player %2 give %4")
                                                      .arg(TurnName(t))
                                                      .arg(p + 1)
                                                      .arg(total)
                                                      .arg(entry));
                    }
                }
            }
        }
        CheckTurnInPlay();
    }

private:
    const std::vector<std::int32_t>& Ledger(int seat) const {
        return game_.Players[static_cast<std::size_t>(seat)].Totals;
    }

    // The new totals each finished turn writes into the ledgers, seat by seat, checking on the
    // way that each turn begins where the one before it left the game.
    std::vector<std::array<std::vector<std::int32_t>, 2>> ChangesOfEachTurn() const {
        std::vector<std::array<std::vector<std::int32_t>, 2>> made;
        for (std::size_t t = 0; t < log_.Turns.size(); ++t) {
            const TTurnRecord& turn = log_.Turns[t];
            CheckStart(t);
            CheckChoices(t);
            if (t + 1 == log_.Turns.size()) {
                break;
            }
            TTurnRecord after = turn;
            std::array<std::vector<std::int32_t>, 2> changes;
            const std::size_t me = static_cast<std::size_t>(turn.Player - 1);
            const std::size_t other = 1 - me;
            if (!turn.Choices.empty() && turn.Choices.back().Choice == TChoiceMade::AddPoints) {
                after.Totals[me] = turn.Totals[me] + turn.Choices.back().Pot;
                after.Minuses[me] = 0;
                changes[me].push_back(after.Totals[me]);
                if (OvertakeCosts(turn.Totals[me], after.Totals[me], turn.Totals[other])) {
                    after.Totals[other] = TotalAfterPenalty(turn.Totals[other]);
                    changes[other].push_back(after.Totals[other]);
                }
            } else {
                const TAfterZeroThrow zero = AfterZeroThrow(turn.Totals[me], turn.Minuses[me]);
                after.Totals[me] = zero.Total;
                after.Minuses[me] = zero.Minuses;
                if (zero.Total != turn.Totals[me]) {
                    changes[me].push_back(zero.Total);
                }
            }
            const TTurnRecord& following = log_.Turns[t + 1];
            if (following.Player != 3 - turn.Player) {
                reader_.Fail(TurnPath(t + 1) + "/player",
                             QStringLiteral("%1 is player %2's, but player %3 played the turn "
                                            "before it")
                                 .arg(TurnName(t + 1))
                                 .arg(following.Player)
                                 .arg(turn.Player));
            }
            for (const char* key : {"totals", "minuses"}) {
                const bool totals = key[0] == 't';
                const auto& told = totals ? following.Totals : following.Minuses;
                const auto& left = totals ? after.Totals : after.Minuses;
                if (told != left) {
                    reader_.Fail(TurnPath(t + 1) + u'/' + QLatin1String(key),
                                 QStringLiteral("%1 begins with %2 %3 and %4, but turn %5 left "
                                                "them at %6 and %7")
                                     .arg(TurnName(t + 1), QLatin1String(key))
                                     .arg(told[0])
                                     .arg(told[1])
                                     .arg(t + 1)
                                     .arg(left[0])
                                     .arg(left[1]));
                }
            }
            made.push_back(std::move(changes));
        }
        return made;
    }

    void CheckStart(std::size_t t) const {
        const TTurnRecord& turn = log_.Turns[t];
        for (std::size_t p = 0; p < Seats; ++p) {
            if (turn.Minuses[p] < 0 || turn.Minuses[p] >= MinusLimit) {
                reader_.Fail(TurnPath(t) + "/minuses",
                             QStringLiteral("%1 gives player %2 a minus count of %3, not 0 to %4")
                                 .arg(TurnName(t))
                                 .arg(p + 1)
                                 .arg(turn.Minuses[p])
                                 .arg(MinusLimit - 1));
            }
        }
    }

    // The pot grows with every throw, and a bank is the last choice of its turn, taken by the
    // gates; the game goes on, so no bank won it.
    void CheckChoices(std::size_t t) const {
        const TTurnRecord& turn = log_.Turns[t];
        const std::int32_t total = turn.Totals[static_cast<std::size_t>(turn.Player - 1)];
        for (std::size_t k = 0; k < turn.Choices.size(); ++k) {
            const TChoiceRecord& choice = turn.Choices[k];
            if (k > 0 && choice.Pot <= turn.Choices[k - 1].Pot) {
                reader_.Fail(ChoicePath(t, k) + "/pot",
                             QStringLiteral("%1 has a pot of %2, but the throw before it left %3")
                                 .arg(ChoiceName(t, k))
                                 .arg(choice.Pot)
                                 .arg(turn.Choices[k - 1].Pot));
            }
            if (choice.Choice != TChoiceMade::AddPoints) {
                continue;
            }
            if (k + 1 < turn.Choices.size()) {
                reader_.Fail(ChoicePath(t, k + 1), QStringLiteral("%1 follows a bank that ended "
                                                                  "the turn")
                                                       .arg(ChoiceName(t, k + 1)));
            }
            const TSubmitResult verdict = BankVerdict(total, choice.Pot);
            if (verdict != SubmitOk || t + 1 == log_.Turns.size()) {
                reader_.Fail(ChoicePath(t, k) + "/choice",
                             QStringLiteral("%1 adds %2 points to %3, %4")
                                 .arg(ChoiceName(t, k))
                                 .arg(choice.Pot)
                                 .arg(total)
                                 .arg(verdict == SubmitWin  ? "which wins, but the game goes on"
                                      : verdict == SubmitOk ? "but the turn goes on"
                                                            : "which the gates refuse"));
            }
        }
    }

    // The last turn is the one in play: the player to move, the game's totals and minus counts,
    // and its choices the throws that led to the pot pending.
    void CheckTurnInPlay() const {
        const std::size_t t = log_.Turns.size() - 1;
        const TTurnRecord& turn = log_.Turns[t];
        if (turn.Player != game_.CurrentPlayer) {
            reader_.Fail(TurnPath(t) + "/player",
                         QStringLiteral("%1, the last, is player %2's, but player %3 is to move")
                             .arg(TurnName(t))
                             .arg(turn.Player)
                             .arg(game_.CurrentPlayer));
        }
        for (int p = 0; p < Seats; ++p) {
            const TSeatSnapshot& seat = game_.Players[static_cast<std::size_t>(p)];
            const std::int32_t now = seat.Totals.empty() ? 0 : seat.Totals.back();
            const std::size_t k = static_cast<std::size_t>(p);
            if (turn.Totals[k] != now || turn.Minuses[k] != seat.Minuses) {
                reader_.Fail(TurnPath(t),
                             QStringLiteral("%1, the last, has player %2 at %3 with %4 minuses, "
                                            "but the game has %5 with %6")
                                 .arg(TurnName(t))
                                 .arg(p + 1)
                                 .arg(turn.Totals[k])
                                 .arg(turn.Minuses[k])
                                 .arg(now)
                                 .arg(seat.Minuses));
            }
        }
        const bool pending = game_.Phase == TPhase::PotPending;
        if (!turn.Choices.empty() && (!pending || turn.Choices.back().Pot >= game_.Pot)) {
            reader_.Fail(ChoicePath(t, turn.Choices.size() - 1),
                         QStringLiteral("%1 throws at a pot of %2, but the game's pot is %3")
                             .arg(ChoiceName(t, turn.Choices.size() - 1))
                             .arg(turn.Choices.back().Pot)
                             .arg(game_.Pot));
        }
    }

    const TReader& reader_;
    const TDecisionLog& log_;
    const TGameSnapshot& game_;
};

} // namespace

QByteArray GameDecisionsText(const TDecisionLog& log) {
    QByteArray text = "    \"" + QByteArray(Decisions) + "\": [\n";
    for (std::size_t t = 0; t < log.Turns.size(); ++t) {
        const TTurnRecord& turn = log.Turns[t];
        text += "        { \"player\": " + QByteArray::number(turn.Player) +
                ", \"totals\": " + Pair(turn.Totals) + ", \"minuses\": " + Pair(turn.Minuses) +
                ", \"choices\": [";
        for (std::size_t k = 0; k < turn.Choices.size(); ++k) {
            const TChoiceRecord& choice = turn.Choices[k];
            text += "\n            { \"pot\": " + QByteArray::number(choice.Pot) +
                    ", \"freeCards\": " + QByteArray::number(choice.FreeCards) +
                    ", \"choice\": \"" + NameOf(ChoiceNames, choice.Choice) + "\" }" +
                    (k + 1 < turn.Choices.size() ? "," : "\n        ");
        }
        text += t + 1 < log.Turns.size() ? "] },\n" : "] }\n";
    }
    text += "    ]";
    return text;
}

TDecisionLog ReadGameDecisions(const TReader& reader, const QJsonValue& value,
                               const TGameSnapshot& game) {
    const QJsonArray turns = reader.List(value, Decisions, Key(Decisions));
    if (game.Players.size() != static_cast<std::size_t>(Seats)) {
        reader.Fail(Decisions, QStringLiteral("the game has %1 players, but decisions are kept "
                                              "for two-player games only")
                                   .arg(game.Players.size()));
    }
    if (turns.isEmpty()) {
        reader.Fail(
            Decisions,
            QStringLiteral("the %1 hold no turn, not even the one in play").arg(Key(Decisions)));
    }
    TDecisionLog log;
    std::size_t choices = 0;
    for (qsizetype k = 0; k < turns.size(); ++k) {
        const std::size_t turn = static_cast<std::size_t>(k);
        if (turn >= MaxDecisionTurns) {
            reader.Fail(TurnPath(turn),
                        QStringLiteral("%1 is one more than the %2 turns a game file keeps")
                            .arg(TurnName(turn))
                            .arg(MaxDecisionTurns));
        }
        log.Turns.push_back(ReadTurn(reader, turns.at(k), turn, choices));
    }
    TTurnsCheck(reader, log, game).Run();
    return log;
}
