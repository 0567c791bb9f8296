// The logging categories: switched on, each tells which file or library it used and why one
// could not be used, naming the file (the settings file with its folder, as it lies in whatever
// folder is current); left at their defaults, they tell nothing at all.
#include "diagnostics/LogCategories.h"
#include "diagnostics/SettingsLog.h"

#include "engine/testing/SampleSnapshot.h"
#include "platform/LibLoader.h"
#include "platform/ini/IniFileNotes.h"
#include "savegame/GameFile.h"
#include "savegame/RecordsFile.h"
#include "session/ComputerPlayers.h"
#include "settings/QemSettings.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

QStringList* Captured = nullptr;

} // namespace

// Lines of the log shown as text when a test fails.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

void Capture(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (Captured != nullptr && context.category != nullptr &&
        QLatin1String(context.category).startsWith(QLatin1String("jorvalen."))) {
        Captured->append(QLatin1String(context.category) + QStringLiteral(": ") + message);
    }
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class DiagnosticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        Captured = &lines;
        previous = qInstallMessageHandler(Capture);
        LogSettingsFile();
        QDir::setCurrent(folder.path());
    }
    void TearDown() override {
        QDir::setCurrent(startDir);
        ListenToIniFiles(nullptr);
        qInstallMessageHandler(previous);
        Captured = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }

    static void SwitchOn() { QLoggingCategory::setFilterRules(QStringLiteral("jorvalen.*=true")); }
    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // The lines captured so far, taken.
    QStringList Take() { return std::exchange(lines, {}); }

    // Something of every category: a missing library and game file, a settings file read and
    // written, records read and written, and an Expert table that is not there.
    void UseEveryKindOfFile() {
        LoadSharedLibrary("NoSuchLibrary.so");
        ReadGameFile(Path("none.jorvalen"));
        WriteSettings(ReadSettings());
        ReadRecordsFile(Path("records.json"));
        WriteRecordsFile(Path("records.json"), TRecords{});
        TExpertTables tables(Path("expert2p.bin").toStdString(), {});
        TComputerPlayers(tables).ExpertTable(TRules::Designed());
    }

    QTemporaryDir folder;
    QString startDir = QDir::currentPath();
    QStringList lines;
    QtMessageHandler previous = nullptr;
};

} // namespace

TEST_F(DiagnosticsTest, TellNothingUnlessSwitchedOn) {
    UseEveryKindOfFile();
    EXPECT_EQ(Take(), QStringList());

    SwitchOn();
    UseEveryKindOfFile();
    QStringList categories;
    for (const QString& line : Take()) {
        categories << line.section(u':', 0, 0);
    }
    categories.removeDuplicates();
    categories.sort();
    EXPECT_EQ(categories, (QStringList{"jorvalen.expert", "jorvalen.game", "jorvalen.library",
                                       "jorvalen.records", "jorvalen.settings"}));
}

TEST_F(DiagnosticsTest, SettingsFileIsNamedWithItsFolder) {
    SwitchOn();
    const QString file = QDir(folder.path()).absoluteFilePath(QStringLiteral("QEM.INI"));
    const TSavedOptions options = ReadSettings();
    WriteSettings(options);
    const qint64 size = QFileInfo(file).size();
    ReadSettings();
    // A save reads the file first, so that it keeps the sections others wrote.
    const QString missing =
        "jorvalen.settings: " + file + " does not exist: every setting has its default";
    EXPECT_EQ(
        Take(),
        (QStringList{missing, missing,
                     QStringLiteral("jorvalen.settings: wrote %1 (%2 bytes)").arg(file).arg(size),
                     QStringLiteral("jorvalen.settings: read %1 (%2 bytes)").arg(file).arg(size)}));

    // A folder in the settings file's place cannot be read: the reason, and where it was.
    ASSERT_TRUE(QFile::remove(file) && QDir(folder.path()).mkdir(QStringLiteral("QEM.INI")));
    EXPECT_THROW(ReadSettings(), EFileError);
    const QStringList told = Take();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("jorvalen.settings: Cannot open file \"QEM.INI\""))
        << told[0].toStdString();
    EXPECT_TRUE(told[0].endsWith("(in " + QDir::currentPath() + ")")) << told[0].toStdString();
}

