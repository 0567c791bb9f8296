// The rules of Jorvalen: the one game in progress, the throw and its scoring, the gates.
// Plain functions, each in two forms: over an explicit game state (for the turn flow, its
// copies and the strategies), and over the program's one game `GameState`.
//
// Exceptions: none of these calls throws, with one exception. ThrowHand passes on an exception
// thrown by a replaced draw source (see SetDrawSource), and then leaves the hand unchanged.
// Arguments out of range are refused without changing anything.
#pragma once

#include "engine/Rules.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

inline constexpr int MaxPlayers = 4;
inline constexpr int MinPlayers = 2;
inline constexpr int HandSize = 5;
/// Longest player name the game keeps, in characters.
inline constexpr int NameCapacity = 8;
/// Longest player name the game keeps, in bytes of UTF-8: a character may carry marks, but a
/// name of one letter and a hundred thousand marks is no name to show in every label.
inline constexpr int NameByteCapacity = 32 * NameCapacity;

/// A fixed table indexed from 1, as players and card slots are numbered everywhere in the game.
template <typename T, int N> class OneBased {
public:
    T& operator[](int i) { return items_.at(static_cast<std::size_t>(i - 1)); }
    const T& operator[](int i) const { return items_.at(static_cast<std::size_t>(i - 1)); }
    static constexpr int size() { return N; }
    bool operator==(const OneBased&) const = default;

private:
    std::array<T, N> items_{};
};

/// The four names handed to NewGame, player 1 first.
using TPlayerNames = OneBased<std::string, MaxPlayers>;

/// One card: Value 1 (Ace) to 6 (Six); Held 1 once it has scored in this turn.
struct TCardSlot {
    std::uint8_t Value = 0;
    std::uint8_t Held = 0;
    bool operator==(const TCardSlot&) const = default;
};

/// The five cards of a throw, slots 1 to 5 from left to right.
using TCardHand = OneBased<TCardSlot, HandSize>;

/// One player's running totals: entry k (from 1) is the total after the k-th recorded change.
/// It grows as needed, so a long game never loses an entry.
class TLedger {
public:
    /// The stored entry, or 0 for an entry never written.
    std::int32_t At(int entry) const;
    /// Stores an entry, growing the ledger when needed.
    void Set(int entry, std::int32_t value);
    /// Sets every stored entry to 0.
    void Zero();
    /// Forgets every entry.
    void Clear();
    bool operator==(const TLedger&) const = default;

private:
    std::vector<std::int32_t> entries_;
};

/// A game. Player numbers run from 1 to NumPlayers.
struct TGameState {
    TPlayerNames PlayerNames;
    std::uint8_t NumPlayers = 0;
    std::int32_t CurPlayer = 0;
    OneBased<TLedger, MaxPlayers> Scores;
    OneBased<std::int32_t, MaxPlayers> ScoreCount;
    OneBased<std::int32_t, MaxPlayers> Minuses;
    /// The rules the game is played under; a new game keeps them unless it is given others.
    TRules Rules{};
    bool operator==(const TGameState&) const = default;
};

/// The one game of the program, the one the main window shows.
extern TGameState GameState;

/// True for a player number the game knows (1 to 4).
constexpr bool IsPlayerNumber(std::int32_t player) {
    return player >= 1 && player <= MaxPlayers;
}

// --- Game state and ledger ---------------------------------------------------------------

/// Starts a game of `count` players (2..4) with an empty ledger; player 1 has the turn.
/// Another count is refused (false) and changes nothing. The game keeps its rules.
bool NewGame(TGameState& game, std::uint8_t count, const TPlayerNames& names);
/// The same under `rules`, which CheckRules must pass (refused otherwise).
bool NewGame(TGameState& game, std::uint8_t count, const TPlayerNames& names, const TRules& rules);
bool NewGame(std::uint8_t count, const TPlayerNames& names);
/// Clears a won game: totals of the players in it, every minus count and every name.
void ResetGame(TGameState& game);
void ResetGame();
/// The player's current total; a negative last entry is repaired to 0 on reading.
std::int32_t GetScore(TGameState& game, std::int32_t player);
std::int32_t GetScore(std::int32_t player);
/// The total GetScore reads, without repairing anything.
std::int32_t CurrentTotal(const TGameState& game, std::int32_t player);
/// Records a change of the player's total as a new ledger entry; positive points clear the
/// minuses. The new total is kept within +-PointsLimit.
void AddScore(TGameState& game, std::int32_t player, std::int32_t points);
void AddScore(std::int32_t player, std::int32_t points);
/// Passes the turn to the next seat, wrapping after the last player.
void NextPlayer(TGameState& game);
void NextPlayer();
/// The number of the player whose turn it is.
std::int32_t GetCurPlayer();

// --- Cards ---------------------------------------------------------------------------------

/// A source of card draws: each call returns a whole number from 0 to 5.
using TDrawSource = std::function<int()>;

