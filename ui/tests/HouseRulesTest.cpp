// The rules of a new game through the real windows: the new-game dialog's choice of rules, the
// dialog of the player's own rules with its live check, the game played under them, the main
// window and the rules' window that show them, and the settings file that keeps them.
#include "ui/tests/MainWindowFixture.h"

#include "engine/Rules.h"
#include "ui/app/AppForms.h"
#include "ui/mainwindow/Mainwin.h"
#include "ui/text/HouseRulesText.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>

namespace {

const QString DesignedWindowTitle = QStringLiteral("Mostrel - Jorvalen");

QString PresetTitle(const char* key) {
    return RulesTitle(FindRulesPreset(key)->Rules);
}

QStringList ChoiceItems(const QComboBox& box) {
    QStringList items;
    for (int k = 0; k < box.count(); ++k) {
        items << box.itemText(k);
    }
    return items;
}

class HouseRulesTest : public MainWindowInFolderTest {
protected:
    // New Game with two players under the rules of the item `rules`, then OK.
    void StartUnder(const QString& rules) {
        driver.OnNewGameDialog([rules](QWidget& dialog) {
            ChooseItem(*Child<QComboBox>(&dialog, "RulesChoice"), rules);
            Click(&dialog, "Button1");
        });
        Child<QAction>(MainFrm, "New1")->trigger();
        EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Player 1")});
    }

    // What the next New Game's dialog shows in its choice of rules, left with Cancel.
    QString RulesShownNext() {
        QString shown;
        driver.OnNewGameDialog([&shown](QWidget& dialog) {
            shown = Child<QComboBox>(&dialog, "RulesChoice")->currentText();
            Click(&dialog, "Button2");
        });
        Child<QAction>(MainFrm, "New1")->trigger();
        return shown;
    }

    // The rules' window's text, read while it is open and closed by its own button.
    QString RulesWindowText() {
        QString text;
        driver.OnOtherDialog([&text](QWidget& window) {
            text = Child<QTextBrowser>(&window, "RulesText")->toPlainText();
            Click(&window, "CloseBtn");
        });
        Child<QAction>(MainFrm, "Rules1")->trigger();
        return text;
    }

    static QString Shown(const char* label) { return Child<QLabel>(MainFrm, label)->text(); }

    // The hint's line on Add Points (the seventh line of its box).
    QString HintBankLine() {
        Child<QAction>(MainFrm, "Hint1")->trigger();
        const Boxes boxes = driver.TakeBoxes();
        EXPECT_EQ(boxes.size(), 1U);
        const QStringList lines = boxes.empty() ? QStringList() : boxes[0].Message.split(u'\n');
        return lines.value(6);
    }
};

} // namespace

