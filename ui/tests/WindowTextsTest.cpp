// Every window, box and menu in the pseudo-translation made at build time, where each text the
// program translates is marked and about 40 % longer: a text left in plain English missed the
// translation, and a text that does not fit its widget would be cut in a longer language. The
// shipped languages go through the same windows, where no text may be cut.
#include "ui/tests/MainWindowFixture.h"
#include "ui/tests/ShownTexts.h"

#include "cards/windows/CardSelect.h"
#include "engine/Rules.h"
#include "engine/TurnFlow.h"
#include "platform/TextRoom.h"
#include "savegame/GameFileFormat.h"
#include "ui/app/AppForms.h"
#include "ui/app/AppLanguage.h"
#include "ui/mainwindow/Mainwin.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The languages' own names: not the program's to translate. (The players' names the tests type
// have no plain ASCII letter.)
QStringList Allowed() {
    QStringList allowed;
    for (const TLanguage& language : Languages) {
        allowed << QString::fromUtf8(language.OwnName);
    }
    return allowed;
}

QString Listed(const QStringList& faults) {
    return faults.join(u'\n');
}

/// A translation the windows are looked at in: the pseudo-translation, whose texts are all
/// marked, or a shipped language's, which is only to fit; the English source (no file) is only
/// looked at for its access keys. In each, no two controls of a window nor two items of a menu
/// share an access key.
struct TTranslation {
    const char* Name;
    const char* File;
    bool Marked;
};

