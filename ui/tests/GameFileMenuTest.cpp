// File, Save..., Load... and Resume Last Game through the real menus: a saved game comes back
// on screen exactly as it was and plays on, computer seats included; a bad file or no game is
// answered with a box and changes nothing; a game left open at closing is kept and resumed once.
#include "ui/tests/MainWindowFixture.h"

#include "engine/testing/SampleSnapshot.h"
#include "savegame/GameFile.h"
#include "session/ComputerTurns.h"
#include "stats/GameStats.h"
#include "ui/app/AppForms.h"
#include "ui/mainwindow/GameFileChooser.h"
#include "ui/mainwindow/Mainwin.h"
#include "ui/widgets/ScoreGrid.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <deque>

namespace {

// Answers Save and Load with the names a test lines up; an empty name is a cancel.
class ScriptedChooser : public IGameFileChooser {
public:
    // The queue is shared because the window takes the chooser over: the test keeps its own handle
    // and can line up names later, and the chooser made after a restart goes on with the same
    // queue.
    explicit ScriptedChooser(std::shared_ptr<std::deque<QString>> answers)
        : answers_(std::move(answers)) {}
    QString SaveName(QWidget*) override { return Next(); }
    QString OpenName(QWidget*) override { return Next(); }

private:
    // Names go out in the order they were lined up. An unexpected request fails the test without
    // stopping it, and is then answered as a cancel, since taking the front of an empty deque is
    // undefined.
    QString Next() {
        if (answers_->empty()) {
            ADD_FAILURE() << "a file was asked for with no answer lined up";
            return QString();
        }
        QString answer = answers_->front();
        answers_->pop_front();
        return answer;
    }
    std::shared_ptr<std::deque<QString>> answers_;
};

// Everything the player sees of a game.
struct Screen {
    // The five labels come first, then the score grid column by column, so an index in a failed
    // comparison can be traced back to its widget.
    QStringList Texts;
    // Kept as images because QImage compares by content, while QPixmap has no equality of its own.
    std::vector<QImage> Cards;
    QList<bool> Held;
    bool ThrowOn = false;
    bool AddOn = false;
    bool operator==(const Screen&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the namespace of Screen. The card images are not printed: two screens that differ only in them,
// or in which cards are held, can read alike in the message.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.Texts.join(u'|').toStdString() << " held " << screen.Held.count(true)
         << (screen.ThrowOn ? " throw" : "") << (screen.AddOn ? " add" : "");
}

// Reads the widgets and not the game state, so a load that restores the state but forgets to
// redraw shows up as a difference.
Screen ScreenNow() {
    Screen screen;
    screen.Texts << Child<QLabel>(MainFrm, "PlayerName")->text()
                 << Child<QLabel>(MainFrm, "StatusLbl")->text()
                 << Child<QLabel>(MainFrm, "ScoreLbl")->text()
                 << Child<QLabel>(MainFrm, "MinusesCount")->text()
                 << Child<QLabel>(MainFrm, "ScoreToAdd")->text();
    // Columns without a player are read too, so that text left behind by an earlier game with more
    // players is noticed. Each column gives 13 cells, rows 0 to 12.
    for (int column = 0; column < MaxPlayers; ++column) {
        for (int row = 0; row <= 12; ++row) {
            screen.Texts << GridCell(*Child<QTableWidget>(MainFrm, "ScoreField"), column, row);
        }
    }
    for (QLabel* card : {Child<QLabel>(MainFrm, "Card1"), Child<QLabel>(MainFrm, "Card2"),
                         Child<QLabel>(MainFrm, "Card3"), Child<QLabel>(MainFrm, "Card4"),
                         Child<QLabel>(MainFrm, "Card5")}) {
        screen.Cards.push_back(card->pixmap().toImage());
    }
    for (QLabel* held : {Child<QLabel>(MainFrm, "Card1Held"), Child<QLabel>(MainFrm, "Card2Held"),
                         Child<QLabel>(MainFrm, "Card3Held"), Child<QLabel>(MainFrm, "Card4Held"),
                         Child<QLabel>(MainFrm, "Card5Held")}) {
        // Asks whether the mark would show if the main window did, so the answer does not depend
        // on the window itself being on screen.
        screen.Held << held->isVisibleTo(MainFrm);
    }
    screen.ThrowOn = Child<QPushButton>(MainFrm, "ThrowCardsBtn")->isEnabled();
    screen.AddOn = Child<QPushButton>(MainFrm, "AddScoreBtn")->isEnabled();
    return screen;
}

// Serves both as the caption expected on the boxes and as the folder name in KeptFile, so changing
// it moves both.
const QString Title = QStringLiteral("Mostrel - Jorvalen");

} // namespace

// Fixture for the tests below: it gives each test a data folder and a folder for saved games, puts
// the scripted chooser into the window, and can restart the program within a test. Save and Load
// go through the menu actions, so the tests cover the same path a player takes.
class GameFileMenuTest : public MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.isValid() && files.isValid());
        // The kept game goes to the application data folder, here one of the test's own.
        oldDataHome = qgetenv("XDG_DATA_HOME");
        // Set before the base set-up, so that whatever is looked up in the data folder from there
        // on is found in the test's folder and not in the user's.
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        MainWindowTest::SetUp();
        UseScriptedChooser();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        // Put back only after the base has torn down, so anything written until then still lands
        // in the test's folder. A variable that was unset comes back empty, which the XDG rules
        // treat the same way.
        qputenv("XDG_DATA_HOME", oldDataHome);
    }

    void UseScriptedChooser() {
        MainFrm->UseFileChooser(std::make_unique<ScriptedChooser>(answers));
    }

    // The program closed and started again, as the player does it.
    void Restart() {
        // Closing comes before the forms are destroyed, because a game in progress is kept at
        // closing.
        MainFrm->close();
        DestroyForms();
        StartApplication();
        MainFrm->UseSoundPlayer(std::make_unique<RecordingSoundPlayer>(sounds));
        UseScriptedChooser();
    }

    QString File(const char* name) const { return files.filePath(QString::fromLatin1(name)); }
    // Has to match the place the program itself uses below XDG_DATA_HOME; the checks that a kept
    // file is absent would otherwise pass for the wrong reason.
    QString KeptFile() const {
        return QDir(data.path()).filePath(Title + QStringLiteral("/last-game.jorvalen"));
    }
    void Save(const QString& name) {
        // The name goes in before the action is triggered, because the chooser is asked while the
        // trigger is still running.
        answers->push_back(name);
        Child<QAction>(MainFrm, "Save1")->trigger();
    }
    void Load(const QString& name) {
        answers->push_back(name);
        Child<QAction>(MainFrm, "Load1")->trigger();
    }
    // A game of three in Bob's turn, with 15 points pending and an Ace and a Five held.
    void PlayToAPendingPot() {
        StartGame({"Ann", "Bob", "Cy"});
        // Ann needs points for her zero throw to cost a minus; with a total of 0 it would only
        // pass the turn.
        GiveTotal(1, 120);
        deal.Add({2, 3, 4, 6, 6}); // Ann's zero throw: a minus, and Bob's turn
        ClickThrow();
        // The Ace counts 10 and the Five 5, which makes the 15 pending; 2, 3 and 4 score nothing
        // and stay free for the next throw.
        deal.Add({1, 5, 2, 3, 4});
        ClickThrow();
        // Drops the boxes of the play so far, so a test's next look at the boxes holds only what
        // it caused itself.
        driver.TakeBoxes();
    }

    // Kept apart from the folder for saved games, so that a game kept at closing cannot upset the
    // checks that no file was written there.
    QTemporaryDir data;
    QTemporaryDir files;
    QByteArray oldDataHome;
    std::shared_ptr<std::deque<QString>> answers = std::make_shared<std::deque<QString>>();
};

