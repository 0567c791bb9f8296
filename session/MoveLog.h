// The moves of the game in progress, kept so that a player can read back what each player threw,
// scored, banked and lost: the computer's moves pass quickly on screen. Collected from the flow's
// events as they happen; the text layer words them.
#pragma once

#include "engine/TurnFlow.h"

#include <QObject>

#include <cstdint>
#include <string>
#include <vector>

/// One move of a game, or what it cost.
struct TMove {
    enum class TKind : std::uint8_t {
        Throw,        ///< a throw that scored: Cards, Points, Pot
        ZeroThrow,    ///< a throw that scored nothing: Cards, and Points the pot it lost
        Minus,        ///< that zero throw counted a minus: Minuses, the count now
        ThreeMinuses, ///< the third minus cost the penalty: Points, Total afterwards
        Bank,         ///< the pot was banked: Points, Total afterwards
        Refused,      ///< the gates refused the pot: Points, Total (unchanged), Code
        Overtaken,    ///< the player was overtaken: Points lost, Total afterwards
        Win,          ///< the pot was banked and won the game: Points, Total
    };
    TKind Kind = TKind::Throw;
    std::int32_t Player = 0;
    std::string Name;
    /// The cards the throw dealt, left to right, 1 (Ace) to 6.
    std::vector<int> Cards;
    std::int32_t Points = 0;
    std::int32_t Pot = 0;
    /// The player's total after the move (a throw's: unchanged).
    std::int32_t Total = 0;
    std::int32_t Minuses = 0;
    /// Refused: the verdict of the gates.
    std::int32_t Code = 0;
    /// The rules of the game, whose numbers the words name.
    TRules Rules{};
    bool operator==(const TMove&) const = default;
};

class TMoveLog : public QObject, public IFlowObserver {
    Q_OBJECT

public:
    explicit TMoveLog(QObject* parent = nullptr) : QObject(parent) {}

    /// The moves of the game in progress (or just won), oldest first; a game taken up from a
    /// file starts an empty log.
    const std::vector<TMove>& Moves() const { return moves_; }
    /// True when a computer seat plays in the game: the log is offered to the player then.
    bool ComputerPlays() const { return computerPlays_; }

    void OnFlowEvent(const TFlowEvent& event, const TTurnFlow& flow) override;

signals:
    /// A game began or was taken up: the log is empty.
    void Cleared();
    /// A move was added at the end.
    void Added(const TMove& move);

private:
    void Clear(const TTurnFlow& flow);
    void Add(TMove move, std::int32_t player, const TTurnFlow& flow);
    void AddThrow(const TTurnFlow& flow);

    std::vector<TMove> moves_;
    bool computerPlays_ = false;
    /// The hand and pot before the throw under way.
    TCardHand before_{};
    std::int32_t potBefore_ = 0;
};
