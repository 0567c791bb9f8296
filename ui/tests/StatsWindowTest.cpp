// Help, Statistics (F9) through the real windows: the window opens beside the game and follows
// it, its chart read back from the chart's own series, and the records across games: kept in
// the user's data folder, cleared only when the player says so, and a damaged file reported
// once and replaced only with the player's consent.
#include "tests/support/ModalDriver.h"
#include "ui/tests/MainWindowFixture.h"

#include "savegame/RecordsFile.h"
#include "session/GameStory.h"
#include "ui/app/AppForms.h"
#include "ui/dialogs/StatsWin.h"
#include "ui/mainwindow/Mainwin.h"
#include "ui/modules/ChartMaker.h"
#include "ui/text/RecordsText.h"
#include "ui/widgets/StatsChart.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Points = std::vector<QPointF>;

// The box shown on a win, which comes after the turn's box and before the one that lists the final
// totals.
const ShownBox Congrats{"CONGRATS !", "You have passed the final gate. You win!"};

class StatsWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        // Records of this test's own, in a data folder of its own.
        ASSERT_TRUE(dataHome.isValid());
        // The variable is set before the base fixture starts the program, so the path of the
        // records file already leads into the temporary folder and the user's own records stay out
        // of the test.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        // The program is closed while the temporary folder is still its data folder, and only then
        // is the old value put back. A variable that was not set comes back empty, which the XDG
        // rules treat as unset.
        MainWindowTest::TearDown();
        qputenv("XDG_DATA_HOME", savedDataHome);
    }

    // F9, as the user presses it; the window that opens.
    TStatsFrm* OpenStats() {
        // The shortcut reaches the main window only while it is active, so the key waits for that.
        QApplication::setActiveWindow(MainFrm);
        EXPECT_TRUE(QTest::qWaitForWindowActive(MainFrm));
        QTest::keySequence(MainFrm, QKeySequence(Qt::Key_F9));
        TStatsFrm* window = StatsWindow();
        // An ASSERT cannot be used in a function that returns a value, so a missing window is
        // noted here and the callers stop on null themselves.
        EXPECT_TRUE(window != nullptr && window->isVisible());
        return window;
    }

    // The Statistics window, a window of its own.
    static TStatsFrm* StatsWindow() { return qobject_cast<TStatsFrm*>(TopLevelWindow("StatsFrm")); }

    // The chart as the chart module made it.
    static QChart& ChartOf(TStatsFrm& window) {
        return *Child<QChartView>(&window, "ChartView")->chart();
    }

    // The chart holds the shaded gates as area series beside the players' lines; the cast passes
    // over them. The result is null when no line has that name.
    static QLineSeries* Line(TStatsFrm& window, const QString& name) {
        for (QAbstractSeries* series : ChartOf(window).series()) {
            auto* line = qobject_cast<QLineSeries*>(series);
            if (line != nullptr && line->name() == name) {
                return line;
            }
        }
        return nullptr;
    }

    // A missing line gives no points, so the caller's comparison fails with a readable message
    // instead of following a null pointer.
    static Points PointsOf(TStatsFrm& window, const QString& name) {
        QLineSeries* line = Line(window, name);
        if (line == nullptr) {
            return {};
        }
        const QList<QPointF> points = line->points();
        return Points(points.begin(), points.end());
    }

    // The players' table as the user reads it: the cell of a row and a player's column.
    static QString Cell(TStatsFrm& window, const QString& row, int player) {
        QTableWidget& table = *Child<QTableWidget>(&window, "PlayersTable");
        for (int r = 0; r < table.rowCount(); ++r) {
            // The row is found by its heading, not by its position, so the tests do not depend on
            // the order of the rows. Players count from 1 and columns from 0, hence player - 1.
            if (table.verticalHeaderItem(r)->text() == row) {
                return table.item(r, player - 1)->text();
            }
        }
        ADD_FAILURE() << "no row " << row.toStdString();
        return {};
    }

    // Each row is a name, its games and its wins. After one game that Ann won, Ann reads 1 and 1,
    // Bob 1 and 0.
    static std::vector<QStringList> RecordRows(TStatsFrm& window) {
        std::vector<QStringList> rows;
        QTableWidget& table = *Child<QTableWidget>(&window, "RecordsTable");
        for (int r = 0; r < table.rowCount(); ++r) {
            rows.push_back(
                {table.item(r, 0)->text(), table.item(r, 1)->text(), table.item(r, 2)->text()});
        }
        return rows;
    }

    // Ann wins in her first turn: four throws of five Aces, 1200 points.
    void AnnWinsAtOnce() {
        StartGame({"Ann", "Bob"});
        // Twenty Aces for four throws of five. All five cards score each time, so the next throw
        // deals five again; each throw is worth 300, and 4 x 300 makes 1200.
        deal.Add({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        for (int k = 0; k < 4; ++k) {
            ClickThrow();
        }
        ClickAdd();
        // The whole list of boxes is compared, so boxes from before must have been taken already,
        // and a box that should not have appeared fails the caller's test here.
        EXPECT_EQ(driver.TakeBoxes(),
                  (Boxes{Turn("Ann"), Congrats, GameOver("Ann", {"Ann: 1200", "Bob: 0"})}));
    }

    // A file that cannot be opened gives empty bytes, the same as an empty file.
    static QByteArray FileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void PutFile(const QString& path, const QByteArray& bytes) {
        // A failed ASSERT leaves only this function, not the test that called it. The bytes reach
        // the disk when the QFile closes at the end of the scope, before the program reads them.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dataHome;
    // Taken when the fixture is constructed, which is before SetUp replaces the variable.
    QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
};

} // namespace

TEST_F(StatsWindowTest, F9OpensAWindowThatFollowsTheGame) {
    StartGame({"Ann", "Bob"});
    deal.Add({1, 1, 1, 1, 1});
    ClickThrow();
    ClickAdd(); // Ann: 300
    TStatsFrm* window = OpenStats();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Statistics");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the game goes on beside it";
    EXPECT_EQ(Child<QLabel>(window, "GameLbl")->text(), "Game in progress: 1 turn played in all.");
    // Every player gets a point at each step, also the one who did not play: Bob stays at 0 while
    // Ann banks 300. The lines therefore have the same length.
    EXPECT_EQ(PointsOf(*window, "Ann"), (Points{{0, 0}, {1, 300}}));
    EXPECT_EQ(PointsOf(*window, "Bob"), (Points{{0, 0}, {1, 0}}));

    // Bob's 410 overtakes Ann, who drops by 50 while the window is open.
    deal.Add({1, 1, 1, 1, 1, 1, 1, 1, 5, 5});
    // The first throw is five Aces for 300; the second is three Aces for 100 and two Fives for 5
    // each. Together they make Bob's 410.
    ClickThrow();
    ClickThrow();
    ClickAdd();
    EXPECT_EQ(driver.TakeBoxes(),
              (Boxes{Turn("Ann"), Turn("Bob"), Info("Player Ann is outscored and loses 50 points"),
                     Turn("Ann")}));
    // The loss is a step of its own on the axis: Bob's turn is step 2, with Ann still at 300, and
    // her drop to 250 is step 3. The steps can thus outnumber the turns played.
    EXPECT_EQ(PointsOf(*window, "Ann"), (Points{{0, 0}, {1, 300}, {2, 300}, {3, 250}}));
    EXPECT_EQ(PointsOf(*window, "Bob"), (Points{{0, 0}, {1, 0}, {2, 410}, {3, 410}}));
    EXPECT_EQ(Line(*window, "Ann")->color(), PlayerColor(1));
    EXPECT_EQ(Line(*window, "Bob")->color(), PlayerColor(2));
    EXPECT_NE(PlayerColor(1), PlayerColor(2));
    EXPECT_EQ(Cell(*window, "Losses by being overtaken", 1), "1");
    EXPECT_EQ(Cell(*window, "Best turn", 2), "410");
    EXPECT_EQ(Cell(*window, "Throws", 2), "2");

    deal.Add({2, 3, 4, 6, 2});
    ClickThrow(); // Ann at 250: nothing, a minus
    EXPECT_EQ(driver.TakeBoxes(), (Boxes{Info("You scored zero. You got a minus"), Turn("Bob")}));
    EXPECT_EQ(Cell(*window, "Zero throws", 1), "1");
    EXPECT_EQ(Cell(*window, "Minuses", 1), "1");
    EXPECT_EQ(Cell(*window, "Turns", 1), "2");
    // The 300 points Ann banked, over two turns. The 50 she lost are not taken off, or her total
    // of 250 would give 125.0.
    EXPECT_EQ(Cell(*window, "Mean points banked per turn", 1), "150.0");
    EXPECT_EQ(Child<QLabel>(window, "GameLbl")->text(), "Game in progress: 3 turns played in all.");
    const QTableWidget* players = Child<QTableWidget>(window, "PlayersTable");
    // The chances are the last row of the table. It is hidden rather than left out, so its index
    // stays rowCount() - 1 whether the chances are known or not.
    EXPECT_TRUE(players->isRowHidden(players->rowCount() - 1))
        << "no chance to win without the Expert's table";
    QTest::mouseClick(Child<QPushButton>(window, "CloseBtn"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(StatsWindowTest, TheGatesLieShadedBehindTheLines) {
    StartGame({"Ann", "Bob"});
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
    TStatsFrm* window = OpenStats();
    ASSERT_NE(window, nullptr);
    QChart& chart = ChartOf(*window);
    std::vector<std::pair<QString, std::pair<double, double>>> bands;
    for (QAbstractSeries* series : chart.series()) {
        if (auto* area = qobject_cast<QAreaSeries*>(series)) {
            // A gate is a band between two level lines, so the first point of the lower and of the
            // upper series gives its limits.
            bands.push_back(
                {area->name(), {area->lowerSeries()->at(0).y(), area->upperSeries()->at(0).y()}});
            // An area series gets a legend marker of its own from Qt Charts, which has to be
            // hidden one by one.
            for (QLegendMarker* marker : chart.legend()->markers(area)) {
                EXPECT_FALSE(marker->isVisible()) << "only the players are in the legend";
            }
        }
    }
    // The order counts too: the bands are read in the order in which the chart holds its series.
    EXPECT_EQ(bands, (std::vector<std::pair<QString, std::pair<double, double>>>{
                         {"Starting gate", {0, 50}},
                         {"Second gate", {200, 300}},
                         {"Mid-way gate", {600, 700}},
                         {"Final gate", {900, 1000}}}));
}

TEST_F(StatsWindowTest, AWonGameEntersTheRecordsWhichSurviveARestart) {
    AnnWinsAtOnce();
    TStatsFrm* window = OpenStats();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Child<QLabel>(window, "GameLbl")->text(), "Game won by Ann after 1 turn in all.");
    EXPECT_EQ(PointsOf(*window, "Ann"), (Points{{0, 0}, {1, 1200}}));
    EXPECT_EQ(RecordRows(*window),
              (std::vector<QStringList>{{"Ann", "1", "1"}, {"Bob", "1", "0"}}));
    EXPECT_EQ(Child<QLabel>(window, "FewestTurnsLbl")->text(),
              "Fewest turns to win: 1 turn of the winner's own (Ann)");
    EXPECT_EQ(Child<QLabel>(window, "BestTurnLbl")->text(), "Best turn: 1200 points (Ann)");
    EXPECT_EQ(Child<QLabel>(window, "LongestGameLbl")->text(),
              "Longest game: 1 turn in all (won by Ann)");
    EXPECT_FALSE(Child<QLabel>(window, "RecordsNoteLbl")->isVisible());

    const QString path = RecordsFilePath();
    // Makes sure the new data folder took effect before the file's contents are judged.
    EXPECT_TRUE(path.startsWith(dataHome.path())) << path.toStdString();
    const TRecordsRead saved = ReadRecordsFile(path);
    ASSERT_TRUE(saved.Records) << RecordsFaultText(saved.Fault).toStdString();
    EXPECT_EQ(saved.Records->Names.at("Ann"), (TNameRecord{1, 1}));

    // Stands for closing and starting the program. The old window goes with the forms, so the
    // pointer is fetched again; the game is forgotten, and the rows can only have come from the
    // file.
    DestroyForms();
    StartApplication();
    window = OpenStats();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Child<QLabel>(window, "GameLbl")->text(), "No game yet.");
    EXPECT_EQ(RecordRows(*window),
              (std::vector<QStringList>{{"Ann", "1", "1"}, {"Bob", "1", "0"}}));
}

TEST_F(StatsWindowTest, ClearRecordsAsksFirst) {
    // The file may be written after SetUp because the records are read when they are first needed,
    // here on opening the window. ByAge lists the names from the oldest to the latest.
    TRecords records;
    records.Names["Ann"] = {4, 2};
    records.ByAge = {"Ann"};
    records.BestTurn = {650, "Ann"};
    WriteRecordsFile(RecordsFilePath(), records);
    TStatsFrm* window = OpenStats();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(RecordRows(*window), (std::vector<QStringList>{{"Ann", "4", "2"}}));

    const ShownBox question{QString::fromLatin1(AppTitle),
                            "Clear all records? This cannot be undone."};
    // The answer is set before the click, since the question is open and answered while the click
    // runs.
    driver.OnQuestion(QMessageBox::No);
    QTest::mouseClick(Child<QPushButton>(window, "ClearRecordsBtn"), Qt::LeftButton);
    EXPECT_EQ(driver.TakeBoxes(), Boxes{question});
    EXPECT_EQ(RecordRows(*window).size(), 1u);
    // Saying No must leave the file as well as the table. Records is optional, so a file that
    // could not be read would not compare equal either.
    EXPECT_EQ(ReadRecordsFile(RecordsFilePath()).Records, records);

    driver.OnQuestion(QMessageBox::Yes);
    QTest::mouseClick(Child<QPushButton>(window, "ClearRecordsBtn"), Qt::LeftButton);
    EXPECT_EQ(driver.TakeBoxes(), Boxes{question});
    EXPECT_TRUE(RecordRows(*window).empty());
    EXPECT_EQ(Child<QLabel>(window, "BestTurnLbl")->text(), "Best turn: none yet");
    // With nothing left to clear, the button is disabled.
    EXPECT_FALSE(Child<QPushButton>(window, "ClearRecordsBtn")->isEnabled());
    // Clearing leaves a file that still reads as valid, empty records, so the next start finds
    // nothing to report.
    EXPECT_EQ(ReadRecordsFile(RecordsFilePath()).Records, TRecords{});
}

// A clear that cannot write the file says why and keeps the records, on screen and on disk, so
// the next win adds to them once the file can be written again.
TEST_F(StatsWindowTest, AFailedClearKeepsTheRecords) {
    TRecords records;
    records.Names["Cy"] = {4, 2};
    records.ByAge = {"Cy"};
    records.BestTurn = {650, "Cy"};
    const QString path = RecordsFilePath();
    WriteRecordsFile(path, records);
    const QByteArray before = FileBytes(path);
    // Read-only for its owner, so the records can be loaded but not written back. The superuser is
    // not bound by permissions, so the test needs an ordinary account.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    TStatsFrm* window = OpenStats();
    ASSERT_NE(window, nullptr);

    driver.OnQuestion(QMessageBox::Yes);
    QTest::mouseClick(Child<QPushButton>(window, "ClearRecordsBtn"), Qt::LeftButton);
    const Boxes boxes = driver.TakeBoxes();
    // The first box is the question, the second the reason why the file could not be written.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].Message,
              QStringLiteral("Cannot create file \"%1\". Permission denied").arg(path));
    EXPECT_EQ(RecordRows(*window), (std::vector<QStringList>{{"Cy", "4", "2"}}));
    EXPECT_EQ(Child<QLabel>(window, "BestTurnLbl")->text(), "Best turn: 650 points (Cy)");
    EXPECT_EQ(FileBytes(path), before);

    // With writing allowed again, Ann's win must be added to the records kept in memory. Had the
    // failed clear emptied them, Cy would be gone from the file now.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    QTest::mouseClick(Child<QPushButton>(window, "CloseBtn"), Qt::LeftButton);
    AnnWinsAtOnce();
    const TRecordsRead read = ReadRecordsFile(path);
    ASSERT_TRUE(read.Records) << RecordsFaultText(read.Fault).toStdString();
    EXPECT_EQ(read.Records->Names.at("Cy"), (TNameRecord{4, 2}));
    EXPECT_EQ(read.Records->Names.at("Ann"), (TNameRecord{1, 1}));
    // Ann's 1200 points in one turn beat Cy's 650, so the best turn changes hands.
    EXPECT_EQ(read.Records->BestTurn, (TFeat{1200, "Ann"}));
}

// Records as large as the records file ever grew, 25,000 names, still take every win: the
// oldest names give way, and the file stays far below what the program reads back.
TEST_F(StatsWindowTest, AWinIsRecordedHoweverManyNamesTheRecordsHold) {
    TRecords records;
    // P0 is the oldest name and P24999 the latest, which decides below who is forgotten.
    for (int k = 0; k < 25'000; ++k) {
        const std::string name = "P" + std::to_string(k);
        records.Names[name] = {1, 0};
        records.ByAge.push_back(name);
    }
    // Written without indentation, as a file of that many names can only be.
    const QString path = RecordsFilePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument::fromJson(EncodeRecords(records)).toJson(QJsonDocument::Compact));
    file.close();
    // Guards the set-up: the test says something about large records only if the file really is
    // large.
    ASSERT_GT(FileBytes(path).size(), 900'000);

    // The player is asked once before the oldest names are forgotten, and agrees.
    driver.OnQuestion(QMessageBox::Yes);
    // The game is played out here, not through AnnWinsAtOnce, because that expects three boxes and
    // this win brings a fourth, the question.
    StartGame({"Ann", "Bob"});
    deal.Add({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    for (int k = 0; k < 4; ++k) {
        ClickThrow();
    }
    ClickAdd();
    const Boxes boxes = driver.TakeBoxes();
    // In order: Ann's turn, the congratulations, the question about the names, the final totals.
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_TRUE(boxes[2].Message.contains("lists 25000 names")) << boxes[2].Message.toStdString();
    EXPECT_EQ(boxes[3], GameOver("Ann", {"Ann: 1200", "Bob: 0"}));
    const TRecordsRead read = ReadRecordsFile(path);
    ASSERT_TRUE(read.Records) << RecordsFaultText(read.Fault).toStdString();
    EXPECT_EQ(read.Records->Names.size(), MaxRecordNames);
    EXPECT_EQ(read.Records->Names.at("Ann"), (TNameRecord{1, 1}));
    EXPECT_EQ(read.Records->Names.at("Bob"), (TNameRecord{1, 0}));
    // Ann and Bob bring the 25,000 names to 25,002. P0 to P24001 go, which is 24,002 names, and
    // 1,000 stay: P24002 to P24999 are 998, and the two players make up the rest.
    EXPECT_EQ(read.Records->Names.count("P24001"), 0u) << "the oldest names are forgotten";
    EXPECT_EQ(read.Records->Names.count("P24002"), 1u) << "the latest are kept";
    // The players of the latest game join at the young end of the list, Bob after Ann.
    EXPECT_EQ(read.Records->ByAge.back(), "Bob");
}

TEST_F(StatsWindowTest, ADamagedRecordsFileIsReportedOnceAndLeftAloneWithoutConsent) {
    const QString path = RecordsFilePath();
    PutFile(path, "{\"format\": broken");
    // The file is read when the window opens, so the answer must be ready before OpenStats.
    driver.OnQuestion(QMessageBox::No);
    TStatsFrm* window = OpenStats();
    ASSERT_NE(window, nullptr);
    const Boxes boxes = driver.TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].Message.startsWith(
        QStringLiteral("The records file \"%1\" cannot be read: not JSON text").arg(path)))
        << boxes[0].Message.toStdString();
    EXPECT_TRUE(boxes[0].Message.endsWith("Start new records and replace the file?"));
    EXPECT_TRUE(Child<QLabel>(window, "RecordsNoteLbl")->isVisible());

    QTest::mouseClick(Child<QPushButton>(window, "CloseBtn"), Qt::LeftButton);
    window = OpenStats();
    // The window stays open during this game, so its table must fill as the game is won. The
    // helper's exact list of boxes is what proves that the question does not return.
    AnnWinsAtOnce(); // no second report
    EXPECT_EQ(RecordRows(*window), (std::vector<QStringList>{{"Ann", "1", "1"}, {"Bob", "1", "0"}}))
        << "this session's records are still shown";
    // The refusal still holds when a win is recorded: the new records live in memory, and the
    // damaged file keeps its bytes.
    EXPECT_EQ(FileBytes(path), "{\"format\": broken");
}

TEST_F(StatsWindowTest, ADamagedRecordsFileIsReplacedWhenThePlayerAgrees) {
    const QString path = RecordsFilePath();
    // Valid JSON, but an array with nothing of a records file in it, so the message differs from
    // that for text that is not JSON.
    PutFile(path, "[]");
    // The records are first read when the game is won, and the question comes then.
    driver.OnQuestion(QMessageBox::Yes);
    StartGame({"Ann", "Bob"});
    deal.Add({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    for (int k = 0; k < 4; ++k) {
        ClickThrow();
    }
    ClickAdd();
    const Boxes boxes = driver.TakeBoxes();
    // The question comes third, between the congratulations and the final totals, so the player
    // answers it before the game's last box.
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[1], Congrats);
    EXPECT_TRUE(boxes[2].Message.contains("not a records file of Jorvalen"))
        << boxes[2].Message.toStdString();
    EXPECT_EQ(boxes[3], GameOver("Ann", {"Ann: 1200", "Bob: 0"}));
    const TRecordsRead read = ReadRecordsFile(path);
    ASSERT_TRUE(read.Records) << RecordsFaultText(read.Fault).toStdString();
    EXPECT_EQ(read.Records->Names.at("Ann"), (TNameRecord{1, 1}));
}

TEST(StatsWindowChanceTest, TwoPlayersSeeTheirChancesToWinWhenTheyAreKnown) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // No main window here: the records, the story, the game and the window are put together by
    // hand. The file does not exist in the fresh folder, so the records start empty.
    TRecordsShelf records(dir.filePath(QStringLiteral("records.json")), nullptr);
    TGameStory story(records, nullptr);
    TTurnFlow flow;
    // The story has to observe the game before Start, or it would miss the game's beginning.
    flow.AddObserver(story);
    TPlayerNames names;
    names[1] = "Ann";
    names[2] = "Bob";
    ASSERT_TRUE(flow.Start(2, names));
    TChartMaker charts(CHART_MODULE_PATH);
    // The chances come from a function the test supplies, so no Expert's table is needed. The
    // window is declared last and so destroyed first, before the story and the charts it was
    // given.
    TStatsFrm window(
        story, [](std::int32_t player) { return player == 1 ? 0.25 : 0.75; }, charts);
    window.Refresh();
    const QTableWidget& players = *Child<QTableWidget>(&window, "PlayersTable");
    const int chanceRow = players.rowCount() - 1;
    EXPECT_EQ(players.verticalHeaderItem(chanceRow)->text(), "Chance to win now");
    EXPECT_FALSE(players.isRowHidden(chanceRow));
    // The chance 0.25 is shown as a percentage with one decimal, 25.0.
    EXPECT_EQ(players.item(chanceRow, 0)->text(), "25.0 %");
    EXPECT_EQ(players.item(chanceRow, 1)->text(), "75.0 %");
    // The story is taken off the game while both still exist.
    flow.RemoveObserver(story);
}

// The review part waits behind its button, so the window looks as it did; opened, it says
// plainly when there is no review to show.
TEST_F(StatsWindowTest, TheReviewWaitsBehindItsButtonAndSaysWhyItIsMissing) {
    // Three players first, because the number of players is a reason of its own for having no
    // review.
    StartGame({"Ann", "Bob", "Cy"});
    TStatsFrm* window = OpenStats();
    ASSERT_NE(window, nullptr);
    QPushButton* review = Child<QPushButton>(window, "ReviewBtn");
    EXPECT_EQ(review->text(), "&Review");
    EXPECT_FALSE(review->isChecked());
    EXPECT_FALSE(Child<QWidget>(window, "ReviewBox")->isVisible());
    QTest::mouseClick(review, Qt::LeftButton);
    EXPECT_TRUE(Child<QWidget>(window, "ReviewBox")->isVisible());
    EXPECT_EQ(Child<QLabel>(window, "ReviewNoteLbl")->text(),
              "The review is for two-player games.");
    EXPECT_FALSE(Child<QWidget>(window, "CostliestList")->isVisible());
    QTest::mouseClick(Child<QPushButton>(window, "CloseBtn"), Qt::LeftButton);

    StartGame({"Ann", "Bob"});
    window = OpenStats();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Child<QWidget>(window, "ReviewBox")->isVisible()) << "it stays open once opened";
    // With two players the next reason shows: the tests run without a readable Expert's table.
    EXPECT_EQ(Child<QLabel>(window, "ReviewNoteLbl")->text(),
              "The review needs the Expert's table, which cannot be read.");
    QTest::mouseClick(Child<QPushButton>(window, "CloseBtn"), Qt::LeftButton);
    // One turn box for each of the two games. Opening the window and its review added none, so the
    // missing table is told in the note alone.
    EXPECT_EQ(driver.TakeBoxes(), (Boxes{Turn("Ann"), Turn("Ann")}));
}

