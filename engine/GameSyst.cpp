#include "GameSyst.h"

#include <random>

TGameState GameState;

// --- Ledger ----------------------------------------------------------------------------------

std::int32_t TLedger::At(int entry) const {
    if (entry < 1 || static_cast<std::size_t>(entry) > entries_.size()) {
        return 0;
    }
    return entries_[static_cast<std::size_t>(entry - 1)];
}

void TLedger::Set(int entry, std::int32_t value) {
    if (entry < 1) {
        return;
    }
    if (static_cast<std::size_t>(entry) > entries_.size()) {
        entries_.resize(static_cast<std::size_t>(entry), 0);
    }
    entries_[static_cast<std::size_t>(entry - 1)] = value;
}

void TLedger::Zero() {
    std::fill(entries_.begin(), entries_.end(), 0);
}

void TLedger::Clear() {
    entries_.clear();
}

// --- Game state --------------------------------------------------------------------------------

void NewGame(std::uint8_t count, const TPlayerNames& names) {
    GameState.PlayerNames = names;
    GameState.NumPlayers = count;
    GameState.CurPlayer = 1;
    for (int p = 1; p <= MaxPlayers; ++p) {
        GameState.Scores[p].Clear();
        GameState.ScoreCount[p] = 0;
        GameState.Minuses[p] = 0;
    }
}

void ResetGame() {
    for (int p = 1; p <= GameState.NumPlayers; ++p) {
        GameState.Scores[p].Zero();
    }
    for (int p = 1; p <= MaxPlayers; ++p) {
        GameState.Minuses[p] = 0;
        GameState.PlayerNames[p].clear();
    }
}

std::int32_t GetScore(std::int32_t player) {
    const int count = GameState.ScoreCount[player];
    if (count == 0) {
        return 0;
    }
    const std::int32_t total = GameState.Scores[player].At(count);
    if (total >= 0) {
        return total;
    }
    GameState.Scores[player].Set(count, 0);
    return 0;
}

void AddScore(std::int32_t player, std::int32_t points) {
    if (points > 0) {
        GameState.Minuses[player] = 0;
    }
    const int k = ++GameState.ScoreCount[player];
    TLedger& row = GameState.Scores[player];
    row.Set(k, k == 1 ? points : row.At(k - 1) + points);
}

void NextPlayer() {
    if (GameState.CurPlayer == GameState.NumPlayers) {
        GameState.CurPlayer = 1;
    } else {
        ++GameState.CurPlayer;
    }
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

TDrawSource& CustomSource() {
    static TDrawSource source;
    return source;
}

int DrawCardValue() {
    if (CustomSource()) {
        return CustomSource()() + 1;
    }
    std::uniform_int_distribution<int> zeroToFive(0, 5);
    return zeroToFive(Generator()) + 1;
}

} // namespace

void SetDrawSource(TDrawSource source) {
    CustomSource() = std::move(source);
}

void SeedRandom(std::uint64_t seed) {
    Generator().seed(seed);
}

void Randomize() {
    std::random_device entropy;
    std::seed_seq seq{entropy(), entropy(), entropy(), entropy()};
    Generator().seed(seq);
}

// --- Cards ---------------------------------------------------------------------------------------

void ThrowHand(TCardHand& hand) {
    bool allHeld = true;
    for (int k = 1; k <= HandSize; ++k) {
        allHeld = allHeld && hand[k].Held != 0;
    }
    for (int k = 1; k <= HandSize; ++k) {
        if (hand[k].Held == 0 || allHeld) {
            hand[k].Value = static_cast<std::uint8_t>(DrawCardValue());
            if (allHeld) {
                hand[k].Held = 0;
            }
        }
    }
}

std::int32_t ScoreThrow(TCardHand& hand) {
    const std::int32_t sets = ScoreSets(hand);
    return sets + ScoreSingles(hand);
}

std::int32_t ScoreSets(TCardHand& hand) {
    static constexpr std::array<std::int32_t, 7> base = {0, 100, 20, 30, 40, 50, 60};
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
            result = (n - 2) * base[static_cast<std::size_t>(value)];
            for (int k = 1; k <= HandSize; ++k) {
                if (hand[k].Value == value) {
                    hand[k].Held = 1;
                }
            }
        }
    }
    return result;
}

std::int32_t ScoreSingles(TCardHand& hand) {
    std::int32_t sum = 0;
    for (int k = 1; k <= HandSize; ++k) {
        TCardSlot& card = hand[k];
        if (card.Held != 0) {
            continue;
        }
        if (card.Value == 1) {
            sum += 10;
            card.Held = 1;
        } else if (card.Value == 5) {
            sum += 5;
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

// --- Gates and banking
// -----------------------------------------------------------------------------

bool InGate(std::int32_t total) {
    return total < 50 || (total >= 200 && total <= 299) || (total >= 600 && total <= 699) ||
           (total >= 900 && total <= 1000);
}

bool PlayerInGate(std::int32_t player) {
    return InGate(GetScore(player));
}

namespace {

// The verdict on banking a positive pot from a total, without touching the ledger.
std::int32_t BankOutcome(std::int32_t total, std::int32_t points) {
    const std::int32_t next = total + points;
    if (next >= 1000) {
        return SubmitWin;
    }
    if (!InGate(total)) {
        return SubmitOk;
    }
    if (next > 940) {
        return SubmitOver940;
    }
    if (total > 50) {
        return InGate(next) && next != 940 ? SubmitStillInGate : SubmitOk;
    }
    return InGate(next) ? SubmitStartingGate : SubmitOk;
}

} // namespace

std::int32_t SubmitScore(std::int32_t points, std::int32_t player) {
    if (points == -50) {
        AddScore(player, -50);
        return SubmitOk;
    }
    const std::int32_t total = GetScore(player);
    if (points == 0) {
        if (total >= 50) {
            ++GameState.Minuses[player];
        }
        return SubmitOk;
    }
    const std::int32_t outcome = BankOutcome(total, points);
    if (outcome == SubmitOk || outcome == SubmitWin) {
        AddScore(player, points);
    }
    return outcome;
}

bool Outscores(std::int32_t a, std::int32_t b, std::int32_t points) {
    return GetScore(a) - points < GetScore(b) && GetScore(b) < GetScore(a);
}

const char* GetStatusText(std::int32_t player) {
    if (!PlayerInGate(player)) {
        return "Free Scoring (%d)";
    }
    const std::int32_t total = GetScore(player);
    if (total < 50) {
        return "Starting gate (%d)";
    }
    if (total <= 299) {
        return "Second gate (%d)";
    }
    if (total <= 699) {
        return "Mid-way gate (%d)";
    }
    return "Final gate (%d)";
}

std::int32_t MorePointsNeeded(std::int32_t player, std::int32_t pot) {
    const std::int32_t total = GetScore(player);
    // A pot that reaches 1000 always banks, so the search ends there at the latest.
    for (std::int32_t more = 0;; ++more) {
        const std::int32_t outcome = BankOutcome(total, pot + more);
        if (outcome == SubmitOk || outcome == SubmitWin) {
            return more;
        }
    }
}
