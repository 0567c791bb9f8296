/*
 * Judges whether bytes are a game file the rules allow, by walking the parsed JSON and throwing a
 * TRefused at the first broken rule. ReferenceGameFault catches it and returns its text, or
 * nothing when the whole file passes. CheckGame sets the order: syntax, repeated keys and the
 * root's keys come first, then the players, whose checked ledgers feed the statistics, whose
 * counts in turn feed the decisions. Questions about which pots and cards a turn can leave go to
 * the functions of ReferenceTurn. NamesHouseRules stands beside this path and tells the fuzz
 * target when the two verdicts are not to be compared.
 */
#include "fuzz/ReferenceGame.h"

#include "fuzz/ReferenceTurn.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

namespace {

// A refusal, thrown from wherever it is found.
struct TRefused {
    std::string Why;
};

[[noreturn]] void Refuse(const std::string& why) {
    throw TRefused{why};
}

// Returns only when the condition holds, so the lines after a call may rely on it, as the casts
// and list accesses below do.
void Expect(bool right, const std::string& why) {
    if (!right) {
        Refuse(why);
    }
}

// The object holds exactly these keys (`optional` may be missing).
void Keys(const QJsonObject& object, const QStringList& required, const QStringList& optional,
          const std::string& what) {
    // The first loop finds missing keys, the second unknown ones. A repeated key shows in neither,
    // which is why NoKeyTwice walks the raw text.
    for (const QString& key : required) {
        Expect(object.contains(key), what + " lacks " + key.toStdString());
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        Expect(required.contains(it.key()) || optional.contains(it.key()),
               what + " has the unknown " + it.key().toStdString());
    }
}

// A whole number from `low` to `high`.
std::int64_t Number(const QJsonValue& value, std::int64_t low, std::int64_t high,
                    const std::string& what) {
    Expect(value.isDouble(), what + " is no number");
    const double number = value.toDouble();
    Expect(std::isfinite(number) && std::trunc(number) == number, what + " is not whole");
    // The range is tested before the cast, since casting a double that does not fit the integer
    // type is undefined. The bounds passed in this code are small enough for a double to hold
    // exactly.
    Expect(number >= static_cast<double>(low) && number <= static_cast<double>(high),
           what + " is out of range");
    return static_cast<std::int64_t>(number);
}

// Keys given twice in one object, found by walking the text: Qt's parser keeps only one.
void NoKeyTwice(const QByteArray& text) {
    // One entry for each bracket still open. KeyNext is true after an opening brace or a comma of
    // the object and false once its key is read, so a text value is not taken for a key.
    struct TOpen {
        bool Object;
        QSet<QString> Keys;
        bool KeyNext;
    };
    // The text must already have parsed as JSON: popping the stack and looking for a closing quote
    // have no checks of their own. CheckGame parses before it calls this.
    std::vector<TOpen> open;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '{' || c == '[') {
            open.push_back({c == '{', {}, c == '{'});
        } else if (c == '}' || c == ']') {
            open.pop_back();
        } else if (c == ',' && !open.empty() && open.back().Object) {
            open.back().KeyNext = true;
        } else if (c == '"') {
            qsizetype end = at + 1;
            while (text[end] != '"') {
                end += text[end] == '\\' ? 2 : 1;
            }
            if (!open.empty() && open.back().Object && open.back().KeyNext) {
                const QByteArray token = "[" + text.mid(at, end - at + 1) + "]";
                const QString key = QJsonDocument::fromJson(token).array().at(0).toString();
                Expect(!open.back().Keys.contains(key), "a key is given twice");
                open.back().Keys.insert(key);
                open.back().KeyNext = false;
            }
            // Leaves the position on the closing quote, and the loop steps past it. Brackets and
            // commas inside a text are therefore not taken for structure.
            at = end;
        }
    }
}

// Counts graphemes, not code units: an "e" followed by a combining accent is one character. The
// finder starts at 0 and reports only later boundaries, so an empty text gives 0.
int Characters(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1) {
        ++count;
    }
    return count;
}

