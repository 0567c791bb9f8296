// The command line read as the program reads it: a game file (made absolute, also after "--"),
// Qt's own options let through, --help and --version answered, and every mistake refused with
// a message that names it.
#include "ui/commandline/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using TAction = TCommandLine::TAction;

// One row of the table below. Name becomes part of the test's own name, so it has to be unique and
// made of letters, digits or underscores.
struct LineCase {
    const char* Name;
    QStringList Arguments; // after the program's own name
    TAction Action;
    QString GameFile; // relative to the current folder; empty for none
    QString Text;     // for a refusal; answers are checked on their own below
};

// GoogleTest finds this through the parameter's namespace and uses it to print a case; without it
// a failure would show the struct as raw bytes.
void PrintTo(const LineCase& line, std::ostream* out) {
    *out << line.Name;
}

// The parser skips the first argument as the program itself, so one has to stand in front. No
// bytes are passed, so GameFileBytes stays empty in the tests that read through here.
TCommandLine Read(const QStringList& arguments) {
    return ReadCommandLine(QStringList{QStringLiteral("/usr/bin/jorvalen")} + arguments);
}

// The whole refusal is spelled out, so a change to its frame or to a reason's wording has to be
// made here too.
QString Refused(const char* reason) {
    return QStringLiteral("jorvalen: %1\nTry 'jorvalen --help' for the options.\n")
        .arg(QLatin1String(reason));
}

class CommandLineTest : public ::testing::TestWithParam<LineCase> {};

} // namespace

TEST_P(CommandLineTest, IsReadAsThePlayerMeantIt) {
    const LineCase& expected = GetParam();
    const TCommandLine line = Read(expected.Arguments);
    EXPECT_EQ(line.Action, expected.Action);
    // An empty name is kept apart because absoluteFilePath would turn it into the current folder;
    // a name that is already absolute comes back unchanged.
    EXPECT_EQ(line.GameFile, expected.GameFile.isEmpty()
                                 ? QString()
                                 : QDir::current().absoluteFilePath(expected.GameFile));
    if (expected.Action == TAction::Play) {
        EXPECT_EQ(line.Text, QString());
    } else {
        EXPECT_EQ(line.Text, expected.Text);
    }
}

// Some rows depend on how the parser splits words. "-session" takes "1a2b" as its value, while
// "-reverse" takes none, so "g.jorvalen" after it is still the game file. "-hv" is looked up as
// one long option named hv, not as -h and -v. After "--" a leading dash no longer marks an option.
// An empty argument still counts as a file name, which is refused, unlike no argument at all.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineTest,
    ::testing::Values(
        LineCase{"Nothing", {}, TAction::Play, {}, {}},
        LineCase{"RelativeFile", {"saved/game.jorvalen"}, TAction::Play, "saved/game.jorvalen", {}},
        LineCase{"AbsoluteFile",
                 {"/home/ann/game.jorvalen"},
                 TAction::Play,
                 "/home/ann/game.jorvalen",
                 {}},
        LineCase{
            "FileAfterDoubleDash", {"--", "-odd.jorvalen"}, TAction::Play, "-odd.jorvalen", {}},
        LineCase{"QtOptionsLetThrough",
                 {"-platform", "offscreen", "-style=fusion", "-session", "1a2b", "-reverse",
                  "g.jorvalen"},
                 TAction::Play,
                 "g.jorvalen",
                 {}},
        LineCase{
            "UnknownOption", {"--bogus"}, TAction::Refuse, {}, Refused("Unknown option 'bogus'.")},
        LineCase{"UnknownOptionBeforeFile",
                 {"-x", "g.jorvalen"},
                 TAction::Refuse,
                 {},
                 Refused("Unknown option 'x'.")},
        LineCase{
            "LettersNotBundled", {"-hv"}, TAction::Refuse, {}, Refused("Unknown option 'hv'.")},
        LineCase{"QtOptionWithoutItsValue",
                 {"-platform"},
                 TAction::Refuse,
                 {},
                 Refused("Missing value after '-platform'.")},
        LineCase{"TwoFiles",
                 {"a.jorvalen", "b.jorvalen"},
                 TAction::Refuse,
                 {},
                 Refused("one game file at a time, not 2")},
        LineCase{
            "EmptyFileName", {""}, TAction::Refuse, {}, Refused("the game file's name is empty")}),
    [](const auto& info) { return std::string(info.param.Name); });

