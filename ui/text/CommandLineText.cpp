#include "ui/text/CommandLineText.h"

#include <QCoreApplication>

namespace {

QString CommandLineTr(const char* text) {
    return QCoreApplication::translate("CommandLineText", text);
}

} // namespace

QString CommandLineDescription() {
    return CommandLineTr(
        "Jorvalen, a score-keeping card game for two to four players at one computer.");
}

QString HelpOptionText() {
    return CommandLineTr("Shows these options and ends.");
}

QString VersionOptionText() {
    return CommandLineTr("Shows the program's version and ends.");
}

QString OptionValueName() {
    return CommandLineTr("value");
}

QString GameFileArgumentText() {
    return CommandLineTr("A game file (.jorvalen) to open, as File, Load opens it.");
}

QString GameFileArgumentSyntax() {
    return CommandLineTr("[file]");
}

QString CommandLineRefusal(const QString& program, const QString& reason) {
    return CommandLineTr("%1: %2\nTry '%1 --help' for the options.\n").arg(program, reason);
}

QString TooManyGameFilesText(int count) {
    return CommandLineTr("one game file at a time, not %1").arg(count);
}

QString EmptyGameFileNameText() {
    return CommandLineTr("the game file's name is empty");
}
