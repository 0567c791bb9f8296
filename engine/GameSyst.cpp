/*
 * Carries out the rules on a game record and a five-card hand. A turn throws the hand, scores the
 * new cards and submits the collected points; the gates judge the submission from the player's
 * current total, and an accepted one becomes a new ledger entry. The verdict functions take only
 * rules and numbers and change nothing, so a bank can be tried out before it is made. Overloads
 * without a game argument work on GameState, and draws without a given source share one generator
 * and one replaceable source. ScoreThrow must follow each throw, since the held marks it sets
 * decide which cards the next throw deals.
 */
#include "engine/GameSyst.h"

#include <algorithm>
#include <array>
#include <limits>
#include <random>

TGameState GameState;

namespace {

// Brings a 64-bit sum back within the points limit before narrowing it, so callers must do their
// adding in 64 bits.
std::int32_t ClampPoints(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, -PointsLimit, PointsLimit));
}

} // namespace

// --- Ledger ----------------------------------------------------------------------------------

std::int32_t TLedger::At(int entry) const {
    // Entry 0 has to be caught here, or entry - 1 would wrap round to a huge index.
    if (entry < 1 || static_cast<std::size_t>(entry) > entries_.size()) {
        return 0;
    }
    return entries_[static_cast<std::size_t>(entry - 1)];
}

void TLedger::Set(int entry, std::int32_t value) {
    if (entry < 1) {
        return;
    }
    // Entries skipped by the growth read as 0: setting entry 4 of a one-entry ledger fills entries
    // 2 and 3 with 0.
    if (static_cast<std::size_t>(entry) > entries_.size()) {
        entries_.resize(static_cast<std::size_t>(entry), 0);
    }
    entries_[static_cast<std::size_t>(entry - 1)] = value;
}

// The length stays, unlike with Clear, so a ScoreCount kept beside the ledger still points at a
// stored entry.
void TLedger::Zero() {
    std::fill(entries_.begin(), entries_.end(), 0);
}

void TLedger::Clear() {
    entries_.clear();
}

// --- Game state --------------------------------------------------------------------------------

bool NewGame(TGameState& game, std::uint8_t count, const TPlayerNames& names) {
    if (count < MinPlayers || count > MaxPlayers) {
        return false;
    }
    game.PlayerNames = names;
    game.NumPlayers = count;
    game.CurPlayer = 1;
    // All four seats are cleared, not just the first `count`, so a game of two after a game of
    // four keeps no old entries.
    for (int p = 1; p <= MaxPlayers; ++p) {
        game.Scores[p].Clear();
        game.ScoreCount[p] = 0;
        game.Minuses[p] = 0;
    }
    return true;
}

bool NewGame(TGameState& game, std::uint8_t count, const TPlayerNames& names, const TRules& rules) {
    // CheckRules yields a value when it finds a fault. It is asked before the game is touched, and
    // the rules are stored only once the count has been accepted, so either refusal leaves the
    // game unchanged.
    if (CheckRules(rules) || !NewGame(game, count, names)) {
        return false;
    }
    game.Rules = rules;
    return true;
}

bool NewGame(std::uint8_t count, const TPlayerNames& names) {
    return NewGame(GameState, count, names);
}

// The ledgers are zeroed rather than emptied, and ScoreCount, the seat count, the turn and the
// rules stay as they are. Totals therefore read 0, but a later AddScore appends after the zeroed
// entries; NewGame is what starts the ledgers afresh.
void ResetGame(TGameState& game) {
    const int players = std::min<int>(game.NumPlayers, MaxPlayers);
    for (int p = 1; p <= players; ++p) {
        game.Scores[p].Zero();
    }
    for (int p = 1; p <= MaxPlayers; ++p) {
        game.Minuses[p] = 0;
        game.PlayerNames[p].clear();
    }
}

void ResetGame() {
    ResetGame(GameState);
}

// Gives the value GetScore would return, but works on a const game because a negative entry is
// only read as 0, not overwritten.
std::int32_t CurrentTotal(const TGameState& game, std::int32_t player) {
    if (!IsPlayerNumber(player) || game.ScoreCount[player] <= 0) {
        return 0;
    }
    return std::max(0, game.Scores[player].At(game.ScoreCount[player]));
}