// No name is lined up, so the test also fails if the chooser is asked before the missing game is
// noticed.
TEST_F(GameFileMenuTest, SaveWithoutAGameSaysSoAndWritesNothing) {
    Child<QAction>(MainFrm, "Save1")->trigger();
    EXPECT_EQ(driver.TakeBoxes(), (Boxes{{Title, "There is no game in progress to save."}}));
    EXPECT_TRUE(QDir(files.path()).isEmpty());
    EXPECT_FALSE(Child<QPushButton>(MainFrm, "ThrowCardsBtn")->isEnabled());
}

TEST_F(GameFileMenuTest, ALoadedGameShowsExactlyWhereItWasSavedAndPlaysOn) {
    PlayToAPendingPot();
    const Screen saved = ScreenNow();
    const std::optional<TGameSnapshot> game = MainFrm->TurnFlow().Snapshot();
    const TCardHand hand = MainFrm->TurnFlow().Hand();
    // Makes sure the saved position really has a pot to bank; a plain start of turn would prove
    // much less.
    ASSERT_TRUE(saved.AddOn);
    Save(File("bob.jorvalen"));
    EXPECT_TRUE(driver.TakeBoxes().empty());

    StartGame({"Eve", "Fay"});
    deal.Add({1, 1, 1, 2, 3});
    ClickThrow();
    driver.TakeBoxes();
    // Without a visible change in between, a load that did nothing would pass the comparison
    // below.
    ASSERT_NE(ScreenNow(), saved);

    Load(File("bob.jorvalen"));
    EXPECT_TRUE(driver.TakeBoxes().empty());
    EXPECT_EQ(ScreenNow(), saved);
    EXPECT_EQ(MainFrm->TurnFlow().Snapshot(), game);
    EXPECT_EQ(MainFrm->TurnFlow().Hand(), hand);
    EXPECT_EQ(MainFrm->TurnFlow().Pot(), 15);

    // Only three cards are dealt because two are held. The three Fives add 50 to the restored 15,
    // giving 65, which shows that the pot and the held cards work on and are not just displayed.
    deal.Add({5, 5, 5}); // Bob throws the three free cards: 50 more
    ClickThrow();
    EXPECT_EQ(Child<QLabel>(MainFrm, "ScoreToAdd")->text(), "65");
    EXPECT_TRUE(driver.TakeBoxes().empty());
}

