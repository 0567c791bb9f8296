// The window of the Expert's table being computed, in each language: the time left as the
// session estimates it, and Cancel, which asks to stop and puts the window away.
#include "ui/app/AppLanguage.h"
#include "ui/dialogs/SolveProgressWin.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// The texts expected for one language. Code is read as Latin-1 and also names the test case; the
// other fields are read as UTF-8, since they hold accents and, in French, no-break spaces.
struct TShown {
    const char* Code;
    const char* Title;
    const char* Estimating;
    const char* Seconds; // 42.4 s left
    const char* Minutes; // 150 s left
    const char* Cancel;
};

class SolveProgressTest : public ::testing::TestWithParam<TShown> {
protected:
    void TearDown() override {
        // UseLanguage leaves its translators as children of the application, so they outlive a
        // test. The English case loads none and would show the words of a language left behind.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

// GoogleTest finds this by argument-dependent lookup and prints "de" in a failure, rather than the
// raw bytes of a struct of pointers.
void PrintTo(const TShown& shown, std::ostream* out) {
    *out << shown.Code;
}

} // namespace

TEST_P(SolveProgressTest, ShowsTheTimeLeftAndCancels) {
    const TShown& shown = GetParam();
    // English is the language of the source texts, so this case runs with no translator.
    if (QLatin1String(shown.Code) != QLatin1String("en")) {
        ASSERT_TRUE(UseLanguage(QString::fromLatin1(shown.Code)));
    }
    TSolveProgressFrm window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(shown.Title));
    const auto* timeLeft = window.findChild<QLabel*>(QStringLiteral("TimeLeft"));
    const auto* bar = window.findChild<QProgressBar*>(QStringLiteral("Progress"));
    auto* cancel = window.findChild<QPushButton*>(QStringLiteral("CancelBtn"));
    ASSERT_TRUE(timeLeft && bar && cancel);
    EXPECT_EQ(timeLeft->text(), QString::fromUtf8(shown.Estimating));
    // A quarter done with 42.4 seconds left: the time is shown in whole seconds, 42.
    window.ShowProgress(0.25, 42.4);
    EXPECT_EQ(timeLeft->text(), QString::fromUtf8(shown.Seconds));
    EXPECT_EQ(bar->value(), bar->maximum() / 4);
    // 150 seconds are 2.5 minutes and must read as 3; cutting off the fraction would give 2.
    window.ShowProgress(0.5, 150);
    EXPECT_EQ(timeLeft->text(), QString::fromUtf8(shown.Minutes));
    EXPECT_EQ(cancel->text(), QString::fromUtf8(shown.Cancel));
    // The spy has to be connected before the click, because a signal sent earlier is not counted.
    QSignalSpy asked(&window, &TSolveProgressFrm::CancelAsked);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(asked.count(), 1);
    EXPECT_FALSE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, SolveProgressTest,
    ::testing::Values(TShown{"en", "Expert's table", "Time left: estimating",
                             "Time left: about 42 s", "Time left: about 3 min", "Cancel"},
                      TShown{"de", "Expertentabelle", "Verbleibende Zeit: wird geschätzt",
                             "Verbleibende Zeit: etwa 42 s", "Verbleibende Zeit: etwa 3 min",
                             "Abbrechen"},
                      TShown{"fr", "Table de l'Expert", "Temps restant\u00a0: estimation en cours",
                             "Temps restant\u00a0: environ 42\u00a0s",
                             "Temps restant\u00a0: environ 3\u00a0min", "Annuler"},
                      TShown{"es", "Tabla del Experto", "Tiempo restante: calculando",
                             "Tiempo restante: unos 42 s", "Tiempo restante: unos 3 min",
                             "Cancelar"}),
    [](const auto& info) { return std::string(info.param.Code); });
