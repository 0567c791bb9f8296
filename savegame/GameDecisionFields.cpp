#include "savegame/GameDecisionFields.h"

#include "engine/GameSyst.h"
#include "savegame/GameFileFormat.h"

#include <QByteArrayList>

#include <algorithm>
#include <array>
#include <vector>

using namespace GameFileFields;

namespace {

using TOwner = TFileWhere::TOwner;
using TCode = TGameFileFaultCode;

constexpr const char* Decisions = "decisions";
constexpr int Seats = 2;

constexpr std::array<std::pair<TChoiceMade, const char*>, 2> ChoiceNames = {{
    {TChoiceMade::ThrowCards, "throw cards"},
    {TChoiceMade::AddPoints, "add points"},
}};

std::int64_t NumberOf(std::size_t count) {
    return static_cast<std::int64_t>(count);
}

QString TurnPath(std::size_t turn) {
    return Path({Decisions, QString::number(turn)});
}

QString ChoicePath(std::size_t turn, std::size_t choice) {
    return Path({TurnPath(turn), "choices", QString::number(choice)});
}

// Turn t (from 0) of the decisions.
TFileWhere TurnWhere(std::size_t turn) {
    return Owner(TOwner::DecisionTurn, static_cast<int>(turn) + 1);
}

// Choice k (from 0) of turn t (from 0).
TFileWhere ChoiceWhere(std::size_t turn, std::size_t choice) {
    TFileWhere where = Owner(TOwner::DecisionChoice, static_cast<int>(turn) + 1);
    where.Entry = static_cast<int>(choice) + 1;
    return where;
}

QByteArray Pair(const std::array<std::int32_t, 2>& values) {
    return "[" + QByteArray::number(values[0]) + ", " + QByteArray::number(values[1]) + "]";
}

// The two whole numbers of a seat-by-seat field ("totals", "minuses") of a turn.
std::array<std::int32_t, 2> ReadPair(const TReader& reader, const QJsonObject& object,
                                     std::size_t turn, const char* key) {
    const QString path = TurnPath(turn) + u'/' + QLatin1String(key);
    const TFileWhere what = FieldOf(TurnWhere(turn), key);
    const QJsonArray list =
        reader.List(reader.Field(object, TurnPath(turn), key, TurnWhere(turn)), path, what);
    if (list.size() != Seats) {
        reader.Fail(path, TReader::At(TCode::NotOnePerSeat, what, {list.size()}));
    }
    std::array<std::int32_t, 2> pair{};
    for (int k = 0; k < Seats; ++k) {
        TFileWhere number = what;
        number.Entry = k + 1;
        pair[static_cast<std::size_t>(k)] =
            reader.Whole(list.at(k), path + u'/' + QString::number(k), number);
    }
    return pair;
}

TChoiceRecord ReadChoice(const TReader& reader, const QJsonValue& value, std::size_t turn,
                         std::size_t index) {
    const QString path = ChoicePath(turn, index);
    const TFileWhere owner = ChoiceWhere(turn, index);
    const QJsonObject object = reader.Object(value, path, owner);
    reader.OnlyKnown(object, path, owner, {"pot", "freeCards", "choice"});
    const auto what = [&owner](const char* key) { return FieldOf(owner, key); };
    TChoiceRecord choice;
    choice.Pot = reader.Whole(reader.Field(object, path, "pot", owner), path + "/pot", what("pot"));
    choice.FreeCards = reader.Whole(reader.Field(object, path, "freeCards", owner),
                                    path + "/freeCards", what("freeCards"));
    choice.Choice = reader.Named(reader.Field(object, path, "choice", owner), path + "/choice",
                                 what("choice"), ChoiceNames);
    if (choice.FreeCards < 1 || choice.FreeCards > HandSize) {
        reader.Fail(path + "/freeCards", TReader::At(TCode::OutOfRange, what("freeCards"),
                                                     {choice.FreeCards, 1, HandSize}));
    }
    if (!PotLeavesFreeCards(choice.Pot, choice.FreeCards)) {
        reader.Fail(path + "/pot", TReader::At(TCode::PotNoTurnLeaves, what("pot"),
                                               {choice.Pot, choice.FreeCards}));
    }
    return choice;
}

TTurnRecord ReadTurn(const TReader& reader, const QJsonValue& value, std::size_t turn,
                     std::size_t& choices) {
    const QString path = TurnPath(turn);
    const TFileWhere owner = TurnWhere(turn);
    const QJsonObject object = reader.Object(value, path, owner);
    reader.OnlyKnown(object, path, owner, {"player", "totals", "minuses", "choices"});
    TTurnRecord record;
    record.Player = reader.Whole(reader.Field(object, path, "player", owner), path + "/player",
                                 FieldOf(owner, "player"));
    if (record.Player < 1 || record.Player > Seats) {
        reader.Fail(path + "/player", TReader::At(TCode::TurnPlayerNotOfTwo,
                                                  FieldOf(owner, "player"), {record.Player}));
    }
    record.Totals = ReadPair(reader, object, turn, "totals");
    record.Minuses = ReadPair(reader, object, turn, "minuses");
    const QJsonArray list = reader.List(reader.Field(object, path, "choices", owner),
                                        path + "/choices", FieldOf(owner, "choices"));
    for (qsizetype k = 0; k < list.size(); ++k) {
        const std::size_t index = static_cast<std::size_t>(k);
        if (++choices > MaxDecisionChoices) {
            reader.Fail(ChoicePath(turn, index),
                        TReader::At(TCode::TooManyChoices, ChoiceWhere(turn, index),
                                    {NumberOf(MaxDecisionChoices)}));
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

    const TRules& rules() const { return game_.Rules; }

    void Run() const {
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
            const std::int32_t begins = log_.Turns.front().Totals[static_cast<std::size_t>(p)];
            if (count > ledger.size() || begins != before) {
                reader_.Fail(TurnPath(0) + "/totals",
                             TReader::At(TCode::FirstTurnOffLedger, TurnWhere(0), {p + 1, begins}));
            }
            next[static_cast<std::size_t>(p)] = first;
            CheckMinusesReached(p, first);
        }
        for (std::size_t t = 0; t < made.size(); ++t) {
            for (int p = 0; p < Seats; ++p) {
                const std::size_t seat = static_cast<std::size_t>(p);
                for (const std::int32_t total : made[t][seat]) {
                    const std::int32_t entry = Ledger(p)[next[seat]++];
                    if (entry != total) {
                        reader_.Fail(TurnPath(t), TReader::At(TCode::TurnOffLedger, TurnWhere(t),
                                                              {p + 1, total, entry}));
                    }
                }
            }
        }
        CheckTurnInPlay();
    }

    // Each count of the statistics is at least what the turns recorded give; a count may be
    // more, since the statistics go back to the start of the game and the decisions may begin
    // where a game was taken up without them.
    void CheckStats(const TGameStats& stats) const {
        std::array<TPlayerStats, 2> least{};
        const std::size_t last = log_.Turns.size() - 1;
        for (std::size_t t = 0; t < log_.Turns.size(); ++t) {
            const TTurnRecord& turn = log_.Turns[t];
            const std::size_t me = static_cast<std::size_t>(turn.Player - 1);
            TPlayerStats& counts = least[me];
            const auto thrown = static_cast<std::int32_t>(
                std::count_if(turn.Choices.begin(), turn.Choices.end(), [](const auto& choice) {
                    return choice.Choice == TChoiceMade::ThrowCards;
                }));
            // The first throw of a turn begun before the record (the first turn) may have gone
            // unrecorded; a turn in play has had its first throw once a pot is pending.
            const bool firstThrown = t > 0 && (t < last || game_.Phase == TPhase::PotPending);
            counts.Throws += thrown + (firstThrown ? 1 : 0);
            if (t == last) {
                continue;
            }
            ++counts.Turns;
            if (!turn.Choices.empty() && turn.Choices.back().Choice == TChoiceMade::AddPoints) {
                ++counts.Banks;
            } else {
                ++counts.ZeroThrows;
                counts.Minuses += AfterZeroThrow(rules(), turn.Totals[me], 0).Minuses != 0 ? 1 : 0;
            }
        }
        constexpr std::array<std::pair<const char*, std::int32_t TPlayerStats::*>, 5> Counts = {{
            {"turns", &TPlayerStats::Turns},
            {"throws", &TPlayerStats::Throws},
            {"zeroThrows", &TPlayerStats::ZeroThrows},
            {"minuses", &TPlayerStats::Minuses},
            {"banks", &TPlayerStats::Banks},
        }};
        for (int p = 0; p < Seats; ++p) {
            const TPlayerStats& counted = stats.Players[p + 1];
            for (const auto& [key, count] : Counts) {
                const std::int32_t given = least[static_cast<std::size_t>(p)].*count;
                if (counted.*count < given) {
                    reader_.Fail(Path({GameFileStatistics, "players", QString::number(p), key}),
                                 TReader::At(TCode::StatsUnderDecisions,
                                             FieldOf(Owner(TOwner::PlayerStatistics, p + 1), key),
                                             {counted.*count, given}));
                }
            }
        }
    }

private:
    // A minus is counted only once a total has reached the end of the Starting gate, so the first
    // turn has minuses only when the ledger entries before it reached that far.
    void CheckMinusesReached(int p, std::size_t first) const {
        const std::vector<std::int32_t>& ledger = Ledger(p);
        const bool reached =
            std::any_of(ledger.begin(), ledger.begin() + static_cast<std::ptrdiff_t>(first),
                        [this](std::int32_t total) { return total >= rules().EntryScore; });
        const std::int32_t minuses = log_.Turns.front().Minuses[static_cast<std::size_t>(p)];
        if (minuses > 0 && !reached) {
            reader_.Fail(TurnPath(0) + "/minuses",
                         TReader::At(TCode::MinusesBeforeGate, FieldOf(TurnWhere(0), "minuses"),
                                     {p + 1, minuses, rules().EntryScore}));
        }
    }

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
                if (OvertakeCosts(rules(), turn.Totals[me], after.Totals[me], turn.Totals[other])) {
                    after.Totals[other] =
                        TotalAfterPenalty(turn.Totals[other], rules().OvertakePenalty);
                    changes[other].push_back(after.Totals[other]);
                }
            } else {
                const TAfterZeroThrow zero =
                    AfterZeroThrow(rules(), turn.Totals[me], turn.Minuses[me]);
                after.Totals[me] = zero.Total;
                after.Minuses[me] = zero.Minuses;
                if (zero.Total != turn.Totals[me]) {
                    changes[me].push_back(zero.Total);
                }
            }
            const TTurnRecord& following = log_.Turns[t + 1];
            if (following.Player != 3 - turn.Player) {
                reader_.Fail(TurnPath(t + 1) + "/player",
                             TReader::At(TCode::TurnOutOfOrder, TurnWhere(t + 1),
                                         {following.Player, turn.Player}));
            }
            for (const char* key : {"totals", "minuses"}) {
                const bool totals = key[0] == 't';
                const auto& told = totals ? following.Totals : following.Minuses;
                const auto& left = totals ? after.Totals : after.Minuses;
                if (told != left) {
                    reader_.Fail(
                        TurnPath(t + 1) + u'/' + QLatin1String(key),
                        TReader::At(TCode::TurnStartNotLeft, FieldOf(TurnWhere(t + 1), key),
                                    {told[0], told[1], NumberOf(t + 1), left[0], left[1]}));
                }
            }
            made.push_back(std::move(changes));
        }
        return made;
    }

    void CheckStart(std::size_t t) const {
        const TTurnRecord& turn = log_.Turns[t];
        for (std::size_t p = 0; p < Seats; ++p) {
            const std::int32_t states = rules().MinusStates();
            if (turn.Minuses[p] < 0 || turn.Minuses[p] >= states) {
                reader_.Fail(TurnPath(t) + "/minuses",
                             TReader::At(TCode::MinusCountOutOfRange, TurnWhere(t),
                                         {NumberOf(p + 1), turn.Minuses[p], states - 1}));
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
                             TReader::At(TCode::PotNotGrown, ChoiceWhere(t, k),
                                         {choice.Pot, turn.Choices[k - 1].Pot}));
            }
            // A throw that scores holds at least one more card, or completes the round and
            // frees all five again.
            const std::int32_t before = k > 0 ? turn.Choices[k - 1].FreeCards : 0;
            if (k > 0 && choice.FreeCards >= before && choice.FreeCards != HandSize) {
                reader_.Fail(ChoicePath(t, k) + "/freeCards",
                             TReader::At(TCode::FreeCardsNotFewer,
                                         FieldOf(ChoiceWhere(t, k), "freeCards"),
                                         {choice.FreeCards, before}));
            }
            if (choice.Choice != TChoiceMade::AddPoints) {
                continue;
            }
            if (k + 1 < turn.Choices.size()) {
                reader_.Fail(ChoicePath(t, k + 1),
                             TReader::At(TCode::ChoiceAfterBank, ChoiceWhere(t, k + 1)));
            }
            const TSubmitResult verdict = BankVerdict(rules(), total, choice.Pot);
            if (verdict != SubmitOk || t + 1 == log_.Turns.size()) {
                const TCode code = verdict == SubmitWin  ? TCode::BankThatWins
                                   : verdict == SubmitOk ? TCode::BankWithTurnGoingOn
                                                         : TCode::BankRefused;
                reader_.Fail(ChoicePath(t, k) + "/choice",
                             TReader::At(code, ChoiceWhere(t, k), {choice.Pot, total}));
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
                         TReader::At(TCode::LastTurnNotToMove, TurnWhere(t),
                                     {turn.Player, game_.CurrentPlayer}));
        }
        for (int p = 0; p < Seats; ++p) {
            const TSeatSnapshot& seat = game_.Players[static_cast<std::size_t>(p)];
            const std::int32_t now = seat.Totals.empty() ? 0 : seat.Totals.back();
            const std::size_t k = static_cast<std::size_t>(p);
            if (turn.Totals[k] != now || turn.Minuses[k] != seat.Minuses) {
                reader_.Fail(TurnPath(t), TReader::At(TCode::LastTurnOffGame, TurnWhere(t),
                                                      {p + 1, turn.Totals[k], turn.Minuses[k], now,
                                                       seat.Minuses}));
            }
        }
        const bool pending = game_.Phase == TPhase::PotPending;
        if (!turn.Choices.empty() && (!pending || turn.Choices.back().Pot >= game_.Pot)) {
            const std::size_t last = turn.Choices.size() - 1;
            reader_.Fail(ChoicePath(t, last),
                         TReader::At(TCode::ThrowPastGamePot, ChoiceWhere(t, last),
                                     {turn.Choices.back().Pot, game_.Pot}));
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
                               const TGameSnapshot& game, const TGameStats* stats) {
    const QJsonArray turns = reader.List(value, Decisions, Top(Decisions));
    if (game.Players.size() != static_cast<std::size_t>(Seats)) {
        reader.Fail(Decisions, TReader::At(TCode::DecisionsNotOfTwo, Top(Decisions),
                                           {NumberOf(game.Players.size())}));
    }
    if (turns.isEmpty()) {
        reader.Fail(Decisions, TReader::At(TCode::NoDecisionTurn, Top(Decisions)));
    }
    TDecisionLog log;
    std::size_t choices = 0;
    for (qsizetype k = 0; k < turns.size(); ++k) {
        const std::size_t turn = static_cast<std::size_t>(k);
        if (turn >= MaxDecisionTurns) {
            reader.Fail(TurnPath(turn), TReader::At(TCode::TooManyDecisionTurns, TurnWhere(turn),
                                                    {NumberOf(MaxDecisionTurns)}));
        }
        log.Turns.push_back(ReadTurn(reader, turns.at(k), turn, choices));
    }
    const TTurnsCheck check(reader, log, game);
    check.Run();
    if (stats != nullptr) {
        check.CheckStats(*stats);
    }
    return log;
}
