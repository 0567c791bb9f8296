// Test helper: games played through the turn flow with seeded draws and seeded choices, stopped
// at any moment of play, for the tests that keep a game and take it up again.
#pragma once

#include "engine/Strengths.h"
#include "engine/TurnFlow.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>

/// A draw source that deals from its own seeded generator, the same cards for the same seed.
inline TDrawSource SeededDraws(std::uint64_t seed) {
    auto generator = std::make_shared<std::mt19937_64>(seed);
    return [generator] { return static_cast<int>((*generator)() % 6); };
}

/// Chooses each move at random: mostly throws, and a bank (taken or refused) now and then.
class TRandomPlayer {
public:
    /// `names`: the names a won game starts afresh with.
    TRandomPlayer(std::uint64_t seed, const TPlayerNames& names) : random_(seed), names_(names) {}

    /// Plays one command; a won game starts afresh with the same seats and rules.
    void Move(TTurnFlow& flow) {
        if (flow.Phase() == TPhase::GameWon || flow.Phase() == TPhase::NoGame) {
            flow.Start(static_cast<std::uint8_t>(flow.Game().NumPlayers), names_, flow.Seats(),
                       flow.Rules());
        } else if (flow.CanBank() && random_() % 3 == 0) {
            flow.Bank();
        } else {
            flow.Throw();
        }
    }

private:
    std::mt19937_64 random_;
    TPlayerNames names_;
};

/// A flow of `players` seats with names and seats of all kinds, dealt from `seed` and played by
/// random moves for `moves` commands (a won game starts afresh, so it is always in progress or
/// just won), under `rules`.
inline TTurnFlow RandomGameAt(std::uint64_t seed, int players, int moves,
                              const TRules& rules = TRules::Designed()) {
    static const char* const names[] = {"Ann", "Zoë", "Alexandr", "", "Bo"};
    TTurnFlow flow;
    flow.SetRecording(false);
    flow.SetDrawSource(SeededDraws(seed));
    TPlayerNames packed;
    TSeats seats{};
    std::mt19937_64 pick(seed ^ 0x5eedULL);
    for (int p = 1; p <= players; ++p) {
        packed[p] = names[pick() % 5];
        seats[p] = Strengths[pick() % Strengths.size()].PlayedBy;
    }
    flow.Start(static_cast<std::uint8_t>(players), packed, seats, rules);
    TRandomPlayer player(seed + 1, packed);
    for (int k = 0; k < moves; ++k) {
        player.Move(flow);
    }
    flow.SetRecording(true);
    return flow;
}