std::int32_t GetScore(TGameState& game, std::int32_t player) {
    if (!IsPlayerNumber(player)) {
        return 0;
    }
    const int count = game.ScoreCount[player];
    if (count <= 0) {
        return 0;
    }
    // A penalty may leave a negative entry: 30 less 100 is stored as -70. Writing 0 back makes the
    // next change start from 0 and not from -70.
    if (game.Scores[player].At(count) < 0) {
        game.Scores[player].Set(count, 0);
    }
    return game.Scores[player].At(count);
}

std::int32_t GetScore(std::int32_t player) {
    return GetScore(GameState, player);
}

// Applies no gate rule; SubmitScore does that first. Penalties pass through here too and leave the
// minus count alone, as only positive points clear it.
void AddScore(TGameState& game, std::int32_t player, std::int32_t points) {
    if (!IsPlayerNumber(player)) {
        return;
    }
    if (points > 0) {
        game.Minuses[player] = 0;
    }
    const int k = std::max(0, game.ScoreCount[player]) + 1;
    game.ScoreCount[player] = k;
    TLedger& row = game.Scores[player];
    // The first entry starts from 0 whatever the ledger holds. The sum is taken in 64 bits, so it
    // cannot overflow before it is clamped.
    const std::int64_t previous = k == 1 ? 0 : row.At(k - 1);
    row.Set(k, ClampPoints(previous + points));
}

void AddScore(std::int32_t player, std::int32_t points) {
    AddScore(GameState, player, points);
}

void NextPlayer(TGameState& game) {
    if (game.NumPlayers < MinPlayers || game.NumPlayers > MaxPlayers) {
        return;
    }
    // A current player outside the seats also goes to seat 1, so the turn always ends on a seat in
    // play.
    if (game.CurPlayer >= game.NumPlayers || game.CurPlayer < 1) {
        game.CurPlayer = 1;
    } else {
        ++game.CurPlayer;
    }
}

void NextPlayer() {
    NextPlayer(GameState);
}

std::int32_t GetCurPlayer() {
    return GameState.CurPlayer;
}

// --- Draws -------------------------------------------------------------------------------------

