// Fixture of the GUI suites: the program started as main starts it, a driver that answers its
// modal windows, a scripted deal, and a check that no window is left open afterwards.
#pragma once

#include "ModalDriver.h"
#include "RecordingSoundPlayer.h"
#include "ScriptedDeal.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Picks the number of players with a click on its item, as the user would.
    static void ClickNumOfPlayers(QWidget& dialog, int index);
    /// New Game from the menu: the dialog gets the players' names (two to four) and OK.
    void StartGame(const QStringList& names);
    /// New Game from the menu, left with Cancel.
    void CancelNewGame();

    void ClickThrow();
    void ClickAdd();
    /// The current player's new turn message, as the game words it.
    static ShownBox Turn(const QString& name);
    static ShownBox Info(const QString& message);
    /// The boxes of a throw that scores nothing and of a win.
    static inline const ShownBox ZeroThrow{QStringLiteral("Information"),
                                           QStringLiteral("You scored zero. You got a minus")};
    static inline const ShownBox Win{QStringLiteral("CONGRATS !"),
                                     QStringLiteral("You have passed the final gate. You win!")};

    /// Gives a player a total directly, as a ledger entry, where reaching it by play would
    /// take many throws; the screen is refreshed as after a bank.
    static void GiveTotal(int player, int total);

    /// Takes the sounds asked for since the last call.
    SoundLog TakeSounds() { return std::exchange(*sounds, {}); }

    ModalDriver driver;
    ScriptedDeal deal;
    /// Every sound the main window asked for; no test plays a real one.
    std::shared_ptr<SoundLog> sounds = std::make_shared<SoundLog>();
};

/// The program started in a fresh current folder of its own, where it keeps its settings file.
class MainWindowInFolderTest : public MainWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The settings file's text as the program last wrote it, empty when there is none.
    QString SettingsText() const;

    QString startDir = QDir::currentPath();
    QTemporaryDir workDir;
};
