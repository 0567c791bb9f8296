// The lines of the values of a JSON text, as the messages about game files name them.
#include "savegame/JsonLines.h"

#include "savegame/tests/SampleGame.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonLines, FindsTheLineOfEachKeyAndElement) {
    const TJsonLines lines(SampleGameText);
    EXPECT_EQ(lines.LineOf(""), 1);
    EXPECT_EQ(lines.LineOf("version"), 3);
    EXPECT_EQ(lines.LineOf("players/1"), 11);
    EXPECT_EQ(lines.LineOf("players/1/playedBy"), 13);
    EXPECT_EQ(lines.LineOf("players/2/totals/1"), 20);
    EXPECT_EQ(lines.LineOf("hand/4/held"), 32);
    EXPECT_EQ(lines.LineOf("pot"), 26);
    EXPECT_EQ(lines.LineOf("players/3"), 0);
    EXPECT_FALSE(lines.Duplicate());
}

TEST(JsonLines, ReadsKeysAsJsonDoesAndPassesOverDeepValues) {
    const QByteArray text = "{\"a\\u0062\": [\n1,\n{\"c\": [[\n{\"d\": 1, \"d\": 2}]]}],\n"
                            "\"s\": \"x\\\"]}{\\n\",\n\"e\": 3}";
    const TJsonLines lines(text, 3);
    EXPECT_EQ(lines.LineOf("ab/1"), 3);
    EXPECT_EQ(lines.LineOf("ab/1/c"), 3);
    EXPECT_EQ(lines.LineOf("ab/1/c/0"), 0) << "deeper than asked";
    EXPECT_EQ(lines.LineOf("e"), 6) << "a string with brackets and quotes inside is one value";
    EXPECT_FALSE(lines.Duplicate()) << "the twice-given key lies deeper than asked";
}

TEST(JsonLines, ReportsTheFirstKeyGivenTwice) {
    const TJsonLines lines(QByteArray("{\"a\": 1,\n\"b\": {\"x\": 1,\n\"x\": 2},\n\"a\": 3}"));
    ASSERT_TRUE(lines.Duplicate());
    EXPECT_EQ(lines.Duplicate()->Key, "x");
    EXPECT_EQ(lines.Duplicate()->Line, 3);
}

TEST(JsonLines, LineOfAnOffset) {
    const QByteArray text = "a\nb\n\nc";
    EXPECT_EQ(TJsonLines::LineAt(text, 0), 1);
    EXPECT_EQ(TJsonLines::LineAt(text, 2), 2);
    EXPECT_EQ(TJsonLines::LineAt(text, 5), 4);
    EXPECT_EQ(TJsonLines::LineAt(text, 99), 4);
}

} // namespace
