#include "ui/commandline/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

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
    return QStringLiteral("%1: %2\nTry '%1 --help' for the options.\n")
        .arg(QLatin1String(ProgramName), reason);
}

} // namespace

QStringList ProgramArguments(int argc, char** argv) {
    QStringList arguments;
    for (int k = 0; k < argc; ++k) {
        arguments << QString::fromLocal8Bit(argv[k]);
    }
    return arguments;
}

TCommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are words after one dash (-platform), so single letters are not bundled.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Jorvalen, a score-keeping card game for two to four players at one "
                       "computer."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows these options and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the program's version and ends."));
    parser.addOption(help);
    parser.addOption(version);
    for (const TQtOption& qt : QtOptions) {
        QCommandLineOption option(QLatin1String(qt.Name), QString(),
                                  qt.TakesValue ? QStringLiteral("value") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A game file (.jorvalen) to open, as File, "
                                                "Load opens it."),
                                 QStringLiteral("[file]"));

    TCommandLine line;
    if (!parser.parse(arguments)) {
        line.Action = TCommandLine::TAction::Refuse;
        line.Text = Refusal(parser.errorText());
        return line;
    }
    if (parser.isSet(help)) {
        line.Action = TCommandLine::TAction::Answer;
        // The parser names the program only once an application object exists.
        line.Text = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                              QLatin1String(ProgramName));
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
        line.Text = Refusal(QStringLiteral("one game file at a time, not %1").arg(files.size()));
        return line;
    }
    if (!files.isEmpty()) {
        if (files.front().isEmpty()) {
            line.Action = TCommandLine::TAction::Refuse;
            line.Text = Refusal(QStringLiteral("the game file's name is empty"));
            return line;
        }
        // The box about a bad file names it in full, as the file dialog's answer would.
        line.GameFile = QFileInfo(files.front()).absoluteFilePath();
    }
    return line;
}

int TellCommandLine(const TCommandLine& line) {
    const QByteArray text = line.Text.toLocal8Bit();
    if (line.Action == TCommandLine::TAction::Refuse) {
        std::fputs(text.constData(), stderr);
        return BadCommandLine;
    }
    std::fputs(text.constData(), stdout);
    return 0;
}
