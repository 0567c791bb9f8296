// The program's command line: --help, --version, --user-config and a game file to open. It is
// read before the window system is asked for anything, so an answer or a mistake is told on a
// text console too and never opens a window.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

/// What the command line asks for.
struct TCommandLine {
    enum class TAction {
        Play,   ///< start the game, opening GameFile when there is one
        Answer, ///< print Text on the standard output and end (--help, --version)
        Refuse, ///< print Text on the error output and end with BadCommandLine
    };
    TAction Action = TAction::Play;
    /// The game file to open, as an absolute path; empty for none.
    QString GameFile;
    /// The folder the program makes current before the settings file is first read (--user-config,
    /// which the desktop entry passes), as an absolute path; empty to keep the current folder.
    QString SettingsFolder;
    /// The bytes the system names the game file by (absolute), when they are no UTF-8 text and
    /// GameFile only shows them; empty otherwise. A file name on Linux is any bytes.
    QByteArray GameFileBytes;
    /// What to print for Answer and Refuse, ending in a line break.
    QString Text;
};

/// The exit status of a command line that cannot be followed.
inline constexpr int BadCommandLine = 2;

/// The exit status of a settings folder that cannot be made or entered.
inline constexpr int NoSettingsFolder = 1;

/// The arguments of main as text, decoded as Qt decodes them.
QStringList ProgramArguments(int argc, char** argv);
/// The arguments of main as the bytes they are.
QByteArrayList ArgumentBytes(int argc, char** argv);

/// The user's configuration folder for the program, as the XDG base directory rules place it:
/// $XDG_CONFIG_HOME/jorvalen, or ~/.config/jorvalen when that variable is unset, empty or not an
/// absolute path. Empty when neither gives an absolute path.
QString UserConfigFolder(const QString& xdgConfigHome, const QString& home);

/// Reads the arguments (the first is the program itself), and `bytes`, the same as the system
/// gave them, when at hand. Qt's own options for the window system and the widgets (-platform,
/// -style, -session ...) are let through to the application object, which takes them itself. A
/// game file is made absolute here, before any change of folder; --user-config takes its folder
/// from the environment.
TCommandLine ReadCommandLine(const QStringList& arguments, const QByteArrayList& bytes = {});

/// Makes `folder` (and any folder above it that is missing) and makes it the current folder.
/// On failure returns false with the system's reason in `reason`.
bool EnterSettingsFolder(const QString& folder, QString& reason);

/// Prints why the settings folder cannot be used, and returns the program's exit status.
int TellNoSettingsFolder(const QString& folder, const QString& reason);

/// Prints an Answer or a Refuse and returns the program's exit status.
int TellCommandLine(const TCommandLine& line);
