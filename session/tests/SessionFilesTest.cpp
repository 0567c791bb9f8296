// Saving, loading and resuming games through the session, with the file names a fake view gives.
#include "session/tests/FakeView.h"

#include "engine/testing/ScriptedDeal.h"
#include "savegame/GameFile.h"
#include "savegame/GameFileFormat.h"
#include "savegame/RecordsShelf.h"
#include "session/GameSession.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets a fixture of its own, and with it a fresh temporary folder that is deleted when
// the fixture goes, so no kept game or record reaches the next test.
class SessionFilesTest : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running without a folder. Seats count from
    // 1, so the names start at index 1.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        names[1] = "Ann";
        names[2] = "Bob";
    }

    // Every call gives the same paths, so a second session built from them finds what the first
    // one left. The tests use this to play a program that is closed and started again.
    TSessionPlaces Places() const {
        return {folder.filePath(QStringLiteral("last-game.jorvalen")),
                folder.filePath(QStringLiteral("records.json")),
                EXPERT_TABLE_PATH,
                {}};
    }
    // This is a different file from the kept game, so a save by the player and the game kept on
    // closing cannot be mistaken for each other.
    QString GameFile() const { return folder.filePath(QStringLiteral("game.jorvalen")); }

    /// Ann throws 105 and keeps the pot pending.
    void PlayAPot(TGameSession& session) {
        // The scripted cards must still be in scope when ThrowCards runs. Three Aces give 100 and
        // the Five gives 5, making 105; the 2 scores nothing and stays free for the next throw.
        session.NewGame(2, names, {});
        ScriptedDeal deal{1, 1, 1, 5, 2};
        session.ThrowCards();
    }

    QTemporaryDir folder;
    FakeView view;
    TPlayerNames names;
};

TEST_F(SessionFilesTest, ASavedGameLoadsBackExactlyWhereItStood) {
    TGameSession session(view, Places());
    PlayAPot(session);
    // The snapshot is copied, since the session moves on to another game before the comparison.
    const TGameSnapshot saved = *session.Flow().Snapshot();
    view.SaveName = GameFile();
    session.SaveGame();
    ASSERT_TRUE(view.Notices.empty());

    // A new game replaces the saved one first. Without it the checks below would pass even if
    // LoadGame did nothing.
    session.NewGame(2, names, {});
    view.OpenName = GameFile();
    session.LoadGame();
    EXPECT_TRUE(view.Notices.empty());
    EXPECT_EQ(*session.Flow().Snapshot(), saved);
    EXPECT_EQ(view.Status.Pot, 105);
    EXPECT_FALSE(view.FaceDown);
    EXPECT_TRUE(view.CanBank);
}

TEST_F(SessionFilesTest, CancellingTheFileChoiceChangesNothing) {
    TGameSession session(view, Places());
    PlayAPot(session);
    // Neither SaveName nor OpenName has been set on the view, which stands for a file dialog
    // closed without a choice.
    session.SaveGame();
    session.LoadGame();
    EXPECT_TRUE(view.Notices.empty());
    EXPECT_FALSE(QFile::exists(GameFile()));
    EXPECT_EQ(view.Status.Pot, 105);
}

TEST_F(SessionFilesTest, ABadFileIsNamedWithItsFaultAndTheGameStays) {
    QFile bad(GameFile());
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The version is on the third line of this text and is 2, which is where the expected line and
    // number of the fault come from. The game itself is absent, so the version has to be judged
    // before the contents.
    bad.write("{\n  \"format\": \"Jorvalen game\",\n  \"version\": 2\n}\n");
    // Closing flushes QFile's buffer, so the session reads the whole text.
    bad.close();
    TGameSession session(view, Places());
    PlayAPot(session);
    const TGameSnapshot before = *session.Flow().Snapshot();
    view.OpenName = GameFile();
    session.LoadGame();
    // The count is asserted, not just expected, because the lines below index the first notice.
    ASSERT_EQ(view.Notices.size(), 1U);
    EXPECT_EQ(view.Notices[0].Kind, TNotice::TKind::CannotLoad);
    EXPECT_EQ(view.Notices[0].File, GameFile());
    ASSERT_TRUE(view.Notices[0].Fault);
    EXPECT_EQ(view.Notices[0].Fault->Code, TGameFileFaultCode::UnknownVersion);
    EXPECT_EQ(view.Notices[0].Fault->Line, 3);
    EXPECT_EQ(view.Notices[0].Fault->Numbers, std::vector<std::int64_t>{2});
    // A load that fails must leave the running game as it was, pending pot included.
    EXPECT_EQ(*session.Flow().Snapshot(), before);
}

