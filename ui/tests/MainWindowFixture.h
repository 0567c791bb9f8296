// Fixture of the GUI suites: the program started as main starts it, in a fresh current folder of
// its own (a new game writes its players into the settings file there), a driver that answers its
// modal windows, a scripted deal, and a check that no window is left open afterwards.
#pragma once

#include "engine/testing/ScriptedDeal.h"
#include "tests/support/ModalDriver.h"
#include "ui/tests/RecordingSoundPlayer.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

class QComboBox;

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Picks the number of players with a click on its item, as the user would.
    static void ClickNumOfPlayers(QWidget& dialog, int index);
    /// Picks the item `text` of a choice box as the user does: the list opened from the keyboard,
    /// the item clicked in it; `inDialog` runs in the modal dialog the item opens.
    static void ChooseItem(QComboBox& box, const QString& text,
                           std::function<void(QWidget*)> inDialog = {});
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
    /// The box after every win: the winner as the game names them, and each "name: total".
    static ShownBox GameOver(const QString& winner, const QStringList& totals);

    /// A shown window of the program's own that is no child of the main window (Statistics,
    /// the move log), by its object name; null when none is shown.
    static QWidget* TopLevelWindow(const char* name);

    /// Gives a player a total directly, as a ledger entry, where reaching it by play would
    /// take many throws; the screen is refreshed as after a bank.
    static void GiveTotal(int player, int total);

    /// Takes the sounds asked for since the last call.
    SoundLog TakeSounds() { return std::exchange(*sounds, {}); }

    /// The settings file's text as the program last wrote it, empty when there is none.
    QString SettingsText() const;

    ModalDriver driver;
    ScriptedDeal deal;
    /// Every sound the main window asked for; no test plays a real one.
    std::shared_ptr<SoundLog> sounds = std::make_shared<SoundLog>();
    QString startDir = QDir::currentPath();
    QTemporaryDir workDir;
};

/// The suites that look at the settings file the program keeps in its current folder.
using MainWindowInFolderTest = MainWindowTest;
