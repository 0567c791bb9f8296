// Game files written and read back: the documented example, games stopped anywhere in random
// play (identical after the round trip, with the same next events), and saves that must fail
// leaving the old file as it was.
#include "savegame/GameFile.h"
#include "engine/TurnFlow.h"
#include "savegame/Graphemes.h"
#include "savegame/KeptGame.h"
#include "stats/StatsCollector.h"

#include "engine/testing/RandomGames.h"
#include "engine/testing/RuleSets.h"
#include "savegame/tests/FaultFacts.h"
#include "savegame/tests/SampleGame.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <fstream>

#include <gtest/gtest.h>

#include <string>

namespace {

// The words returned for a file that cannot be opened differ from an empty file's contents, so the
// two cannot be confused in a comparison.
QByteArray Contents(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// A failed ASSERT leaves only this helper: the test is marked as failed but its next line still
// runs. The file is closed on return, so its bytes are on disk for whatever reads them next.
void Put(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// GoogleTest builds a new fixture for each test, so each has a folder of its own, and tests may
// use the same file name without meeting.
class GameFileTest : public ::testing::Test {
protected:
    QString File(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    // The folder and all that is in it are deleted when the fixture is destroyed.
    QTemporaryDir folder;
};

// The text and the game are compared in both directions, so changing the format means changing the
// documented example with it.
TEST_F(GameFileTest, TheDocumentedExampleIsWhatTheGameWrites) {
    EXPECT_EQ(GameText(SampleGame()), SampleGameText);
    const TGameRead read = ParseGameText(SampleGameText);
    EXPECT_EQ(FactsOf(read), "");
    EXPECT_EQ(read.Game, SampleGame());
}

TEST_F(GameFileTest, GamesStoppedAnywhereComeBackFromTheirFileAndGoOnAlike) {
    int kept = 0;
    for (int players = 2; players <= 4; ++players) {
        for (std::uint64_t seed = 1; seed <= 25; ++seed) {
            // Spreads the stopping points over 0 to 499 in a way that can be repeated: seed 1
            // stops after 229 moves, seed 2 after 458, seed 3 after 187.
            const int moves = static_cast<int>((seed * 104729) % 500);
            SCOPED_TRACE(std::to_string(players) + " players, seed " + std::to_string(seed) + ", " +
                         std::to_string(moves) + " moves");
            TTurnFlow played = RandomGameAt(seed, players, moves);
            const std::optional<TGameSnapshot> game = played.Snapshot();
            if (!game) {
                continue; // just won: nothing to keep
            }
            // Statistics as a game taken up without them starts them: from its ledgers.
            TStatsCollector collector;
            TFlowEvent restored;
            restored.Kind = TFlowEventKind::GameRestored;
            // The collector is handed this one event directly and is not registered with the flow,
            // so it keeps the counts of this moment while the game is played on below.
            collector.OnFlowEvent(restored, played);
            const QString name = File("game.jorvalen");
            ASSERT_EQ(FactsOf(WriteGameFile(name, *game, &collector.Stats())), "");
            const TGameRead read = ReadGameFile(name);
            ASSERT_EQ(FactsOf(read), "");
            ASSERT_EQ(read.Game, game);
            ASSERT_EQ(read.Stats, collector.Stats());
            // The bytes on disk must be just what GameText gives, so tests that parse the text
            // alone also speak for files.
            EXPECT_EQ(Contents(name), GameText(*game, &collector.Stats()));

            TTurnFlow taken;
            ASSERT_TRUE(taken.Restore(*read.Game, CountGraphemes));
            EXPECT_EQ(taken.Game(), played.Game());
            EXPECT_EQ(taken.Hand(), played.Hand());
            // Draws and players are seeded alike on both sides, so the only thing that can make
            // the games differ is the trip through the file.
            played.SetDrawSource(SeededDraws(seed + 99));
            taken.SetDrawSource(SeededDraws(seed + 99));
            TRandomPlayer first(seed, played.Game().PlayerNames);
            TRandomPlayer second(seed, played.Game().PlayerNames);
            for (int k = 0; k < 30; ++k) {
                first.Move(played);
                second.Move(taken);
                // Compared after every move and stopped at the first difference, so the message
                // names the move where the games part.
                ASSERT_EQ(taken.Events(), played.Events()) << "move " << k;
            }
            ++kept;
        }
    }
    // Three player counts with 25 seeds make 75 games; those that stop on a win are skipped, and
    // more than 60 must remain for the test to count.
    EXPECT_GT(kept, 60);
}

// A game keeps its rules through its file: house rules in a section of their own, checked
// before the game is, and a designed game written as it always was, without one.
TEST_F(GameFileTest, GamesUnderEveryRuleSetComeBackWithTheirRules) {
    for (const auto& [key, rules] : TestRuleSets()) {
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(key + ", seed " + std::to_string(seed));
            // The seed picks the number of players and of moves: seed 1 gives 3 players and 97
            // moves, seed 2 gives 4 and 194, seed 3 gives 2 and 291.
            TTurnFlow played = RandomGameAt(seed, 2 + static_cast<int>(seed % 3),
                                            static_cast<int>(seed * 97 % 400), rules);
            const std::optional<TGameSnapshot> game = played.Snapshot();
            if (!game) {
                continue;
            }
            ASSERT_EQ(game->Rules, rules);
            const QByteArray text = GameText(*game);
            // The section must be there for house rules and absent for the designed ones, so both
            // a missing and a needless section fail.
            EXPECT_EQ(text.contains("\"rules\""), !rules.IsDesigned());
            const TGameRead read = ParseGameText(text);
            ASSERT_EQ(FactsOf(read), "");
            EXPECT_EQ(read.Game, game);
            TTurnFlow taken;
            ASSERT_TRUE(taken.Restore(*read.Game, CountGraphemes));
            // The flow was made with no rules named, so those it has now came with the game read
            // from the text.
            EXPECT_EQ(taken.Rules(), rules);
        }
    }
}

// Statistics collected through whole games, with their overtakes, three-minus losses and the
// counts of every turn, are what the reader takes back at any moment.
TEST_F(GameFileTest, StatisticsCollectedInPlayAreTakenBackAtAnyMoment) {
    int overtakes = 0;
    int kept = 0;
    for (int players = 2; players <= 4; ++players) {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            TTurnFlow flow;
            TStatsCollector collector;
            flow.AddObserver(collector);
            flow.SetDrawSource(SeededDraws(seed));
            TPlayerNames names;
            for (int p = 1; p <= players; ++p) {
                // Players count from 1, so they are named B, C and D, and the entry at index 0
                // stays as it was.
                names[p] = std::string(1, static_cast<char>('A' + p));
            }
            ASSERT_TRUE(flow.Start(static_cast<std::uint8_t>(players), names));
            TRandomPlayer player(seed + 7, names);
            for (int move = 0; move < 900; ++move) {
                player.Move(flow);
                const std::optional<TGameSnapshot> game = flow.Snapshot();
                // Of 900 moves, those divisible by 37 are tried, 25 in a game. Over 36 games that
                // makes at most 900 snapshots, of which more than 500 must be kept.
                if (!game || move % 37 != 0) {
                    continue;
                }
                SCOPED_TRACE(std::to_string(players) + " players, seed " + std::to_string(seed) +
                             ", move " + std::to_string(move));
                const TGameRead read = ParseGameText(GameText(*game, &collector.Stats()));
                ASSERT_EQ(FactsOf(read), "");
                ASSERT_EQ(read.Stats, collector.Stats());
                ++kept;
            }
            for (int p = 1; p <= players; ++p) {
                // Added up once after the last move, from the collector's counts at that point.
                overtakes += collector.Stats().Players[p].OvertakenLosses;
            }
            flow.RemoveObserver(collector);
        }
    }
    EXPECT_GT(kept, 500);
    EXPECT_GT(overtakes, 0) << "the games must hold overtakes for the test to mean anything";
}

TEST_F(GameFileTest, NamesCountAsTheReaderSeesThem) {
    TGameSnapshot game = SampleGame();
    game.Players[0].Name = "Ame\xCC\x81lieXY"; // 9 code points, 8 letters
    // The name is 10 bytes, 9 code points and 8 letters, so a reader counting in another unit than
    // the writer of the name would get a different length.
    const TGameRead read = ParseGameText(GameText(game));
    EXPECT_EQ(FactsOf(read), "");
    EXPECT_EQ(read.Game, game);
}

// However a name was typed or read from the settings, the game it starts with can be kept.
TEST_F(GameFileTest, EveryNameAGameStartsWithIsOneItsFileKeeps) {
    // Controls within a name, names of controls alone, controls above the ASCII range, characters
    // of several bytes and a null string are all tried. The literals are split after \x1b because
    // a following B or c would be read as one more hexadecimal digit.
    const QString given[] = {QStringLiteral("A\x1b"
                                            "B"),
                             QStringLiteral("\a\x7f\t"),
                             QString::fromUtf8("Zo\u0085e\u009f\n\r"),
                             QStringLiteral("\x01"),
                             QString::fromUtf8("😀\x1b😀😀😀😀😀😀😀😀"),
                             QString()};
    for (const QString& name : given) {
        TGameSnapshot game = SampleGame();
        // The snapshot gets the name only after KeptName has been through it, so what is tested is
        // that function's result against the reader's rules for names.
        game.Players[0].Name = KeptName(name).toStdString();
        const TGameRead read = ParseGameText(GameText(game));
        EXPECT_EQ(FactsOf(read), "") << name.toStdString();
        EXPECT_EQ(read.Game, game);
    }
    // A control inside a name becomes a space and is not just dropped, so the letters around it do
    // not run together.
    EXPECT_EQ(KeptName(QStringLiteral("Es\x1b"
                                      "c")),
              QStringLiteral("Es c"));
}

TEST_F(GameFileTest, StatisticsGoWithTheGameAndComeBackAsTheyWere) {
    const TGameStats stats = SampleStats();
    const QByteArray text = GameText(SampleGame(), &stats);
    EXPECT_EQ(text, SampleGameWithStatsText());
    const TGameRead read = ParseGameText(text);
    EXPECT_EQ(FactsOf(read), "");
    EXPECT_EQ(read.Game, SampleGame());
    EXPECT_EQ(read.Stats, stats);
    // Statistics can be checked against a game without a file as well, and the sample's must pass
    // there too.
    EXPECT_TRUE(StatsFitGame(stats, SampleGame()));
    EXPECT_FALSE(ParseGameText(SampleGameText).Stats) << "a file may leave them out";
}

// The changes have to account for the ledgers, so taking away the last one is enough to break the
// match, and statistics with nothing in them do not match a game either.
TEST_F(GameFileTest, StatisticsOfAnotherGameDoNotFit) {
    TGameStats stats = SampleStats();
    stats.Changes.pop_back();
    EXPECT_FALSE(StatsFitGame(stats, SampleGame()));
    EXPECT_FALSE(StatsFitGame(TGameStats{}, SampleGame()));
}

TEST_F(GameFileTest, TheFuzzersSeedsAreGamesButTheBadOne) {
    const QDir seeds(QStringLiteral(GAME_SEEDS_DIR));
    const QStringList names = seeds.entryList({"*.jorvalen"}, QDir::Files, QDir::Name);
    // The list is exact and sorted by name, so a seed added to the folder has to be added here
    // too.
    EXPECT_EQ(names, (QStringList{"bad.jorvalen", "decisions-statistics.jorvalen",
                                  "decisions.jorvalen", "house-rules.jorvalen", "long.jorvalen",
                                  "sample.jorvalen", "start.jorvalen", "statistics.jorvalen"}));
    for (const QString& name : names) {
        const TGameRead read = ReadGameFile(seeds.filePath(name));
        // The file names carry meaning for these checks: bad.jorvalen alone gives no game, names
        // that start with "decisions" hold decisions, and house-rules.jorvalen alone has rules
        // other than the designed ones.
        EXPECT_EQ(read.Game.has_value(), name != "bad.jorvalen") << FactsOf(read);
        EXPECT_EQ(read.Decisions.has_value(), name.startsWith("decisions")) << name.toStdString();
        EXPECT_EQ(read.Game && !read.Game->Rules.IsDesigned(), name == "house-rules.jorvalen");
    }
}

TEST_F(GameFileTest, ASaveReplacesTheOldFileWhole) {
    const QString name = File("game.jorvalen");
    // The old contents are longer than the new, so a save that wrote over them without cutting the
    // file short would leave dots after the game.
    Put(name, "an older file, longer than the game that replaces it" + QByteArray(2000, '.'));
    ASSERT_EQ(FactsOf(WriteGameFile(name, SampleGame())), "");
    EXPECT_EQ(Contents(name), SampleGameText);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"game.jorvalen"})
        << "no temporary file is left beside it";
}