// A file name on Linux is bytes: one that is no UTF-8 text is shown with a replacement character
// but opened by its own bytes.
TEST(CommandLineFileTest, AFileNameThatIsNoUtf8IsOpenedByItsBytes) {
    // The byte ff never occurs in UTF-8. Decoded, it becomes a replacement character, and encoding
    // that again gives other bytes than the given ones, which is how the reader notices the loss.
    const QByteArrayList given{"/usr/bin/jorvalen", "saved/bad\xffname.jorvalen"};
    QStringList arguments;
    for (const QByteArray& argument : given) {
        arguments << QString::fromLocal8Bit(argument);
    }
    const TCommandLine line = ReadCommandLine(arguments, given);
    EXPECT_EQ(line.Action, TAction::Play);
    // The text form keeps the replacement character and serves for showing only. The bytes below
    // are made absolute separately, by putting the current folder in front of the relative name.
    EXPECT_EQ(line.GameFile, QDir::current().absoluteFilePath(arguments[1]));
    EXPECT_EQ(line.GameFileBytes,
              QFile::encodeName(QDir::currentPath()) + "/saved/bad\xffname.jorvalen");

    // The counterpart: c3 ab is the UTF-8 form of the letter in the name, so encoding the text
    // gives back the given bytes and none are kept. The file stands after an option and its value,
    // so its bytes must be found by its place among all the arguments.
    const QByteArrayList plain{"/usr/bin/jorvalen", "-style", "fusion", "/tmp/Zo\xc3\xab.jorvalen"};
    const TCommandLine text = ReadCommandLine(
        {"/usr/bin/jorvalen", "-style", "fusion", QString::fromUtf8("/tmp/Zoë.jorvalen")}, plain);
    EXPECT_EQ(text.GameFile, QString::fromUtf8("/tmp/Zoë.jorvalen"));
    EXPECT_EQ(text.GameFileBytes, QByteArray()) << "its text names it";
}

// Help is answered before the positional arguments are looked at, so the game file given along
// with it is left out of the result.
TEST(CommandLineAnswerTest, HelpNamesTheProgramItsOptionsAndTheFile) {
    for (const char* asked : {"--help", "-h"}) {
        const TCommandLine line = Read({QLatin1String(asked), QStringLiteral("g.jorvalen")});
        EXPECT_EQ(line.Action, TAction::Answer) << asked;
        // The parser does not put the bare program name here by itself; this holds only because
        // ReadCommandLine replaces the name in the finished help text.
        EXPECT_TRUE(line.Text.startsWith("Usage: jorvalen [options] [file]\n")) << asked;
        for (const char* shown : {"-h, --help", "-v, --version", "--user-config", "file "}) {
            EXPECT_TRUE(line.Text.contains(QLatin1String(shown))) << shown;
        }
        // Qt's own options work, but are Qt's to describe.
        EXPECT_FALSE(line.Text.contains(QLatin1String("platform")));
        EXPECT_EQ(line.GameFile, QString());
    }
}

TEST(CommandLineAnswerTest, VersionIsTheProjectsVersion) {
    for (const char* asked : {"--version", "-v"}) {
        const TCommandLine line = Read({QLatin1String(asked)});
        EXPECT_EQ(line.Action, TAction::Answer) << asked;
        // The macro is a string literal, joined to its neighbours when compiled.
        EXPECT_EQ(line.Text, QStringLiteral("jorvalen " JORVALEN_VERSION "\n")) << asked;
    }
}

