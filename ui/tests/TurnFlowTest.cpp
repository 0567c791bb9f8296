// Whole turns played through the real buttons: every message of the turn flow in its order,
// the buttons, the labels and the score grid after each step.
#include "engine/testing/OvertakeCases.h"
#include "ui/tests/MainWindowFixture.h"

#include "ui/mainwindow/Mainwin.h"
#include "ui/widgets/ScoreGrid.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

namespace {

// Caption colours as the driver reports them: the refusal box titled ERROR is expected in red, and
// the zero throw, turn and game over boxes in blue.
const QString Red = QStringLiteral("#ff0000");
const QString Blue = QStringLiteral("#0000ff");

// Columns count from 0 while players count from 1, so player p sits in column p - 1. Row 0 holds
// the shortened names ("An", "Bo") and row n the running total after the player's nth ledger
// entry.
QString Cell(int column, int row) {
    return GridCell(*Child<QTableWidget>(MainFrm, "ScoreField"), column, row);
}

// In slot order. isVisible() is true only when all the ancestors are shown too, so the main window
// must be on screen for a held card to read as true.
std::vector<bool> HeldLabels() {
    return {Child<QLabel>(MainFrm, "Card1Held")->isVisible(),
            Child<QLabel>(MainFrm, "Card2Held")->isVisible(),
            Child<QLabel>(MainFrm, "Card3Held")->isVisible(),
            Child<QLabel>(MainFrm, "Card4Held")->isVisible(),
            Child<QLabel>(MainFrm, "Card5Held")->isVisible()};
}

} // namespace

using TurnFlowTest = MainWindowTest;