// Each table is one stop of Tab: from the players' table Tab leads on, through the records, to
// the buttons, which have their access keys.
TEST_F(StatsWindowTest, EachTableIsOneTabStopOnTheWayToTheButtons) {
    StartGame({"Ann", "Bob"});
    TStatsFrm* window = OpenStats();
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    Child<QWidget>(window, "PlayersTable")->setFocus();
    QStringList order;
    // Round the window once: until the focus comes back to the players' table.
    for (int k = 0; k < 12 && window->focusWidget() != nullptr; ++k) {
        // The walk starts on the players' table, so meeting it counts as a full round only from
        // the second step on. The limit of 12 ends the loop if the focus never returns.
        if (k > 0 && window->focusWidget()->objectName() == "PlayersTable") {
            break;
        }
        order << window->focusWidget()->objectName();
        // If a table used Tab to move between its cells, the focus would stay on it. The walk
        // would then end after one name, and the count of RecordsTable would be 0.
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order.count("PlayersTable"), 1) << order.join(u' ').toStdString();
    EXPECT_EQ(order.count("RecordsTable"), 1) << order.join(u' ').toStdString();
    EXPECT_TRUE(order.contains("ReviewBtn")) << order.join(u' ').toStdString();
    EXPECT_TRUE(order.contains("CloseBtn")) << order.join(u' ').toStdString();
    EXPECT_EQ(Child<QPushButton>(window, "CloseBtn")->text(), "&Close");
    QTest::mouseClick(Child<QPushButton>(window, "CloseBtn"), Qt::LeftButton);
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Ann")});
}