namespace {

std::mt19937_64& Generator() {
    // Seeded from the system's entropy on first use, so no two runs deal alike by default.
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

// Held inside a function so that it exists on first use, whatever order the program's globals are
// built in.
TDrawSource& CustomSource() {
    static TDrawSource source;
    return source;
}

} // namespace

// A replaced source is passed on unchecked; ThrowHand is where its range is tested. With the
// program's generator a seed repeats its draws, though another standard library may map the same
// seed to different cards.
int DrawProgramCard() {
    if (CustomSource()) {
        return CustomSource()();
    }
    std::uniform_int_distribution<int> zeroToFive(0, 5);
    return zeroToFive(Generator());
}

void SetDrawSource(TDrawSource source) {
    CustomSource() = std::move(source);
}

void SeedRandom(std::uint64_t seed) {
    Generator().seed(seed);
}

// Four entropy words spread over the generator's state, where its first construction uses a single
// one.
void Randomize() {
    std::random_device entropy;
    std::seed_seq seq{entropy(), entropy(), entropy(), entropy()};
    Generator().seed(seq);
}

// --- Cards ---------------------------------------------------------------------------------------

bool DealsCard(const TCardHand& hand, int k) {
    bool allHeld = true;
    for (int j = 1; j <= HandSize; ++j) {
        allHeld = allHeld && hand[j].Held != 0;
    }
    return hand[k].Held == 0 || allHeld;
}

bool ThrowHand(TCardHand& hand, const TDrawSource& draw) {
    // Every draw is made and checked before the hand changes, so a failing source leaves it
    // as it was.
    std::array<bool, HandSize + 1> dealt{};
    std::array<int, HandSize + 1> drawn{};
    // Deciding and writing must stay separate passes. With all five cards held, freeing slot 1 at
    // once would make slots 2 to 5 look like held cards of a partly free hand, and they would not
    // be dealt.
    for (int k = 1; k <= HandSize; ++k) {
        const auto at = static_cast<std::size_t>(k);
        dealt[at] = DealsCard(hand, k);
        if (dealt[at]) {
            drawn[at] = draw();
            if (drawn[at] < 0 || drawn[at] > 5) {
                return false;
            }
        }
    }
    for (int k = 1; k <= HandSize; ++k) {
        const auto at = static_cast<std::size_t>(k);
        if (dealt[at]) {
            // Draws run from 0 to 5 and card values from 1 to 6.
            hand[k].Value = static_cast<std::uint8_t>(drawn[at] + 1);
            hand[k].Held = 0;
        }
    }
    return true;
}

bool ThrowHand(TCardHand& hand) {
    // The source is looked up at every draw, so keeping this wrapper static does not pin an
    // earlier SetDrawSource.
    static const TDrawSource programDraw = [] { return DrawProgramCard(); };
    return ThrowHand(hand, programDraw);
}

std::int32_t ScoreThrow(TCardHand& hand) {
    // Sets must be scored first, in a statement of their own, because the operands of + have no
    // fixed order. For 1 1 1 5 2 the set gives 100 and the Five 5, together 105; singles first
    // would take the Aces for 30 and leave no set.
    const std::int32_t sets = ScoreSets(hand);
    return sets + ScoreSingles(hand);
}

std::int32_t SetPoints(int value, int count) {
    static constexpr std::array<std::int32_t, 7> base = {0, 100, 20, 30, 40, 50, 60};
    if (value < 1 || value > 6 || count < 3) {
        return 0;
    }
    // Each card beyond the third adds the base once more: three Twos give 20, four 40 and five 60.
    return (count - 2) * base[static_cast<std::size_t>(value)];
}

std::int32_t SinglePoints(int value) {
    return value == 1 ? 10 : value == 5 ? 5 : 0;
}

// Only free cards count towards a set, so a Five held from an earlier throw and two new Fives make
// none; the two new ones then score singly.
std::int32_t ScoreSets(TCardHand& hand) {
    std::array<int, 7> freeCount{};
    for (int k = 1; k <= HandSize; ++k) {
        if (hand[k].Held == 0 && hand[k].Value >= 1 && hand[k].Value <= 6) {
            ++freeCount[hand[k].Value];
        }
    }
    std::int32_t result = 0;
    for (int value = 1; value <= 6; ++value) {
        const int n = freeCount[static_cast<std::size_t>(value)];
        if (n >= 3) {
            // Assigning is enough because five cards cannot hold two sets of three. The marking
            // below needs no test for free cards, as those already held just stay held.
            result = SetPoints(value, n);
            for (int k = 1; k <= HandSize; ++k) {
                if (hand[k].Value == value) {
                    hand[k].Held = 1;
                }
            }
        }
    }
    return result;
}

// Relies on ScoreSets having marked its cards, or the Aces and Fives of a set would be scored
// again here.
std::int32_t ScoreSingles(TCardHand& hand) {
    std::int32_t sum = 0;
    for (int k = 1; k <= HandSize; ++k) {
        TCardSlot& card = hand[k];
        const std::int32_t points = SinglePoints(card.Value);
        if (card.Held == 0 && points != 0) {
            sum += points;
            card.Held = 1;
        }
    }
    return sum;
}

void ClearHeld(TCardHand& hand) {
    for (int k = 1; k <= HandSize; ++k) {
        hand[k].Held = 0;
    }
}

// --- Gates and banking ---------------------------------------------------------------------------

namespace {

constexpr std::array<TGate, GateCount> AllGates = {TGate::Starting, TGate::Second, TGate::MidWay,
                                                   TGate::Final};

// The status formats of the gates, in gate order, and of free scoring.
constexpr std::array<const char*, GateCount> GateStatusTexts = {
    "Starting gate (%d)", "Second gate (%d)", "Mid-way gate (%d)", "Final gate (%d)"};
constexpr const char* FreeScoringText = "Free Scoring (%d)";

} // namespace

std::optional<TGate> GateOf(const TRules& rules, std::int32_t total) {
    // Where bands share a total, the first switched-on gate in the order of AllGates is the
    // answer.
    for (const TGate gate : AllGates) {
        const TGateBand band = rules.Band(gate);
        if (band.On && total >= band.Low && total <= band.High) {
            return gate;
        }
    }
    return std::nullopt;
}

bool InGate(const TRules& rules, std::int32_t total) {
    return GateOf(rules, total).has_value();
}

bool InGate(std::int32_t total) {
    return InGate(GameState.Rules, total);
}

bool PlayerInGate(TGameState& game, std::int32_t player) {
    return InGate(game.Rules, GetScore(game, player));
}

bool PlayerInGate(std::int32_t player) {
    return PlayerInGate(GameState, player);
}

namespace {

// The range is tested before the narrowing, or a huge total could wrap round into a band.
bool InGate64(const TRules& rules, std::int64_t total) {
    return total >= std::numeric_limits<std::int32_t>::min() &&
           total <= std::numeric_limits<std::int32_t>::max() &&
           InGate(rules, static_cast<std::int32_t>(total));
}

// The verdict on a new total `next` reached from `total`; 64-bit so that no sum overflows.
TSubmitResult VerdictOn(const TRules& rules, std::int32_t total, std::int64_t next) {
    // The order of the tests matters. A winning total is accepted even from inside a gate, and
    // from outside the gates every pot is accepted. From inside one, the new total must not exceed
    // the cap and must leave the gates. If the only band ran from 300 to 400, a pot of 50 at 320
    // would reach 370 and be refused, while 85 would reach 405 and be taken.
    if (next >= rules.WinningTotal) {
        return SubmitWin;
    }
    if (!InGate(rules, total)) {
        return SubmitOk;
    }
    if (next > rules.Cap()) {
        return SubmitOver940;
    }
    // A Second gate may begin right at the entry score, so the gate is asked, not the total.
    if (GateOf(rules, total) != TGate::Starting) {
        // Landing exactly on the cap is accepted although it may lie in a gate; a player in the
        // Starting gate does not get this exception.
        return InGate64(rules, next) && next != rules.Cap() ? SubmitStillInGate : SubmitOk;
    }
    return InGate64(rules, next) ? SubmitStartingGate : SubmitOk;
}

// An amount counts as a penalty only while the rule that charges it is switched on.
bool IsPenalty(const TRules& rules, std::int32_t points) {
    return (rules.MinusesCount && points == -rules.MinusPenalty) ||
           (rules.OvertakingCosts && points == -rules.OvertakePenalty);
}

} // namespace

TSubmitResult BankVerdict(const TRules& rules, std::int32_t total, std::int32_t pot) {
    return VerdictOn(rules, total, static_cast<std::int64_t>(total) + pot);
}

std::int32_t SubmitScore(TGameState& game, std::int32_t points, std::int32_t player) {
    if (!IsPlayerNumber(player)) {
        return SubmitBadPlayer;
    }
    // Every submission reads the total first, so a penalty lands on a repaired total.
    const std::int32_t total = GetScore(game, player);
    // Penalties come before the verdict, since the gates must not refuse them.
    if (IsPenalty(game.Rules, points)) {
        AddScore(game, player, points);
        return SubmitOk;
    }
    // A zero throw adds no ledger entry and only counts the minus. The minus limit is not applied
    // here; that is the separate step in MinusLimitApplied.
    if (points == 0) {
        game.Minuses[player] = MinusCounted(game.Rules, total, game.Minuses[player]).Minuses;
        return SubmitOk;
    }
    const TSubmitResult outcome = BankVerdict(game.Rules, total, points);
    // A refused bank leaves the ledger and the minus count as they were.
    if (outcome == SubmitOk || outcome == SubmitWin) {
        AddScore(game, player, points);
    }
    return outcome;
}

std::int32_t SubmitScore(std::int32_t points, std::int32_t player) {
    return SubmitScore(GameState, points, player);
}

namespace {

// A total went from `before` to `after` past `other`: from strictly below it to strictly above.
bool Passes(std::int64_t before, std::int64_t after, std::int64_t other) {
    return before < other && other < after;
}

} // namespace

// The earlier total is worked out backwards from the present one, so this must be asked after the
// points are recorded and before the player's total changes again.
bool Outscores(TGameState& game, std::int32_t a, std::int32_t b, std::int32_t points) {
    const std::int64_t before = static_cast<std::int64_t>(GetScore(game, a)) - points;
    return Passes(before, GetScore(game, a), GetScore(game, b));
}

bool Outscores(std::int32_t a, std::int32_t b, std::int32_t points) {
    return Outscores(GameState, a, b, points);
}

const char* GetStatusText(TGameState& game, std::int32_t player) {
    const std::optional<TGate> gate = GateOf(game.Rules, GetScore(game, player));
    return gate ? GateStatusTexts[static_cast<std::size_t>(*gate)] : FreeScoringText;
}

const char* GetStatusText(std::int32_t player) {
    return GetStatusText(GameState, player);
}

// The result is the gap between the new total that was refused and the nearest higher one that
// VerdictOn accepts, with the starting total unchanged. If the only band ran from 300 to 400,
// total 320 and pot 50 would reach 370, and the first way out at 401 would be 31 points off.
std::int32_t PointsShortOfBank(const TRules& rules, std::int32_t total, std::int32_t pot) {
    const std::int64_t next = static_cast<std::int64_t>(total) + pot;
    const auto accepted = [&rules, total](std::int64_t candidate) {
        return BankAccepted(VerdictOn(rules, total, candidate));
    };
    if (accepted(next)) {
        return 0;
    }
    // The accepted new totals form runs, each starting just above a gate, at the Final gate's
    // exception or at the win; so the first accepted total after `next` is the start of a run.
    // The winning total always wins.
    std::int64_t best = std::max<std::int64_t>(next, rules.WinningTotal);
    const auto consider = [&](std::int64_t start) {
        // A start may itself be refused, for instance when the next band begins right there, so
        // each one is judged before it counts.
        if (start > next && start < best && accepted(start)) {
            best = start;
        }
    };
    for (const TGate gate : AllGates) {
        const TGateBand band = rules.Band(gate);
        if (band.On) {
            consider(static_cast<std::int64_t>(band.High) + 1);
        }
    }
    consider(rules.Cap());
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(best - next, 0, PointsLimit));
}

