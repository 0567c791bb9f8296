// The language at start-up: the program's translation from the embedded files and Qt's own from
// the system, with the language's numbers and room for longer words; English loads nothing.
#include "platform/TextRoom.h"
#include "ui/app/AppLanguage.h"
#include "ui/text/GameText.h"
#include "ui/text/NumberText.h"
#include "ui/text/StatsText.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

class LanguageTest : public ::testing::Test {
protected:
    // Each case starts in English, as the program does.
    void TearDown() override {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        UseNumberLocale(QLocale::c());
        AllowLongerTexts(false);
    }

    static int Translators() {
        return static_cast<int>(QCoreApplication::instance()->findChildren<QTranslator*>().size());
    }
};

} // namespace

TEST_F(LanguageTest, EveryLanguageOfTheMenuHasItsTranslationEmbedded) {
    for (const TLanguage& language : Languages) {
        if (QLatin1String(language.Code) != QLatin1String("en")) {
            EXPECT_TRUE(QFile::exists(
                QStringLiteral(":/i18n/jorvalen_%1.qm").arg(QLatin1String(language.Code))))
                << language.Code;
        }
    }
}

TEST_F(LanguageTest, GermanLoadsOursAndQtsWithGermanNumbersAndRoomForLongerWords) {
    ASSERT_TRUE(UseLanguage(QStringLiteral("de")));
    // The space before the sign is the translation's (German writes a narrow one).
    EXPECT_TRUE(PercentText(0.07716, 2).startsWith("7,72"))
        << PercentText(0.07716, 2).toStdString();
    EXPECT_TRUE(LongerTextsAllowed());
    const bool qtHasGerman =
        QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm");
    ASSERT_TRUE(qtHasGerman) << "qt6-translations-l10n is missing: run scripts/install-deps.sh";
    EXPECT_EQ(Translators(), 2);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    // A seat's name until a player names it fits the eight characters a name may have.
    EXPECT_EQ(DefaultPlayerName(2), "Spieler2");
}

TEST_F(LanguageTest, ACountIsTranslatedWithItsWholeSentence) {
    // German puts the count after "nach" into the dative, which a phrase pasted into the
    // sentence cannot do; French and Spanish take their plural from the same count.
    TGameStats won;
    won.NumPlayers = 2;
    won.Players[1] = {.Name = "Bernd", .Turns = 3};
    won.Players[2] = {.Name = "Ann", .Turns = 3};
    won.Winner = 1;
    const struct {
        const char* Code;
        QString Won;
        QString Longest;
    } cases[] = {
        {"de", "Bernd hat das Spiel nach insgesamt 6 Zügen gewonnen.",
         "Längstes Spiel: insgesamt 1 Zug (gewonnen von Bernd)"},
        {"fr", "Partie gagnée par Bernd après 6 tours en tout.",
         "Partie la plus longue : 1 tour en tout (gagnée par Bernd)"},
        {"es", "Partida ganada por Bernd tras 6 turnos en total.",
         "Partida más larga: 1 turno en total (ganada por Bernd)"},
    };
    for (const auto& language : cases) {
        ASSERT_TRUE(UseLanguage(QLatin1String(language.Code)));
        EXPECT_EQ(GameSummaryText(won), language.Won);
        EXPECT_EQ(LongestGameText({1, "Bernd"}), language.Longest);
        TearDown();
    }
}

TEST_F(LanguageTest, EnglishLoadsNothingAndKeepsTheDesign) {
    ASSERT_TRUE(UseLanguage(QStringLiteral("en")));
    EXPECT_EQ(Translators(), 0);
    EXPECT_EQ(PercentText(0.07716, 2), "7.72 %");
    EXPECT_EQ(DefaultPlayerName(2), "Player 2");
    EXPECT_FALSE(LongerTextsAllowed());
}

TEST_F(LanguageTest, ALanguageThatIsNotOursLoadsNothing) {
    EXPECT_FALSE(UseLanguage(QStringLiteral("tlh")));
    EXPECT_EQ(Translators(), 0);
    EXPECT_FALSE(LongerTextsAllowed());
}