// The statistics travel with the game: after a load they are those of the game when it was saved.
TEST_F(GameFileMenuTest, AGameComesBackWithItsStatistics) {
    StartGame({"Ann", "Bob"});
    deal.Add({5, 5, 5, 2, 3}); // Ann: 50, banked
    ClickThrow();
    ClickAdd();
    deal.Add({2, 3, 4, 6, 6}); // Bob's zero throw
    ClickThrow();
    driver.TakeBoxes();
    const TGameStats saved = MainFrm->GameStats();
    // One counter for each player is checked to be non-zero, so the comparison after the load
    // cannot succeed on empty statistics. Players are counted from 1.
    ASSERT_EQ(saved.Players[1].Banks, 1);
    ASSERT_EQ(saved.Players[2].ZeroThrows, 1);
    Save(File("stats.jorvalen"));
    EXPECT_TRUE(driver.TakeBoxes().empty());

    StartGame({"Eve", "Fay"});
    driver.TakeBoxes();
    ASSERT_NE(MainFrm->GameStats(), saved);
    Load(File("stats.jorvalen"));
    EXPECT_TRUE(driver.TakeBoxes().empty());
    EXPECT_EQ(MainFrm->GameStats(), saved);
}

TEST_F(GameFileMenuTest, AGameSavedBeforeItsFirstThrowComesBackFaceDown) {
    StartGame({"Ann", "Bob"});
    driver.TakeBoxes();
    // Taken before any card is thrown, so the images in it are the face-down cards the load has to
    // bring back.
    const Screen saved = ScreenNow();
    Save(File("new.jorvalen"));
    deal.Add({1, 5, 2, 3, 4});
    ClickThrow();
    ASSERT_NE(ScreenNow(), saved);
    Load(File("new.jorvalen"));
    EXPECT_EQ(ScreenNow(), saved);
    EXPECT_TRUE(driver.TakeBoxes().empty());
}

