// Whole turns played through the turn flow, without a window: every event of each command in
// its order, the state it leaves, and the commands a phase refuses.
#include "engine/TurnFlow.h"

#include "engine/testing/OvertakeCases.h"
#include "engine/testing/ScriptedDeal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Describe uses the enum values as indexes into these three tables, so their order must follow the
// enums, and a new enum value needs its name here at the same place.
const char* const SoundNames[] = {"Throw", "ScoringThrow", "ZeroThrow", "Bank", "Overtaken", "Win"};
const char* const PhaseNames[] = {"NoGame", "TurnBegins", "PotPending", "GameWon"};
const char* const MessageNames[] = {"TurnBegins", "ZeroThrow", "ThreeMinuses", "Overtaken"};

// One line an event, so that a failing test shows the whole story.
std::string Describe(const TFlowEvent& event) {
    // There is no default case, so a compiler that checks switches over enums can point out a kind
    // that has no text yet.
    switch (event.Kind) {
    case TFlowEventKind::GameStarted:
        return "GameStarted";
    case TFlowEventKind::GameRestored:
        return "GameRestored";
    case TFlowEventKind::ClearScoreField:
        return "ClearScoreField";
    case TFlowEventKind::ShowNames:
        return "ShowNames";
    case TFlowEventKind::ShowScoreField:
        return "ShowScoreField";
    case TFlowEventKind::UpdateStatus:
        return "UpdateStatus";
    case TFlowEventKind::HandThrown:
        return "HandThrown";
    case TFlowEventKind::ShowDeal:
        return "ShowDeal";
    case TFlowEventKind::Sound:
        return std::string("Sound ") + SoundNames[static_cast<int>(event.Sound)];
    case TFlowEventKind::Message:
        return std::string("Message ") + MessageNames[static_cast<int>(event.Message)] + " " +
               std::to_string(event.Player);
    case TFlowEventKind::ScoreMessage:
        return "ScoreMessage " + std::to_string(event.Code) + " " + std::to_string(event.Number);
    case TFlowEventKind::PhaseChanged:
        return std::string("Phase ") + PhaseNames[static_cast<int>(event.Phase)];
    case TFlowEventKind::TurnPassed:
        return "TurnPassed " + std::to_string(event.Player);
    case TFlowEventKind::GameWon:
        return "GameWon " + std::to_string(event.Player);
    }
    return "?";
}

using Story = std::vector<std::string>;

// The flow keeps the events of the latest command, so a story must be read before the next command
// replaces it.
Story StoryOf(const TTurnFlow& flow) {
    Story story;
    for (const TFlowEvent& event : flow.Events()) {
        story.push_back(Describe(event));
    }
    return story;
}

// Seats count from 1, and a seat without a name in the list keeps an empty one.
TPlayerNames Names(std::initializer_list<const char*> given) {
    TPlayerNames names;
    int p = 1;
    for (const char* name : given) {
        names[p++] = name;
    }
    return names;
}

// Gives each test a flow that plays on the fixture's own game state, so a test can prepare totals
// and minuses directly in `game` and read the results there after a command.
class FlowTest : public ::testing::Test {
protected:
    // Gives a player a total as a ledger entry, where reaching it by play would take long.
    void GiveTotal(std::int32_t player, std::int32_t total) {
        // Adds the difference to the present total, which makes one entry. After GiveTotal(1, 120)
        // in a new game, the next thing recorded for Player 1 is entry 2.
        AddScore(game, player, total - GetScore(game, player));
    }

    // Must be declared before `flow`, which is built on it and works on it for as long as the test
    // runs.
    TGameState game;
    TTurnFlow flow{game};
    // Starts empty, so a throw fails with an exception unless the test has added enough cards for
    // the free slots.
    ScriptedDeal deal;
};

// Records what an observer hears, with the minus count and pot it sees at each message.
class Listener : public IFlowObserver {
public:
    void OnFlowEvent(const TFlowEvent& event, const TTurnFlow& flow) override {
        heard.push_back(Describe(event));
        if (event.Kind == TFlowEventKind::Message) {
            // This is the seat whose turn it is when the message arrives, which may differ from
            // the player named in the event. The values are copied at once because later steps of
            // the same command change them.
            const std::int32_t p = flow.CurrentPlayer();
            seen.push_back(std::to_string(flow.Game().Minuses[p]) + "/" +
                           std::to_string(flow.Pot()));
        }
    }
    Story heard;
    std::vector<std::string> seen;
};

} // namespace

