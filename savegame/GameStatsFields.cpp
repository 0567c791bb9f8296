/*
 * Writes the statistics section of a game file and reads it back. Reading goes in two stages:
 * first each field is taken with its type and range, then three checks compare the whole with the
 * players' ledgers, with the counts the changes add up to, and with the overtaking rule. Each
 * check leans on what the earlier ones established. Faults are reported through the reader's Fail,
 * and the code after such a call relies on it not returning, since it goes on to use the index or
 * value just refused.
 */
#include "savegame/GameStatsFields.h"

#include <QByteArrayList>

#include <algorithm>
#include <vector>

using namespace GameFileFields;

namespace {

using TOwner = TFileWhere::TOwner;
using TCode = TGameFileFaultCode;

// The key of the section and also the first part of each path that StatsPath builds.
constexpr const char* Statistics = "statistics";
// More than any game reaches: a game ends at 1000 points long before a count gets near it.
constexpr std::int32_t MostOfACount = 10'000'000;

// Used both to write and to read a kind, so changing a string here also changes which files can be
// read.
constexpr std::array<std::pair<TChangeKind, const char*>, 4> ChangeKindNames = {{
    {TChangeKind::Bank, "bank"},
    {TChangeKind::ThreeMinuses, "three minuses"},
    {TChangeKind::Overtaken, "overtaken"},
    {TChangeKind::Loss, "loss"},
}};

// Each count of a player, with its name in the file.
struct TCountField {
    // The pointer to member lets one loop write, read or compare the counts without naming them
    // one by one.
    const char* Name;
    std::int32_t TPlayerStats::*Field;
};

// The row order is the order in the written file. A new row also needs its name in the known list
// of ReadPlayerCounts, and a place among the skipped fields in CheckCounts if the changes do not
// tell it.
constexpr TCountField CountFields[] = {
    {"turns", &TPlayerStats::Turns},
    {"throws", &TPlayerStats::Throws},
    {"zeroThrows", &TPlayerStats::ZeroThrows},
    {"minuses", &TPlayerStats::Minuses},
    {"threeMinusLosses", &TPlayerStats::ThreeMinusLosses},
    {"overtakenLosses", &TPlayerStats::OvertakenLosses},
    {"banks", &TPlayerStats::Banks},
    {"pointsBanked", &TPlayerStats::PointsBanked},
    {"bestTurn", &TPlayerStats::BestTurn},
};

// Joins the parts below the section's key: "players" and "0" give "statistics/players/0".
QString StatsPath(std::initializer_list<QString> parts) {
    QStringList joined{QLatin1String(Statistics)};
    for (const QString& part : parts) {
        joined << part;
    }
    return joined.join(u'/');
}

// Fault numbers are given in braced lists, which refuse an implicit narrowing from an unsigned
// size to a signed number.
std::int64_t Count(std::size_t count) {
    return static_cast<std::int64_t>(count);
}

// Change k (from 0) of the statistics.
TFileWhere Change(std::size_t k) {
    // Paths count from 0 but owners count from 1, so the change at "statistics/changes/0" is owner
    // 1.
    return Owner(TOwner::Change, static_cast<int>(k) + 1);
}

// The index counts from 0, as in the path. The player comes back without a name, which
// ReadGameStats fills in.
TPlayerStats ReadPlayerCounts(const TReader& reader, const QJsonValue& value, int index) {
    const QString path = StatsPath({"players", QString::number(index)});
    const TFileWhere owner = Owner(TOwner::PlayerStatistics, index + 1);
    const QJsonObject object = reader.Object(value, path, owner);
    // Repeats the names in CountFields, so the two lists must be kept in step.
    std::initializer_list<const char*> known = {"turns",   "throws",           "zeroThrows",
                                                "minuses", "threeMinusLosses", "overtakenLosses",
                                                "banks",   "pointsBanked",     "bestTurn"};
    reader.OnlyKnown(object, path, owner, known);
    TPlayerStats player;
    for (const TCountField& count : CountFields) {
        const QString at = path + u'/' + QLatin1String(count.Name);
        const TFileWhere what = FieldOf(owner, count.Name);
        const std::int32_t number =
            reader.Whole(reader.Field(object, path, count.Name, owner), at, what);
        // Both ends are allowed. The upper bound also keeps later sums small: banks plus zero
        // throws reach at most 20,000,000, well inside 32 bits.
        if (number < 0 || number > MostOfACount) {
            reader.Fail(at, TReader::At(TCode::OutOfRange, what, {number, 0, MostOfACount}));
        }
        player.*count.Field = number;
    }
    // The path names one field, but the owner is the whole player, because the fault lies between
    // two counts.
    const auto order = [&](bool right, const char* field, TCode code) {
        if (!right) {
            reader.Fail(path + u'/' + QLatin1String(field), TReader::At(code, owner));
        }
    };
    // Together these two keep minuses <= zero throws <= throws. With 12 throws and 5 zero throws,
    // 2 minuses pass and 6 fail.
    order(player.ZeroThrows <= player.Throws, "zeroThrows", TCode::ZeroThrowsOverThrows);
    order(player.Minuses <= player.ZeroThrows, "minuses", TCode::MinusesOverZeroThrows);
    order(player.BestTurn <= player.PointsBanked, "bestTurn", TCode::BestTurnOverBanked);
    return player;
}

// Only the player number is held to a range here. The total may be any whole number until
// CheckChanges compares it with the ledger.
TLedgerChange ReadChange(const TReader& reader, const QJsonValue& value, int index,
                         std::size_t players) {
    const QString path = StatsPath({"changes", QString::number(index)});
    const TFileWhere owner = Owner(TOwner::Change, index + 1);
    const QJsonObject object = reader.Object(value, path, owner);
    reader.OnlyKnown(object, path, owner, {"player", "kind", "total"});
    TLedgerChange change;
    change.Player = reader.Whole(reader.Field(object, path, "player", owner), path + "/player",
                                 FieldOf(owner, "player"));
    // Testing for less than 1 first keeps a negative number out of the unsigned cast. The later
    // checks use Player - 1 as an index without testing it again.
    if (change.Player < 1 || static_cast<std::size_t>(change.Player) > players) {
        reader.Fail(path + "/player",
                    TReader::At(TCode::OutOfRange, FieldOf(owner, "player"),
                                {change.Player, 1, static_cast<std::int64_t>(players)}));
    }
    change.Kind = reader.Named(reader.Field(object, path, "kind", owner), path + "/kind",
                               FieldOf(owner, "kind"), ChangeKindNames);
    change.Total = reader.Whole(reader.Field(object, path, "total", owner), path + "/total",
                                FieldOf(owner, "total"));
    return change;
}

// The changes must be the ledgers themselves, each player's in order, a bank where a total rose
// and a loss where it fell.
void CheckChanges(const TReader& reader, const TGameStats& stats, const TGameSnapshot& game) {
    // For each seat, how many entries of its ledger the changes have matched so far.
    std::vector<std::size_t> taken(game.Players.size(), 0);
    for (std::size_t k = 0; k < stats.Changes.size(); ++k) {
        const TLedgerChange& change = stats.Changes[k];
        const QString path = StatsPath({"changes", QString::number(k)});
        const std::size_t seat = static_cast<std::size_t>(change.Player - 1);
        const std::vector<std::int32_t>& totals = game.Players[seat].Totals;
        // The nth change of a player must match the nth entry of that player's ledger, however the
        // players' changes are mixed. With a ledger of 50, 120, 20, the second change must say
        // 120.
        const std::size_t entry = taken[seat]++;
        if (entry >= totals.size() || totals[entry] != change.Total) {
            reader.Fail(path + "/total",
                        TReader::At(TCode::ChangeOffLedger, Change(k), {change.Player}));
        }
        // A ledger starts from 0, so a first entry of 50 is a rise of 50.
        const std::int32_t before = entry == 0 ? 0 : totals[entry - 1];
        // A bank must raise the total and any other kind must not, so an unchanged total cannot be
        // a bank. From 50 to 120 only a bank passes; from 120 to 20 only one of the losses does.
        if ((change.Kind == TChangeKind::Bank) != (change.Total > before)) {
            reader.Fail(path + "/kind",
                        TReader::At(change.Kind == TChangeKind::Bank ? TCode::BankWhereTotalFell
                                                                     : TCode::LossWhereTotalRose,
                                    Change(k), {change.Player, before, change.Total}));
        }
    }
    // The loop above catches a change too many; this one catches ledger entries that no change
    // accounts for.
    for (std::size_t seat = 0; seat < taken.size(); ++seat) {
        if (taken[seat] != game.Players[seat].Totals.size()) {
            reader.Fail(StatsPath({"changes"}),
                        TReader::At(TCode::ChangesMissTotals, Owner(TOwner::Statistics),
                                    {Count(taken[seat]), Count(game.Players[seat].Totals.size()),
                                     Count(seat + 1)}));
        }
    }
}

// The counts that the changes tell: each player's banks, their points and the best of them, and
// the losses by their cause. Every finished turn ended in a bank or a zero throw and had a throw.
void CheckCounts(const TReader& reader, const TGameStats& stats) {
    // The counts worked out from the changes alone, to hold against those read from the file.
    OneBased<TPlayerStats, MaxPlayers> told;
    std::vector<std::int32_t> totals(stats.NumPlayers, 0);
    for (const TLedgerChange& change : stats.Changes) {
        TPlayerStats& player = told[change.Player];
        std::int32_t& total = totals[static_cast<std::size_t>(change.Player - 1)];
        // Banks to 50 and then 120 give 2 banks, 120 points and a best turn of 70, the larger of
        // 50 and 70.
        if (change.Kind == TChangeKind::Bank) {
            ++player.Banks;
            player.PointsBanked += change.Total - total;
            player.BestTurn = std::max(player.BestTurn, change.Total - total);
        }
        player.ThreeMinusLosses += change.Kind == TChangeKind::ThreeMinuses ? 1 : 0;
        player.OvertakenLosses += change.Kind == TChangeKind::Overtaken ? 1 : 0;
        // Losses move the running total too, so the next bank is measured from the lowered total:
        // after a fall to 20, a bank to 60 adds 40 points.
        total = change.Total;
    }
    for (int p = 1; p <= stats.NumPlayers; ++p) {
        const TPlayerStats& player = stats.Players[p];
        const QString path = StatsPath({"players", QString::number(p - 1)});
        const TFileWhere owner = Owner(TOwner::PlayerStatistics, p);
        for (const TCountField& count : CountFields) {
            const std::int32_t TPlayerStats::*field = count.Field;
            if (field == &TPlayerStats::Turns || field == &TPlayerStats::Throws ||
                field == &TPlayerStats::ZeroThrows || field == &TPlayerStats::Minuses) {
                continue; // not told by the changes
            }
            if (player.*field != told[p].*field) {
                reader.Fail(path + u'/' + QLatin1String(count.Name),
                            TReader::At(TCode::CountNotFromChanges, FieldOf(owner, count.Name),
                                        {player.*field, told[p].*field}));
            }
        }
        // With 6 banks and 3 zero throws a player must have 9 turns. Banks are already known to
        // agree with the changes at this point.
        if (player.Turns != player.Banks + player.ZeroThrows) {
            reader.Fail(path + "/turns",
                        TReader::At(TCode::TurnsNotFromChanges, FieldOf(owner, "turns"),
                                    {player.Turns, player.Banks, player.ZeroThrows,
                                     player.Banks + player.ZeroThrows}));
        }
        if (player.Throws < player.Turns) {
            reader.Fail(path + "/throws", TReader::At(TCode::ThrowsUnderTurns, owner));
        }
    }
}

// With the order of the game known, every bank that passed a player standing at the entry score is
// followed at once by that player's loss, seat by seat; and no other loss is an overtake. A loss
// from before the statistics were kept tells that the order is not known.
void CheckOvertakes(const TReader& reader, const TGameStats& stats, const TRules& rules) {
    const std::vector<TLedgerChange>& changes = stats.Changes;
    // The whole list is searched before anything is judged, so a single Loss, wherever it stands,
    // turns this check off.
    for (const TLedgerChange& change : changes) {
        if (change.Kind == TChangeKind::Loss) {
            return;
        }
    }
    std::vector<std::int32_t> totals(stats.NumPlayers, 0);
    // Gives a reference, so the same call reads a running total and sets it.
    const auto totalOf = [&totals](std::int32_t p) -> std::int32_t& {
        return totals[static_cast<std::size_t>(p - 1)];
    };
    for (std::size_t k = 0; k < changes.size(); ++k) {
        const TLedgerChange& change = changes[k];
        const QString path = StatsPath({"changes", QString::number(k)});
        // The loop below steps over each overtake it accepts, so one that is met here follows no
        // bank that explains it.
        if (change.Kind == TChangeKind::Overtaken) {
            reader.Fail(path + "/kind",
                        TReader::At(TCode::OvertakenUnpassed, Change(k), {change.Player}));
        }
        // Taken before the total is overwritten, since whether a player was passed depends on
        // where the bank started as well as where it ended.
        const std::int32_t before = totalOf(change.Player);
        totalOf(change.Player) = change.Total;
        if (change.Kind != TChangeKind::Bank) {
            continue;
        }
        // Seats are tried in rising order, and the losses must stand in that order. If player 1
        // passes players 2 and 4, the next two changes must be the overtake of 2 and then that of
        // 4.
        for (std::int32_t other = 1; other <= stats.NumPlayers; ++other) {
            if (other == change.Player ||
                !OvertakeCosts(rules, before, change.Total, totalOf(other))) {
                continue;
            }
            const std::size_t next = k + 1;
            // The length is tested first, so a bank at the end of the list that passed someone is
            // a fault and not a read past the end.
            if (next >= changes.size() || changes[next].Player != other ||
                changes[next].Kind != TChangeKind::Overtaken) {
                reader.Fail(path, TReader::At(TCode::OvertakeUnpaid, Change(k),
                                              {change.Player, before, change.Total, other,
                                               totalOf(other), rules.OvertakePenalty}));
            }
            totalOf(other) = changes[next].Total;
            // Moves on to the loss just accepted: the next passed player's loss is sought right
            // behind it, and the outer loop resumes after it.
            k = next;
        }
    }
}

} // namespace

