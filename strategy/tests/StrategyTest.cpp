// The computer players as the window will use them: legal answers only, Easy's variety, the
// Expert falling back to Good without a table, and whole games played through the flow.
#include "strategy/Strategy.h"
#include "engine/TurnFlow.h"
#include "strategy/SelfPlay.h"
#include "strategy/tests/ShippedTable.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Passes the decisions on, checking each against the flow, and optionally against a second
// strategy that must agree.
class TChecked : public IStrategy {
public:
    // Owns both strategies; without a twin the comparison is skipped.
    TChecked(std::unique_ptr<IStrategy> inner, std::unique_ptr<IStrategy> twin = nullptr)
        : inner_(std::move(inner)), twin_(std::move(twin)) {}

    // Wraps each decision in checks but returns it unchanged, so a game runs just as it would with
    // the inner strategy alone.
    TDecision Decide(const TTurnFlow& flow) override {
        EXPECT_TRUE(flow.CanThrow());
        const TDecision decision = inner_->Decide(flow);
        if (decision == TDecision::Bank) {
            EXPECT_TRUE(flow.CanBank() && BankAccepted(flow.BankVerdictNow()))
                << "banks " << flow.Pot() << " from " << flow.CurrentTotal();
            ++banks;
        }
        // Counts every winning pot offered, taken or not, so that a test can compare the two
        // counters after the games.
        if (flow.BankVerdictNow() == SubmitWin && flow.CanBank()) {
            ++winsOffered;
            winsTaken += decision == TDecision::Bank ? 1 : 0;
        }
        // The twin is asked at every decision, so it sees the same sequence of positions as the
        // inner strategy.
        if (twin_) {
            EXPECT_EQ(decision, twin_->Decide(flow));
        }
        ++decisions;
        return decision;
    }

    // The counters are never reset: they add up over all the games a seat plays.
    int decisions = 0;
    int banks = 0;
    int winsOffered = 0;
    int winsTaken = 0;

private:
    std::unique_ptr<IStrategy> inner_;
    std::unique_ptr<IStrategy> twin_;
};

} // namespace

TEST(StrategyTest, EveryStrengthAnswersLegallyAndTakesEveryWin) {
    // Without the table the Expert would play as Good, and the Expert's rounds would test nothing
    // new.
    ASSERT_NE(ShippedTable(), nullptr);
    for (const TPlayedBy strength :
         {TPlayedBy::ComputerEasy, TPlayedBy::ComputerGood, TPlayedBy::ComputerExpert}) {
        for (const int players : {2, 3, 4}) {
            std::vector<std::unique_ptr<TChecked>> owned;
            // PlaySelfGame takes plain pointers, so owned must keep the strategies alive until the
            // games are over.
            std::vector<IStrategy*> seats;
            for (int s = 0; s < players; ++s) {
                // The seat number is the seed, so players of the same strength do not share one.
                owned.push_back(
                    std::make_unique<TChecked>(MakeStrategy(strength, ShippedTable(), s)));
                seats.push_back(owned.back().get());
            }
            for (std::uint64_t game = 0; game < 4; ++game) {
                const TGameResult result = PlaySelfGame(seats, MixSeed(77, game));
                EXPECT_GE(result.Winner, 1) << StrengthName(strength);
                EXPECT_LE(result.Winner, players);
            }
            for (const auto& seat : owned) {
                // A seat that never banked would pass the checks on banking without having tested
                // them.
                EXPECT_GT(seat->banks, 0);
                EXPECT_EQ(seat->winsTaken, seat->winsOffered) << StrengthName(strength);
            }
        }
    }
}