TEST_F(FlowTest, NewGameThrowsAndABankTellTheirStepsInOrder) {
    EXPECT_EQ(flow.Phase(), TPhase::NoGame);
    ASSERT_TRUE(flow.Start(2, Names({"Ann", "Bob"})));
    EXPECT_EQ(StoryOf(flow),
              (Story{"GameStarted", "ClearScoreField", "Phase TurnBegins", "ShowNames",
                     "ShowScoreField", "UpdateStatus", "Message TurnBegins 1"}));
    for (int k = 1; k <= HandSize; ++k) {
        EXPECT_EQ(flow.Hand()[k], (TCardSlot{1, 0})) << "five free Aces";
    }
    EXPECT_EQ(flow.FreeCards(), 5);

    // The Five in slot 2 and the Ace in slot 4 score 5 + 10 = 15 and are held, which leaves three
    // cards to deal.
    deal.Add({2, 5, 3, 1, 4});
    ASSERT_TRUE(flow.Throw());
    EXPECT_EQ(StoryOf(flow), (Story{"HandThrown", "Sound Throw", "Sound ScoringThrow",
                                    "UpdateStatus", "ShowDeal", "Phase PotPending"}));
    EXPECT_EQ(flow.Pot(), 15);
    EXPECT_EQ(flow.FreeCards(), 3);

    // The three new Fives form a set of 50, so the pot is 15 + 50 = 65. The Five held from the
    // first throw does not join them, or the set would count 100.
    deal.Add({5, 5, 5});
    ASSERT_TRUE(flow.Throw());
    EXPECT_EQ(flow.Pot(), 65);
    EXPECT_EQ(flow.FreeCards(), 5) << "all five scored, so all five are dealt again";

    ASSERT_TRUE(flow.Bank());
    EXPECT_EQ(StoryOf(flow), (Story{"Sound Bank", "Phase TurnBegins", "TurnPassed 2",
                                    "Message TurnBegins 2", "UpdateStatus", "ShowScoreField"}));
    EXPECT_EQ(GetScore(game, 1), 65);
    EXPECT_EQ(flow.Pot(), 0);
    EXPECT_EQ(flow.CurrentPlayer(), 2);
    EXPECT_EQ(flow.FreeCards(), 5) << "the held marks are cleared for the next player";
    EXPECT_EQ(deal.Remaining(), 0u);
}

// The points of a throw travel with its hand, so a listener can tell what the throw brought.
TEST_F(FlowTest, AThrowsHandEventsCarryItsPoints) {
    flow.Start(2, Names({"Ann", "Bob"}));
    // Returns one number for each event of the kind, so comparing with a list of one also proves
    // that the event came exactly once.
    const auto pointsOf = [this](TFlowEventKind kind) {
        std::vector<std::int32_t> points;
        for (const TFlowEvent& event : flow.Events()) {
            if (event.Kind == kind) {
                points.push_back(event.Number);
            }
        }
        return points;
    };
    deal.Add({2, 5, 3, 1, 4});
    flow.Throw();
    EXPECT_EQ(pointsOf(TFlowEventKind::HandThrown), std::vector<std::int32_t>{15});
    EXPECT_EQ(pointsOf(TFlowEventKind::ShowDeal), std::vector<std::int32_t>{15});
    // Three cards replace the free ones and score nothing. The held Five and Ace still lie in the
    // hand but do not count again, so the events carry 0.
    deal.Add({2, 3, 4});
    flow.Throw();
    EXPECT_EQ(pointsOf(TFlowEventKind::HandThrown), std::vector<std::int32_t>{0});
    EXPECT_EQ(pointsOf(TFlowEventKind::ShowDeal), std::vector<std::int32_t>{0});
}

