/*
 * Supplies the translated help and error texts of the command line. Some functions return a bare
 * reason, which CommandLineRefusal turns into a full message with the program's name and a hint at
 * the help; NoSettingsFolderText is already a full message.
 */
#include "ui/text/CommandLineText.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts, as the translation files name it.
struct CommandLineText {
    Q_DECLARE_TR_FUNCTIONS(CommandLineText)
};

} // namespace

QString CommandLineDescription() {
    return CommandLineText::tr(
        "Jorvalen, a score-keeping card game for two to four players at one computer.");
}

QString HelpOptionText() {
    return CommandLineText::tr("Shows these options and ends.");
}

QString VersionOptionText() {
    return CommandLineText::tr("Shows the program's version and ends.");
}

QString UserConfigOptionText() {
    return CommandLineText::tr(
        "Keeps the settings file QEM.INI in the user's configuration folder, "
        "$XDG_CONFIG_HOME/jorvalen (normally ~/.config/jorvalen), instead of the current folder. "
        "The desktop menu starts the game this way.");
}

QString OptionValueName() {
    return CommandLineText::tr("value");
}

QString GameFileArgumentText() {
    return CommandLineText::tr("A game file (.jorvalen) to open, as File, Load opens it.");
}

// Square brackets are the usual sign in a syntax line that an argument may be left out.
QString GameFileArgumentSyntax() {
    return CommandLineText::tr("[file]");
}

// `program` fills both places marked %1, and the text brings its own line ends. For "jorvalen" and
// a reason it reads "jorvalen: " with the reason, then on the next line "Try 'jorvalen --help' for
// the options."
QString CommandLineRefusal(const QString& program, const QString& reason) {
    return CommandLineText::tr("%1: %2\nTry '%1 --help' for the options.\n").arg(program, reason);
}

// Without capital, full stop or line end, to fit after the program's name in CommandLineRefusal.
QString TooManyGameFilesText(int count) {
    return CommandLineText::tr("one game file at a time, not %1").arg(count);
}

QString EmptyGameFileNameText() {
    return CommandLineText::tr("the game file's name is empty");
}

QString NoConfigFolderText() {
    return CommandLineText::tr(
        "--user-config needs XDG_CONFIG_HOME or HOME to name an absolute folder");
}

// Has the program's name and the line end already, so it is not a reason to pass to
// CommandLineRefusal.
QString NoSettingsFolderText(const QString& program, const QString& folder, const QString& reason) {
    return CommandLineText::tr("%1: cannot keep the settings in %2: %3\n")
        .arg(program, folder, reason);
}