TEST(StrategyTest, EasyVariesFromTurnToTurnAndRepeatsForASeed) {
    // A pot of 100 with two cards left: some turns Easy banks it, some it throws on.
    const auto decisionsFor = [](std::uint64_t seed) {
        // One strategy serves all 40 turns while the game is built anew each time. The position is
        // thus identical every turn, and only what Easy carries from turn to turn can change its
        // answer.
        auto easy = MakeStrategy(TPlayedBy::ComputerEasy, nullptr, seed);
        std::vector<TDecision> decisions;
        for (int turn = 0; turn < 40; ++turn) {
            TGameState game;
            TTurnFlow flow(game);
            flow.SetRecording(false);
            const int cards[] = {1, 1, 1, 2, 3};
            int next = 0;
            // Three Aces score 100 and the 2 and 3 stay free. The index wraps after five cards,
            // and the draw source counts from 0, hence the minus 1.
            flow.SetDrawSource([&] { return cards[next++ % 5] - 1; });
            flow.Start(2, TPlayerNames{});
            AddScore(game, 1, 100);
            EXPECT_EQ(easy->Decide(flow), TDecision::Throw) << "nothing to bank yet";
            flow.Throw();
            EXPECT_EQ(flow.Pot(), 100);
            // Only this second decision is recorded; the first one has no choice in it.
            decisions.push_back(easy->Decide(flow));
        }
        return decisions;
    };
    const std::vector<TDecision> first = decisionsFor(5);
    // The same seed must give the same 40 answers, while seed 6 below must differ somewhere among
    // them.
    EXPECT_EQ(first, decisionsFor(5));
    const std::set<TDecision> seen(first.begin(), first.end());
    EXPECT_EQ(seen.size(), 2u) << "both banks and throws at the same position";
    EXPECT_NE(first, decisionsFor(6));
}

TEST(StrategyTest, ExpertWithoutATablePlaysExactlyAsGood) {
    std::vector<std::unique_ptr<TChecked>> owned;
    std::vector<IStrategy*> seats;
    for (int s = 0; s < 2; ++s) {
        // The twin makes every Expert decision be compared with Good's at the same position, not
        // just the results of the games.
        owned.push_back(
            std::make_unique<TChecked>(MakeStrategy(TPlayedBy::ComputerExpert, nullptr, 0),
                                       MakeStrategy(TPlayedBy::ComputerGood, nullptr, 0)));
        seats.push_back(owned.back().get());
    }
    for (std::uint64_t game = 0; game < 5; ++game) {
        PlaySelfGame(seats, MixSeed(9, game));
    }
    // Makes sure the comparison covered a fair number of decisions.
    EXPECT_GT(owned[0]->decisions, 50);
}

// A table that cannot be read yields a null pointer and a notice that names the path and the
// consequence. Taking the notice empties it, and asking for the table again still gives null.
TEST(StrategyTest, AMissingTableIsSaidOnceAndNeverCrashes) {
    TExpertTableSource source("/nonexistent/expert2p.bin", TRules::Designed());
    EXPECT_EQ(source.Table(), nullptr);
    const std::string notice = source.TakeNotice();
    EXPECT_NE(notice.find("Expert players play as Good"), std::string::npos) << notice;
    EXPECT_NE(notice.find("/nonexistent/expert2p.bin"), std::string::npos) << notice;
    EXPECT_TRUE(source.TakeNotice().empty()) << "said once";
    EXPECT_EQ(source.Table(), nullptr);
}

TEST(StrategyTest, APersonHasNoStrategy) {
    // Callers must expect a null pointer for a seat played by a person.
    EXPECT_EQ(MakeStrategy(TPlayedBy::Person, nullptr, 0), nullptr);
}

TEST(SelfPlayTest, AGameRepeatsForItsSeed) {
    const auto play = [&](std::uint64_t seed) {
        // Fresh strategies for every game, because Easy's answers depend on what it has already
        // decided. Their own seeds stay at 1 and 2, so only the game's seed differs between calls.
        auto a = MakeStrategy(TPlayedBy::ComputerEasy, nullptr, 1);
        auto b = MakeStrategy(TPlayedBy::ComputerGood, nullptr, 2);
        const TGameResult r = PlaySelfGame({a.get(), b.get()}, seed);
        return std::vector<std::int64_t>{r.Winner, r.Turns, r.Throws};
    };
    EXPECT_EQ(play(11), play(11));
    // Winner, turns and throws are compared together, as two different games could easily share a
    // winner.
    EXPECT_NE(play(11), play(12));
}