TEST_F(SessionFilesTest, SavingWithoutAGameSaysSoAndWritesNothing) {
    TGameSession session(view, Places());
    // The view would give a name if asked, so the missing file at the end is due to there being no
    // game and not to a cancelled dialog.
    view.SaveName = GameFile();
    session.SaveGame();
    ASSERT_EQ(view.Notices.size(), 1U);
    EXPECT_EQ(view.Notices[0].Kind, TNotice::TKind::NoGameToSave);
    EXPECT_FALSE(QFile::exists(GameFile()));
}

TEST_F(SessionFilesTest, AGameClosedInTheMiddleIsResumedOnce) {
    TGameSnapshot kept;
    {
        // The inner scope ends the first session before the second is built, as a restart would.
        TGameSession session(view, Places());
        PlayAPot(session);
        kept = *session.Flow().Snapshot();
        session.Close();
        EXPECT_EQ(view.Resumable, true);
    }
    // A second view starts with no notices, so what it holds comes from the second session alone.
    FakeView next;
    TGameSession session(next, Places());
    ASSERT_TRUE(session.GameKept());
    // Starting another game must not use up the kept one, and resuming must then replace the game
    // just started.
    session.NewGame(2, names, {});
    session.ResumeLastGame();
    EXPECT_TRUE(next.Notices.empty());
    EXPECT_EQ(*session.Flow().Snapshot(), kept);
    EXPECT_FALSE(session.GameKept()) << "a kept game is taken once";
    EXPECT_EQ(next.Resumable, false);
}

// A game of house rules comes from its file under them, is kept and resumed under them, and its
// win counts in the records of its own rules, never in those of the designed game.
TEST_F(SessionFilesTest, AGameOfHouseRulesKeepsThemThroughFilesAndRecordsItsWinApart) {
    const TRules& quick = FindRulesPreset("quick")->Rules;
    // The file is made from a turn flow without any session, so the session below can learn of the
    // quick rules only by reading them.
    TTurnFlow started;
    ASSERT_TRUE(started.Start(2, names, {}, quick));
    QFile file(GameFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GameText(*started.Snapshot()));
    file.close();
    {
        TGameSession session(view, Places());
        session.LoadGameFile(GameFile());
        ASSERT_TRUE(view.Notices.empty());
        EXPECT_EQ(session.Flow().Rules(), quick);
        ScriptedDeal deal{1, 1, 1, 5, 2};
        session.ThrowCards();
        // Closing in mid-turn keeps the game with its pot of 105 and its rules for the next
        // session.
        session.Close();
    }
    FakeView next;
    TGameSession session(next, Places());
    session.ResumeLastGame();
    ASSERT_TRUE(next.Notices.empty());
    EXPECT_EQ(session.Flow().Rules(), quick);
    EXPECT_EQ(next.Status.Pot, 105);
    EXPECT_EQ(next.Status.Rules, quick) << "the status names the game's gates";

    // Ann banks her way past 500 in one turn: all five cards score every throw.
    ScriptedDeal deal{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // One card is free after the resumed 105, so the first throw takes one Ace and makes 115 with
    // all five held. The other three throws take five cards each, so 16 of the 20 scripted Aces
    // are used.
    for (int k = 0; k < 4; ++k) {
        session.ThrowCards();
    }
    // The win comes only with banking; until then the points are still in the pot.
    session.AddPoints();
    ASSERT_EQ(session.Flow().Phase(), TPhase::GameWon);
    // The path of the records depends on the rules, and must differ from the plain one for the two
    // checks on files below to mean anything.
    const QString quickRecords = RecordsFilePathFor(Places().RecordsFile, quick);
    EXPECT_NE(quickRecords, Places().RecordsFile);
    const TRecordsRead read = ReadRecordsFile(quickRecords);
    ASSERT_TRUE(read.Records);
    EXPECT_EQ(read.Records->Names.at("Ann"), (TNameRecord{1, 1}));
    EXPECT_FALSE(QFile::exists(Places().RecordsFile))
        << "the designed game's records are untouched";
    // The records held by the session must agree with those just read from disk.
    EXPECT_EQ(session.Story().Records().Records().Names.at("Ann"), (TNameRecord{1, 1}));
}

TEST_F(SessionFilesTest, ClosingWithoutAGameLeavesAnEarlierKeptGame) {
    {
        TGameSession session(view, Places());
        PlayAPot(session);
        session.Close();
    }
    TGameSession session(view, Places());
    // This session never had a game, so closing it must neither overwrite nor remove the one kept
    // by the session before.
    session.Close();
    EXPECT_TRUE(session.GameKept());
}

TEST_F(SessionFilesTest, AKeptGameThatCannotBeReadIsReportedAndSetAside) {
    QFile kept(Places().KeptGameFile);
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    // An empty array is sound JSON but holds no game, so the file opens and is refused for its
    // contents.
    kept.write("[]");
    kept.close();
    TGameSession session(view, Places());
    session.ResumeLastGame();
    ASSERT_EQ(view.Notices.size(), 1U);
    EXPECT_EQ(view.Notices[0].Kind, TNotice::TKind::CannotResume);
    EXPECT_EQ(view.Notices[0].Aside, Places().KeptGameFile + QStringLiteral(".bad"));
    // Once renamed with ".bad", the file no longer counts as a kept game, so it is not offered
    // again, yet its bytes remain for a look.
    EXPECT_FALSE(session.GameKept());
    EXPECT_TRUE(QFile::exists(Places().KeptGameFile + QStringLiteral(".bad")));
    EXPECT_EQ(session.Flow().Phase(), TPhase::NoGame);
}

TEST_F(SessionFilesTest, AGameFileGivenByPathLoadsAsTheChosenOneDoes) {
    TGameSession session(view, Places());
    PlayAPot(session);
    const TGameSnapshot saved = *session.Flow().Snapshot();
    // The file is written directly, and an empty result means success. No view is given a file
    // name, so the load below depends on the path alone.
    ASSERT_EQ(WriteGameFile(GameFile(), saved, nullptr), std::nullopt);
    FakeView other;
    TGameSession fresh(other, Places());
    fresh.LoadGameFile(GameFile());
    EXPECT_TRUE(other.Notices.empty());
    EXPECT_EQ(*fresh.Flow().Snapshot(), saved);
}

} // namespace