// The configuration folder by the base directory rules: an absolute XDG_CONFIG_HOME, else
// ~/.config; a relative or empty value counts as unset.
TEST(UserConfigFolderTest, FollowsTheBaseDirectoryRules) {
    // "/srv/conf/" has a closing slash, so joining gives "/srv/conf//jorvalen", which cleaning the
    // path reduces to one slash. "conf" is relative and gives way to HOME; with "home" relative as
    // well, no folder is left.
    const struct {
        const char* XdgConfigHome;
        const char* Home;
        const char* Folder;
    } cases[] = {
        {"/home/ann/.config", "/home/ann", "/home/ann/.config/jorvalen"},
        {"/srv/conf/", "/home/ann", "/srv/conf/jorvalen"},
        {"", "/home/ann", "/home/ann/.config/jorvalen"},
        {"conf", "/home/ann", "/home/ann/.config/jorvalen"},
        {"conf", "home", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UserConfigFolder(QLatin1String(c.XdgConfigHome), QLatin1String(c.Home)),
                  QLatin1String(c.Folder))
            << c.XdgConfigHome << " | " << c.Home;
    }
}

// The desktop entry's option: the folder from the environment, a relative game file still made
// absolute from the folder the program was started in; without a place for the folder, refused.
TEST(UserConfigFolderTest, IsTakenFromTheEnvironmentAndTheFileStaysWhereItWas) {
    // The environment is shared by the whole process, so both values are put back at the end. The
    // checks between are EXPECT, not ASSERT, so that a failure does not leave the test before that
    // happens.
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/conf");
    TCommandLine line = Read({QStringLiteral("--user-config"), QStringLiteral("g.jorvalen")});
    EXPECT_EQ(line.Action, TAction::Play);
    EXPECT_EQ(line.SettingsFolder, QStringLiteral("/tmp/conf/jorvalen"));
    EXPECT_EQ(line.GameFile, QDir::current().absoluteFilePath(QStringLiteral("g.jorvalen")));
    // XDG_CONFIG_HOME is still set here, so this shows that the variable alone changes nothing.
    EXPECT_EQ(Read({}).SettingsFolder, QString()) << "without the option, the current folder";

    // Both have to be emptied, as either one with an absolute path would be enough to give a
    // folder.
    qputenv("XDG_CONFIG_HOME", "");
    qputenv("HOME", "");
    line = Read({QStringLiteral("--user-config")});
    EXPECT_EQ(line.Action, TAction::Refuse);
    EXPECT_EQ(line.Text,
              Refused("--user-config needs XDG_CONFIG_HOME or HOME to name an absolute folder"));
    qputenv("XDG_CONFIG_HOME", savedConfig);
    qputenv("HOME", savedHome);
}

TEST(EnterSettingsFolderTest, MakesTheFolderOrSaysWhyNot) {
    // Entering a folder changes it for the whole process, so the starting one is remembered to
    // return to.
    const QString start = QDir::currentPath();
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // None of the three levels exists yet, so the missing parents have to be made too.
    const QString folder = scratch.filePath(QStringLiteral("a/b/jorvalen"));
    QString reason;
    ASSERT_TRUE(EnterSettingsFolder(folder, reason)) << reason.toStdString();
    // The system reports the current folder with symbolic links resolved, and the temporary folder
    // may lie behind one, hence the canonical path.
    EXPECT_EQ(QDir::currentPath(), QFileInfo(folder).canonicalFilePath());
    // Creating a folder that exists makes nothing but is no error, so success must be judged by
    // the error code.
    EXPECT_TRUE(EnterSettingsFolder(folder, reason)) << "an existing folder is entered";
    QDir::setCurrent(start);

    // A plain file standing where a parent folder is needed makes the creation fail, and the step
    // that changes the current folder is then not reached.
    QFile file(scratch.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(EnterSettingsFolder(file.fileName() + QStringLiteral("/jorvalen"), reason));
    // The successful calls above leave the reason untouched, so any text in it comes from this
    // failure. Its wording is the system's and is not compared.
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(QDir::currentPath(), start) << "a failure keeps the current folder";
}