TEST_F(GameFileMenuTest, ABadFileIsAnsweredWithItsFaultAndTheGameStaysAsItWas) {
    PlayToAPendingPot();
    const Screen before = ScreenNow();
    // A copy, so it stays as it was whatever the loads do to the global state.
    const TGameState game = GameState;
    Save(File("good.jorvalen"));
    QFile good(File("good.jorvalen"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    QByteArray text = good.readAll();
    // The throw was 1, 5, 2, 3, 4, so the value 2 belongs to the third card alone. That is why the
    // message expected below speaks of card 3; another throw in PlayToAPendingPot would change
    // this text and perhaps the line number.
    text.replace("{ \"value\": 2,", "{ \"value\": 9,");
    QFile bad(File("bad.jorvalen"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(text);
    // Closed before loading, so the buffered text is on disk when the program reads the file.
    bad.close();

    Load(File("bad.jorvalen"));
    // A folder in place of a file: here it is the opening that fails, not the content.
    Load(files.path());
    // A single arg() fills every %1 in the text, so the second message gets the folder's name in
    // both places.
    EXPECT_EQ(driver.TakeBoxes(),
              (Boxes{{Title, QStringLiteral("The game in \"%1\" cannot be loaded.\n\nLine 30: "
                                            "card 3 has the value 9, not 1 to 6")
                                 .arg(File("bad.jorvalen"))},
                     {Title, QStringLiteral("The game in \"%1\" cannot be loaded.\n\nCannot open "
                                            "file \"%1\". Is a directory")
                                 .arg(files.path())}}));
    // Screen, state and pot are compared separately, so a load that changes the game before it
    // finds the fault is caught even if the window is not redrawn.
    EXPECT_EQ(ScreenNow(), before);
    EXPECT_EQ(GameState, game);
    EXPECT_EQ(MainFrm->TurnFlow().Pot(), 15);
}

TEST_F(GameFileMenuTest, CancelledDialogsChangeNothing) {
    PlayToAPendingPot();
    const Screen before = ScreenNow();
    Save(QString());
    Load(QString());
    EXPECT_TRUE(driver.TakeBoxes().empty());
    EXPECT_EQ(ScreenNow(), before);
    EXPECT_TRUE(QDir(files.path()).isEmpty());
}

TEST_F(GameFileMenuTest, AReadOnlyFileIsNotReplaced) {
    PlayToAPendingPot();
    const QString name = File("locked.jorvalen");
    QFile locked(name);
    ASSERT_TRUE(locked.open(QIODevice::WriteOnly));
    locked.write("an older game");
    locked.close();
    // The refusal comes from the file system, so the test needs a user bound by file permissions;
    // root could write the file all the same.
    ASSERT_TRUE(QFile::setPermissions(name, QFile::ReadOwner));
    Save(name);
    EXPECT_EQ(driver.TakeBoxes(),
              (Boxes{{Title, QStringLiteral("The game was not saved.\n\nCannot create file "
                                            "\"%1\". Permission denied")
                                 .arg(name)}}));
    // Reads the file back, since a failed save could still have emptied it.
    ASSERT_TRUE(locked.open(QIODevice::ReadOnly));
    EXPECT_EQ(locked.readAll(), "an older game");
}

TEST_F(GameFileMenuTest, ComputerSeatsPlayOnAfterALoad) {
    // Bob, played by the computer (Good), has a pot of 45 pending; a game of two.
    TGameSnapshot game = SampleSnapshot();
    // Leaves two of the sample's players, so after Bob the turn goes straight back to Ann.
    game.Players.pop_back();
    ASSERT_EQ(WriteGameFile(File("bob.jorvalen"), game), std::nullopt);
    // Chooser and pace are set before the load, because loading a computer's turn plans its move
    // at once.
    MainFrm->ComputerTurns().SetChooser([](const TTurnFlow&) { return false; }); // throws on
    MainFrm->ComputerTurns().SetPace({1, 60000});

    Load(File("bob.jorvalen"));
    EXPECT_FALSE(Child<QPushButton>(MainFrm, "ThrowCardsBtn")->isEnabled())
        << "the computer's turn";
    EXPECT_TRUE(MainFrm->ComputerTurns().Planned());
    // Still in time although the move is due after 1 ms: it waits for the event loop, which runs
    // again only in the wait below. Three cards are enough, as the others are held.
    deal.Add({2, 3, 4}); // Bob's zero throw: the turn comes back to Ann
    // Ann can already be the current player while the computer's last move is still finishing, so
    // the wait also asks that nothing is planned or moving.
    ASSERT_TRUE(QTest::qWaitFor([] {
        return GetCurPlayer() == 1 && !MainFrm->ComputerTurns().Planned() &&
               !MainFrm->ComputerTurns().Moving();
    }));
    EXPECT_EQ(driver.TakeBoxes(), (Boxes{Info("Bob scored zero"), Turn("Ann")}));
    EXPECT_TRUE(Child<QPushButton>(MainFrm, "ThrowCardsBtn")->isEnabled());
}

TEST_F(GameFileMenuTest, CtrlSAndCtrlOReachSaveAndLoad) {
    // Shortcuts reach the active window only; a closed box does not hand activation back here.
    const auto press = [](const char* key) {
        QApplication::setActiveWindow(MainFrm);
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainFrm));
        QTest::keySequence(MainFrm, QKeySequence(QString::fromLatin1(key)));
    };
    press("Ctrl+S");
    EXPECT_EQ(driver.TakeBoxes(), (Boxes{{Title, "There is no game in progress to save."}}));
    // Lines up a cancel. The queue being empty afterwards is the proof that the key reached Load,
    // since a cancelled load leaves no other trace.
    answers->push_back(QString());
    press("Ctrl+O");
    EXPECT_TRUE(answers->empty()) << "Ctrl+O asked for a file";
}

TEST_F(GameFileMenuTest, ThePlatformDialogsSaveAndLoadInTheChosenFile) {
    // A home of the test's own, with a documents folder for the first dialog to start in.
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    // A guard and not a last line, because a failed ASSERT returns from the test early and HOME
    // would stay changed for the tests after it.
    const auto restoreHome = qScopeGuard([&oldHome] { qputenv("HOME", oldHome); });
    MainFrm->UseFileChooser(MakeDialogFileChooser());
    PlayToAPendingPot();
    const Screen saved = ScreenNow();
    // Typed without its extension: the dialog adds ".jorvalen".
    const QString typed = File("typed");
    QString startFolder;
    // Builds the handler that answers a file dialog. The name is captured by copy because the
    // argument is gone by the time the dialog opens; the folder goes out by reference for the test
    // to check.
    const auto answer = [&startFolder](const QString& name) {
        return [&startFolder, name](QWidget& window) {
            auto* dialog = qobject_cast<QFileDialog*>(&window);
            ASSERT_NE(dialog, nullptr);
            startFolder = dialog->directory().absolutePath();
            // This is the object name Qt gives the name field in its own file dialog, so the
            // lookup depends on that dialog being used and not a native one.
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            edit->setText(name);
            QTest::keyClick(edit, Qt::Key_Return);
        };
    };
    // Set before the trigger, which does not return until the modal dialog has been answered.
    driver.OnOtherDialog(answer(typed));
    Child<QAction>(MainFrm, "Save1")->trigger();
    EXPECT_EQ(startFolder, QDir(home.path()).filePath("Documents"));
    ASSERT_TRUE(QFile::exists(typed + ".jorvalen"));

    StartGame({"Eve", "Fay"});
    driver.TakeBoxes();
    driver.OnOtherDialog(answer(typed + ".jorvalen"));
    Child<QAction>(MainFrm, "Load1")->trigger();
    EXPECT_EQ(startFolder, files.path()) << "the next dialog starts where the last file was";
    EXPECT_EQ(ScreenNow(), saved);
    EXPECT_TRUE(driver.TakeBoxes().empty());
}

TEST_F(GameFileMenuTest, AGameLeftOpenIsKeptAndResumedOnceAfterTheNextStart) {
    // The data folder is new, so there is no kept game to offer yet.
    EXPECT_FALSE(Child<QAction>(MainFrm, "ResumeLastGame1")->isEnabled());
    PlayToAPendingPot();
    const Screen left = ScreenNow();
    const std::optional<TGameSnapshot> game = MainFrm->TurnFlow().Snapshot();
    Restart();
    EXPECT_TRUE(QFile::exists(KeptFile()));
    EXPECT_FALSE(Child<QPushButton>(MainFrm, "ThrowCardsBtn")->isEnabled())
        << "start-up shows no game";
    EXPECT_EQ(Child<QLabel>(MainFrm, "PlayerName")->text(), "Player 1");
    EXPECT_TRUE(Child<QAction>(MainFrm, "ResumeLastGame1")->isEnabled());

    Child<QAction>(MainFrm, "ResumeLastGame1")->trigger();
    EXPECT_TRUE(driver.TakeBoxes().empty());
    EXPECT_EQ(ScreenNow(), left);
    EXPECT_EQ(MainFrm->TurnFlow().Snapshot(), game);
    EXPECT_FALSE(Child<QAction>(MainFrm, "ResumeLastGame1")->isEnabled())
        << "a kept game is resumed once";
    // Resuming uses the file up, so the same game cannot be resumed a second time from an old
    // position.
    EXPECT_FALSE(QFile::exists(KeptFile()));

    // Left open again, it is kept again.
    Restart();
    EXPECT_TRUE(Child<QAction>(MainFrm, "ResumeLastGame1")->isEnabled());
}

TEST_F(GameFileMenuTest, ClosingWithoutAGameInProgressKeepsNothing) {
    Restart();
    EXPECT_FALSE(QFile::exists(KeptFile()));
    EXPECT_FALSE(Child<QAction>(MainFrm, "ResumeLastGame1")->isEnabled());
}

TEST_F(GameFileMenuTest, AKeptGameThatCannotBeReadIsReportedOnceAndSetAside) {
    // No game has been kept in this test, so the folder has to be made by hand.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(KeptFile()).absolutePath()));
    QFile kept(KeptFile());
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    // The literal is split because E is a hexadecimal digit: written in one piece, the escape
    // would read on as \x7fE.
    kept.write("\x7f"
               "ELF garbage");
    kept.close();
    // This closes the program with no game in progress, which must leave the kept file alone for
    // the next start to find.
    Restart();
    // The item is on because a file is there; that it cannot be read comes out only when it is
    // opened.
    ASSERT_TRUE(Child<QAction>(MainFrm, "ResumeLastGame1")->isEnabled());
    Child<QAction>(MainFrm, "ResumeLastGame1")->trigger();
    const Boxes boxes = driver.TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // Only the beginning and the end are compared, as the words in the parentheses come from the
    // JSON parser.
    EXPECT_TRUE(boxes[0].Message.startsWith("The last game cannot be resumed.\n\nLine 1: this is "
                                            "not readable JSON ("))
        << boxes[0].Message.toStdString();
    EXPECT_TRUE(boxes[0].Message.endsWith(
        QStringLiteral("\n\nThe file was set aside as \"%1.bad\".").arg(KeptFile())));
    EXPECT_FALSE(Child<QAction>(MainFrm, "ResumeLastGame1")->isEnabled());
    EXPECT_FALSE(QFile::exists(KeptFile()));
    EXPECT_TRUE(QFile::exists(KeptFile() + ".bad"));
    EXPECT_FALSE(Child<QPushButton>(MainFrm, "ThrowCardsBtn")->isEnabled()) << "still no game";
}

// A game file named on the command line is opened once the program stands, through the same
// path as File, Load: the same game on screen, or the same box and still no game.
TEST_F(GameFileMenuTest, AFileOpenedAtStartUpShowsWhatLoadShows) {
    PlayToAPendingPot();
    Save(File("bob.jorvalen"));
    Restart();
    Load(File("bob.jorvalen"));
    const Screen loaded = ScreenNow();
    const std::optional<TGameSnapshot> game = MainFrm->TurnFlow().Snapshot();
    // Two empty snapshots would compare equal, so the load has to have produced a game first.
    ASSERT_TRUE(game);

    // Starts afresh, so the game on screen afterwards can only come from OpenGameFile and not from
    // the load before it.
    Restart();
    MainFrm->OpenGameFile(File("bob.jorvalen"));
    EXPECT_TRUE(driver.TakeBoxes().empty());
    EXPECT_EQ(ScreenNow(), loaded);
    EXPECT_EQ(MainFrm->TurnFlow().Snapshot(), game);
}

TEST_F(GameFileMenuTest, ABadFileOpenedAtStartUpGetsLoadsBoxAndLeavesNoGame) {
    const Screen fresh = ScreenNow();
    QFile bad(File("bad.jorvalen"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Valid JSON with a proper header but no game in it, so it gets past the parser and fails on
    // its content.
    bad.write("{ \"format\": \"Jorvalen game\", \"version\": 1 }");
    bad.close();
    const QString missing = File("missing.jorvalen");
    Load(File("bad.jorvalen"));
    Load(missing);
    const Boxes fromLoad = driver.TakeBoxes();
    ASSERT_EQ(fromLoad.size(), 2u);
    EXPECT_EQ(fromLoad[1].Message,
              QStringLiteral("The game in \"%1\" cannot be loaded.\n\n\"%1\" does not exist")
                  .arg(missing));

    Restart();
    MainFrm->OpenGameFile(File("bad.jorvalen"));
    MainFrm->OpenGameFile(missing);
    // Boxes from the menu are the yardstick here, so the two ways of opening cannot drift apart in
    // caption, wording or order.
    EXPECT_EQ(driver.TakeBoxes(), fromLoad);
    EXPECT_EQ(ScreenNow(), fresh);
    EXPECT_FALSE(MainFrm->TurnFlow().Snapshot());
}

TEST_F(GameFileMenuTest, ComputerSeatsPlayOnAfterAFileOpenedAtStartUp) {
    TGameSnapshot game = SampleSnapshot(); // Bob, played by the computer, is to move
    game.Players.pop_back();
    ASSERT_EQ(WriteGameFile(File("bob.jorvalen"), game), std::nullopt);
    MainFrm->ComputerTurns().SetPace({60000, 60000}); // planned, not made, within the test
    MainFrm->OpenGameFile(File("bob.jorvalen"));
    EXPECT_TRUE(driver.TakeBoxes().empty());
    EXPECT_TRUE(MainFrm->ComputerTurns().Planned());
    EXPECT_FALSE(Child<QPushButton>(MainFrm, "ThrowCardsBtn")->isEnabled());
    // Drops the move still planned, so that nothing of this game is pending when the fixture is
    // torn down.
    MainFrm->ComputerTurns().Stop();
}