// A game of people only, of two players or of three, ends in the box it always had: OK and
// Play Again, nothing more; its review waits in the Statistics window.
TEST_F(StatsWindowTest, AGameOfPeopleEndsInItsOldBoxWithoutTheReviewOffer) {
    // Makes a handler that writes the button names into the caller's list. It keeps a reference,
    // so the list must still exist when the box appears.
    const auto readButtons = [](QStringList& names) {
        return [&names](QMessageBox& box) {
            for (QAbstractButton* button : box.buttons()) {
                // The OK button is recognised by its standard role, the others by their object
                // names.
                names << (box.standardButton(button) == QMessageBox::Ok ? QStringLiteral("OK")
                                                                        : button->objectName());
            }
            // Sorted, so that the order of the buttons in the box does not matter to the
            // comparison.
            names.sort();
            // The click comes last because it closes the box, and the ClickAdd that brought it up
            // can then return.
            box.button(QMessageBox::Ok)->click();
        };
    };
    StartGame({"Ann", "Bob", "Cy"});
    deal.Add({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    for (int k = 0; k < 4; ++k) {
        ClickThrow();
    }
    QStringList ofThree;
    // Set before ClickAdd, which banks the winning points and opens the box.
    driver.OnStandardBox(readButtons(ofThree));
    ClickAdd();
    EXPECT_EQ(ofThree, (QStringList{"OK", "PlayAgainBtn"}));
    EXPECT_EQ(driver.TakeBoxes(),
              (Boxes{Turn("Ann"), Congrats, GameOver("Ann", {"Ann: 1200", "Bob: 0", "Cy: 0"})}));
    EXPECT_EQ(StatsWindow(), nullptr) << "the box's OK opens nothing";

    QStringList ofTwo;
    // A fresh handler with a list of its own, so the names of the first game's box do not mix with
    // these.
    driver.OnStandardBox(readButtons(ofTwo));
    AnnWinsAtOnce();
    EXPECT_EQ(ofTwo, (QStringList{"OK", "PlayAgainBtn"}));
    EXPECT_EQ(StatsWindow(), nullptr);
}