// Root removes a file from a read-only folder all the same, so the folder's refusal is handed in.
TEST_F(GameFileTest, AKeptGameThatCannotBeRemovedIsNotResumedAndStays) {
    const QString name = File("last-game.jorvalen");
    ASSERT_FALSE(TKeptGame(name).Keep(SampleGame()));
    // The second argument takes the place of the removal and returns an error number, here the one
    // whose system text is "Permission denied".
    const TKeptGame readOnly(name, [](const QString&) { return EACCES; });
    const TKeptRead refused = readOnly.Take();
    EXPECT_FALSE(refused.Read.Game);
    // The game could be read, yet Take reports the failed removal in its place, since a game is
    // handed over only when its file goes.
    EXPECT_EQ(refused.Read.Fault, WithText(At(TCode::NotRemoved, 0, ""), "Permission denied"));
    EXPECT_EQ(Contents(name), SampleGameText);

    // With the ordinary removal the same file gives its game and is gone afterwards, which also
    // shows that the refusal above did it no harm.
    const TKeptRead taken = TKeptGame(name).Take();
    EXPECT_EQ(taken.Read.Game, SampleGame());
    EXPECT_FALSE(QFile::exists(name));
}

TEST_F(GameFileTest, AFileWhoseNameIsNoUtf8IsReadByItsBytes) {
    // The byte 0xff cannot occur in UTF-8, so a QString made from this name does not hold it
    // faithfully, and the path has to be passed on as bytes.
    const QByteArray bytes = QFile::encodeName(folder.path()) + "/bad\xffname.jorvalen";
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before it is read.
    std::ofstream(bytes.constData(), std::ios::binary) << SampleGameText.toStdString();
    const QString shown = QString::fromLocal8Bit(bytes);
    EXPECT_EQ(ReadGameFile(shown, bytes).Game, SampleGame());
    EXPECT_EQ(ReadGameFile(shown).Fault, WithText(At(TCode::Missing, 0, ""), shown))
        << "its text alone names another file";
}