void CheckName(const QJsonValue& value) {
    Expect(value.isString(), "a name is no text");
    // Must come before the conversion to UTF-8, which would replace a lone surrogate and hide it.
    Expect(value.toString().isValidUtf16(), "a name holds half a character");
    const QByteArray utf8 = value.toString().toUtf8();
    // The byte limit is needed beside the limit of 8 characters, because one grapheme can carry a
    // long run of combining marks.
    Expect(utf8.size() <= 256, "a name is longer than 256 bytes");
    const QString name = QString::fromUtf8(utf8);
    for (const char32_t point : name.toUcs4()) {
        Expect(point >= 0x20 && !(point >= 0x7F && point <= 0x9F), "a name holds a control");
    }
    Expect(Characters(name) <= 8, "a name is longer than 8 characters");
}

// The ranges of totals that a bank may not simply stay in. Both ends belong to a range: 200 and
// 299 are inside, 199 and 300 are not.
bool InGate(std::int64_t total) {
    return total < 50 || (total >= 200 && total <= 299) || (total >= 600 && total <= 699) ||
           (total >= 900 && total <= 1000);
}

// A bank from `from` to `to` as the gates allow it in a game that goes on (`to` below 1000).
bool GatesAllow(std::int64_t from, std::int64_t to) {
    // Only the total a bank starts from can bind it. From 150 a bank to 220 is fine, although 220
    // lies in a gate.
    if (!InGate(from)) {
        return true;
    }
    // From inside any gate nothing above 940 can be banked: 910 to 945 is refused.
    if (to >= 941) {
        return false;
    }
    // From below 50 the exception for 940 does not hold. 0 to 50 passes, while 0 to 45, 0 to 220
    // and 0 to 940 are refused.
    if (from < 50) {
        return !InGate(to);
    }
    // From the higher gates the bank must land outside every gate or exactly on 940: 250 to 300
    // and 250 to 940 pass, 250 to 290 and 250 to 620 do not.
    return !InGate(to) || to == 940;
}

// What the later checks need of a player. Totals is the ledger, the total after each change in
// order; the 0 everyone starts from is not in it. Minuses is the number standing now.
struct TSeat {
    std::vector<std::int64_t> Totals;
    std::int64_t Minuses = 0;
};