/// Deals new values to the free cards, or to all five (freeing them) when all five are held,
/// one draw per dealt card in slot order. A draw outside 0..5 is refused (false) and leaves the
/// hand unchanged; so does an exception of the source, which is passed on.
bool ThrowHand(TCardHand& hand, const TDrawSource& draw);
/// True when a throw from `hand` deals card `k`: a free card, or any card once all five scored.
bool DealsCard(const TCardHand& hand, int k);
/// ThrowHand with the program's draws (its own generator, or the source set by SetDrawSource).
bool ThrowHand(TCardHand& hand);
/// Scores the free cards (sets first, then single Aces and Fives) and marks scoring cards held.
std::int32_t ScoreThrow(TCardHand& hand);
/// Scores the one set of three or more free cards of a value, marking that value's cards held.
std::int32_t ScoreSets(TCardHand& hand);
/// Scores free single Aces (10) and Fives (5), marking them held.
std::int32_t ScoreSingles(TCardHand& hand);
/// Makes all five cards free; their values stay.
void ClearHeld(TCardHand& hand);
/// The points of a set of `count` cards of `value` (0 for fewer than three, or no card value).
std::int32_t SetPoints(int value, int count);
/// The points of a single card outside a set: 10 for an Ace, 5 for a Five, else 0.
std::int32_t SinglePoints(int value);

// --- Draws -----------------------------------------------------------------------------------

/// Replaces the program's source of draws (tests script the deal with it); an empty source
/// restores the program's own generator.
void SetDrawSource(TDrawSource source);
/// Seeds the program's own generator so that it repeats the same sequence of draws.
void SeedRandom(std::uint64_t seed);
/// Seeds the program's own generator from the system's entropy source.
void Randomize();
/// One draw of the program's source.
int DrawProgramCard();

// --- Gates and banking -------------------------------------------------------------------------

/// Result codes of SubmitScore.
enum TSubmitResult : std::int32_t {
    /// A player number outside 1..4: nothing was done. No caller of the game meets it.
    SubmitBadPlayer = -1,
    SubmitOk = 0,
    SubmitStillInGate = 1,
    SubmitStartingGate = 2,
    SubmitOver940 = 3,
    SubmitWin = 4,
};

/// True when the total lies in one of the gates of the rules.
bool InGate(const TRules& rules, std::int32_t total);
/// InGate under the rules of the program's game.
bool InGate(std::int32_t total);
/// The gate whose band holds the total; nothing in free scoring.
std::optional<TGate> GateOf(const TRules& rules, std::int32_t total);
/// InGate of the player's total.
bool PlayerInGate(TGameState& game, std::int32_t player);
bool PlayerInGate(std::int32_t player);
/// True when a verdict lets the bank through: the points are taken, or they win the game.
inline bool BankAccepted(TSubmitResult verdict) {
    return verdict == SubmitOk || verdict == SubmitWin;
}
/// What banking a positive pot from a total would give (SubmitOk, a refusal or SubmitWin),
/// without recording anything.
TSubmitResult BankVerdict(const TRules& rules, std::int32_t total, std::int32_t pot);
/// Banks points for the player under the gate rules (0 records a zero throw, minus a penalty of
/// the rules records the penalty).
std::int32_t SubmitScore(TGameState& game, std::int32_t points, std::int32_t player);
std::int32_t SubmitScore(std::int32_t points, std::int32_t player);
/// True when a, by the points just banked, went from strictly below b to strictly above b.
bool Outscores(TGameState& game, std::int32_t a, std::int32_t b, std::int32_t points);
bool Outscores(std::int32_t a, std::int32_t b, std::int32_t points);
/// The status format of the player's band, holding one "%d" for the total.
const char* GetStatusText(TGameState& game, std::int32_t player);
const char* GetStatusText(std::int32_t player);
/// The fewest further points that would let a player at `total` bank a pot of `pot` (0 when
/// it can be banked already).
std::int32_t PointsShortOfBank(const TRules& rules, std::int32_t total, std::int32_t pot);
/// A thrower's total and minus count, before or after a zero throw.
struct TAfterZeroThrow {
    std::int32_t Total;
    std::int32_t Minuses;
    bool operator==(const TAfterZeroThrow&) const = default;
};
/// A zero throw's effect on the thrower: the total and the minus count afterwards. The turn flow
/// applies it in the two steps below, which the player sees one after the other.
TAfterZeroThrow AfterZeroThrow(const TRules& rules, std::int32_t total, std::int32_t minuses);
/// The first step: the minus the zero throw counts (one from the entry score on, else none;
/// none at all where minuses do not count).
TAfterZeroThrow MinusCounted(const TRules& rules, std::int32_t total, std::int32_t minuses);
/// The second step: at the minus limit the penalty, and the count starts again from 0; below
/// it, nothing changes.
TAfterZeroThrow MinusLimitApplied(const TRules& rules, TAfterZeroThrow counted);
/// True when a successful bank that took the banker from `before` to `after` costs a player
/// standing at `other` the penalty. The turn flow decides every overtake with it.
bool OvertakeCosts(const TRules& rules, std::int32_t before, std::int32_t after,
                   std::int32_t other);
/// A total after a penalty of `penalty` points, as the next reading gives it (never below 0).
std::int32_t TotalAfterPenalty(std::int32_t total, std::int32_t penalty);
/// A run of pots the gates accept, in steps of PointStep from First to Last, both included. The
/// last run of a list is open: every pot from First on is accepted (they win the game).
struct TPotRun {
    std::int32_t First = 0;
    std::int32_t Last = 0;
    bool operator==(const TPotRun&) const = default;
};
/// The pots larger than `pot` that a player at `total` may bank, as runs in increasing order
/// (the last one open). Outside the gates that is one open run of every larger pot.
std::vector<TPotRun> AcceptedPots(const TRules& rules, std::int32_t total, std::int32_t pot);
/// PointsShortOfBank for the player's total.
std::int32_t MorePointsNeeded(TGameState& game, std::int32_t player, std::int32_t pot);
std::int32_t MorePointsNeeded(std::int32_t player, std::int32_t pot);