// What the odds of the next throw are read from: once a turn begins, the next throw deals five
// cards, also while the banked throw's marks still lie on the table.
TEST_F(FlowTest, ObserversOfATurnPassingSeeFiveCardsForTheNextThrow) {
    class FreeCardsAt : public IFlowObserver {
    public:
        void OnFlowEvent(const TFlowEvent& event, const TTurnFlow& flow) override {
            heard.push_back(Describe(event) + " " + std::to_string(flow.FreeCards()));
        }
        Story heard;
    } listener;
    flow.Start(2, Names({"Ann", "Bob"}));
    deal.Add({1, 1, 1, 2, 3}); // three Aces held, two cards free
    flow.Throw();
    ASSERT_EQ(flow.FreeCards(), 2);
    // Added after the throw, so that the listener hears the events of the bank alone.
    flow.AddObserver(listener);
    flow.Bank();
    flow.RemoveObserver(listener);
    // The count goes from 2 to 5 at the phase change, the second event, so FreeCards must already
    // answer for the coming throw at that point.
    EXPECT_EQ(listener.heard,
              (Story{"Sound Bank 2", "Phase TurnBegins 5", "TurnPassed 2 5",
                     "Message TurnBegins 2 5", "UpdateStatus 5", "ShowScoreField 5"}));
    EXPECT_EQ(flow.Hand()[1], (TCardSlot{1, 0}));
}

TEST_F(FlowTest, ZeroThrowLosesThePotAndTheThirdMinusCostsFifty) {
    flow.Start(2, Names({"Ann", "Bob"}));
    GiveTotal(1, 120);
    // Two minuses are set by hand, so the next zero throw brings the third. The total of 120
    // matters too, because below fifty no minus would be counted.
    game.Minuses[1] = 2;
    // It should see 3/10 at the zero throw, 0/10 once the three minuses are settled, and 0/10 for
    // Player 2 as the turn begins. The pot is therefore cleared after the last message, and an
    // observer can still tell how much was lost.
    Listener listener;
    flow.AddObserver(listener);
    // The first five cards hold the Ace for 10 points; the other four fill the free slots in the
    // second throw and score nothing.
    deal.Add({1, 2, 3, 4, 6, 2, 3, 4, 6});
    flow.Throw();
    ASSERT_EQ(flow.Pot(), 10);
    flow.Throw();
    const Story expected{
        "HandThrown",   "Sound Throw",          "Sound ZeroThrow",        "UpdateStatus",
        "ShowDeal",     "Message ZeroThrow 1",  "Message ThreeMinuses 1", "Phase TurnBegins",
        "TurnPassed 2", "Message TurnBegins 2", "ShowScoreField",         "UpdateStatus"};
    EXPECT_EQ(StoryOf(flow), expected);
    // The listener has also heard the first throw, so only the end of its list, as long as the
    // expected story, is compared.
    EXPECT_EQ(
        Story(listener.heard.end() - static_cast<long>(expected.size()), listener.heard.end()),
        expected)
        << "observers hear what is recorded";
    // Minus count and pot as an observer finds them at each message.
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"3/10", "0/10", "0/10"}));
    EXPECT_EQ(game.Minuses[1], 0);
    // Entry 1 is the given total and entry 2 is the penalty: 120 - 50 = 70.
    EXPECT_EQ(game.Scores[1].At(2), 70);
    EXPECT_EQ(flow.Pot(), 0);
    flow.RemoveObserver(listener);
}

TEST_F(FlowTest, ZeroThrowBelowFiftyCountsNoMinus) {
    flow.Start(2, Names({"Ann", "Bob"}));
    GiveTotal(1, 30);
    deal.Add({2, 3, 4, 6, 2});
    flow.Throw();
    EXPECT_EQ(game.Minuses[1], 0);
    // The one entry comes from GiveTotal.
    EXPECT_EQ(game.ScoreCount[1], 1) << "a zero throw records no entry";
    EXPECT_EQ(flow.CurrentPlayer(), 2);
}

// `code` is the verdict as a number, and `number` is the figure that the score message carries
// with it.
struct RefusalCase {
    std::int32_t total;
    std::vector<int> cards;
    std::int32_t pot;
    std::int32_t code;
    std::int32_t number;
};

