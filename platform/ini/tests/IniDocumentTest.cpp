#include "platform/ini/IniDocument.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using namespace std::string_literals;

// What a file reads as, shown by writing it back out.
struct TRewriteCase {
    const char* Name;
    std::string Input;
    std::string Expected;
};

void PrintTo(const TRewriteCase& c, std::ostream* os) {
    *os << c.Name;
}

class IniRewriteTest : public testing::TestWithParam<TRewriteCase> {};

TEST_P(IniRewriteTest, WritesBackWhatWasKept) {
    EXPECT_EQ(TIniDocument::Parse(GetParam().Input).Format(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Format, IniRewriteTest,
    testing::Values(
        TRewriteCase{"Empty", "", ""},
        TRewriteCase{"OnlyLinesBeforeHeader", "a=1\r\n; note\r\n", ""},
        TRewriteCase{"CrLf", "[S]\r\na=1\r\nb=2\r\n", "[S]\r\na=1\r\nb=2\r\n\r\n"},
        TRewriteCase{"LoneLf", "[S]\na=1\nb=2\n", "[S]\r\na=1\r\nb=2\r\n\r\n"},
        TRewriteCase{"LoneCr", "[S]\ra=1\rb=2\r", "[S]\r\na=1\r\nb=2\r\n\r\n"},
        TRewriteCase{"MixedEndsNoFinalEnd", "[S]\r\na=1\rb=2\nc=3",
                     "[S]\r\na=1\r\nb=2\r\nc=3\r\n\r\n"},
        TRewriteCase{"LfCrIsTwoEnds", "[S]\n\ra=1", "[S]\r\na=1\r\n\r\n"},
        TRewriteCase{"CommentsAndBlanksDropped", "[S]\r\n; c\r\n\r\n   \r\n  ;x=1\r\na=1\r\n",
                     "[S]\r\na=1\r\n\r\n"},
        TRewriteCase{"TrimBlanksAndControls", "\t [ S ] \x01\r\n \x7f a \t=\t 1 2 \x02\r\n",
                     "[S]\r\n\x7f a=1 2\r\n\r\n"},
        TRewriteCase{"OnlyFirstEqualsSplits", "[S]\r\nk = a = b\r\n", "[S]\r\nk=a = b\r\n\r\n"},
        TRewriteCase{"LinesWithoutEqualsKept", "[S]\r\n  just text  \r\n[oops\r\n",
                     "[S]\r\njust text\r\n[oops\r\n\r\n"},
        TRewriteCase{"EmptyKeyAndValue", "[S]\r\n = \r\nk=\r\n", "[S]\r\n=\r\nk=\r\n\r\n"},
        TRewriteCase{"DuplicatesKept", "[S]\r\na=1\r\n[s]\r\nA=2\r\na=3\r\n",
                     "[S]\r\na=1\r\n\r\n[s]\r\nA=2\r\na=3\r\n\r\n"},
        TRewriteCase{"EmptySectionAndBrackets", "[]\r\n[[x]]\r\n", "[]\r\n\r\n[[x]]\r\n\r\n"},
        TRewriteCase{"Utf8AndInvalidBytesUnchanged",
                     "[Files]\r\nProgBack=caf\xc3\xa9\xff\xfe.bmp\r\n\xe2\x82\xac\x00x\r\n"s,
                     "[Files]\r\nProgBack=caf\xc3\xa9\xff\xfe.bmp\r\n\xe2\x82\xac\x00x\r\n\r\n"s}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(IniDocumentTest, ReadsTheLastOccurrenceWithoutRegardToCase) {
    const auto document =
        TIniDocument::Parse("[opts]\r\nKey=first\r\n[OPTS]\r\nkey=second\r\nKEY=third\r\nx\r\n");
    EXPECT_EQ(document.FindValue("Opts", "kEy"), "third");
    EXPECT_EQ(document.FindValue("opts", "missing"), std::nullopt);
    EXPECT_EQ(document.FindValue("other", "key"), std::nullopt);
    // A line without "=" names no key, not even its own text.
    EXPECT_EQ(document.FindValue("opts", "x"), std::nullopt);
}

TEST(IniDocumentTest, ValueIsEverythingAfterTheFirstEquals) {
    const auto document = TIniDocument::Parse("[S]\r\nk = =v= \r\nempty=\r\n");
    EXPECT_EQ(document.FindValue("S", "k"), "=v=");
    EXPECT_EQ(document.FindValue("S", "empty"), "");
}

// A write into the document, shown by the text it then writes.
struct TWriteCase {
    const char* Name;
    std::string Input;
    std::string Section, Key, Value;
    std::string Expected;
};

void PrintTo(const TWriteCase& c, std::ostream* os) {
    *os << c.Name;
}

class IniWriteTest : public testing::TestWithParam<TWriteCase> {};

TEST_P(IniWriteTest, PutsTheKeyInItsPlace) {
    auto document = TIniDocument::Parse(GetParam().Input);
    document.SetValue(GetParam().Section, GetParam().Key, GetParam().Value);
    EXPECT_EQ(document.Format(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Write, IniWriteTest,
    testing::Values(
        TWriteCase{"IntoEmpty", "", "Options", "Sound", "1", "[Options]\r\nSound=1\r\n\r\n"},
        TWriteCase{"RewrittenWhereItStands", "[S]\r\na=1\r\nb=2\r\nc=3\r\n", "S", "b", "9",
                   "[S]\r\na=1\r\nb=9\r\nc=3\r\n\r\n"},
        TWriteCase{"ProgramSpellingOfKey", "[s]\r\nSOUND = 0\r\nx=1\r\n", "S", "Sound", "1",
                   "[s]\r\nSound=1\r\nx=1\r\n\r\n"},
        TWriteCase{"NewKeyAtEndOfSection", "[A]\r\na=1\r\n[B]\r\nb=1\r\n", "a", "z", "2",
                   "[A]\r\na=1\r\nz=2\r\n\r\n[B]\r\nb=1\r\n\r\n"},
        TWriteCase{"NewSectionAtEndOfFile", "[A]\r\na=1\r\n", "B", "b", "",
                   "[A]\r\na=1\r\n\r\n[B]\r\nb=\r\n\r\n"},
        TWriteCase{"LastDuplicateKeyRewritten", "[S]\r\nk=1\r\nk=2\r\n", "S", "k", "3",
                   "[S]\r\nk=1\r\nk=3\r\n\r\n"},
        TWriteCase{"LastDuplicateSectionGetsNewKey", "[S]\r\na=1\r\n[S]\r\nb=1\r\n", "s", "c", "1",
                   "[S]\r\na=1\r\n\r\n[S]\r\nb=1\r\nc=1\r\n\r\n"},
        TWriteCase{"TextUnchanged", "", "Files", "ProgBack", "C:\\a b\\caf\xc3\xa9;=.bmp",
                   "[Files]\r\nProgBack=C:\\a b\\caf\xc3\xa9;=.bmp\r\n\r\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(IniDocumentTest, RefusesLineBreaksThatWouldSpillIntoNewLines) {
    TIniDocument document;
    EXPECT_THROW(document.SetValue("S", "k", "a\r\n[Options]"), std::invalid_argument);
    EXPECT_THROW(document.SetValue("S", "k\n", "a"), std::invalid_argument);
    EXPECT_THROW(document.SetValue("S\r", "k", "a"), std::invalid_argument);
    EXPECT_EQ(document.Format(), "");
}

} // namespace
