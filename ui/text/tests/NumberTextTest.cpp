// Decimals and percentages as each language writes them; English until a language is chosen,
// never with group separators (a total keeps its designed width).
#include "ui/text/NumberText.h"

#include <gtest/gtest.h>

namespace {

class NumberTextTest : public ::testing::Test {
protected:
    void TearDown() override { UseNumberLocale(QLocale::c()); }
};

} // namespace

TEST_F(NumberTextTest, EnglishUntilALanguageIsChosen) {
    EXPECT_EQ(PercentText(0.07716, 2), "7.72 %");
    EXPECT_EQ(DecimalText(1234.56, 1), "1234.6");
}

TEST_F(NumberTextTest, GermanAndFrenchWriteADecimalComma) {
    for (const char* code : {"de", "fr", "es"}) {
        SCOPED_TRACE(code);
        UseNumberLocale(QLocale(QString::fromLatin1(code)));
        EXPECT_EQ(PercentText(0.07716, 2), "7,72 %");
        EXPECT_EQ(DecimalText(1234.56, 1), "1234,6") << "no group separator";
    }
}

TEST_F(NumberTextTest, EnglishOfTheSystemWritesAsTheDesign) {
    UseNumberLocale(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(PercentText(0.5, 1), "50.0 %");
    EXPECT_EQ(DecimalText(12345.0, 0), "12345");
}