// The choices go with a saved or kept two-player game, so the review of the game taken up is the
// review of the game as played, and goes on from there.
TEST_F(SessionFilesTest, TheReviewOfASavedOrKeptGameIsTheReviewOfTheGameAsPlayed) {
    TGameSession session(view, Places());
    session.NewGame(2, names, {});
    // The first throw of the turn is no choice. Throwing the last card with 105 in the pot is one,
    // hence a single choice with one free card.
    ScriptedDeal deal{1, 1, 1, 5, 2, 1};
    session.ThrowCards(); // 105, one card free
    session.ThrowCards(); // an Ace: 115, all five held
    const TReviewNow played = session.Review();
    ASSERT_EQ(played.State, TReviewNow::TState::Ready);
    ASSERT_EQ(played.Review->Choices.size(), 1U);
    EXPECT_EQ(played.Review->Choices[0].Pot, 105);
    EXPECT_EQ(played.Review->Choices[0].FreeCards, 1);
    EXPECT_EQ(session.Review().Review, played.Review) << "the same choices are not reviewed again";

    view.SaveName = GameFile();
    session.SaveGame();
    session.NewGame(2, names, {});
    // The new game's review is empty, so the choice found after loading must have come from the
    // file.
    EXPECT_EQ(session.Review().Review->Choices.size(), 0U);
    view.OpenName = GameFile();
    session.LoadGame();
    ASSERT_TRUE(view.Notices.empty());
    const TReviewNow loaded = session.Review();
    ASSERT_EQ(loaded.State, TReviewNow::TState::Ready);
    ASSERT_EQ(loaded.Review->Points.size(), played.Review->Points.size());
    EXPECT_EQ(loaded.Review->Choices[0].Cost, played.Review->Choices[0].Cost);

    session.Close();
    TGameSession next(view, Places());
    next.ResumeLastGame();
    // The closed session still holds its decisions, which serve here as the measure for the
    // resumed ones.
    EXPECT_EQ(next.Story().Decisions(), session.Story().Decisions());
    ScriptedDeal more{5, 2, 3, 4, 6};
    next.ThrowCards(); // five cards dealt again, a Five: 120
    // The second choice is throwing on at 115, added to the one that came back with the kept game.
    EXPECT_EQ(next.Review().Review->Choices.size(), 2U);
}

TEST_F(SessionFilesTest, AGameOfThreeHasNoReviewAndNoDecisionsInItsFile) {
    names[3] = "Cy";
    TGameSession session(view, Places());
    session.NewGame(3, names, {});
    EXPECT_EQ(session.Review().State, TReviewNow::TState::NotTwoPlayers);
    view.SaveName = GameFile();
    session.SaveGame();
    QFile file(GameFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The raw text is searched for the quoted key, so even an empty list of decisions would fail
    // the test.
    EXPECT_FALSE(file.readAll().contains("\"decisions\""));
}