// Ann banks 300 twice, then throws 600 in a single turn and wins with 1200, while Bob's zero
// throws hand the turn straight back. TakeBoxes empties the driver's record, so each expectation
// covers just the boxes shown since the previous call.
TEST_F(TurnFlowTest, TwoPlayersPlayAWholeGameToAWinAndStartAgain) {
    StartGame({"Ann", "Bob"});
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    EXPECT_TRUE(Child<QPushButton>(MainFrm, "ThrowCardsBtn")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(MainFrm, "AddScoreBtn")->isEnabled());
    EXPECT_EQ(Child<QLabel>(MainFrm, "PlayerName")->text(), "Ann");
    EXPECT_EQ(Child<QLabel>(MainFrm, "StatusLbl")->text(), "Starting gate (0)");
    EXPECT_EQ(Cell(0, 0), "An");
    EXPECT_EQ(Cell(1, 0), "Bo");

    deal.Add({1, 1, 1, 1, 1});
    ClickThrow();
    EXPECT_TRUE(driver.TakeBoxes().empty());
    EXPECT_EQ(Child<QLabel>(MainFrm, "ScoreToAdd")->text(), "300");
    EXPECT_TRUE(Child<QPushButton>(MainFrm, "AddScoreBtn")->isEnabled());
    EXPECT_EQ(HeldLabels(), std::vector<bool>(5, true));

    ClickAdd();
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Bob")});
    EXPECT_EQ(Cell(0, 1), "300");
    EXPECT_EQ(Child<QLabel>(MainFrm, "PlayerName")->text(), "Bob");
    EXPECT_EQ(Child<QLabel>(MainFrm, "ScoreLbl")->text(), "0");
    EXPECT_EQ(Child<QLabel>(MainFrm, "ScoreToAdd")->text(), "0")
        << "the new player starts with an empty pot";
    EXPECT_EQ(MainFrm->TurnFlow().Pot(), 0);
    EXPECT_FALSE(Child<QPushButton>(MainFrm, "AddScoreBtn")->isEnabled());
    EXPECT_EQ(HeldLabels(), std::vector<bool>(5, true)) << "the banked throw stays on screen";

    // No 1, no 5 and no three alike, so the throw scores nothing. All five cards are dealt
    // although the labels still show Ann's held ones: what is on screen after a bank does not
    // limit the next player's first throw.
    deal.Add({2, 3, 4, 6, 2});
    ClickThrow();
    EXPECT_EQ(driver.TakeBoxes(), (Boxes{ZeroThrow, Turn("Ann")}));
    EXPECT_EQ(HeldLabels(), std::vector<bool>(5, false));
    EXPECT_EQ(Child<QLabel>(MainFrm, "StatusLbl")->text(), "Free Scoring (300)");

    deal.Add({1, 1, 1, 1, 1});
    ClickThrow();
    ClickAdd();
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Bob")});
    EXPECT_EQ(Cell(0, 2), "600");
    deal.Add({2, 3, 4, 6, 2});
    ClickThrow();
    EXPECT_EQ(driver.TakeBoxes(), (Boxes{ZeroThrow, Turn("Ann")}));

    // All five held after the first throw, so the second deals all five again.
    deal.Add({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    ClickThrow();
    ClickThrow();
    EXPECT_EQ(Child<QLabel>(MainFrm, "ScoreToAdd")->text(), "600");
    ClickAdd();
    // 600 banked plus a pot of 600 gives 1200. The win ends the game without a turn box, and the
    // grid and ScoreLbl stay at the total before the winning bank.
    EXPECT_EQ(driver.TakeBoxes(), (Boxes{Win, GameOver("Ann", {"Ann: 1200", "Bob: 0"})}));
    EXPECT_EQ(driver.TakeCaptionColours().back(), Blue);
    EXPECT_FALSE(Child<QPushButton>(MainFrm, "ThrowCardsBtn")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(MainFrm, "AddScoreBtn")->isEnabled());
    EXPECT_EQ(Cell(0, 3), "") << "the winning bank is not drawn";
    EXPECT_EQ(Child<QLabel>(MainFrm, "ScoreLbl")->text(), "600");
    EXPECT_EQ(deal.Remaining(), 0u);

    // A second game in the same window must clear what the first one left: both ledgers, the
    // disabled throw button and the pot. A leftover pot of 600 would make the next throw show 610.
    StartGame({"Ann", "Bob"});
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    EXPECT_TRUE(Child<QPushButton>(MainFrm, "ThrowCardsBtn")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(MainFrm, "AddScoreBtn")->isEnabled());
    EXPECT_EQ(Cell(0, 1), "");
    deal.Add({1, 2, 3, 4, 6});
    ClickThrow();
    EXPECT_EQ(Child<QLabel>(MainFrm, "ScoreToAdd")->text(), "10") << "a fresh pot";
}

TEST_F(TurnFlowTest, ThrowsDealTheFreeCardsAndThePotGrows) {
    StartGame({"Ann", "Bob"});
    driver.TakeBoxes();
    // The 5 in slot 2 and the 1 in slot 4 score 5 + 10 = 15 and are held, which leaves slots 1, 3
    // and 5 free.
    deal.Add({2, 5, 3, 1, 4});
    ClickThrow();
    EXPECT_EQ(deal.Remaining(), 0u) << "the first throw deals all five";
    EXPECT_EQ(Child<QLabel>(MainFrm, "ScoreToAdd")->text(), "15");
    EXPECT_EQ(HeldLabels(), (std::vector<bool>{false, true, false, true, false}));

    // Three fives thrown together count 50, not 3 x 5, so the pot goes from 15 to 65. The 5
    // already held in slot 2 is not combined with them.
    deal.Add({5, 5, 5});
    ClickThrow();
    EXPECT_EQ(deal.Remaining(), 0u) << "slots 1, 3 and 5 were dealt";
    EXPECT_EQ(Child<QLabel>(MainFrm, "ScoreToAdd")->text(), "65");
    EXPECT_EQ(HeldLabels(), std::vector<bool>(5, true));
    EXPECT_TRUE(driver.TakeBoxes().empty());
}

TEST_F(TurnFlowTest, ZeroThrowBelowFiftyCountsNoMinusAndPassesTheTurn) {
    StartGame({"Ann", "Bob"});
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    // A total of 30 is under the 50 at which a zero throw would start to cost a minus. The first
    // throw holds its 1 for a pot of 10, so the second needs four cards, and its failure loses the
    // 10.
    GiveTotal(1, 30);
    deal.Add({1, 2, 3, 4, 6});
    ClickThrow();
    EXPECT_EQ(Child<QLabel>(MainFrm, "ScoreToAdd")->text(), "10");
    deal.Add({2, 3, 4, 6});
    ClickThrow();
    EXPECT_EQ(driver.TakeBoxes(), (Boxes{ZeroThrow, Turn("Bob")}));
    EXPECT_EQ(GameState.Minuses[1], 0);
    EXPECT_EQ(GetCurPlayer(), 2);
    EXPECT_EQ(Child<QLabel>(MainFrm, "PlayerName")->text(), "Bob");
    EXPECT_EQ(Child<QLabel>(MainFrm, "ScoreToAdd")->text(), "0")
        << "the lost pot is not shown as Bob's";
}

TEST_F(TurnFlowTest, ThirdMinusCostsFiftyPointsAndShowsAtOnce) {
    StartGame({"Ann", "Bob"});
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    GiveTotal(1, 120);
    // Set directly so that one zero throw brings the third minus. The total of 120 matters as
    // well, since below 50 no minus would be counted.
    GameState.Minuses[1] = 2;
    QStringList minusesOnScreen;
    // The label has to be read while each box is up: the penalty resets the count to 0, so a check
    // after the click could not see the 3. The first reading belongs to the zero throw box, before
    // the penalty is announced.
    driver.OnEveryBox([&](const ShownBox&) {
        minusesOnScreen << Child<QLabel>(MainFrm, "MinusesCount")->text();
    });
    deal.Add({2, 3, 4, 6, 2});
    ClickThrow();
    EXPECT_EQ(
        driver.TakeBoxes(),
        (Boxes{ZeroThrow, Info("You scored three minuses. You lose 50 points"), Turn("Bob")}));
    EXPECT_EQ(minusesOnScreen.first(), "3");
    EXPECT_EQ(GameState.Minuses[1], 0);
    // The penalty is a new ledger entry below the old total, 120 - 50 = 70, and does not overwrite
    // it.
    EXPECT_EQ(Cell(0, 1), "120");
    EXPECT_EQ(Cell(0, 2), "70");
}

// One bank that the rules refuse: the total before the throw, the cards thrown, the pot they make
// and the text of the refusal.
struct RefusalCase {
    int total;
    std::vector<int> cards;
    QString pot;
    QString message;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusalCase. Failures then print as "250 + 30".
void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.total << " + " << c.pot.toStdString();
}

class RefusalTest : public MainWindowTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, RefusedBankKeepsTurnAndPotAndTheNextBoxHasItsOwnLook) {
    const RefusalCase& c = GetParam();
    StartGame({"Ann", "Bob"});
    GiveTotal(1, c.total);
    driver.TakeBoxes();
    // Colours are recorded apart from the boxes and are not emptied by TakeBoxes. Dropping those
    // from the start of the game here lets the list at the end run from the refusal through the
    // two boxes after it.
    driver.TakeCaptionColours();
    deal.Add(c.cards);
    ClickThrow();
    ClickAdd();
    EXPECT_EQ(driver.TakeBoxes(), (Boxes{{"ERROR", c.message}}));
    EXPECT_EQ(GetCurPlayer(), 1);
    EXPECT_EQ(GetScore(1), c.total);
    EXPECT_EQ(Child<QLabel>(MainFrm, "ScoreToAdd")->text(), c.pot);
    EXPECT_TRUE(Child<QPushButton>(MainFrm, "AddScoreBtn")->isEnabled());

    // The refused pot's cards stay held, so this throw takes two or four cards from the front of
    // the script, depending on the case. 2, 3 and 2, 3, 4, 6 both score nothing, so each case ends
    // with a zero throw box and a turn box.
    deal.Add({2, 3, 4, 6, 2});
    ClickThrow();
    driver.TakeBoxes();
    EXPECT_EQ(driver.TakeCaptionColours(), (std::vector<QString>{Red, Blue, Blue}));
}

// The missing points are worked out in two ways. In the 250 case the pot counts: 300 - (250 + 30)
// = 20. At the starting gate it does not: 50 - 30 = 20 despite a pot of 10, and 50 - 0 = 50
// despite a pot of 5. In the last case 900 + 50 = 950 is over 940.
INSTANTIATE_TEST_SUITE_P(
    EachCode, RefusalTest,
    ::testing::Values(
        RefusalCase{250,
                    {3, 3, 3, 2, 4},
                    "30",
                    "You are in a gate. You need to score 20 more points to add them"},
        RefusalCase{30,
                    {1, 2, 3, 4, 6},
                    "10",
                    "You must score at least 20 more points to pass the starting gate"},
        RefusalCase{0,
                    {5, 2, 3, 4, 6},
                    "5",
                    "You must score at least 50 more points to pass the starting gate"},
        RefusalCase{
            900, {5, 5, 5, 2, 3}, "50", "You may not have more than 940 points in the final gate"}),
    [](const auto& info) {
        // Test names must be unique and made of letters, digits and underscores, so two cases may
        // not share both total and pot. The first becomes "From250Pot30".
        return "From" + std::to_string(info.param.total) + "Pot" + info.param.pot.toStdString();
    });

class OvertakeTest : public MainWindowTest, public ::testing::WithParamInterface<OvertakeCase> {};

TEST_P(OvertakeTest, BankPenalisesEachOvertakenPlayerInSeatOrder) {
    const OvertakeCase& c = GetParam();
    // A case can seat at most three players, as first() must not be asked for more names than the
    // list holds.
    const QStringList names = QStringList{"Ann", "Bob", "Cy"}.first(c.totals.size());
    StartGame(names);
    for (int p = 1; p <= static_cast<int>(c.totals.size()); ++p) {
        GiveTotal(p, c.totals[p - 1]);
    }
    driver.TakeBoxes();
    deal.Add(c.cards);
    ClickThrow();
    ClickAdd();
    Boxes expected;
    for (const std::string& name : c.outscored) {
        expected.push_back(Info(QStringLiteral("Player %1 is outscored and loses 50 points")
                                    .arg(QString::fromStdString(name))));
    }
    // Ann's bank has to succeed without winning, so that the turn passes to Bob after the penalty
    // boxes. The whole list is compared, which also fixes the seat order of the penalties.
    expected.push_back(Turn("Bob"));
    EXPECT_EQ(driver.TakeBoxes(), expected);
    for (int p = 1; p <= static_cast<int>(c.after.size()); ++p) {
        EXPECT_EQ(GetScore(p), c.after[p - 1]) << "player " << p;
        // ScoreCount is the number of ledger entries and so also the row of the newest one,
        // whether the player was penalised or not.
        EXPECT_EQ(Cell(p - 1, GameState.ScoreCount[p]), QString::number(c.after[p - 1]));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OvertakeTest, ::testing::ValuesIn(OvertakeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TurnFlowTest, GridGrowsWithALongLedger) {
    StartGame({"Ann", "Bob"});
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    // 120 entries of one point make row n show n. With the row of names the grid needs 121 rows.
    // The zero throw that follows is what brings the entries to the screen.
    for (int r = 1; r <= 120; ++r) {
        AddScore(1, 1);
    }
    deal.Add({2, 3, 4, 6, 2});
    ClickThrow();
    EXPECT_EQ(driver.TakeBoxes(), (Boxes{ZeroThrow, Turn("Bob")}));
    EXPECT_GE(GridRowCount(*Child<QTableWidget>(MainFrm, "ScoreField")), 121);
    EXPECT_EQ(Cell(0, 120), "120");
}

// After each refresh the newest row of totals is in sight, however long the ledgers are; the
// player may scroll away from it until the next refresh.
TEST_F(TurnFlowTest, GridKeepsTheNewestRowInSight) {
    StartGame({"Ann", "Bob"});
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    QTableWidget& grid = *Child<QTableWidget>(MainFrm, "ScoreField");
    // The model has no row for the names, so ledger row n is model row n - 1. A row counts as in
    // sight only when its first cell lies wholly inside the viewport.
    const auto inSight = [&grid](int row) {
        const QModelIndex cell = grid.model()->index(row - 1, 0);
        return grid.viewport()->rect().contains(grid.visualRect(cell));
    };
    for (const int entries : {20, 45, 70}) {
        SCOPED_TRACE(entries);
        // Tops the ledger up to the wanted length, so the rounds add 20, 25 and 25 entries. Ann
        // throws in the first and third rounds and collects fewer than three minuses, so no
        // penalty entry upsets the count.
        while (GameState.ScoreCount[1] < entries) {
            AddScore(1, 1);
        }
        grid.scrollToTop(); // the player looks back at the start of the game
        deal.Add({2, 3, 4, 6, 2});
        ClickThrow(); // a zero throw refreshes the grid
        driver.TakeBoxes();
        EXPECT_TRUE(inSight(entries));
        EXPECT_FALSE(inSight(1));
        grid.verticalScrollBar()->setValue(0);
        // Lets any scrolling still queued by the refresh run first; otherwise a late jump back to
        // the newest row would go unnoticed.
        QCoreApplication::processEvents();
        EXPECT_EQ(grid.verticalScrollBar()->value(), 0) << "the player can scroll back";
        EXPECT_TRUE(inSight(1));
    }
}

// Going from four players to two must also empty the columns that are no longer used, Cy's 80
// included. The boxes are not taken in between, so both opening turn boxes appear in the expected
// list.
TEST_F(TurnFlowTest, NewGameWhilePointsArePendingStartsClean) {
    StartGame({"Ann", "Bob", "Cy", "Di"});
    GiveTotal(3, 80);
    deal.Add({1, 2, 3, 4, 6});
    ClickThrow();
    StartGame({"Eve", "Fay"});
    EXPECT_EQ(driver.TakeBoxes(), (Boxes{Turn("Ann"), Turn("Eve")}));
    EXPECT_EQ(Child<QLabel>(MainFrm, "ScoreToAdd")->text(), "0");
    EXPECT_FALSE(Child<QPushButton>(MainFrm, "AddScoreBtn")->isEnabled());
    EXPECT_EQ((QStringList{Cell(0, 0), Cell(1, 0), Cell(2, 0), Cell(3, 0)}),
              (QStringList{"Ev", "Fa", "", ""}));
    EXPECT_EQ(Cell(2, 1), "");
}

TEST_F(TurnFlowTest, CancelledNewGameLeavesTheGameAsItWas) {
    StartGame({"Ann", "Bob"});
    deal.Add({1, 2, 3, 4, 6});
    ClickThrow();
    driver.TakeBoxes();
    // Held by value, so the comparison after the cancelled dialog is with the hand as it was
    // before.
    const TCardHand hand = MainFrm->TurnFlow().Hand();
    CancelNewGame();
    EXPECT_TRUE(driver.TakeBoxes().empty());
    EXPECT_EQ(MainFrm->TurnFlow().Hand(), hand);
    EXPECT_EQ(MainFrm->TurnFlow().Pot(), 10);
    EXPECT_TRUE(Child<QPushButton>(MainFrm, "ThrowCardsBtn")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(MainFrm, "AddScoreBtn")->isEnabled());
    EXPECT_EQ(GameState.PlayerNames[1], "Ann");
}

// The scripted deal raises an error when asked for a card it does not have. Its text must reach
// the player in a box with the application's title, not the ERROR title of a refused bank, and the
// window must stay open.
TEST_F(TurnFlowTest, ErrorInACommandGoesToTheGeneralErrorBox) {
    StartGame({"Ann", "Bob"});
    driver.TakeBoxes();
    ClickThrow(); // the scripted deal holds no cards
    EXPECT_EQ(driver.TakeBoxes(),
              (Boxes{{"Mostrel - Jorvalen", "the scripted deal ran out of cards"}}));
    EXPECT_TRUE(MainFrm->isVisible());
}