std::vector<TSeat> CheckPlayers(const QJsonValue& value) {
    Expect(value.isArray(), "players is no list");
    const QJsonArray list = value.toArray();
    Expect(list.size() >= 2 && list.size() <= 4, "not 2 to 4 players");
    std::vector<TSeat> seats;
    // Counted over all players together, so the cap of 10000 is for the file and not for each
    // ledger.
    std::size_t entries = 0;
    for (const QJsonValue& item : list) {
        Expect(item.isObject(), "a player is no object");
        const QJsonObject player = item.toObject();
        Keys(player, {"name", "playedBy", "totals", "minuses"}, {}, "a player");
        CheckName(player["name"]);
        Expect(QStringList({"person", "computer (easy)", "computer (good)", "computer (expert)"})
                       .contains(player["playedBy"].toString()) &&
                   player["playedBy"].isString(),
               "an unknown player");
        Expect(player["totals"].isArray(), "totals is no list");
        TSeat seat;
        std::int64_t before = 0;
        bool fifty = false;
        for (const QJsonValue& entry : player["totals"].toArray()) {
            Expect(++entries <= 10'000, "more than 10000 totals");
            const std::int64_t total = Number(entry, 0, 999, "a total");
            // A total either falls by exactly 50 or rises as a bank. With the ledger 60, 10, 75
            // the steps are a bank from 0, a loss, and a bank from 10. As Number refuses anything
            // below 0, a loss needs at least 50 before it.
            const bool loss = total == before - 50;
            const bool bank = total > before && total % 5 == 0 && GatesAllow(before, total);
            Expect(loss || bank, "a total that does not follow");
            fifty = fifty || total >= 50;
            seat.Totals.push_back(total);
            before = total;
        }
        const std::int64_t minuses = Number(player["minuses"], 0, 2, "minuses");
        // It counts that the player ever stood at 50 or more, not that they do now: one overtaken
        // from 60 down to 10 keeps the minuses earned at 60.
        Expect(minuses == 0 || fifty, "minuses below 50");
        seat.Minuses = minuses;
        seats.push_back(seat);
    }
    return seats;
}

void CheckHand(const QJsonObject& root) {
    const QString phase = root["phase"].toString();
    Expect(root["phase"].isString() && (phase == "turn begins" || phase == "pot pending"),
           "an unknown phase");
    const std::int64_t pot = Number(root["pot"], 0, 1'000'000'000, "pot");
    Expect(pot % 5 == 0, "a pot that is no multiple of 5");
    Expect(root["hand"].isArray() && root["hand"].toArray().size() == 5, "no hand of 5");
    // The hand is reduced to how many cards of each value are held and free, so the order of the
    // cards plays no part. The range 1 to 6 checked below keeps the index within what the counts
    // are meant for.
    TRefCounts held{};
    TRefCounts free{};
    for (const QJsonValue& item : root["hand"].toArray()) {
        Expect(item.isObject(), "a card is no object");
        const QJsonObject card = item.toObject();
        Keys(card, {"value", "held"}, {}, "a card");
        const auto value = static_cast<std::size_t>(Number(card["value"], 1, 6, "a value"));
        (Number(card["held"], 0, 1, "a held mark") == 1 ? held : free)[value] += 1;
    }
    int heldCards = 0;
    for (const int n : held) {
        heldCards += n;
    }
    // A turn that begins has nothing to carry, so its free cards may show any values. A pending
    // pot must be one that some course of throws leaves with just these held and free cards.
    if (phase == "turn begins") {
        Expect(pot == 0 && heldCards == 0, "a turn that begins with a pot or held cards");
    } else {
        Expect(ReferencePendingReachable(held, free, pot), "a pending pot no turn leaves");
    }
}

// One entry of the list that merges all ledgers in the order of play. Player counts from 1, and
// Total is what the player has after the change.
struct TChange {
    int Player;
    QString Kind;
    std::int64_t Total;
};

// Each player's counts of the statistics, in the order of their names in the file.
using TCounts = std::vector<std::array<std::int64_t, 9>>;

TCounts CheckStatistics(const QJsonValue& value, const std::vector<TSeat>& seats) {
    Expect(value.isObject(), "statistics is no object");
    const QJsonObject stats = value.toObject();
    Keys(stats, {"players", "changes"}, {}, "the statistics");
    const int n = static_cast<int>(seats.size());
    Expect(stats["changes"].isArray(), "changes is no list");
    std::vector<TChange> changes;
    // The next unread entry of each ledger. Each change must match that entry and moves it on by
    // one, so at the end every ledger must be used up exactly.
    std::vector<std::size_t> next(seats.size(), 0);
    bool lossOfUnknownCause = false;
    for (const QJsonValue& item : stats["changes"].toArray()) {
        Expect(item.isObject(), "a change is no object");
        const QJsonObject change = item.toObject();
        Keys(change, {"player", "kind", "total"}, {}, "a change");
        const int p = static_cast<int>(Number(change["player"], 1, n, "a change's player"));
        const QString kind = change["kind"].toString();
        Expect(change["kind"].isString() &&
                   QStringList({"bank", "three minuses", "overtaken", "loss"}).contains(kind),
               "an unknown kind of change");
        const std::int64_t total = Number(change["total"], -2147483648LL, 2147483647LL, "total");
        const std::vector<std::int64_t>& ledger = seats[static_cast<std::size_t>(p - 1)].Totals;
        std::size_t& k = next[static_cast<std::size_t>(p - 1)];
        Expect(k < ledger.size() && ledger[k] == total, "a change off the ledger");
        const std::int64_t before = k == 0 ? 0 : ledger[k - 1];
        // Works both ways: a rise must be called a bank, and a fall must have one of the loss
        // kinds. That the fall is exactly 50 is known from CheckPlayers.
        Expect((kind == "bank") == (total > before), "a bank where the total fell");
        ++k;
        lossOfUnknownCause = lossOfUnknownCause || kind == "loss";
        changes.push_back({p, kind, total});
    }
    for (std::size_t s = 0; s < seats.size(); ++s) {
        Expect(next[s] == seats[s].Totals.size(), "a ledger entry without its change");
    }

    Expect(stats["players"].isArray() && stats["players"].toArray().size() == n,
           "counts of another number of players");
    TCounts all;
    // The order here fixes the positions in TCounts. CheckDecisions reads them by number, so a
    // name moved or added here must be followed there.
    const QStringList names = {"turns",   "throws",           "zeroThrows",
                               "minuses", "threeMinusLosses", "overtakenLosses",
                               "banks",   "pointsBanked",     "bestTurn"};
    for (int p = 1; p <= n; ++p) {
        const QJsonValue item = stats["players"].toArray().at(p - 1);
        Expect(item.isObject(), "counts that are no object");
        const QJsonObject counts = item.toObject();
        Keys(counts, names, {}, "the counts");
        std::array<std::int64_t, 9> c{};
        for (std::size_t k = 0; k < 9; ++k) {
            c[k] = Number(counts[names[static_cast<int>(k)]], 0, 10'000'000, "a count");
        }
        all.push_back(c);
        const auto [turns, throws, zeroThrows, minuses, threeMinus, overtaken, banks, banked,
                    best] = std::tuple(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]);
        // The counts are worked out again from the player's own changes. A bank to 60, an overtake
        // to 10 and a bank to 75 give 2 banks, 60 + 65 = 125 points banked, a best turn of 65 and
        // 1 overtaken loss.
        std::int64_t wantBanks = 0, wantBanked = 0, wantBest = 0, wantThree = 0, wantOver = 0;
        std::int64_t total = 0;
        for (const TChange& change : changes) {
            if (change.Player != p) {
                continue;
            }
            if (change.Kind == "bank") {
                ++wantBanks;
                wantBanked += change.Total - total;
                wantBest = std::max(wantBest, change.Total - total);
            }
            wantThree += change.Kind == "three minuses" ? 1 : 0;
            wantOver += change.Kind == "overtaken" ? 1 : 0;
            total = change.Total;
        }
        Expect(banks == wantBanks && banked == wantBanked && best == wantBest &&
                   threeMinus == wantThree && overtaken == wantOver,
               "counts that the changes do not give");
        Expect(zeroThrows <= throws && minuses <= zeroThrows, "counts out of order");
        // Each finished turn ends in a bank or a zero throw and takes at least one throw: 3 banks
        // and 4 zero throws make 7 turns and no fewer than 7 throws.
        Expect(turns == banks + zeroThrows && throws >= turns, "turns that do not add up");
    }

    if (lossOfUnknownCause) {
        return all; // the order of the game is not known
    }
    // A bank from below another player's total to above it costs that player 50 at once, seat
    // by seat, when both then stand at 50 or more; nothing else is an overtake.
    std::vector<std::int64_t> standing(seats.size() + 1, 0);
    // Replays the changes of all players in order. The inner loop consumes the losses a bank
    // causes, so an overtake met here at the top has no bank to explain it. Slot 0 of the
    // standings stays unused, as players count from 1.
    for (std::size_t k = 0; k < changes.size(); ++k) {
        const TChange& change = changes[k];
        Expect(change.Kind != "overtaken", "an overtake no bank made");
        const std::int64_t before = standing[static_cast<std::size_t>(change.Player)];
        standing[static_cast<std::size_t>(change.Player)] = change.Total;
        if (change.Kind != "bank") {
            continue;
        }
        for (int other = 1; other <= n; ++other) {
            const std::int64_t at = standing[static_cast<std::size_t>(other)];
            // Both comparisons are strict, so drawing level costs nobody anything. If player 2
            // banks from 0 to 100 while players 1 and 3 stand at 60 and 70, the next two changes
            // must be player 1 to 10 and player 3 to 20.
            if (other == change.Player || !(before < at && at < change.Total) || at < 50 ||
                change.Total < 50) {
                continue;
            }
            // Moves the outer index past the loss, while `change` stays bound to the bank for the
            // remaining players.
            ++k;
            Expect(k < changes.size() && changes[k].Player == other &&
                       changes[k].Kind == "overtaken",
                   "an overtake not paid");
            standing[static_cast<std::size_t>(other)] = changes[k].Total;
        }
    }
    return all;
}

// One turn of the decisions as the file gives it.
struct TRefTurn {
    // Totals and Minuses are those of both players as the turn starts, with player 1 at index 0.
    int Player = 1;
    std::array<std::int64_t, 2> Totals{};
    std::array<std::int64_t, 2> Minuses{};
    struct TChoice {
        std::int64_t Pot;
        std::int64_t Free;
        bool Bank;
    };
    std::vector<TChoice> Choices;
    // A turn with no choices, or whose last choice was to throw, ended in a zero throw, unless it
    // is the turn still in play.
    bool EndsInBank() const { return !Choices.empty() && Choices.back().Bank; }
};

std::array<std::int64_t, 2> Pair(const QJsonValue& value, const std::string& what) {
    Expect(value.isArray() && value.toArray().size() == 2, what + " is no pair");
    return {Number(value.toArray().at(0), INT32_MIN, INT32_MAX, what),
            Number(value.toArray().at(1), INT32_MIN, INT32_MAX, what)};
}

std::vector<TRefTurn> ReadTurns(const QJsonValue& value) {
    Expect(value.isArray(), "decisions is no list");
    const QJsonArray list = value.toArray();
    Expect(!list.isEmpty() && list.size() <= 1000, "not 1 to 1000 turns");
    std::vector<TRefTurn> turns;
    int choices = 0;
    for (const QJsonValue& item : list) {
        Expect(item.isObject(), "a turn is no object");
        const QJsonObject object = item.toObject();
        Keys(object, {"player", "totals", "minuses", "choices"}, {}, "a turn");
        TRefTurn turn;
        turn.Player = static_cast<int>(Number(object["player"], 1, 2, "a turn's player"));
        turn.Totals = Pair(object["totals"], "a turn's totals");
        turn.Minuses = Pair(object["minuses"], "a turn's minuses");
        Expect(object["choices"].isArray(), "choices is no list");
        for (const QJsonValue& c : object["choices"].toArray()) {
            // Counted over all turns together, unlike the limit on turns, which is the length of
            // the list.
            Expect(++choices <= 2000, "more than 2000 choices");
            Expect(c.isObject(), "a choice is no object");
            const QJsonObject choice = c.toObject();
            Keys(choice, {"pot", "freeCards", "choice"}, {}, "a choice");
            const std::int64_t pot = Number(choice["pot"], INT32_MIN, INT32_MAX, "a pot");
            const std::int64_t free = Number(choice["freeCards"], 1, 5, "free cards");
            const QString what = choice["choice"].toString();
            Expect(choice["choice"].isString() && (what == "throw cards" || what == "add points"),
                   "an unknown choice");
            Expect(pot > 0 && pot <= 1'000'000'000 && pot % 5 == 0 &&
                       ReferencePotWithFreeCards(pot, static_cast<int>(free)),
                   "a pot no turn leaves with those free cards");
            turn.Choices.push_back({pot, free, what == "add points"});
        }
        turns.push_back(turn);
    }
    return turns;
}

// The decisions of a two-player game, followed through the rules: whose turn, the totals and
// minuses each turn leaves, the ledgers' last entries, and the turn in play.
void CheckDecisions(const QJsonValue& value, const QJsonObject& root,
                    const std::vector<TSeat>& seats, const TCounts* counts) {
    Expect(seats.size() == 2, "decisions of a game that is not of two players");
    const std::vector<TRefTurn> turns = ReadTurns(value);
    std::array<std::vector<std::int64_t>, 2> made; // the ledger entries the turns wrote
    // The least each count of the statistics can be: turns, throws, zero throws, minuses, banks.
    std::array<std::array<std::int64_t, 5>, 2> least{};
    for (std::size_t t = 0; t < turns.size(); ++t) {
        const TRefTurn& turn = turns[t];
        // The last turn is the one still in play: it has no outcome to replay and is compared with
        // the state of the game instead.
        const bool last = t + 1 == turns.size();
        const std::size_t me = static_cast<std::size_t>(turn.Player - 1);
        const std::size_t other = 1 - me;
        for (const std::int64_t m : turn.Minuses) {
            Expect(m >= 0 && m <= 2, "a turn's minuses out of range");
        }
        for (std::size_t k = 0; k < turn.Choices.size(); ++k) {
            const auto& choice = turn.Choices[k];
            if (k > 0) {
                const auto& before = turn.Choices[k - 1];
                Expect(!before.Bank, "a choice after a bank");
                Expect(choice.Pot > before.Pot, "a pot that does not rise");
                // Within a turn the free cards must become fewer or go back to 5: 5, 3, 5 passes,
                // while 3 followed by 3 or 4 is refused.
                Expect(choice.Free < before.Free || choice.Free == 5,
                       "free cards that do not fall");
            }
            if (choice.Bank) {
                const std::int64_t to = turn.Totals[me] + choice.Pot;
                Expect(!last, "a bank in the turn in play");
                Expect(to < 1000 && GatesAllow(turn.Totals[me], to), "a bank the gates refuse");
            }
        }
        std::int64_t throwsAfter = 0;
        for (const auto& choice : turn.Choices) {
            throwsAfter += choice.Bank ? 0 : 1;
        }
        const bool pending = root["phase"].toString() == "pot pending";
        // Every choice to throw stands for one more throw, and the throw that opened the turn adds
        // another. It is left out for the first turn, and for a turn in play that has no pot yet.
        // A later finished turn of throw, throw, bank counts 2 + 1 = 3.
        least[me][1] += throwsAfter + (t > 0 && (!last || pending) ? 1 : 0);
        if (last) {
            break;
        }
        std::array<std::int64_t, 2> totals = turn.Totals;
        std::array<std::int64_t, 2> minuses = turn.Minuses;
        ++least[me][0];
        if (turn.EndsInBank()) {
            ++least[me][4];
            const std::int64_t before = totals[me];
            totals[me] += turn.Choices.back().Pot;
            minuses[me] = 0;
            made[me].push_back(totals[me]);
            // The same overtaking rule as in the statistics: a bank from 40 to 100 takes a player
            // at 80 down to 30. The overtaken player's minuses stay as they are.
            if (before < totals[other] && totals[other] < totals[me] && totals[other] >= 50 &&
                totals[me] >= 50) {
                totals[other] -= 50;
                made[other].push_back(totals[other]);
            }
        } else {
            ++least[me][2];
            // A zero throw gives a minus only from 50 up, which also keeps the loss from going
            // below 0. With 2 minuses at 120, the third leaves 70 and no minuses, and 70 goes into
            // the ledger.
            if (totals[me] >= 50) {
                ++least[me][3];
                if (++minuses[me] == 3) {
                    totals[me] -= 50;
                    minuses[me] = 0;
                    made[me].push_back(totals[me]);
                }
            }
        }
        const TRefTurn& next = turns[t + 1];
        Expect(next.Player == 3 - turn.Player, "turns that do not alternate");
        Expect(next.Totals == totals && next.Minuses == minuses,
               "a turn that does not begin where the one before left");
    }
    for (std::size_t p = 0; p < 2; ++p) {
        const std::vector<std::int64_t>& ledger = seats[p].Totals;
        // Must hold before the subtraction below, which is unsigned and would wrap round.
        Expect(made[p].size() <= ledger.size(), "turns that make more totals than the ledger");
        const std::size_t first = ledger.size() - made[p].size();
        Expect(std::equal(made[p].begin(), made[p].end(), ledger.begin() + first),
               "turns that are not the ledger's last entries");
        // The decisions may begin in mid-game, so the entries they make are matched to the end of
        // the ledger. If it is 60, 10, 75 and the turns make only 75, then first is 2 and the
        // first turn must start at 10.
        Expect(turns.front().Totals[p] == (first == 0 ? 0 : ledger[first - 1]),
               "a first turn off the ledger");
        const bool fifty = std::any_of(ledger.begin(), ledger.begin() + first,
                                       [](std::int64_t total) { return total >= 50; });
        Expect(turns.front().Minuses[p] == 0 || fifty, "a first turn with minuses below 50");
        const TRefTurn& now = turns.back();
        Expect(now.Totals[p] == (ledger.empty() ? 0 : ledger.back()) &&
                   now.Minuses[p] == seats[p].Minuses,
               "a last turn off the game");
    }
    const TRefTurn& now = turns.back();
    Expect(now.Player == root["currentPlayer"].toInt(), "a last turn not of the player to move");
    // A bank was already refused in this turn, so its last choice was to throw again. That throw
    // must have left a pot pending, and a larger one: after a throw at 20 the pot must be above
    // 20.
    if (!now.Choices.empty()) {
        Expect(root["phase"].toString() == "pot pending" &&
                   now.Choices.back().Pot < root["pot"].toInteger(),
               "a last throw not below the pot pending");
    }
    if (counts != nullptr) {
        // turns, throws, zeroThrows, minuses and banks are the 1st, 2nd, 3rd, 4th and 7th counts
        constexpr std::size_t Index[5] = {0, 1, 2, 3, 6};
        for (std::size_t p = 0; p < 2; ++p) {
            for (std::size_t k = 0; k < 5; ++k) {
                // Only a lower bound is asked for, because the statistics may cover turns played
                // before the first decision.
                Expect((*counts)[p][Index[k]] >= least[p][k],
                       "statistics that count less than the decisions");
            }
        }
    }
}

// The designed game's rules by their keys in a file, each a whole number; a switch is 1 for on.
const std::vector<std::pair<QString, std::int64_t>>& DesignedRules() {
    // The gates, the loss of 50 and the limit of 3 minuses are also written as plain numbers in
    // the checks above, so a change here must be made there too.
    static const std::vector<std::pair<QString, std::int64_t>> rules = {
        {"winningTotal", 1000},  {"entryScore", 50},          {"secondGate", 1},
        {"secondGateLow", 200},  {"secondGateHigh", 299},     {"midWayGate", 1},
        {"midWayGateLow", 600},  {"midWayGateHigh", 699},     {"finalGate", 1},
        {"finalGateLow", 900},   {"finalGateException", 940}, {"minusesCount", 1},
        {"minusLimit", 3},       {"minusPenalty", 50},        {"overtakingCosts", 1},
        {"overtakePenalty", 50},
    };
    return rules;
}

// A "rules" object that names the designed game: known keys with the designed numbers, any of
// them left out.
void CheckDesignedRules(const QJsonValue& value) {
    Expect(value.isObject(), "rules that are no object");
    const QJsonObject rules = value.toObject();
    for (auto it = rules.begin(); it != rules.end(); ++it) {
        const auto& known = DesignedRules();
        const auto found = std::find_if(known.begin(), known.end(),
                                        [&](const auto& rule) { return rule.first == it.key(); });
        Expect(found != known.end(), "rules with the unknown " + it.key().toStdString());
        // With both ends of the range equal, only that one number passes.
        Number(it.value(), found->second, found->second, "a rule");
    }
}

void CheckGame(const QByteArray& text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    Expect(error.error == QJsonParseError::NoError, "no JSON");
    Expect(document.isObject(), "no JSON object");
    // Runs only once the parser has accepted the text, which this walk depends on.
    NoKeyTwice(text);
    const QJsonObject root = document.object();
    Keys(root, {"format", "version", "players", "currentPlayer", "phase", "pot", "hand"},
         {"statistics", "decisions", "rules"}, "the game");
    if (root.contains("rules")) {
        CheckDesignedRules(root["rules"]);
    }
    Expect(root["format"].isString() && root["format"].toString() == "Jorvalen game",
           "another format");
    Number(root["version"], 1, 1, "version");
    const std::vector<TSeat> seats = CheckPlayers(root["players"]);
    Number(root["currentPlayer"], 1, static_cast<std::int64_t>(seats.size()), "currentPlayer");
    CheckHand(root);
    std::optional<TCounts> counts;
    if (root.contains("statistics")) {
        counts = CheckStatistics(root["statistics"], seats);
    }
    if (root.contains("decisions")) {
        // The decisions come last because they read the phase, pot and current player from the
        // root without checking them again, and need the seats and any counts already proven.
        CheckDecisions(root["decisions"], root, seats, counts ? &*counts : nullptr);
    }
}

} // namespace

// True when a known rule has another number or is no number at all, so "entryScore": "50" counts
// too. Unknown keys do not, and text that fails to parse gives false, so such files are still
// compared.
bool NamesHouseRules(const QByteArray& file) {
    const QByteArray text = file.startsWith("\xEF\xBB\xBF") ? file.mid(3) : file;
    const QJsonValue rules = QJsonDocument::fromJson(text).object().value("rules");
    if (!rules.isObject()) {
        return false;
    }
    for (const auto& [key, designed] : DesignedRules()) {
        const QJsonValue value = rules.toObject().value(key);
        if (!value.isUndefined() && !(value.isDouble() && value.toDouble() == designed)) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> ReferenceGameFault(const QByteArray& file) {
    // The size is taken with any byte-order mark included, and exactly 1 MiB still passes.
    if (file.size() > 1024 * 1024) {
        return "larger than 1 MiB";
    }
    // One UTF-8 byte-order mark is dropped first, so the parser and NoKeyTwice see the same text.
    const QByteArray text = file.startsWith("\xEF\xBB\xBF") ? file.mid(3) : file;
    try {
        CheckGame(text);
        return std::nullopt;
    } catch (const TRefused& refused) {
        return refused.Why;
    }
}
