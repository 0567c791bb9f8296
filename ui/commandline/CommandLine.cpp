#include "ui/commandline/CommandLine.h"

#include "ui/text/CommandLineText.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

struct TQtOption {
    const char* Name;
    bool TakesValue;
};

// The options every Qt program on Linux takes (the application object reads them itself). A
// session manager that restarts the program passes -session, for one.
constexpr TQtOption QtOptions[] = {
    {"platform", true},     {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},       {"qwindowgeometry", true},    {"qwindowicon", true},
    {"qwindowtitle", true}, {"reverse", false},           {"session", true},
    {"display", true},      {"geometry", true},           {"style", true},
    {"stylesheet", true},   {"widgetcount", false},
};

const char* const ProgramName = "jorvalen";

QString Refusal(const QString& reason) {
    return CommandLineRefusal(QLatin1String(ProgramName), reason);
}

void Print(const QString& text, std::FILE* stream) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// The absolute name of `file` in the bytes it was given in, when its text lost some of them (a
// byte that is no UTF-8 decodes as a replacement character); empty when its text is the name.
QByteArray NameBytes(const QString& file, const QStringList& arguments,
                     const QByteArrayList& bytes) {
    const qsizetype k = arguments.lastIndexOf(file);
    if (k < 0 || k >= bytes.size() || QFile::encodeName(file) == bytes[k]) {
        return {};
    }
    const QByteArray& given = bytes[k];
    return given.startsWith('/') ? given : QFile::encodeName(QDir::currentPath()) + '/' + given;
}

} // namespace

QStringList ProgramArguments(int argc, char** argv) {
    QStringList arguments;
    for (int k = 0; k < argc; ++k) {
        arguments << QString::fromLocal8Bit(argv[k]);
    }
    return arguments;
}

QString UserConfigFolder(const QString& xdgConfigHome, const QString& home) {
    // The base directory rules ignore a relative XDG_CONFIG_HOME.
    if (QDir::isAbsolutePath(xdgConfigHome)) {
        return QDir::cleanPath(xdgConfigHome + QStringLiteral("/jorvalen"));
    }
    if (QDir::isAbsolutePath(home)) {
        return QDir::cleanPath(home + QStringLiteral("/.config/jorvalen"));
    }
    return {};
}

QByteArrayList ArgumentBytes(int argc, char** argv) {
    QByteArrayList bytes;
    for (int k = 0; k < argc; ++k) {
        bytes << QByteArray(argv[k]);
    }
    return bytes;
}

TCommandLine ReadCommandLine(const QStringList& arguments, const QByteArrayList& bytes) {
    QCommandLineParser parser;
    // Qt's options are words after one dash (-platform), so single letters are not bundled.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(CommandLineDescription());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, HelpOptionText());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     VersionOptionText());
    const QCommandLineOption userConfig(QStringLiteral("user-config"), UserConfigOptionText());
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(userConfig);
    for (const TQtOption& qt : QtOptions) {
        QCommandLineOption option(QLatin1String(qt.Name), QString(),
                                  qt.TakesValue ? OptionValueName() : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(QStringLiteral("file"), GameFileArgumentText(),
                                 GameFileArgumentSyntax());

    TCommandLine line;
    if (!parser.parse(arguments)) {
        line.Action = TCommandLine::TAction::Refuse;
        line.Text = Refusal(parser.errorText());
        return line;
    }
    if (parser.isSet(help)) {
        line.Action = TCommandLine::TAction::Answer;
        // The parser names the program by its whole path once an application object exists
        // (to answer in the player's language), and by a stand-in before.
        const QString named = QCoreApplication::instance() != nullptr
                                  ? QCoreApplication::arguments().constFirst()
                                  : QStringLiteral("<executable_name>");
        line.Text = parser.helpText().replace(named, QLatin1String(ProgramName));
        return line;
    }
    if (parser.isSet(version)) {
        line.Action = TCommandLine::TAction::Answer;
        line.Text = QStringLiteral("%1 %2\n").arg(QLatin1String(ProgramName),
                                                  QLatin1String(JORVALEN_VERSION));
        return line;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        line.Action = TCommandLine::TAction::Refuse;
        line.Text = Refusal(TooManyGameFilesText(static_cast<int>(files.size())));
        return line;
    }
    if (!files.isEmpty()) {
        if (files.front().isEmpty()) {
            line.Action = TCommandLine::TAction::Refuse;
            line.Text = Refusal(EmptyGameFileNameText());
            return line;
        }
        // The box about a bad file names it in full, as the file dialog's answer would; made
        // absolute now, as the current folder may change before the file is read.
        line.GameFile = QFileInfo(files.front()).absoluteFilePath();
        line.GameFileBytes = NameBytes(files.front(), arguments, bytes);
    }
    if (parser.isSet(userConfig)) {
        line.SettingsFolder =
            UserConfigFolder(qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("HOME"));
        if (line.SettingsFolder.isEmpty()) {
            line.Action = TCommandLine::TAction::Refuse;
            line.Text = Refusal(NoConfigFolderText());
        }
    }
    return line;
}

bool EnterSettingsFolder(const QString& folder, QString& reason) {
    namespace fs = std::filesystem;
    const fs::path path(QFile::encodeName(folder).toStdString());
    std::error_code error;
    fs::create_directories(path, error);
    if (!error) {
        fs::current_path(path, error);
    }
    if (error) {
        reason = QString::fromLocal8Bit(error.message());
        return false;
    }
    return true;
}

int TellNoSettingsFolder(const QString& folder, const QString& reason) {
    Print(NoSettingsFolderText(QLatin1String(ProgramName), folder, reason), stderr);
    return NoSettingsFolder;
}

int TellCommandLine(const TCommandLine& line) {
    if (line.Action == TCommandLine::TAction::Refuse) {
        Print(line.Text, stderr);
        return BadCommandLine;
    }
    Print(line.Text, stdout);
    return 0;
}