TEST_F(HouseRulesTest, TheDialogOffersTheDesignedRulesThePresetsAndCustom) {
    QStringList items;
    driver.OnNewGameDialog([&items](QWidget& dialog) {
        items = ChoiceItems(*Child<QComboBox>(&dialog, "RulesChoice"));
        Click(&dialog, "Button2");
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    EXPECT_EQ(items,
              (QStringList{"As designed", "Quick game to 500", "Long game to 2000",
                           "Family game: Starting gate only, no overtaking penalty", "Custom…"}));
}

// A preset chosen in the dialog is the game's rules, read back from the game itself; the main
// window says so in its title and its captions, and the designed game looks as ever.
TEST_F(HouseRulesTest, APresetChosenStartsTheGameUnderItAndTheWindowSaysSo) {
    const QString minuses = Shown("Label2");
    StartUnder(PresetTitle("quick"));
    const TRules& quick = FindRulesPreset("quick")->Rules;
    EXPECT_EQ(MainFrm->TurnFlow().Rules(), quick);
    EXPECT_EQ(MainFrm->windowTitle(), DesignedWindowTitle + " — Quick game to 500");
    EXPECT_EQ(Shown("Label2"), "Minuses (3 for -25) :");
    EXPECT_EQ(Shown("StatusLbl"), "Starting gate (0)");
    EXPECT_EQ(HintBankLine(), "Add Points: nothing thrown yet; the Starting gate lets you add a "
                              "pot of 25 to 95, 150 to 295, 350 to 445, or 500 and more to win.");
    GiveTotal(1, 120);
    EXPECT_EQ(Shown("StatusLbl"), "Second gate (120)");
    GiveTotal(1, 460);
    EXPECT_EQ(Shown("StatusLbl"), "Final gate (460)");
    EXPECT_EQ(RulesShownNext(), PresetTitle("quick")) << "the dialog keeps the rules it started";

    StartUnder(PresetTitle("family"));
    EXPECT_EQ(MainFrm->TurnFlow().Rules(), FindRulesPreset("family")->Rules);
    EXPECT_EQ(MainFrm->windowTitle(), DesignedWindowTitle + " — " + PresetTitle("family"));
    EXPECT_EQ(Shown("Label2"), "Minuses (3 for -50) :");
    EXPECT_EQ(HintBankLine(), "Add Points: nothing thrown yet; the Starting gate lets you add a "
                              "pot of 50 and more.");
    for (const int total : {250, 650, 950}) {
        GiveTotal(1, total);
        EXPECT_EQ(Shown("StatusLbl"), QStringLiteral("Free Scoring (%1)").arg(total))
            << "no gate above the Starting gate";
    }

    StartUnder(QStringLiteral("As designed"));
    EXPECT_TRUE(MainFrm->TurnFlow().Rules().IsDesigned());
    EXPECT_EQ(MainFrm->windowTitle(), DesignedWindowTitle);
    EXPECT_EQ(Shown("Label2"), minuses);
    GiveTotal(1, 250);
    EXPECT_EQ(Shown("StatusLbl"), "Second gate (250)");
}

// The player's own rules: each change is checked at once, a fault names its field and keeps OK
// off; switching the gate off mends it; OK starts the game under exactly those rules.
TEST_F(HouseRulesTest, CustomRulesAreCheckedLiveAndStartTheGameUnderThem) {
    QStringList seen;
    bool okWhileFaulty = true;
    QString itemAfter;
    driver.OnNewGameDialog([&](QWidget& dialog) {
        auto* choice = Child<QComboBox>(&dialog, "RulesChoice");
        ChooseItem(*choice, QStringLiteral("Custom…"), [&](QWidget* custom) {
            auto* ok = Child<QPushButton>(custom, "OkBtn");
            seen << Child<QLabel>(custom, "FaultLbl")->text();
            EXPECT_TRUE(ok->isEnabled());
            auto* low = Child<QSpinBox>(custom, "SecondGateLow");
            EXPECT_EQ(QAccessible::queryAccessibleInterface(low)->text(QAccessible::Name),
                      "start of the Second gate")
                << "a number is spoken by its field's name";
            low->selectAll();
            QTest::keyClicks(low, QStringLiteral("203"));
            seen << Child<QLabel>(custom, "FaultLbl")->text();
            okWhileFaulty = ok->isEnabled();
            low->selectAll();
            QTest::keyClicks(low, QStringLiteral("1000"));
            seen << Child<QLabel>(custom, "FaultLbl")->text();
            auto* gate = Child<QCheckBox>(custom, "SecondGate");
            QTest::mouseClick(gate, Qt::LeftButton, {}, QPoint(8, gate->height() / 2));
            EXPECT_FALSE(low->isEnabled()) << "a gate switched off takes its fields with it";
            auto* overtaking = Child<QCheckBox>(custom, "OvertakingCosts");
            QTest::mouseClick(overtaking, Qt::LeftButton, {}, QPoint(8, overtaking->height() / 2));
            auto* win = Child<QSpinBox>(custom, "WinningTotal");
            win->selectAll();
            QTest::keyClicks(win, QStringLiteral("1500"));
            seen << Child<QLabel>(custom, "FaultLbl")->text();
            EXPECT_TRUE(ok->isEnabled());
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        itemAfter = choice->currentText();
        Click(&dialog, "Button1");
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    EXPECT_EQ(driver.TakeBoxes(), Boxes{Turn("Player 1")});
    EXPECT_EQ(seen, (QStringList{"These rules can be played.",
                                 "These rules cannot be played: the start of the Second gate is "
                                 "203, not a multiple of 5.",
                                 "These rules cannot be played: the start of the Second gate is "
                                 "1000, not 50 to 995.",
                                 "These rules can be played."}));
    EXPECT_FALSE(okWhileFaulty);
    EXPECT_EQ(itemAfter, "House rules");

    TRules expected;
    expected.SecondGate.On = false;
    expected.SecondGate.Low = 1000;
    expected.OvertakingCosts = false;
    expected.WinningTotal = 1500;
    EXPECT_EQ(MainFrm->TurnFlow().Rules(), expected);
    EXPECT_EQ(MainFrm->windowTitle(), DesignedWindowTitle + " — House rules");

    // The rules' window tells this game's rules, switched-off parts included.
    const QString text = RulesWindowText();
    EXPECT_TRUE(text.contains("reaches 1500 points wins")) << text.toStdString();
    EXPECT_TRUE(text.contains("This game has no Second gate.")) << text.toStdString();
    EXPECT_FALSE(text.contains("Second gate:")) << text.toStdString();
    EXPECT_TRUE(text.contains("In this game being overtaken costs nothing.")) << text.toStdString();
    EXPECT_TRUE(text.contains("The third minus costs you 50 points")) << text.toStdString();
}

// Cancel in the dialog of one's own rules keeps the rules chosen before, and Cancel in the
// new-game dialog drops a choice of rules made since it opened.
TEST_F(HouseRulesTest, CancelKeepsTheRulesChosenBefore) {
    QStringList shown;
    driver.OnNewGameDialog([&](QWidget& dialog) {
        auto* choice = Child<QComboBox>(&dialog, "RulesChoice");
        ChooseItem(*choice, PresetTitle("long"));
        ChooseItem(*choice, QStringLiteral("Custom…"), [](QWidget* custom) {
            auto* win = Child<QSpinBox>(custom, "WinningTotal");
            EXPECT_EQ(win->value(), FindRulesPreset("long")->Rules.WinningTotal)
                << "the dialog starts from the rules chosen";
            Click(custom, "CancelBtn");
        });
        shown << choice->currentText();
        Click(&dialog, "Button2");
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    EXPECT_EQ(shown, QStringList{PresetTitle("long")});
    EXPECT_EQ(RulesShownNext(), "As designed");
}

// The rules are kept in the settings once they differ from the designed ones and come back
// after a restart; designed rules write no line; a line that cannot be played gives the design.
TEST_F(HouseRulesTest, TheRulesAreKeptAcrossARestartOnlyWhenTheyDifferFromTheDesign) {
    StartUnder(QStringLiteral("As designed"));
    EXPECT_FALSE(SettingsText().contains("Rules")) << SettingsText().toStdString();
    StartUnder(PresetTitle("family"));
    EXPECT_TRUE(SettingsText().contains(
        "\r\nRules=" + QString::fromStdString(RulesText(FindRulesPreset("family")->Rules)) +
        "\r\n"))
        << SettingsText().toStdString();
    DestroyForms();
    StartApplication();
    EXPECT_EQ(RulesShownNext(), PresetTitle("family"));

    {
        QFile file(QStringLiteral("QEM.INI"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[NewGame]\r\nPlayers=3\r\nRules=winningTotal=1000;secondGateLow=10\r\n");
    }
    DestroyForms();
    StartApplication();
    EXPECT_EQ(RulesShownNext(), "As designed");
}

// Under the designed rules the rules' window reads as it always did; before any game it shows
// the designed rules.
TEST_F(HouseRulesTest, TheRulesWindowShowsTheDesignedRulesWithoutAGame) {
    const QString text = RulesWindowText();
    EXPECT_TRUE(text.contains("Four bands of totals are gates.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Second gate: 200 to 299")) << text.toStdString();
    EXPECT_FALSE(text.contains("This game has no")) << text.toStdString();
}

// The player's guide tells the winning total of the game on screen: the designed one before any
// game, the preset's once a game of it is under way, and the window, kept, follows the change.
TEST_F(HouseRulesTest, ThePlayersGuideTellsTheWinningTotalOfTheGameInPlay) {
    const auto guideText = [] {
        Child<QAction>(MainFrm, "PlayersGuide1")->trigger();
        QWidget* guide = TopLevelWindow("GuideFrm");
        EXPECT_NE(guide, nullptr);
        const QString text =
            guide != nullptr ? Child<QTextBrowser>(guide, "GuideText")->toPlainText() : QString();
        if (guide != nullptr) {
            guide->close();
        }
        return text;
    };
    EXPECT_TRUE(guideText().contains("The first player to reach 1000 points wins."));
    StartUnder(PresetTitle("quick"));
    const QString quick = guideText();
    EXPECT_TRUE(quick.contains("The first player to reach 500 points wins."))
        << quick.toStdString();
    EXPECT_FALSE(quick.contains("1000"));
}