// Ends without a line break, so the caller can add either a comma or the end of the file. Names go
// in without escaping because the tables hold plain words only.
QByteArray GameStatsText(const TGameStats& stats) {
    QByteArray text = "    \"" + QByteArray(Statistics) + "\": {\n";
    text += "        \"players\": [\n";
    for (int p = 1; p <= stats.NumPlayers; ++p) {
        QByteArrayList counts;
        for (const TCountField& count : CountFields) {
            counts << "\"" + QByteArray(count.Name) +
                          "\": " + QByteArray::number(stats.Players[p].*count.Field);
        }
        text += "            { " + counts.join(", ") + (p < stats.NumPlayers ? " },\n" : " }\n");
    }
    text += "        ],\n";
    text += "        \"changes\": [\n";
    for (std::size_t k = 0; k < stats.Changes.size(); ++k) {
        const TLedgerChange& change = stats.Changes[k];
        text += "            { \"player\": " + QByteArray::number(change.Player) +
                ", \"kind\": \"" + NameOf(ChangeKindNames, change.Kind) +
                "\", \"total\": " + QByteArray::number(change.Total) +
                (k + 1 < stats.Changes.size() ? " },\n" : " }\n");
    }
    text += "        ]\n";
    text += "    }";
    return text;
}

TGameStats ReadGameStats(const TReader& reader, const QJsonValue& value,
                         const TGameSnapshot& game) {
    const TFileWhere owner = Owner(TOwner::Statistics);
    const QJsonObject object = reader.Object(value, Statistics, Top(Statistics));
    reader.OnlyKnown(object, Statistics, owner, {"players", "changes"});
    TGameStats stats;
    stats.NumPlayers = static_cast<std::uint8_t>(game.Players.size());
    const QJsonArray players = reader.List(reader.Field(object, Statistics, "players", owner),
                                           StatsPath({"players"}), FieldOf(owner, "players"));
    // Must come before the loop, which uses one index for both the file's players and the game's.
    if (static_cast<std::size_t>(players.size()) != game.Players.size()) {
        reader.Fail(
            StatsPath({"players"}),
            TReader::At(TCode::StatsPlayers, owner, {players.size(), Count(game.Players.size())}));
    }
    for (qsizetype k = 0; k < players.size(); ++k) {
        const int p = static_cast<int>(k) + 1;
        stats.Players[p] = ReadPlayerCounts(reader, players.at(k), static_cast<int>(k));
        // The section stores no names, so they come from the game's seats in the same order.
        stats.Players[p].Name = game.Players[static_cast<std::size_t>(k)].Name;
    }
    const QJsonArray changes = reader.List(reader.Field(object, Statistics, "changes", owner),
                                           StatsPath({"changes"}), FieldOf(owner, "changes"));
    for (qsizetype k = 0; k < changes.size(); ++k) {
        stats.Changes.push_back(
            ReadChange(reader, changes.at(k), static_cast<int>(k), game.Players.size()));
    }
    stats.Rules = game.Rules;
    // The order matters: CheckCounts subtracts neighbouring totals and CheckOvertakes compares
    // them, and both take the totals as already matched to the ledgers.
    CheckChanges(reader, stats, game);
    CheckCounts(reader, stats);
    CheckOvertakes(reader, stats, game.Rules);
    return stats;
}
