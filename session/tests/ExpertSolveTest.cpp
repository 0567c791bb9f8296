// The Expert's table for a game's house rules, as the session gets it: computed in the
// background while the game goes on, kept in the cache folder and read from there by a later
// session; a damaged or foreign kept file is computed again; a cancelled solve keeps nothing.
#include "session/tests/FakeView.h"

#include "engine/testing/RuleSets.h"
#include "session/GameSession.h"
#include "strategy/ExpertTable.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A short game, so that its table is computed in a moment.
TRules ShortRules() {
    return ShortGameRules();
}

class ExpertSolveTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    TSessionPlaces Places() const {
        return {folder.filePath(QStringLiteral("last-game.jorvalen")),
                folder.filePath(QStringLiteral("records.json")), EXPERT_TABLE_PATH,
                folder.filePath(QStringLiteral("expert-tables"))};
    }

    /// A person against the Expert under `rules`: the person moves first, so nothing moves
    /// while the test waits.
    static void StartGame(TGameSession& session, const TRules& rules) {
        TPlayerNames names;
        names[1] = "Ann";
        names[2] = "Bob";
        TSeats seats;
        seats[1] = TPlayedBy::Person;
        seats[2] = TPlayedBy::ComputerExpert;
        session.NewGame(2, names, seats, rules);
    }

    void WaitForTheSolve() {
        QDeadlineTimer deadline(120'000);
        // Waits for the solve's news rather than spinning, so that the solve has the cores.
        while (view.SolveEnded == 0 && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        ASSERT_EQ(view.SolveEnded, 1);
    }

    std::size_t SolvingNotices() const {
        return static_cast<std::size_t>(
            std::count_if(view.Notices.begin(), view.Notices.end(), [](const TNotice& n) {
                return n.Kind == TNotice::TKind::ExpertSolving;
            }));
    }

    QString CacheFile() const {
        const QDir cache(Places().ExpertTableCache);
        const QStringList files = cache.entryList(QDir::Files);
        return files.size() == 1 ? cache.filePath(files.front()) : QString();
    }

    QTemporaryDir folder;
    FakeView view;
};

} // namespace

TEST_F(ExpertSolveTest, TheTableIsComputedWhileThePlayerPlaysThenKeptForTheNextSession) {
    {
        TGameSession session(view, Places());
        StartGame(session, ShortRules());
        EXPECT_EQ(SolvingNotices(), 1u);
        EXPECT_FALSE(session.WinChance(1)) << "no table yet: no chance to tell";
        WaitForTheSolve();
        ASSERT_FALSE(view.SolveProgress.empty());
        EXPECT_EQ(view.SolveProgress.front().first, 0.0);
        for (std::size_t k = 1; k < view.SolveProgress.size(); ++k) {
            EXPECT_GE(view.SolveProgress[k].first, view.SolveProgress[k - 1].first);
        }
        ASSERT_TRUE(session.WinChance(1));
        EXPECT_GT(*session.WinChance(1), 0.0);
        // The next game under the same rules says nothing more and computes nothing.
        StartGame(session, ShortRules());
        EXPECT_EQ(SolvingNotices(), 1u);
        EXPECT_EQ(view.SolveEnded, 1);
    }
    const QString kept = CacheFile();
    ASSERT_FALSE(kept.isEmpty()) << "the table is kept in the cache folder";
    const TExpertTableLoad load =
        LoadExpertTable(QFile::encodeName(kept).toStdString(), ShortRules());
    ASSERT_TRUE(load.Table) << load.Error;
    // A later session reads it at once.
    view = FakeView();
    TGameSession later(view, Places());
    StartGame(later, ShortRules());
    EXPECT_EQ(SolvingNotices(), 0u);
    EXPECT_TRUE(view.SolveProgress.empty());
    ASSERT_TRUE(later.WinChance(1));
    EXPECT_NEAR(*later.WinChance(1), load.Table->WinChance(0, 0, 0, 0), 1e-4);
}

TEST_F(ExpertSolveTest, ADamagedOrForeignKeptTableIsComputedAgain) {
    {
        TGameSession session(view, Places());
        StartGame(session, ShortRules());
        WaitForTheSolve();
    }
    const QString kept = CacheFile();
    ASSERT_FALSE(kept.isEmpty());
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    // A cut file, and a whole table of other rules under this rule set's name.
    TRules other = ShortRules();
    other.OvertakePenalty = 50;
    const std::vector<unsigned char> foreign =
        EncodeExpertTable(TExpertTable(other, std::vector<std::uint16_t>{}));
    for (const QByteArray& bad :
         {good.left(good.size() / 2), QByteArray(reinterpret_cast<const char*>(foreign.data()),
                                                 static_cast<qsizetype>(foreign.size()))}) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bad);
        file.close();
        view = FakeView();
        TGameSession session(view, Places());
        StartGame(session, ShortRules());
        EXPECT_EQ(SolvingNotices(), 1u);
        WaitForTheSolve();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), good) << "the table is written again, whole";
        file.close();
    }
}

TEST_F(ExpertSolveTest, ACancelledSolveKeepsNothingAndTheExpertPlaysOnAsGood) {
    TGameSession session(view, Places());
    // A game long enough that its solve takes many sweeps, and the cancel, read before each,
    // stops it long before the end.
    TRules rules;
    rules.WinningTotal = 400;
    rules.MidWayGate.On = false;
    rules.FinalGateLow = 360;
    rules.FinalGateException = 380;
    StartGame(session, rules);
    ASSERT_EQ(SolvingNotices(), 1u);
    session.CancelExpertSolve();
    WaitForTheSolve();
    EXPECT_TRUE(CacheFile().isEmpty());
    EXPECT_FALSE(session.WinChance(1));
}
