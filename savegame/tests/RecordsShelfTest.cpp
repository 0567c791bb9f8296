// The records of each rule set in a file of its own, beside the designed game's file, which
// keeps its name so that the records kept before house rules stay the designed game's.
#include "savegame/RecordsShelf.h"

#include "engine/testing/RuleSets.h"

#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

namespace {

const QString Designed = QStringLiteral("/home/ann/.local/share/jorvalen/records.json");

TEST(RecordsShelf, EachRuleSetHasAFileOfItsOwnBesideTheDesignedOne) {
    QSet<QString> paths;
    for (const auto& [key, rules] : TestRuleSets()) {
        const QString path = RecordsFilePathFor(Designed, rules);
        SCOPED_TRACE(key + ": " + path.toStdString());
        EXPECT_EQ(path == Designed, rules.IsDesigned());
        EXPECT_EQ(QFileInfo(path).path(), QFileInfo(Designed).path());
        EXPECT_EQ(RecordsFilePathFor(Designed, rules), path) << "the same rules, the same file";
        paths.insert(path);
    }
    EXPECT_EQ(paths.size(), static_cast<qsizetype>(TestRuleSets().size()));
    EXPECT_EQ(RecordsFilePathFor(QString(), OddRules()), QString()) << "nothing kept on disk";
}

TEST(RecordsShelf, AWinUnderOneRuleSetLeavesTheOthersRecordsAlone) {
    TRecordsShelf shelf(QString(), [](const TRecordsFault&) { return false; });
    TGameStats game;
    game.Rules = OddRules();
    game.NumPlayers = 2;
    game.Winner = 1;
    game.Players[1].Name = "Ann";
    game.Players[2].Name = "Bob";
    game.Players[1].Turns = 3;
    game.Players[2].Turns = 2;
    shelf.Keeper(OddRules()).CountWonGame(game);
    EXPECT_EQ(shelf.Keeper(OddRules()).Records().Names.at("Ann"), (TNameRecord{1, 1}));
    EXPECT_TRUE(shelf.Keeper(TRules::Designed()).Records().Names.empty());
}

} // namespace