TEST_F(DiagnosticsTest, GameFilesAreNamedWithWhatWasWrong) {
    SwitchOn();
    const QString good = Path("good.jorvalen");
    ASSERT_EQ(WriteGameFile(good, SampleSnapshot()), std::nullopt);
    ASSERT_TRUE(ReadGameFile(good).Game);
    const QString bad = Path("bad.jorvalen");
    WriteFile(bad, "{\n  \"format\": \"Jorvalen game\",\n  \"version\": 2\n}\n");
    const TGameRead read = ReadGameFile(bad);
    ASSERT_FALSE(read.Game);
    // The log tells the fault as facts: its code, its line and the value's place in the file.
    const QString fault = QStringLiteral("fault %1 at line 3 (version)")
                              .arg(static_cast<int>(TGameFileFaultCode::UnknownVersion));
    EXPECT_EQ(Take(), (QStringList{"jorvalen.game: wrote " + good, "jorvalen.game: read " + good,
                                   "jorvalen.game: " + bad + " cannot be read: " + fault}));
}

TEST_F(DiagnosticsTest, LibrariesTellWhereTheyWereLookedForAndWhyOneDidNotLoad) {
    SwitchOn();
    const QString notALibrary = Path("NotALibrary.so");
    WriteFile(notALibrary, "not a library\n");
    EXPECT_EQ(LoadSharedLibrary(notALibrary.toStdString()), nullptr);
    QStringList told = Take();
    ASSERT_EQ(told.size(), 2);
    // The system loader's own reason follows the file.
    EXPECT_TRUE(told[0].startsWith("jorvalen.library: cannot load " + notALibrary + " - "))
        << told[0].toStdString();
    EXPECT_GT(told[0].size(),
              QStringLiteral("jorvalen.library: cannot load  - ").size() + notALibrary.size());

    EXPECT_EQ(LoadSharedLibrary("NoSuchLibrary.so"), nullptr);
    told = Take();
    ASSERT_FALSE(told.isEmpty());
    QStringList folders;
    for (const std::string& place : LibrarySearchFolders()) {
        folders << QString::fromStdString(place);
    }
    EXPECT_EQ(told.last(), "jorvalen.library: NoSuchLibrary.so is missing or cannot be loaded "
                           "(looked for in: " +
                               folders.join(", ") + ")");
}

TEST_F(DiagnosticsTest, RecordsFileReadAndWritten) {
    SwitchOn();
    const QString records = Path("records.json");
    ReadRecordsFile(records);
    WriteRecordsFile(records, TRecords{});
    ReadRecordsFile(records);
    WriteFile(records, "[]");
    const TRecordsRead bad = ReadRecordsFile(records);
    EXPECT_EQ(Take(), (QStringList{
                          "jorvalen.records: " + records + " does not exist yet: no records",
                          "jorvalen.records: wrote " + records, "jorvalen.records: read " + records,
                          "jorvalen.records: " + RecordsFaultEnglish(bad.Fault)}));
}

TEST_F(DiagnosticsTest, ExpertTableToldOnceWhereverItIsFirstAskedFor) {
    SwitchOn();
    TExpertTables shippedTables(JORVALEN_EXPERT_TABLE, {});
    TComputerPlayers shipped{shippedTables};
    ASSERT_NE(shipped.ExpertTable(TRules::Designed()), nullptr);
    shipped.ExpertTable(TRules::Designed());
    EXPECT_EQ(Take(), QStringList{QStringLiteral("jorvalen.expert: read " JORVALEN_EXPERT_TABLE)});

    const QString missing = Path("expert2p.bin");
    TExpertTables missingTables(missing.toStdString(), {});
    TComputerPlayers without{missingTables};
    EXPECT_EQ(without.ExpertTable(TRules::Designed()), nullptr);
    // The game's notice is still there to show after the log has told of the table.
    TSeats seats;
    seats[2] = TPlayedBy::ComputerExpert;
    EXPECT_TRUE(without.SeatPlayers(seats, TRules::Designed()).has_value());
    const QStringList told = Take();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("jorvalen.expert: ")) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(missing)) << told[0].toStdString();
    EXPECT_TRUE(told[0].endsWith(" - Expert players play as Good")) << told[0].toStdString();
}