// FlowTest already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class FlowRefusalTest : public FlowTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(FlowRefusalTest, RefusedBankKeepsTurnAndPotAndNamesWhatIsMissing) {
    const RefusalCase& c = GetParam();
    flow.Start(2, Names({"Ann", "Bob"}));
    GiveTotal(1, c.total);
    deal.Add(c.cards);
    flow.Throw();
    ASSERT_EQ(flow.Pot(), c.pot);
    // Asking for the verdict beforehand must give the same code as the bank and leave the pot in
    // place.
    EXPECT_EQ(flow.BankVerdictNow(), c.code);
    // Bank returns true although the rules turn the pot down: the command was carried out and
    // answered with a message. False is what a phase that does not take the command gives.
    ASSERT_TRUE(flow.Bank());
    EXPECT_EQ(StoryOf(flow),
              (Story{"ScoreMessage " + std::to_string(c.code) + " " + std::to_string(c.number)}));
    EXPECT_EQ(flow.Phase(), TPhase::PotPending);
    EXPECT_EQ(flow.CurrentPlayer(), 1);
    EXPECT_EQ(flow.Pot(), c.pot);
    EXPECT_EQ(GetScore(game, 1), c.total);
}

// For code 1 the number is what total and pot still lack: 250 + 30 = 280, 20 short of 300. For
// code 2 it is counted from the total alone: 50 - 30 = 20, although the pot holds 10, and 50 - 0 =
// 50, although it holds 5. Code 3 carries 0.
INSTANTIATE_TEST_SUITE_P(EachCode, FlowRefusalTest,
                         ::testing::Values(RefusalCase{250, {3, 3, 3, 2, 4}, 30, 1, 20},
                                           RefusalCase{30, {1, 2, 3, 4, 6}, 10, 2, 20},
                                           RefusalCase{0, {5, 2, 3, 4, 6}, 5, 2, 50},
                                           RefusalCase{900, {5, 5, 5, 2, 3}, 50, 3, 0}),
                         [](const auto& info) {
                             return "From" + std::to_string(info.param.total) + "Pot" +
                                    std::to_string(info.param.pot);
                         });

class FlowOvertakeTest : public FlowTest, public ::testing::WithParamInterface<OvertakeCase> {};

