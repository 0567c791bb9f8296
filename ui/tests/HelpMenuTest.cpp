// The Help menu through the real windows: the rules window and the two about boxes.
#include "ui/tests/MainWindowFixture.h"

#include "cards/Mostrels.h"
#include "engine/GameSyst.h"
#include "ui/dialogs/RulesWin.h"
#include "ui/mainwindow/Mainwin.h"
#include "ui/text/RulesText.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <vector>

namespace {

class HelpMenuTest : public MainWindowTest {
protected:
    void TearDown() override {
        CloseCardLib();
        MainWindowTest::TearDown();
    }

    // Opens Help, Rules of the game and returns what the window showed before its Close.
    QString ReadRules() {
        QString shown;
        driver.OnOtherDialog([&shown](QWidget& window) {
            auto* rules = qobject_cast<TRulesFrm*>(&window);
            EXPECT_NE(rules, nullptr) << window.objectName().toStdString();
            if (rules == nullptr) {
                window.close();
                return;
            }
            EXPECT_EQ(rules->parentWidget(), MainFrm);
            EXPECT_TRUE(rules->isModal());
            EXPECT_GT(Child<QTextBrowser>(rules, "RulesText")->verticalScrollBar()->maximum(), 0)
                << "the rules are longer than the window and scroll";
            shown = Child<QTextBrowser>(rules, "RulesText")->toPlainText();
            QTest::mouseClick(Child<QPushButton>(rules, "CloseBtn"), Qt::LeftButton);
        });
        Child<QAction>(MainFrm, "Rules1")->trigger();
        return shown;
    }
};

} // namespace

TEST_F(HelpMenuTest, RulesWindowNamesEveryPartOfTheGame) {
    const QString rules = ReadRules();
    for (const char* part :
         {"Throw Cards", "Score to Add", "Add Points", "Starting gate: below 50",
          "Second gate: 200 to 299", "Mid-way gate: 600 to 699", "Final gate: 900 to 1000",
          "exactly 940", "941 to 999", "minus", "loses 50 points", "1000 or more wins"}) {
        EXPECT_TRUE(rules.contains(QString::fromLatin1(part))) << part;
    }
    EXPECT_TRUE(driver.TakeBoxes().empty());
}

TEST_F(HelpMenuTest, RulesScoringTableMatchesTheSetsTheGameScores) {
    // Rows as the window shows them: value, then three, four and five of a kind.
    const QString rules = ReadRules();
    for (const char* row : {"Ace\n100\n200\n300", "Two\n20\n40\n60", "Six\n60\n120\n180"}) {
        EXPECT_TRUE(rules.contains(QString::fromLatin1(row))) << row;
    }
}

TEST_F(HelpMenuTest, EveryBankingExampleOfTheRulesIsWhatTheGameDoes) {
    for (const TBankExample& example : BankExamples(TRules::Designed())) {
        NewGame(2, PackNames("A", "B", "", ""));
        if (example.Total > 0) {
            AddScore(1, example.Total);
        }
        const std::int32_t result = SubmitScore(example.Pot, 1);
        const bool banked = result == SubmitOk || result == SubmitWin;
        EXPECT_EQ(banked, example.Banked) << example.Total << " + " << example.Pot;
    }
    EXPECT_TRUE(ReadRules().contains("At 650, a pot of 290 (new total 940): banked."));
}

TEST_F(HelpMenuTest, AboutJorvalenShowsVersionAndLicence) {
    Child<QAction>(MainFrm, "AboutJorvalen1")->trigger();
    const Boxes boxes = driver.TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Caption, "About Jorvalen");
    EXPECT_TRUE(boxes[0].Message.contains("Version " JORVALEN_VERSION));
    EXPECT_TRUE(boxes[0].Message.contains("MIT License"));
    EXPECT_TRUE(boxes[0].Message.contains("card pictures"));
}

TEST_F(HelpMenuTest, AboutMostrelTellsWhetherTheLibraryIsLoaded) {
    CloseCardLib();
    Child<QAction>(MainFrm, "AboutMostrel1")->trigger();
    ASSERT_TRUE(OpenCardLib(MOSTREL_LIBRARY_PATH));
    Child<QAction>(MainFrm, "AboutMostrel1")->trigger();

    const Boxes boxes = driver.TakeBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].Caption, "About Mostrel");
    EXPECT_TRUE(boxes[0].Message.contains("not loaded"));
    EXPECT_TRUE(boxes[1].Message.contains("Interface version 1"));
    EXPECT_TRUE(boxes[1].Message.contains("drawn by our own code"));
    EXPECT_TRUE(boxes[1].Message.contains("MIT License"));
}

// Help, Player's Guide: the guide in a window of its own, searched by its field; typing finds the
// first place, Enter the next, from the top again after the last, and words it lacks are said so.
TEST_F(HelpMenuTest, ThePlayersGuideOpensFromHelpAndIsSearched) {
    Child<QAction>(MainFrm, "PlayersGuide1")->trigger();
    QWidget* guide = TopLevelWindow("GuideFrm");
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->windowTitle(), "Player's Guide");
    const QTextBrowser* text = Child<QTextBrowser>(guide, "GuideText");
    const QString plain = text->toPlainText();
    // The guide itself, each subject a section of its own.
    for (const char* heading :
         {"Starting a game", "Your turn", "Saving and resuming", "Playing against the computer",
          "Hint and odds line", "Statistics", "Reviewing a game", "Options and language", "Keys"}) {
        EXPECT_TRUE(plain.contains(QLatin1String("\n") + heading + "\n")) << heading;
    }
    EXPECT_TRUE(plain.contains("Resume Last Game"));
    auto* find = Child<QLineEdit>(guide, "FindEdit");
    // Its places, in the order they stand; the search is blind to case, as a reader's is.
    std::vector<int> places;
    for (qsizetype at = 0; (at = plain.indexOf("odds line", at, Qt::CaseInsensitive)) >= 0;
         at += 1) {
        places.push_back(static_cast<int>(at + 9));
    }
    ASSERT_GE(places.size(), 2U);
    QTest::keyClicks(find, "Odds Line");
    EXPECT_EQ(text->textCursor().selectedText().toLower(), "odds line");
    EXPECT_EQ(text->textCursor().position(), places[0]);
    for (std::size_t k = 1; k <= places.size(); ++k) {
        QTest::keyClick(find, Qt::Key_Return);
        EXPECT_EQ(text->textCursor().position(), places[k % places.size()])
            << "the next place, and from the top again after the last";
    }
    find->clear();
    QTest::keyClicks(find, "Orca");
    EXPECT_EQ(text->textCursor().selectedText(), "Orca");
    EXPECT_FALSE(Child<QLabel>(guide, "NotFoundLbl")->isVisible());
    QTest::keyClicks(find, "zzz");
    EXPECT_TRUE(Child<QLabel>(guide, "NotFoundLbl")->isVisible());
    guide->close();
}