TEST_F(GameFileTest, AReadOnlyFileIsRefusedAndKept) {
    const QString name = File("kept.jorvalen");
    Put(name, "the old game");
    // On POSIX systems replacing a file by a rename asks permission of the folder and not of the
    // file, so a save that works that way must heed the file's own mode to refuse here.
    ASSERT_TRUE(QFile::setPermissions(name, QFile::ReadOwner | QFile::ReadGroup));
    EXPECT_EQ(WriteGameFile(name, SampleGame()),
              WithText(At(TCode::SystemWrite, 0, ""),
                       QStringLiteral("Cannot create file \"%1\". Permission denied").arg(name)));
    EXPECT_EQ(Contents(name), "the old game");
}

TEST_F(GameFileTest, AGameTooLongForAFileIsRefusedAndTheOldFileKept) {
    const QString name = File("long.jorvalen");
    Put(name, "the old game");
    TGameSnapshot game = SampleGame();
    // Far more totals than a ledger may hold. Index 1 among the players is player 2 in the fault,
    // and the old contents checked at the end show that the refusal came before the file was
    // touched.
    game.Players[1].Totals.assign(300'000, 100);
    EXPECT_EQ(
        WriteGameFile(name, game),
        BreakingRules(
            At(TCode::NotKeepable, 0, ""),
            {TSnapshotFaultCode::TooManyTotals, TSnapshotPart::Totals, 2, 9999, {10000}, ""}));
    EXPECT_EQ(Contents(name), "the old game");
}

// The longest ledgers a game may hold, of three-digit totals, with statistics of the longest
// kind of change and counts of eight digits, and names of the most bytes, each character
// escaped: what the reader takes, the writer writes within the file's cap.
TEST_F(GameFileTest, TheLargestGameTheReaderTakesIsWrittenWithinTheCap) {
    TGameSnapshot game;
    TGameStats stats;
    stats.NumPlayers = MaxPlayers;
    // The limit on entries is shared out evenly among the players, so together they fill it.
    const std::size_t perPlayer = MaxLedgerEntries / MaxPlayers;
    for (int p = 1; p <= MaxPlayers; ++p) {
        std::string name;
        for (int k = 0; k < NameCapacity; ++k) {
            // One character comes to 1 + 15 * 2 = 31 bytes, or 32 once the quote is escaped, yet
            // it still counts as a single letter towards the name's capacity.
            name += "\""; // escaped as two bytes, and a mark of two bytes after it, fifteen times
            for (int m = 0; m < 15; ++m) {
                name += "\xCC\x81";
            }
        }
        ASSERT_LE(name.size(), static_cast<std::size_t>(NameByteCapacity));
        // 100, 940, then down to 890 by three minuses and up to 940 again, ending at 940: no
        // bank passes a player standing still.
        std::vector<std::int32_t> totals{100, 940};
        TPlayerStats& counts = stats.Players[p];
        // The changes must tell the same story as the totals, in the same order and with the total
        // each one leads to, or the reader would refuse the statistics.
        stats.Changes.push_back({p, TChangeKind::Bank, 100});
        stats.Changes.push_back({p, TChangeKind::Bank, 940});
        // The two banks so far are 100 and 840, together the 940 points the ledger has reached.
        counts = {name, 0, 0, 0, 0, 0, 0, 2, 940, 840};
        // Entries are added in pairs to the first two, so the share of a player has to be an even
        // number, or the ledger would end one past it.
        while (totals.size() < perPlayer) {
            totals.insert(totals.end(), {890, 940});
            stats.Changes.push_back({p, TChangeKind::ThreeMinuses, 890});
            stats.Changes.push_back({p, TChangeKind::Bank, 940});
            ++counts.ThreeMinusLosses;
            ++counts.Banks;
            // Three minuses take 50 points away and the next bank brings 50 back, so the points
            // banked less 50 for each such loss stay at 940, the ledger's last total.
            counts.PointsBanked += 50;
        }
        counts.ZeroThrows = 9'000'000;
        counts.Minuses = 9'000'000;
        // A finished turn ends in a bank or a zero throw, so the turns are their sum. The throws
        // set next must be no fewer, as a turn takes at least one.
        counts.Turns = counts.Banks + counts.ZeroThrows;
        counts.Throws = 10'000'000;
        game.Players.push_back({name, TPlayedBy::ComputerExpert, totals, 0});
    }
    for (int k = 1; k <= HandSize; ++k) {
        game.Hand[k] = {6, 0};
    }
    const QByteArray text = GameText(game, &stats);
    EXPECT_LE(static_cast<std::size_t>(text.size()), MaxGameFileSize);
    const TGameRead read = ParseGameText(text);
    ASSERT_EQ(FactsOf(read), "");
    EXPECT_EQ(read.Game, game);
    EXPECT_EQ(read.Stats, stats);
    // The same game goes through a file on disk as well, so the cap is tried in the writer and the
    // file reader and not only on the text.
    const QString name = File("largest.jorvalen");
    EXPECT_EQ(FactsOf(WriteGameFile(name, game, &stats)), "");
    EXPECT_EQ(ReadGameFile(name).Stats, stats);
}

// The writer does not make missing folders. It reports the system's own words and leaves nothing
// behind under the name asked for.
TEST_F(GameFileTest, ASaveIntoAMissingFolderSaysSo) {
    const QString name = File("no-such-folder/game.jorvalen");
    EXPECT_EQ(
        WriteGameFile(name, SampleGame()),
        WithText(At(TCode::SystemWrite, 0, ""),
                 QStringLiteral("Cannot create file \"%1\". No such file or directory").arg(name)));
    EXPECT_FALSE(QFile::exists(name));
}

} // namespace