TEST_P(FlowOvertakeTest, BankPenalisesEachOvertakenPlayerInSeatOrder) {
    const OvertakeCase& c = GetParam();
    flow.Start(static_cast<std::uint8_t>(c.totals.size()), Names({"Ann", "Bob", "Cy"}));
    for (int p = 1; p <= static_cast<int>(c.totals.size()); ++p) {
        GiveTotal(p, c.totals[static_cast<std::size_t>(p - 1)]);
    }
    // In TwoPassed the three Fives take Player 1 from 100 to 150, past 120 and 130, and each of
    // those loses 50. In DrawingLevel the same cards only reach 150 against 150, which costs
    // nobody anything.
    deal.Add(c.cards);
    flow.Throw();
    flow.Bank();
    Story expected{"Sound Bank"};
    for (const std::string& name : c.outscored) {
        expected.push_back("Sound Overtaken");
        // Turns a name back into its seat in the list given to Start above; a name other than Ann
        // or Bob counts as seat 3.
        const int seat = name == "Ann" ? 1 : name == "Bob" ? 2 : 3;
        expected.push_back("Message Overtaken " + std::to_string(seat));
        expected.push_back("ShowScoreField");
    }
    // The turn passes once, after the last penalty, and goes to Player 2 because Player 1 banks in
    // every case.
    expected.insert(expected.end(), {"Phase TurnBegins", "TurnPassed 2", "Message TurnBegins 2",
                                     "UpdateStatus", "ShowScoreField"});
    EXPECT_EQ(StoryOf(flow), expected);
    for (int p = 1; p <= static_cast<int>(c.after.size()); ++p) {
        EXPECT_EQ(GetScore(game, p), c.after[static_cast<std::size_t>(p - 1)]) << "player " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FlowOvertakeTest, ::testing::ValuesIn(OvertakeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlowTest, AWinningBankEndsTheGameAndOnlyANewGameGoesOn) {
    flow.Start(2, Names({"Ann", "Bob"}));
    GiveTotal(1, 880);
    // Four Aces make a pot of 200, and 880 + 200 = 1080 is past the winning total.
    deal.Add({1, 1, 1, 1, 2});
    flow.Throw();
    ASSERT_TRUE(flow.Bank());
    // A win reports no overtaken players and passes no turn; the score message carries the verdict
    // code 4.
    EXPECT_EQ(StoryOf(flow),
              (Story{"Sound Win", "ScoreMessage 4 0", "Phase GameWon", "GameWon 1"}));
    EXPECT_EQ(flow.Phase(), TPhase::GameWon);
    EXPECT_EQ(flow.Pot(), 200) << "the winning pot stays";
    EXPECT_EQ(game.ScoreCount[1], 2) << "the win is recorded, then the game cleared";
    EXPECT_TRUE(game.PlayerNames[1].empty()) << "the won game is cleared";
    EXPECT_FALSE(flow.Throw());
    EXPECT_FALSE(flow.Bank());
    // A won game takes Start directly, and this is also what clears the pot that was left
    // standing.
    EXPECT_TRUE(flow.Start(2, Names({"Cy", "Di"})));
    EXPECT_EQ(flow.Pot(), 0);
}

TEST_F(FlowTest, APhaseRefusesTheCommandsItDoesNotTake) {
    EXPECT_FALSE(flow.Throw()) << "no game yet";
    EXPECT_FALSE(flow.Bank());
    // A refused player count must leave the flow without a game and without events, as if Start
    // had not been called.
    EXPECT_FALSE(flow.Start(1, Names({"Ann"})));
    EXPECT_FALSE(flow.Start(5, Names({"Ann"})));
    EXPECT_EQ(flow.Phase(), TPhase::NoGame);
    EXPECT_TRUE(flow.Events().empty());

    flow.Start(2, Names({"Ann", "Bob"}));
    EXPECT_FALSE(flow.Bank()) << "nothing to bank at the start of a turn";
    // Start had filled the list just before, so a refused command empties the record too and does
    // not leave the old story to be read again.
    EXPECT_TRUE(flow.Events().empty()) << "a refused command reports nothing";
}

TEST_F(FlowTest, AFailingDrawChangesNothing) {
    flow.Start(2, Names({"Ann", "Bob"}));
    const TCardHand hand = flow.Hand();
    // The exception passes through Throw to the caller, and the flow must not stay busy after it.
    EXPECT_THROW(flow.Throw(), std::logic_error); // the scripted deal is empty
    EXPECT_EQ(flow.Hand(), hand);
    EXPECT_EQ(flow.Phase(), TPhase::TurnBegins);
    EXPECT_FALSE(flow.Busy());
    // The flow's own source now takes the place of the scripted one. A draw of 6 is out of range,
    // so this failure comes back as false and not as an exception.
    flow.SetDrawSource([] { return 6; });
    EXPECT_FALSE(flow.Throw());
    EXPECT_EQ(flow.Hand(), hand);
}

TEST_F(FlowTest, ACopyLooksAheadWithoutTouchingTheGame) {
    flow.Start(2, Names({"Ann", "Bob"}));
    GiveTotal(1, 300);
    deal.Add({1, 2, 3, 4, 6});
    flow.Throw();
    const TGameState gameBefore = game;
    const std::int32_t potBefore = flow.Pot();
    Listener listener;
    flow.AddObserver(listener);

    // The flow was built on the fixture's game, but its copy must play on a state of its own, or
    // the look ahead would bank into the real game.
    TTurnFlow ahead = flow;
    ahead.SetDrawSource([] { return 0; }); // Aces only
    // The Ace from the first throw is held, so four cards are dealt. Four Aces make a set of 200
    // on top of the 10 already in the pot.
    ASSERT_TRUE(ahead.Throw());
    ASSERT_TRUE(ahead.Bank());
    EXPECT_EQ(CurrentTotal(ahead.Game(), 1), 300 + 10 + 200);
    EXPECT_EQ(game, gameBefore);
    EXPECT_EQ(flow.Pot(), potBefore);
    EXPECT_EQ(flow.Phase(), TPhase::PotPending);
    EXPECT_TRUE(listener.heard.empty()) << "a copy has no observers";
    flow.RemoveObserver(listener);
}

TEST_F(FlowTest, NobodyListeningBuildsNoEvents) {
    // With recording off and no observer added, the commands must still play in full: five Aces
    // bring 300 points and the bank records them.
    flow.SetRecording(false);
    flow.Start(2, Names({"Ann", "Bob"}));
    deal.Add({1, 1, 1, 1, 1});
    flow.Throw();
    flow.Bank();
    EXPECT_TRUE(flow.Events().empty());
    EXPECT_EQ(GetScore(game, 1), 300);
}