class WindowTextsTest : public MainWindowInFolderTest,
                        public ::testing::WithParamInterface<TTranslation> {
protected:
    // The translation is loaded before the windows are made, as at the program's start.
    void SetUp() override {
        if (*GetParam().File != 0) {
            ASSERT_TRUE(translation.load(QString::fromUtf8(GetParam().File)));
            QCoreApplication::installTranslator(&translation);
            AllowLongerTexts(true);
        }
        MainWindowInFolderTest::SetUp();
    }
    void TearDown() override {
        MainWindowInFolderTest::TearDown();
        AllowLongerTexts(false);
        QCoreApplication::removeTranslator(&translation);
    }

    // The faults that count in this translation: every one in the pseudo-translation but the
    // accents it puts on every letter, access keys too, and the names it lengthens past any
    // language (a card back's); in a shipped language the cut or shortened texts (a name or a
    // word may well read as in English there) and the access keys; in the English source the
    // access keys.
    static QString Shown(const QStringList& faults) {
        const QRegularExpression keys(QStringLiteral(": access key"));
        if (GetParam().Marked) {
            QStringList counted = faults;
            counted.removeIf([](const QString& fault) {
                return fault.contains(QLatin1String("accented")) ||
                       fault.contains(QLatin1String(": shortened ("));
            });
            return Listed(counted);
        }
        if (*GetParam().File == 0) {
            return Listed(faults.filter(keys));
        }
        return Listed(faults.filter(
            QRegularExpression(QStringLiteral(": cut \\(|: shortened \\(|: access key"))));
    }

    // The faults of the modal window that `open` shows, looked at while it is open and then
    // closed with Escape.
    QStringList FaultsOfDialog(const std::function<void()>& open) {
        QStringList faults;
        driver.OnOtherDialog([&faults](QWidget& dialog) {
            faults = TextFaults(dialog, Allowed());
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        open();
        return faults;
    }

    // The faults of the chooser that a button of the options dialog opens, the options dialog's
    // own after `prepare` has made that button usable.
    QStringList FaultsOfChooser(const std::function<void(QWidget&)>& prepare, const char* button,
                                const char* cancel) {
        QStringList faults;
        driver.OnOtherDialog([&](QWidget& options) {
            prepare(options);
            faults << TextFaults(options, Allowed());
            QTimer::singleShot(0, [&faults, cancel] {
                QWidget* chooser = QApplication::activeModalWidget();
                ASSERT_NE(chooser, nullptr);
                faults << TextFaults(*chooser, Allowed());
                if (cancel != nullptr) {
                    QTest::mouseClick(chooser->findChild<QPushButton*>(cancel), Qt::LeftButton);
                } else {
                    QTest::keyClick(chooser, Qt::Key_Escape);
                }
            });
            QTest::mouseClick(options.findChild<QPushButton*>(button), Qt::LeftButton);
            QTest::mouseClick(options.findChild<QPushButton*>("CancelBtn"), Qt::LeftButton);
        });
        Child<QAction>(MainFrm, "Environment1")->trigger();
        return faults;
    }

    // The faults of every box shown by `show`, each looked at before its OK.
    QStringList FaultsOfBoxes(const std::function<void()>& show, int boxes,
                              const QStringList& allowed = Allowed()) {
        QStringList faults;
        for (int k = 0; k < boxes; ++k) {
            driver.OnStandardBox([&faults, allowed](QMessageBox& box) {
                faults << TextFaults(box, allowed);
                QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
            });
        }
        show();
        EXPECT_EQ(driver.TakeBoxes().size(), static_cast<std::size_t>(boxes));
        return faults;
    }

    QTranslator translation;
    static inline const QStringList Players = {QStringLiteral("Ǻñà"), QStringLiteral("Ɓøƀ")};
};

} // namespace

TEST_P(WindowTextsTest, MainWindowAndEveryMenu) {
    EXPECT_EQ(Shown(TextFaults(*MainFrm, Allowed())), "");
    for (const QAction* title : MainFrm->menuBar()->actions()) {
        EXPECT_EQ(Shown(MenuFaults(*title->menu(), Allowed())), "");
    }
}

// The caption "Player:" and the name beside it: in a longer language the caption takes room the
// name does not need, never the name's place.
TEST_P(WindowTextsTest, ThePlayersCaptionAndNameEachHaveTheirRoom) {
    const QLabel* caption = Child<QLabel>(MainFrm, "Label4");
    const QLabel* name = Child<QLabel>(MainFrm, "PlayerName");
    EXPECT_FALSE(caption->wordWrap());
    EXPECT_LE(caption->sizeHint().width(), caption->width()) << caption->text().toStdString();
    EXPECT_LT(caption->geometry().right(), name->geometry().left());
    // An eight-letter name, the most a name may have, still fits where the caption took room
    // (the pseudo-translation's caption, far longer than any language's, may take more).
    if (!GetParam().Marked) {
        EXPECT_LE(name->fontMetrics().horizontalAdvance(QStringLiteral("Wolfgang")),
                  name->contentsRect().width());
    }
    if (*GetParam().File == 0) {
        EXPECT_EQ(caption->geometry(), QRect(40, 232, 64, 20)) << "English keeps its design";
        EXPECT_EQ(name->geometry(), QRect(104, 232, 148, 20));
    }
}

TEST_P(WindowTextsTest, GameInProgressWithItsMessageBoxAndTheLineOfOdds) {
    Child<QAction>(MainFrm, "OddsLine1")->trigger();
    QStringList faults;
    driver.OnEveryBox(
        [&faults](const ShownBox&) { faults << TextFaults(*ModalDriver::OpenBox(), Allowed()); });
    StartGame(Players);
    EXPECT_EQ(driver.TakeBoxes().size(), 1u);
    deal.Add({1, 1, 1, 5, 2});
    ClickThrow();
    faults << TextFaults(*MainFrm, Allowed());
    GiveTotal(1, 650);
    faults << TextFaults(*MainFrm, Allowed());
    EXPECT_EQ(Shown(faults), "");
}

TEST_P(WindowTextsTest, NewGameDialogWithFourPlayers) {
    QStringList faults;
    driver.OnNewGameDialog([&faults](QWidget& dialog) {
        ClickNumOfPlayers(dialog, 2);
        faults = TextFaults(dialog, Allowed());
        QTest::mouseClick(Child<QPushButton>(&dialog, "Button2"), Qt::LeftButton);
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    EXPECT_EQ(Shown(faults), "");
}

// The choice of rules and the dialog of one's own rules, with a fault shown and without; then a
// game under house rules: the main window with its captions, and the rules' window telling
// what the game has not. In each language the new-game dialog is also looked at with the quick
// game chosen; the family game's long title is shortened in the closed box (read whole in its
// list), so it is not looked at there.
TEST_P(WindowTextsTest, HouseRulesInTheDialogsAndTheWindows) {
    QStringList faults;
    QString faultLine;
    driver.OnNewGameDialog([&](QWidget& dialog) {
        auto* choice = Child<QComboBox>(&dialog, "RulesChoice");
        ChooseItem(*choice, choice->itemText(choice->count() - 1), [&](QWidget* custom) {
            faults << TextFaults(*custom, Allowed());
            auto* low = Child<QSpinBox>(custom, "SecondGateLow");
            low->selectAll();
            QTest::keyClicks(low, QStringLiteral("1000"));
            faultLine = Child<QLabel>(custom, "FaultLbl")->text();
            faults << TextFaults(*custom, Allowed() << QStringLiteral("1000"));
            Click(custom, "CancelBtn");
        });
        ChooseItem(*choice, choice->itemText(1));
        faults << TextFaults(dialog, Allowed());
        ChooseItem(*choice, choice->itemText(3));
        Click(&dialog, "Button1");
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    EXPECT_EQ(driver.TakeBoxes().size(), 1u);
    faults << TextFaults(*MainFrm, Allowed());
    faults << FaultsOfDialog([] { Child<QAction>(MainFrm, "Rules1")->trigger(); });
    EXPECT_EQ(Shown(faults), "");
    if (*GetParam().File != 0 && !GetParam().Marked) {
        EXPECT_FALSE(faultLine.startsWith("These rules")) << "the check speaks the language";
        EXPECT_NE(MainFrm->windowTitle(),
                  "Mostrel - Jorvalen — " + QString::fromUtf8(FindRulesPreset("family")->Title));
    }
}

TEST_P(WindowTextsTest, OptionsAndTheBackgroundChooser) {
    const QStringList faults = FaultsOfChooser(
        [](QWidget& options) {
            options.findChild<QCheckBox*>("UseStdBackgrounds")->click();
            options.findChild<QCheckBox*>("StdProgBack")->click();
        },
        "ProgBackBtn", "Button4");
    EXPECT_EQ(Shown(faults), "");
}

TEST_P(WindowTextsTest, TheCardWindows) {
    QStringList faults = FaultsOfChooser([](QWidget&) {}, "CardBacksBtn", nullptr);
    faults << FaultsOfChooser(
        [](QWidget& options) { options.findChild<QCheckBox*>("UseStdCards")->click(); },
        "ChooseCardsBtn", "Button7");
    EXPECT_EQ(Shown(faults), "");
}

namespace {

// Whether Tab, from the window's start, reaches `first` before `second`.
bool ComesFirstWithTab(const QWidget* first, const QWidget* second) {
    for (QWidget* next = first->window()->nextInFocusChain(); next != first->window();
         next = next->nextInFocusChain()) {
        if (next == first || next == second) {
            return next == first;
        }
    }
    return false;
}

} // namespace

// The card picker names a card as the language does: face, word, suit in English ("Ace OF
// Clubs", as designed), in French and Spanish ("As DE Trèfle"); suit then face in German
// ("Kreuz Ass"), with no word between. Each list's order follows with Tab.
TEST_P(WindowTextsTest, TheCardPickerNamesACardInTheLanguagesOrder) {
    const QWidget* face = Child<QWidget>(CardSFrm, "FaceSelect");
    const QWidget* suit = Child<QWidget>(CardSFrm, "SuitSelect");
    const QLabel* word = Child<QLabel>(CardSFrm, "Label1");
    const QString language = QString::fromLatin1(GetParam().Name);
    if (language == QLatin1String("de")) {
        EXPECT_LT(suit->y(), face->y());
        EXPECT_FALSE(word->isVisibleTo(CardSFrm));
        EXPECT_TRUE(ComesFirstWithTab(suit, face));
        return;
    }
    EXPECT_LT(face->y(), suit->y());
    EXPECT_TRUE(word->isVisibleTo(CardSFrm));
    EXPECT_TRUE(ComesFirstWithTab(face, suit));
    if (language == QLatin1String("English")) {
        EXPECT_EQ(word->text(), "OF");
        EXPECT_EQ(face->geometry(), QRect(24, 136, 100, 21)) << "English keeps its design";
        EXPECT_EQ(suit->geometry(), QRect(24, 176, 100, 21));
    } else if (language != QLatin1String("Pseudo")) {
        EXPECT_EQ(word->text(), "DE");
    }
    EXPECT_LE(word->sizeHint().width(), word->width()) << word->text().toStdString();
}

TEST_P(WindowTextsTest, RulesStatisticsAndMoveLog) {
    QStringList faults = FaultsOfDialog([] { Child<QAction>(MainFrm, "Rules1")->trigger(); });
    StartGame(Players);
    EXPECT_EQ(driver.TakeBoxes().size(), 1u);
    Child<QAction>(MainFrm, "Statistics1")->trigger();
    QWidget* stats = TopLevelWindow("StatsFrm");
    ASSERT_NE(stats, nullptr);
    faults << TextFaults(*stats, Allowed());
    stats->close();
    MainFrm->ShowMoveLog();
    QWidget* moves = TopLevelWindow("MoveLogFrm");
    ASSERT_NE(moves, nullptr);
    faults << TextFaults(*moves, Allowed());
    moves->close();
    EXPECT_EQ(Shown(faults), "");
}

// The player's guide opens from Help in each language, its words translated and none cut.
TEST_P(WindowTextsTest, ThePlayersGuide) {
    Child<QAction>(MainFrm, "PlayersGuide1")->trigger();
    QWidget* guide = TopLevelWindow("GuideFrm");
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(Shown(TextFaults(*guide, Allowed())), "");
    if (*GetParam().File != 0) {
        EXPECT_NE(guide->windowTitle(), "Player's Guide") << "the guide speaks the language";
    }
    if (!GetParam().Marked) {
        // The guide is the language's own: it opens under the window's title and names the menu
        // items as the menus show them, and its search finds them.
        const QTextBrowser* text = Child<QTextBrowser>(guide, "GuideText");
        const QString plain = text->toPlainText();
        EXPECT_TRUE(plain.startsWith(guide->windowTitle())) << plain.left(80).toStdString();
        for (const char* item :
             {"ResumeLastGame1", "OddsLine1", "MoveLog1", "Environment1", "Statistics1", "Hint1"}) {
            const QString name = Child<QAction>(MainFrm, item)->text().remove(u'&');
            EXPECT_TRUE(plain.contains(name)) << name.toStdString();
        }
        if (*GetParam().File != 0) {
            for (const char* english : {"Throw Cards", "Add Points", "the ", " and "}) {
                EXPECT_FALSE(plain.contains(QLatin1String(english))) << english;
            }
        }
        const QString odds = Child<QAction>(MainFrm, "OddsLine1")->text().remove(u'&');
        auto* find = Child<QLineEdit>(guide, "FindEdit");
        // Typed as one key of the language's letters, accents and all.
        QTest::sendKeyEvent(QTest::Click, find, Qt::Key_unknown, odds, Qt::NoModifier);
        EXPECT_EQ(text->textCursor().selectedText().toLower(), odds.toLower());
        EXPECT_FALSE(Child<QLabel>(guide, "NotFoundLbl")->isVisible());
    }
    guide->close();
}

TEST_P(WindowTextsTest, AWinAndTheGameOverBox) {
    StartGame(Players);
    EXPECT_EQ(driver.TakeBoxes().size(), 1u);
    GiveTotal(1, 900);
    deal.Add({1, 1, 1, 2, 3});
    ClickThrow();
    QStringList faults;
    driver.OnEveryBox(
        [&faults](const ShownBox&) { faults << TextFaults(*ModalDriver::OpenBox(), Allowed()); });
    driver.OnStandardBox([&faults](QMessageBox& box) {
        faults << TextFaults(box, Allowed());
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    });
    ClickAdd();
    EXPECT_EQ(driver.TakeBoxes().size(), 2u) << "the win and the game's end";
    faults << TextFaults(*MainFrm, Allowed());
    EXPECT_EQ(Shown(faults), "");
}

TEST_P(WindowTextsTest, HintAndAboutBoxes) {
    StartGame(Players);
    EXPECT_EQ(driver.TakeBoxes().size(), 1u);
    QStringList faults = FaultsOfBoxes([] { Child<QAction>(MainFrm, "Hint1")->trigger(); }, 1);
    faults << FaultsOfBoxes([] { Child<QAction>(MainFrm, "AboutJorvalen1")->trigger(); }, 1);
    faults << FaultsOfBoxes([] { Child<QAction>(MainFrm, "AboutMostrel1")->trigger(); }, 1);
    EXPECT_EQ(Shown(faults), "");
}

TEST_P(WindowTextsTest, ABadGameFileIsReportedInTheLanguage) {
    const QString file = QDir(workDir.path()).filePath(QStringLiteral("bad.jvg"));
    {
        QFile bad(file);
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("not a game");
    }
    // Only the JSON parser's own reason is Qt's wording, not ours.
    const QString reason = QStringLiteral("illegal value");
    const QStringList faults =
        FaultsOfBoxes([&file] { MainFrm->OpenGameFile(file); }, 1, Allowed() << file << reason);
    EXPECT_EQ(Shown(faults), "");
}

// A game of house rules taken up from its file: the Statistics window heads its records with
// the rules' name, and a file whose rules are at fault is reported, both in the language.
TEST_P(WindowTextsTest, AHouseRulesGameAndItsRecordsAndABadRulesFile) {
    TPlayerNames names;
    names[1] = "Ann";
    names[2] = "Bob";
    TTurnFlow quick;
    ASSERT_TRUE(quick.Start(2, names, {}, FindRulesPreset("quick")->Rules));
    const QString file = QDir(workDir.path()).filePath(QStringLiteral("quick.jorvalen"));
    {
        QFile game(file);
        ASSERT_TRUE(game.open(QIODevice::WriteOnly));
        game.write(GameText(*quick.Snapshot()));
    }
    MainFrm->OpenGameFile(file);
    EXPECT_TRUE(driver.TakeBoxes().empty());
    EXPECT_EQ(MainFrm->TurnFlow().Rules(), FindRulesPreset("quick")->Rules);
    QStringList faults;
    Child<QAction>(MainFrm, "Statistics1")->trigger();
    QWidget* stats = TopLevelWindow("StatsFrm");
    ASSERT_NE(stats, nullptr);
    const QString heading = Child<QGroupBox>(stats, "RecordsBox")->title();
    EXPECT_EQ(heading == "Records: Quick game to 500", *GetParam().File == 0)
        << heading.toStdString();
    faults << TextFaults(*stats, Allowed() << QStringLiteral("Ann") << QStringLiteral("Bob"));
    stats->close();

    const QString bad = QDir(workDir.path()).filePath(QStringLiteral("bad-rules.jorvalen"));
    {
        QFile game(bad);
        ASSERT_TRUE(game.open(QIODevice::WriteOnly));
        game.write(
            GameText(*quick.Snapshot()).replace("\"winningTotal\": 500", "\"winningTotal\": 503"));
    }
    faults << FaultsOfBoxes([&bad] { MainFrm->OpenGameFile(bad); }, 1, Allowed() << bad);
    EXPECT_EQ(Shown(faults), "");
}

namespace {

// The English source, the pseudo-translation and every language of the menu, by its code.
std::vector<TTranslation> Translations() {
    // Made once, so the names and files the cases point to live as long as the test program.
    static const std::vector<std::pair<std::string, std::string>> languages = [] {
        std::vector<std::pair<std::string, std::string>> made;
        for (const TLanguage& language : Languages) {
            if (std::string_view(language.Code) != "en") {
                made.emplace_back(language.Code,
                                  ":/i18n/jorvalen_" + std::string(language.Code) + ".qm");
            }
        }
        return made;
    }();
    std::vector<TTranslation> all = {{"English", "", false}, {"Pseudo", JORVALEN_PSEUDO_QM, true}};
    for (const auto& [code, file] : languages) {
        all.push_back({code.c_str(), file.c_str(), false});
    }
    return all;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Translations, WindowTextsTest, ::testing::ValuesIn(Translations()),
                         [](const ::testing::TestParamInfo<TTranslation>& info) {
                             return info.param.Name;
                         });

namespace {

void RemoveTranslators() {
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    AllowLongerTexts(false);
}

// The new-game dialog's name fields as the next New Game shows them, left with Cancel.
QStringList NamesShownNext(ModalDriver& driver) {
    QStringList names;
    driver.OnNewGameDialog([&names](QWidget& dialog) {
        for (const char* field : {"Name1", "Name2", "Name3", "Name4"}) {
            names << dialog.findChild<QLineEdit*>(field)->text();
        }
        QTest::mouseClick(dialog.findChild<QPushButton*>("Button2"), Qt::LeftButton);
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    return names;
}

} // namespace

using DefaultNamesTest = MainWindowInFolderTest;

// A seat left at its default name is kept as "the default", never as the words of the language
// it was chosen in: the next start in another language shows that language's default.
TEST_F(DefaultNamesTest, ADefaultNameFollowsTheLanguageOfEachStart) {
    ASSERT_TRUE(UseLanguage(QStringLiteral("de")));
    DestroyForms();
    StartApplication();
    EXPECT_EQ(NamesShownNext(driver),
              (QStringList{"Spieler1", "Spieler2", "Spieler3", "Spieler4"}));
    driver.OnNewGameDialog([](QWidget& dialog) {
        dialog.findChild<QLineEdit*>("Name2")->setText(QStringLiteral("Bernd"));
        QTest::mouseClick(dialog.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    });
    Child<QAction>(MainFrm, "New1")->trigger();
    EXPECT_EQ(driver.TakeBoxes().size(), 1u) << "the game starts with its first player's turn";
    EXPECT_TRUE(SettingsText().contains("Name1=\"Player 1\"\r\nPlayedBy1=Person\r\n"
                                        "Name2=\"Bernd\""))
        << SettingsText().toStdString();

    RemoveTranslators();
    ASSERT_TRUE(UseLanguage(QStringLiteral("fr")));
    DestroyForms();
    StartApplication();
    EXPECT_EQ(NamesShownNext(driver), (QStringList{"Joueur 1", "Bernd", "Joueur 3", "Joueur 4"}));
    RemoveTranslators();
}

// The check itself: a plain English text is named, and so is a text wider than its place; a
// marked text that fits, and a player's name in the allowed list, are not.
TEST(ShownTextsTest, TheCheckNamesAPlainTextAndACutOne) {
    QWidget window;
    auto* plain = new QLabel(QStringLiteral("Plain"), &window);
    plain->setObjectName(QStringLiteral("PlainLbl"));
    plain->setGeometry(0, 0, 200, 20);
    auto* cut = new QPushButton(QStringLiteral("[Ŵíđé ƀúţţóñ ţéẋţ~~~~]"), &window);
    cut->setObjectName(QStringLiteral("CutBtn"));
    cut->setGeometry(0, 30, 40, 25);
    auto* fits = new QLabel(QStringLiteral("[Ƒíţš] Ann"), &window);
    fits->setGeometry(0, 60, 200, 20);
    window.ensurePolished();
    const QStringList faults = TextFaults(window, {QStringLiteral("Ann")});
    ASSERT_EQ(faults.size(), 2) << Listed(faults).toStdString();
    EXPECT_EQ(faults[0], "PlainLbl: not translated: Plain");
    EXPECT_TRUE(faults[1].startsWith("CutBtn: cut (")) << faults[1].toStdString();
}