std::vector<TPotRun> AcceptedPots(const TRules& rules, std::int32_t total, std::int32_t pot) {
    std::vector<TPotRun> runs;
    // Below the win the gates' verdict changes only at their bands' edges, so a walk over the
    // pots in steps finds every run; from the win on, every pot is accepted.
    std::int32_t next = (std::max(pot, 0) / PointStep + 1) * PointStep;
    for (; total + next < rules.WinningTotal; next += PointStep) {
        if (!BankAccepted(BankVerdict(rules, total, next))) {
            continue;
        }
        // Neighbouring accepted pots are joined, and a refused pot in between starts a new run.
        if (!runs.empty() && runs.back().Last + PointStep == next) {
            runs.back().Last = next;
        } else {
            runs.push_back({next, next});
        }
    }
    // The open run: it takes in a run that reaches right up to it.
    if (!runs.empty() && runs.back().Last + PointStep == next) {
        runs.back().Last = next;
    } else {
        runs.push_back({next, next});
    }
    return runs;
}

TAfterZeroThrow AfterZeroThrow(const TRules& rules, std::int32_t total, std::int32_t minuses) {
    return MinusLimitApplied(rules, MinusCounted(rules, total, minuses));
}

// Does not look at the limit, so the returned count may have reached it; MinusLimitApplied has to
// follow.
TAfterZeroThrow MinusCounted(const TRules& rules, std::int32_t total, std::int32_t minuses) {
    const bool counts = rules.MinusesCount && total >= rules.EntryScore;
    return {total, counts ? minuses + 1 : minuses};
}

