// Seats played by the computer: choosing them, watching them play through the same commands,
// their boxes closing by themselves, stopping them, and the speed kept in the settings file.
#include "ui/tests/MainWindowFixture.h"

#include "session/ComputerPlayers.h"
#include "session/ComputerTurns.h"
#include "session/GameSession.h"
#include "ui/app/AppForms.h"
#include "ui/dialogs/MsgForm.h"
#include "ui/dialogs/StartWin.h"
#include "ui/mainwindow/Mainwin.h"
#include "ui/widgets/ScoreGrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Banks as soon as the gates take the pot: a computer player the tests can foresee.
bool BankAtOnce(const TTurnFlow&) {
    return true;
}

QComboBox* Choice(QWidget& dialog, int seat) {
    QComboBox* choices[] = {
        Child<QComboBox>(&dialog, "PlayedBy1"), Child<QComboBox>(&dialog, "PlayedBy2"),
        Child<QComboBox>(&dialog, "PlayedBy3"), Child<QComboBox>(&dialog, "PlayedBy4")};
    return choices[seat - 1];
}

} // namespace

class ComputerPlayTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        MainFrm->ComputerTurns().SetChooser(BankAtOnce);
        // Moves follow at once; the computer's boxes stay long enough for the driver to read.
        MainFrm->ComputerTurns().SetPace({1, 60000});
    }

    // New Game with Ann at seat 1 and the computer at seat 2.
    void StartAgainstComputer() {
        driver.OnNewGameDialog([](QWidget& dialog) {
            ClickNumOfPlayers(dialog, 0);
            Child<QLineEdit>(&dialog, "Name1")->setText(QStringLiteral("Ann"));
            Child<QLineEdit>(&dialog, "Name2")->setText(QStringLiteral("Bob"));
            Choice(dialog, 2)->setCurrentIndex(2);
            QTest::mouseClick(Child<QPushButton>(&dialog, "Button1"), Qt::LeftButton);
        });
        Child<QAction>(MainFrm, "New1")->trigger();
    }

    static bool WaitForTurnOf(int player) {
        return QTest::qWaitFor([player] {
            return GetCurPlayer() == player && !MainFrm->ComputerTurns().Planned() &&
                   !MainFrm->ComputerTurns().Moving();
        });
    }

    static ShownBox ComputerWin(const QString& message) {
        return {QStringLiteral("GAME OVER"), message};
    }

    // From now on each game box is read as it opens and left to itself for a while (far longer
    // than the computer's box pause): whether it closed by itself is noted, and one still open
    // is closed through its own OK, as the player would.
    void WatchBoxes() {
        driver.LeaveBoxesOpen(true);
        driver.OnEveryBox([this](const ShownBox& box) {
            QPointer<QWidget> open = ModalDriver::OpenBox();
            watched_.push_back({box, true});
            const std::size_t index = watched_.size() - 1;
            QTimer::singleShot(150, [this, open, index] {
                if (open != nullptr && open->isVisible()) {
                    watched_[index].second = false;
                    Click(open, "Button1");
                }
            });
        });
    }

    // The boxes watched so far, each with whether it closed by itself, once every look is done.
    std::vector<std::pair<ShownBox, bool>> Watched() {
        QTest::qWait(200);
        return std::exchange(watched_, {});
    }

private:
    std::vector<std::pair<ShownBox, bool>> watched_;
};

