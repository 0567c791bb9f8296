// The words of the program's command line: its help, and why a command line is refused.
#pragma once

#include <QString>

QString CommandLineDescription();
QString HelpOptionText();
QString VersionOptionText();
QString UserConfigOptionText();
/// The name of the value a hidden Qt option takes, in the parser's help.
QString OptionValueName();
QString GameFileArgumentText();
QString GameFileArgumentSyntax();

/// A refusal on the error output: `reason`, then where to look, for the program `program`.
QString CommandLineRefusal(const QString& program, const QString& reason);
/// Reasons of a refusal beyond the parser's own.
QString TooManyGameFilesText(int count);
QString EmptyGameFileNameText();
/// --user-config without an absolute XDG_CONFIG_HOME or HOME to place the folder under.
QString NoConfigFolderText();
/// The settings folder `folder` cannot be made or entered, for the system's `reason`.
QString NoSettingsFolderText(const QString& program, const QString& folder, const QString& reason);