// With a limit of 3 and a penalty of 100, a counted third minus at total 250 gives total 150 and
// no minuses; at total 60 it gives 0.
TAfterZeroThrow MinusLimitApplied(const TRules& rules, TAfterZeroThrow counted) {
    if (rules.MinusesCount && counted.Minuses >= rules.MinusLimit) {
        return {TotalAfterPenalty(counted.Total, rules.MinusPenalty), 0};
    }
    return counted;
}

// Both the banker's new total and the other player's total must have reached the entry score; the
// banker's earlier total may lie below it.
bool OvertakeCosts(const TRules& rules, std::int32_t before, std::int32_t after,
                   std::int32_t other) {
    return rules.OvertakingCosts && after >= rules.EntryScore && other >= rules.EntryScore &&
           Passes(before, after, other);
}

// Agrees with AddScore followed by GetScore, which stores the negative total and then repairs it
// to 0.
std::int32_t TotalAfterPenalty(std::int32_t total, std::int32_t penalty) {
    return static_cast<std::int32_t>(
        std::max<std::int64_t>(0, static_cast<std::int64_t>(total) - penalty));
}

std::int32_t MorePointsNeeded(TGameState& game, std::int32_t player, std::int32_t pot) {
    return PointsShortOfBank(game.Rules, GetScore(game, player), pot);
}

std::int32_t MorePointsNeeded(std::int32_t player, std::int32_t pot) {
    return MorePointsNeeded(GameState, player, pot);
}