TEST_F(ComputerPlayTest, SeatChoicesFollowTheNameFieldsAndAreKept) {
    std::vector<QString> first;
    driver.OnNewGameDialog([&first](QWidget& dialog) {
        for (int seat = 1; seat <= 4; ++seat) {
            first.push_back(Choice(dialog, seat)->currentText());
        }
        EXPECT_TRUE(Choice(dialog, 2)->isEnabled());
        EXPECT_FALSE(Choice(dialog, 3)->isEnabled());
        EXPECT_FALSE(Choice(dialog, 4)->isEnabled());
        ClickNumOfPlayers(dialog, 2);
        EXPECT_TRUE(Choice(dialog, 3)->isEnabled());
        EXPECT_TRUE(Choice(dialog, 4)->isEnabled());
        Choice(dialog, 3)->setCurrentIndex(1);
        ClickNumOfPlayers(dialog, 0);
        EXPECT_FALSE(Choice(dialog, 3)->isEnabled()) << "a seat's choice follows its name field";
        QTest::mouseClick(Child<QPushButton>(&dialog, "Button1"), Qt::LeftButton);
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    EXPECT_EQ(first, std::vector<QString>(4, QStringLiteral("Person")));
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Player 1")});

    QString kept;
    driver.OnNewGameDialog([&kept](QWidget& dialog) {
        kept = Choice(dialog, 3)->currentText();
        EXPECT_EQ(Choice(dialog, 3)->count(), 4);
        QTest::mouseClick(Child<QPushButton>(&dialog, "Button2"), Qt::LeftButton);
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    EXPECT_EQ(kept, QStringLiteral("Computer (Easy)"));
    EXPECT_FALSE(MainFrm->ComputerTurns().Planned());
}

TEST_F(ComputerPlayTest, EverySeatOffersAPersonAndTheThreeStrengthsInOrder) {
    std::vector<QStringList> offered;
    TSeats chosen{};
    driver.OnNewGameDialog([&](QWidget& dialog) {
        ClickNumOfPlayers(dialog, 2);
        for (int seat = 1; seat <= 4; ++seat) {
            QStringList items;
            for (int k = 0; k < Choice(dialog, seat)->count(); ++k) {
                items << Choice(dialog, seat)->itemText(k);
            }
            offered.push_back(items);
            // Seat 1 takes the last item, seat 2 the first, and so on.
            Choice(dialog, seat)->setCurrentIndex((seat + 2) % 4);
        }
        chosen = dynamic_cast<TStartGameFrm&>(dialog).Seats();
        QTest::mouseClick(Child<QPushButton>(&dialog, "Button2"), Qt::LeftButton);
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    const QStringList items = {QStringLiteral("Person"), QStringLiteral("Computer (Easy)"),
                               QStringLiteral("Computer (Good)"),
                               QStringLiteral("Computer (Expert)")};
    EXPECT_EQ(offered, std::vector<QStringList>(4, items));
    EXPECT_EQ(chosen[1], TPlayedBy::ComputerExpert);
    EXPECT_EQ(chosen[2], TPlayedBy::Person);
    EXPECT_EQ(chosen[3], TPlayedBy::ComputerEasy);
    EXPECT_EQ(chosen[4], TPlayedBy::ComputerGood);
}

TEST_F(ComputerPlayTest, TheComputerPlaysItsTurnWithTheButtonsOffAndHandsTheTurnBack) {
    StartAgainstComputer();
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    EXPECT_TRUE(Child<QPushButton>(MainFrm, "ThrowCardsBtn")->isEnabled());

    std::vector<bool> buttonsAtBoxes;
    driver.OnEveryBox([&](const ShownBox&) {
        buttonsAtBoxes.push_back(Child<QPushButton>(MainFrm, "ThrowCardsBtn")->isEnabled() ||
                                 Child<QPushButton>(MainFrm, "AddScoreBtn")->isEnabled() ||
                                 Child<QAction>(MainFrm, "Hint1")->isEnabled());
    });
    deal.Add({2, 3, 4, 6, 2}); // Ann: nothing
    deal.Add({1, 1, 1, 1, 1}); // Bob: 300, banked at once
    ClickThrow();
    ASSERT_TRUE(WaitForTurnOf(1));
    EXPECT_EQ(driver.TakeBoxes(), (Boxes{ZeroThrow, Turn("Bob"), Turn("Ann")}));
    EXPECT_EQ(buttonsAtBoxes, (std::vector<bool>{true, false, true}))
        << "the buttons and the hint are off from Bob's turn on, and on again for Ann";
    EXPECT_EQ(GetScore(2), 300);
    EXPECT_EQ(deal.Remaining(), 0u);
    EXPECT_TRUE(Child<QPushButton>(MainFrm, "ThrowCardsBtn")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(MainFrm, "AddScoreBtn")->isEnabled());
}

// The computer's bank is seen before the turn passes: as the box handing the turn on opens, the
// grid holds the computer's new total and its pot is gone from the score area.
TEST_F(ComputerPlayTest, TheComputersBankIsOnTheBoardBeforeTheTurnPasses) {
    StartAgainstComputer();
    driver.TakeBoxes();
    MainFrm->ComputerTurns().SetPace({1, 5});
    QStringList seen;
    driver.OnEveryBox([&seen](const ShownBox& box) {
        if (box == Turn("Ann")) {
            seen << GridCell(*Child<QTableWidget>(MainFrm, "ScoreField"), 1, 1)
                 << Child<QLabel>(MainFrm, "ScoreToAdd")->text();
        }
    });
    deal.Add({2, 3, 4, 6, 2}); // Ann: nothing
    deal.Add({1, 1, 1, 1, 1}); // Bob: 300, banked at once
    ClickThrow();
    ASSERT_TRUE(WaitForTurnOf(1));
    EXPECT_EQ(driver.TakeBoxes(), (Boxes{ZeroThrow, Turn("Bob"), Turn("Ann")}));
    EXPECT_EQ(seen, (QStringList{"300", "0"}));
}

TEST_F(ComputerPlayTest, TheComputersBoxesCloseByThemselvesButTheWinnersBoxWaits) {
    StartAgainstComputer();
    driver.TakeBoxes();
    MainFrm->ComputerTurns().SetPace({1, 5});
    GiveTotal(2, 900);
    deal.Add({2, 3, 4, 6, 2}); // Ann: nothing; her own box waits for her
    deal.Add({2, 3, 4, 6, 2}); // Bob: nothing
    WatchBoxes();
    ClickThrow();
    ASSERT_TRUE(WaitForTurnOf(1));
    const Boxes bobsZero{Info("Bob scored zero and got a minus")};
    EXPECT_EQ(
        Watched(),
        (std::vector<std::pair<ShownBox, bool>>{
            {ZeroThrow, false}, {Turn("Bob"), true}, {bobsZero[0], true}, {Turn("Ann"), false}}))
        << "a box of the computer's, or handing it the turn, closes by itself; Ann's wait for her";
    EXPECT_EQ(driver.TakeBoxes(), (Boxes{ZeroThrow, Turn("Bob"), bobsZero[0], Turn("Ann")}));
    EXPECT_EQ(ModalDriver::OpenBox(), nullptr);

    driver.OnEveryBox({});
    driver.LeaveBoxesOpen(false);
    deal.Add({2, 3, 4, 6, 2}); // Ann: nothing
    deal.Add({1, 1, 1, 1, 1}); // Bob: 300 and the win
    ClickThrow();
    driver.TakeBoxes();
    driver.LeaveBoxesOpen(true);
    // The test's own code cannot run while the box's loop does, so the look after a pause of
    // ten times the computer's box pause is taken from inside that loop.
    bool looked = false;
    bool openAfterPause = false;
    driver.OnEveryBox([&](const ShownBox& box) {
        if (box.Caption == QStringLiteral("GAME OVER") && !looked) {
            looked = true;
            QTimer::singleShot(50, [&] {
                openAfterPause = ModalDriver::OpenBox() != nullptr;
                driver.LeaveBoxesOpen(false);
            });
        }
    });
    ASSERT_TRUE(QTest::qWaitFor([] {
        return MainFrm->TurnFlow().Phase() == TPhase::GameWon &&
               QApplication::activeModalWidget() == nullptr;
    }));
    EXPECT_TRUE(openAfterPause) << "the winner's box waits for OK";
    const Boxes boxes = driver.TakeBoxes();
    ASSERT_GE(boxes.size(), 2U);
    EXPECT_EQ(boxes.front(),
              ComputerWin("Bob (Computer, Good) has passed the final gate and wins."))
        << "the computer's win names it, never \"You\"";
    EXPECT_EQ(boxes.back(),
              GameOver("Bob (Computer, Good)", {"Ann: 0", "Bob (Computer, Good): 1200"}))
        << "the final totals, the winning bank included";
    EXPECT_EQ(MainFrm->TurnFlow().Phase(), TPhase::GameWon);
    EXPECT_FALSE(Child<QPushButton>(MainFrm, "ThrowCardsBtn")->isEnabled());
    EXPECT_EQ(deal.Remaining(), 0u);
}

TEST_F(ComputerPlayTest, AGameOfComputerSeatsPlaysOnWithoutAnyoneAnswering) {
    // Each move waits long enough for the test to stop the game before a third one deals.
    MainFrm->ComputerTurns().SetPace({200, 5});
    driver.OnNewGameDialog([](QWidget& dialog) {
        ClickNumOfPlayers(dialog, 0);
        Child<QLineEdit>(&dialog, "Name1")->setText(QStringLiteral("Hal"));
        Child<QLineEdit>(&dialog, "Name2")->setText(QStringLiteral("Eve"));
        Choice(dialog, 1)->setCurrentIndex(2);
        Choice(dialog, 2)->setCurrentIndex(1);
        QTest::mouseClick(Child<QPushButton>(&dialog, "Button1"), Qt::LeftButton);
    });
    deal.Add({2, 3, 4, 6, 2, 2, 3, 4, 6, 2}); // both: nothing
    WatchBoxes();
    Child<QAction>(MainFrm, "New1")->trigger();
    // Hal's next turn is planned once both have thrown; it is stopped before it deals.
    ASSERT_TRUE(QTest::qWaitFor([this] {
        return deal.Remaining() == 0 && GetCurPlayer() == 1 && MainFrm->ComputerTurns().Planned();
    }));
    MainFrm->Session().PauseComputer();
    EXPECT_EQ(Watched(), (std::vector<std::pair<ShownBox, bool>>{{Turn("Hal"), true},
                                                                 {Info("Hal scored zero"), true},
                                                                 {Turn("Eve"), true},
                                                                 {Info("Eve scored zero"), true},
                                                                 {Turn("Hal"), true}}))
        << "no box of a game of computer seats waits, its first one included";
    driver.TakeBoxes();
}

// A two-player game against the computer offers its review in the box of the final totals; the
// offer opens the Statistics window with the review showing.
TEST_F(ComputerPlayTest, AWinAgainstTheComputerOffersTheReviewOfTheGame) {
    StartAgainstComputer();
    driver.TakeBoxes();
    GiveTotal(1, 900);
    deal.Add({1, 1, 1, 2, 3}); // Ann: 100 and the win
    ClickThrow();
    QString offer;
    driver.OnStandardBox([&offer](QMessageBox& box) {
        offer = Child<QPushButton>(&box, "ReviewGameBtn")->text();
        Click(&box, "ReviewGameBtn");
    });
    ClickAdd();
    EXPECT_EQ(offer, "&Review the Game");
    EXPECT_EQ(driver.TakeBoxes(),
              (Boxes{Win, GameOver("Ann", {"Ann: 1000", "Bob (Computer, Good): 0"})}))
        << "the box's words as they are";
    QWidget* window = TopLevelWindow("StatsFrm");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Child<QPushButton>(window, "ReviewBtn")->isChecked());
    EXPECT_TRUE(Child<QWidget>(window, "ReviewBox")->isVisible());
    QTest::mouseClick(Child<QPushButton>(window, "CloseBtn"), Qt::LeftButton);
    EXPECT_EQ(MainFrm->TurnFlow().Phase(), TPhase::GameWon) << "no new game without Play Again";
}

TEST_F(ComputerPlayTest, PlayAgainAfterAWinStartsTheSamePlayersInTheSameSeats) {
    StartAgainstComputer();
    driver.TakeBoxes();
    GiveTotal(1, 900);
    deal.Add({1, 1, 1, 2, 3}); // Ann: 100 and the win
    ClickThrow();
    driver.OnStandardBox([](QMessageBox& box) { Click(&box, "PlayAgainBtn"); });
    ClickAdd();
    EXPECT_EQ(driver.TakeBoxes(),
              (Boxes{Win, GameOver("Ann", {"Ann: 1000", "Bob (Computer, Good): 0"}), Turn("Ann")}));
    const std::vector<QString> captions = driver.TakeCaptionColours();
    EXPECT_EQ(MainFrm->TurnFlow().Phase(), TPhase::TurnBegins);
    EXPECT_TRUE(MainFrm->TurnFlow().BeforeFirstThrow()) << "a new game, in one step";
    EXPECT_EQ(GameState.PlayerNames[1], "Ann");
    EXPECT_EQ(GameState.PlayerNames[2], "Bob");
    EXPECT_EQ(MainFrm->TurnFlow().PlayedBy(1), TPlayedBy::Person);
    EXPECT_EQ(MainFrm->TurnFlow().PlayedBy(2), TPlayedBy::ComputerGood);

    // The computer's win: its own words in the win box's caption and colours.
    GiveTotal(2, 900);
    deal.Add({2, 3, 4, 6, 2}); // Ann: nothing
    deal.Add({1, 1, 1, 2, 3}); // Bob: 100 and the win
    ClickThrow();
    ASSERT_TRUE(QTest::qWaitFor([] {
        return MainFrm->TurnFlow().Phase() == TPhase::GameWon &&
               QApplication::activeModalWidget() == nullptr;
    }));
    const Boxes boxes = driver.TakeBoxes();
    ASSERT_EQ(boxes.size(), 4U);
    EXPECT_EQ(boxes[2], ComputerWin("Bob (Computer, Good) has passed the final gate and wins."));
    EXPECT_EQ(boxes[3], GameOver("Bob (Computer, Good)", {"Ann: 0", "Bob (Computer, Good): 1000"}));
    EXPECT_EQ(driver.TakeCaptionColours()[2], captions[0]) << "the colours of a person's win";
}

TEST_F(ComputerPlayTest, NewGameAndClosingStopTheComputerAtOnce) {
    StartAgainstComputer();
    MainFrm->ComputerTurns().SetPace({60000, 60000});
    deal.Add({2, 3, 4, 6, 2});
    ClickThrow();
    driver.TakeBoxes();
    ASSERT_TRUE(MainFrm->ComputerTurns().Planned()) << "Bob's first move waits for its pause";

    bool plannedDuringDialog = true;
    driver.OnNewGameDialog([&](QWidget& dialog) {
        plannedDuringDialog = MainFrm->ComputerTurns().Planned();
        QTest::mouseClick(Child<QPushButton>(&dialog, "Button2"), Qt::LeftButton);
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    EXPECT_FALSE(plannedDuringDialog);
    EXPECT_TRUE(MainFrm->ComputerTurns().Planned())
        << "a cancelled new game lets the computer go on";

    StartGame({"Cy", "Di"});
    driver.TakeBoxes();
    EXPECT_FALSE(MainFrm->ComputerTurns().Planned())
        << "two people now: nothing of the old game runs";

    StartAgainstComputer();
    deal.Add({2, 3, 4, 6, 2});
    ClickThrow();
    driver.TakeBoxes();
    ASSERT_TRUE(MainFrm->ComputerTurns().Planned());
    MainFrm->close();
    EXPECT_FALSE(MainFrm->ComputerTurns().Planned());
}

// The computer's boxes come one after the other while it plays; New Game's key, pressed in one
// of them, closes it and opens the new-game dialog, and the new game starts.
TEST_F(ComputerPlayTest, NewGamesKeyWorksWhileAComputersBoxIsUp) {
    StartAgainstComputer();
    driver.TakeBoxes();
    deal.Add({2, 3, 4, 6, 2}); // Ann: nothing; the box that hands Bob the turn closes by itself
    driver.LeaveBoxesOpen(true);
    bool pressed = false;
    bool closedByKey = false;
    driver.OnEveryBox([&](const ShownBox& box) {
        QPointer<QWidget> open = ModalDriver::OpenBox();
        if (box != Turn("Bob") || pressed) {
            Click(open, "Button1");
            return;
        }
        pressed = true;
        QApplication::setActiveWindow(open);
        EXPECT_TRUE(QTest::qWaitForWindowActive(open));
        QTest::keySequence(open, QKeySequence(QStringLiteral("Ctrl+N")));
        closedByKey = open == nullptr || !open->isVisible();
        // A key that did nothing leaves the box to its OK, so the test goes on to say so.
        if (!closedByKey) {
            Click(open, "Button1");
        }
    });
    bool dialogShown = false;
    driver.OnNewGameDialog([&dialogShown](QWidget& dialog) {
        dialogShown = true;
        Child<QLineEdit>(&dialog, "Name1")->setText(QStringLiteral("Cy"));
        Child<QLineEdit>(&dialog, "Name2")->setText(QStringLiteral("Di"));
        Choice(dialog, 2)->setCurrentIndex(0);
        QTest::mouseClick(Child<QPushButton>(&dialog, "Button1"), Qt::LeftButton);
    });
    ClickThrow();
    ASSERT_TRUE(pressed);
    EXPECT_TRUE(closedByKey) << "the key closes the computer's box";
    ASSERT_TRUE(QTest::qWaitFor([&dialogShown] { return dialogShown; }));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(GameState.PlayerNames[1], "Cy");
    EXPECT_EQ(GameState.PlayerNames[2], "Di");
    EXPECT_TRUE(MainFrm->TurnFlow().BeforeFirstThrow()) << "the new game has begun";
    EXPECT_EQ(MainFrm->TurnFlow().PlayedBy(2), TPlayedBy::Person);
    EXPECT_FALSE(MainFrm->ComputerTurns().Planned()) << "nothing of the old game plays on";
    EXPECT_EQ(driver.TakeBoxes(), (Boxes{ZeroThrow, Turn("Bob"), Turn("Cy")}));
    driver.OnEveryBox({});
    driver.LeaveBoxesOpen(false);
}

using ComputerSpeedTest = MainWindowInFolderTest;

TEST_F(ComputerSpeedTest, TheChosenSpeedIsKeptInASectionOfItsOwn) {
    EXPECT_TRUE(Child<QAction>(MainFrm, "Normal1")->isChecked()) << "no settings file: Normal";
    EXPECT_EQ(MainFrm->ComputerTurns().Pace().MoveMs, PaceOf(TComputerSpeed::Normal).MoveMs);

    Child<QAction>(MainFrm, "Fast1")->trigger();
    EXPECT_TRUE(Child<QAction>(MainFrm, "Fast1")->isChecked());
    EXPECT_FALSE(Child<QAction>(MainFrm, "Normal1")->isChecked());
    EXPECT_EQ(MainFrm->ComputerTurns().Pace().MoveMs, PaceOf(TComputerSpeed::Fast).MoveMs);
    EXPECT_TRUE(SettingsText().contains(QStringLiteral("[Computer]\r\nSpeed=Fast")))
        << SettingsText().toStdString();

    DestroyForms();
    StartApplication();
    EXPECT_TRUE(Child<QAction>(MainFrm, "Fast1")->isChecked()) << "kept across a restart";

    // An unknown word reads as Normal.
    QFile file(QStringLiteral("QEM.INI"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Options]\r\nSoundEffects=0\r\n[Computer]\r\nSpeed=Warp\r\n");
    file.close();
    DestroyForms();
    StartApplication();
    EXPECT_TRUE(Child<QAction>(MainFrm, "Normal1")->isChecked());
}

// The window's own computer players, as a person meets them.
class ComputerPlayersTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        MainFrm->ComputerTurns().SetPace({1, 60000});
    }
    void StartWith(int seat2) {
        driver.OnNewGameDialog([seat2](QWidget& dialog) {
            ClickNumOfPlayers(dialog, 0);
            Child<QLineEdit>(&dialog, "Name1")->setText(QStringLiteral("Ann"));
            Child<QLineEdit>(&dialog, "Name2")->setText(QStringLiteral("Bob"));
            Choice(dialog, 2)->setCurrentIndex(seat2);
            QTest::mouseClick(Child<QPushButton>(&dialog, "Button1"), Qt::LeftButton);
        });
        Child<QAction>(MainFrm, "New1")->trigger();
    }
};

TEST_F(ComputerPlayersTest, EachStrengthPlaysItsTurnThroughToTheNextPlayer) {
    for (int strength = 1; strength <= 3; ++strength) {
        StartWith(strength);
        driver.TakeBoxes();
        deal.Add({2, 3, 4, 6, 2}); // Ann: nothing
        deal.Add({2, 3, 4, 6, 2}); // Bob: nothing either, whatever he would choose
        ClickThrow();
        ASSERT_TRUE(QTest::qWaitFor([] {
            return GetCurPlayer() == 1 && !MainFrm->ComputerTurns().Planned() &&
                   !MainFrm->ComputerTurns().Moving();
        })) << "strength "
            << strength;
        const Boxes boxes = driver.TakeBoxes();
        ASSERT_GE(boxes.size(), 4u);
        EXPECT_EQ(boxes.back(), Turn("Ann")) << "strength " << strength;
        EXPECT_EQ(deal.Remaining(), 0u);
        EXPECT_TRUE(Child<QPushButton>(MainFrm, "ThrowCardsBtn")->isEnabled());
    }
}

TEST_F(ComputerPlayersTest, WithoutItsTableTheExpertPlaysAsGoodAndSaysSoOnce) {
    // The test program lies where no Expert table is.
    StartWith(3);
    const Boxes first = driver.TakeBoxes();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_TRUE(first[0].Message.startsWith(QStringLiteral("Expert players play as Good: ")))
        << first[0].Message.toStdString();
    EXPECT_EQ(first[1], Turn("Ann"));
    StartWith(3);
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")}) << "said once";
}

TEST(ExpertTablePathTest, TheFirstFolderHoldingTheTableAndNeverABareName) {
    QTemporaryDir own;
    QTemporaryDir installed;
    const std::string ownPath = own.path().toStdString();
    const std::string installedPath = installed.path().toStdString();
    EXPECT_EQ(ExpertTablePath({}), "") << "no folder known: no path, so no current folder";
    EXPECT_EQ(ExpertTablePath({ownPath, installedPath}), ownPath + "/expert2p.bin")
        << "found nowhere: the first place, named in the notice";
    QFile table(installed.filePath(QStringLiteral("expert2p.bin")));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.close();
    EXPECT_EQ(ExpertTablePath({ownPath, installedPath}), installedPath + "/expert2p.bin");
}
