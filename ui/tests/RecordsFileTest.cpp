// The records file: what is written reads back the same, and every kind of damaged or foreign
// file is refused with a message that says what is wrong and where.
#include "savegame/RecordsFile.h"
#include "savegame/RecordsKeeper.h"
#include "ui/text/RecordsText.h"

#include "platform/ini/EFileError.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each entry is an awkward case that a round trip has to keep: a letter outside ASCII, the empty
// string as a name, and a player with games played but none won. ByAge lists every key of Names
// once, in an order that is not alphabetical.
TRecords SomeRecords() {
    TRecords records;
    records.Names["Ann"] = {12, 5};
    records.Names["Zoë"] = {3, 0};
    records.Names[""] = {1, 1};
    records.ByAge = {"Zoë", "", "Ann"};
    records.FewestTurnsToWin = {9, "Ann"};
    records.BestTurn = {1200, "Zoë"};
    records.LongestGame = {61, ""};
    return records;
}

// Name becomes the last part of the test's name, so it must be unique and made of letters and
// digits. Error need only be a part of the expected message, as the test searches for it.
struct BadCase {
    const char* Name;
    const char* Bytes;
    const char* Error;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadCase. Without it, a failing case would be printed as the raw bytes of three pointers.
void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.Name;
}

class BadRecordsTest : public ::testing::TestWithParam<BadCase> {};

// A macro, because only literals join with the literal written after them. It ends after a comma,
// so a case adds the remaining members and the closing brace; used alone it is JSON cut short, as
// in the CutShort case.
#define RECORDS_HEAD R"({"format": "Jorvalen records", "version": 1, )"

} // namespace

TEST(RecordsFileTest, RecordsReadBackAsWritten) {
    for (const TRecords& records : {TRecords{}, SomeRecords()}) {
        TRecordsFault fault;
        // The bytes go straight from the encoder to the decoder, with no file between, so a
        // failure here lies in the format and not in the file handling.
        const std::optional<TRecords> back = DecodeRecords(EncodeRecords(records), fault);
        ASSERT_TRUE(back) << RecordsProblemText(fault).toStdString();
        EXPECT_EQ(*back, records);
    }
}

TEST(RecordsFileTest, TheFileIsWrittenWholeIntoAFolderMadeForIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("new/folder/records.json"));
    const TRecordsRead missing = ReadRecordsFile(path);
    ASSERT_TRUE(missing.Records) << "no file yet: no records, and no complaint";
    EXPECT_EQ(*missing.Records, TRecords{});
    EXPECT_EQ(missing.Fault, TRecordsFault{});

    // Neither "new" nor "folder" exists at this point, so the writer has to make both levels
    // itself.
    WriteRecordsFile(path, SomeRecords());
    const TRecordsRead read = ReadRecordsFile(path);
    ASSERT_TRUE(read.Records) << RecordsFaultText(read.Fault).toStdString();
    EXPECT_EQ(*read.Records, SomeRecords());
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("new/folder"))).entryList(QDir::Files),
              QStringList{"records.json"})
        << "no temporary file is left beside it";
}

TEST(RecordsFileTest, WhatIsNotAFileIsRefusedNamingIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("records.json"));
    // A folder takes the file's name: the path exists, so the reader cannot treat it as a file not
    // yet written, which would give empty records without a fault.
    ASSERT_TRUE(QDir().mkpath(folder));
    const TRecordsRead read = ReadRecordsFile(folder);
    EXPECT_FALSE(read.Records);
    EXPECT_TRUE(RecordsFaultText(read.Fault).contains(folder))
        << RecordsFaultText(read.Fault).toStdString();
    // Reading reports trouble in the returned fault, while writing throws, so callers of the two
    // need different handling.
    EXPECT_THROW(WriteRecordsFile(folder, SomeRecords()), EFileError);

    const QString huge = dir.filePath(QStringLiteral("huge.json"));
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2 * 1024 * 1024, ' '));
    // Closing flushes what QFile still buffers; otherwise the reader might see a shorter file than
    // the 2,097,152 bytes meant here.
    file.close();
    EXPECT_FALSE(ReadRecordsFile(huge).Records) << "a file far too large is not read";
}

TEST(RecordsKeeperTest, WithoutAFolderTheRecordsLiveInMemoryOnly) {
    bool asked = false;
    // An empty path stands for having no folder. The callback's assignment both notes that it was
    // called and answers true.
    TRecordsKeeper keeper(QString(), [&asked](const TRecordsFault&) { return asked = true; });
    TGameStats game;
    game.NumPlayers = 2;
    // Players are numbered from 1 here, and Winner holds such a number, so Winner = 1 means Ann.
    game.Players[1].Name = "Ann";
    game.Players[1].Turns = 3;
    game.Players[2].Name = "Bob";
    game.Winner = 1;
    keeper.CountWonGame(game);
    // The first number counts games played and the second games won, so the winner goes from no
    // entry to one of each.
    EXPECT_EQ(keeper.Records().Names.at("Ann"), (TNameRecord{1, 1}));
    EXPECT_EQ(keeper.NotSaved().Why, TRecordsNotSaved::TWhy::NoFolder);
    EXPECT_FALSE(asked) << "nothing to report";
}

TEST(RecordsKeeperTest, AClearThatCannotBeWrittenKeepsTheRecords) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("records.json"));
    WriteRecordsFile(path, SomeRecords());
    // The owner can still read the file, so the keeper loads the records, but the write that Clear
    // attempts has to fail.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    TRecordsKeeper keeper(path, [](const TRecordsFault&) { return false; });
    EXPECT_THROW(keeper.Clear(), EFileError);
    // Clear may empty its own copy only once the file is written. In the other order, memory would
    // be blank while the file still held the old records.
    EXPECT_EQ(keeper.Records(), SomeRecords());
    // An optional without a value equals no records, so this also fails if the file can no longer
    // be read.
    EXPECT_EQ(ReadRecordsFile(path).Records, SomeRecords());
}

namespace {

// Ann beats Bob in a game of two. One test starts with both names at or near the highest count,
// the other with neither name in the file.
TGameStats WonByAnn() {
    TGameStats game;
    game.NumPlayers = 2;
    game.Players[1].Name = "Ann";
    game.Players[1].Turns = 3;
    game.Players[2].Name = "Bob";
    game.Winner = 1;
    return game;
}

} // namespace

// The counts stop at the most the reader takes, so a win never writes a file it then refuses.
TEST(RecordsKeeperTest, CountsStopAtTheMostTheFileHolds) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("records.json"));
    TRecords most;
    // Ann has reached the limit in both counts, and Bob is one game short of it. The win must
    // leave Ann unchanged, where plain adding would give MostRecordCount + 1, and bring Bob
    // exactly to the limit.
    most.Names["Ann"] = {MostRecordCount, MostRecordCount};
    most.Names["Bob"] = {MostRecordCount - 1, 0};
    WriteRecordsFile(path, most);
    bool asked = false;
    TRecordsKeeper keeper(path, [&asked](const TRecordsFault&) { return asked = true; });
    keeper.CountWonGame(WonByAnn());
    EXPECT_FALSE(asked);
    // Reading the file again puts the stored counts through the reader's own range check, which a
    // look at the keeper's memory would not do.
    const TRecordsRead read = ReadRecordsFile(path);
    ASSERT_TRUE(read.Records) << RecordsFaultText(read.Fault).toStdString();
    EXPECT_EQ(read.Records->Names.at("Ann"), (TNameRecord{MostRecordCount, MostRecordCount}));
    EXPECT_EQ(read.Records->Names.at("Bob"), (TNameRecord{MostRecordCount, 0}));
}

// A file of more names than the records keep (made by hand, or by another program) loses its
// oldest names at the next win only when the player agrees; otherwise it is left as it is.
TEST(RecordsKeeperTest, AFileOfMoreNamesThanTheRecordsKeepIsCutOnlyWithThePlayersWord) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("records.json"));
    TRecords many;
    // Makes P0 to P1004. The longest has five characters, within the eight a name may have, so the
    // number of names is the only thing out of bounds.
    for (std::size_t k = 0; k < MaxRecordNames + 5; ++k) {
        const std::string name = "P" + std::to_string(k);
        many.Names[name] = {1, 0};
        many.ByAge.push_back(name);
    }
    WriteRecordsFile(path, many);
    // Refusal has to come first: it leaves all 1005 names in the file for the second round. After
    // an agreed cut, the second keeper would load fewer names and the comparison with many would
    // fail.
    for (const bool agree : {false, true}) {
        std::vector<QString> asked;
        TRecordsKeeper keeper(path, [&](const TRecordsFault& fault) {
            asked.push_back(RecordsFaultText(fault));
            return agree;
        });
        // Loading alone drops nothing; the names go only when a won game is counted.
        EXPECT_EQ(keeper.Records(), many);
        // Ann and Bob are both new, so the win makes 1005 + 2 = 1007 names, and seven have to go
        // to get back to 1000.
        keeper.CountWonGame(WonByAnn());
        // Comparing the whole list also proves that the question is put exactly once for each
        // keeper.
        EXPECT_EQ(asked, std::vector<QString>{
                             QStringLiteral(
                                 "The records file \"%1\" lists 1005 names, but the records keep "
                                 "the latest 1000.")
                                 .arg(path)});
        // The records in memory are cut whatever the answer; only the file depends on it.
        EXPECT_EQ(keeper.Records().Names.size(), MaxRecordNames);
        const std::optional<TRecords> file = ReadRecordsFile(path).Records;
        ASSERT_TRUE(file);
        EXPECT_EQ(file->Names.size(), agree ? MaxRecordNames : MaxRecordNames + 5);
        EXPECT_EQ(keeper.NotSaved().Why,
                  agree ? TRecordsNotSaved::TWhy::Saved : TRecordsNotSaved::TWhy::FileLeftAsItIs);
    }
}

// A name the game would never keep is no name of the records: one letter and two hundred marks
// is one character, but 401 bytes.
TEST(RecordsFileTest, ANameOfTooManyBytesIsRefused) {
    QString name = QStringLiteral("A");
    // U+0301 is a combining accent that joins the letter before it and takes two bytes in UTF-8: 1
    // + 200 * 2 = 401. The limit of 8 characters alone would let the name through, so this reaches
    // the limit of 256 bytes.
    for (int k = 0; k < 200; ++k) {
        name += QChar(0x0301);
    }
    QJsonObject root{{"format", "Jorvalen records"}, {"version", 1}};
    // The counts are valid, which leaves the name as the only reason to refuse the entry.
    root.insert("players", QJsonArray{QJsonObject{{"name", name}, {"played", 1}, {"won", 1}}});
    TRecordsFault fault;
    EXPECT_FALSE(DecodeRecords(QJsonDocument(root).toJson(), fault));
    EXPECT_EQ(RecordsProblemText(fault),
              "player 1 of \"players\": \"name\" is not a player's name of at most 8 "
              "characters and 256 bytes");
}

// The most names the records keep, each of the most bytes a name may have and with every
// character escaped, and counts of ten digits: the file stays below what the program reads back.
TEST(RecordsFileTest, TheMostNamesOfTheLongestNamesFitTheFile) {
    TRecords records;
    QString marks;
    // Fifteen marks of two bytes and a one-byte character make 31 bytes, and eight such characters
    // make 248. A sixteenth mark would give 8 * 33 = 264, past the 256 bytes allowed.
    for (int m = 0; m < 15; ++m) {
        marks += QChar(0x0301);
    }
    for (std::size_t k = 0; k < MaxRecordNames; ++k) {
        // The number keeps the names distinct, and turning each 0 into a quote adds characters
        // that JSON must escape: 7 becomes 0007 and then three quotes and a 7.
        QString name = QString::number(k).rightJustified(4, u'0');
        name.replace(u'0', u'"');
        // Four more characters that need escaping bring the name to eight, the most it may have.
        for (const QChar mark : {QChar(u'\\'), QChar(u'"'), QChar(u'\\'), QChar(u'"')}) {
            name += mark;
        }
        QString marked;
        for (const QChar letter : name) {
            marked += letter + marks; // 31 bytes a character
        }
        ASSERT_LE(marked.toUtf8().size(), NameByteCapacity);
        records.Names[marked.toStdString()] = {1'000'000'000, 1'000'000'000};
        records.ByAge.push_back(marked.toStdString());
    }
    const QByteArray bytes = EncodeRecords(records);
    // The names alone come to 1000 * 248 = 248,000 bytes before escaping. The rest of the 1 MiB
    // has to hold the escapes, keys and counts, so a change to the format that lengthens each
    // entry shows here first.
    EXPECT_LT(bytes.size(), 1024 * 1024);
    TRecordsFault fault;
    EXPECT_EQ(DecodeRecords(bytes, fault), records) << RecordsProblemText(fault).toStdString();
}

// Records made past the bound (never by a won game) are refused in the records' own words, and
// the file is left as it was.
TEST(RecordsFileTest, RecordsTooLargeForTheFileAreRefusedNamingTheRecords) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("records.json"));
    WriteRecordsFile(path, SomeRecords());
    TRecords records;
    // The names come to 5000 * 200 bytes of x and 18,890 digits, 1,018,890 in all. That is some
    // 30,000 short of 1 MiB, and what is written around each name takes the file over.
    for (int k = 0; k < 5000; ++k) {
        records.Names[std::to_string(k) + std::string(200, 'x')] = {1, 0};
    }
    // Caught by hand because the wording is checked too, which EXPECT_THROW cannot do. The failure
    // line is reached only if nothing is thrown.
    try {
        WriteRecordsFile(path, records);
        ADD_FAILURE() << "written";
    } catch (const EFileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot write file \"" + path.toStdString() +
                      "\". File too large: the records would exceed 1 MiB, the most the program "
                      "reads back");
    }
    EXPECT_EQ(ReadRecordsFile(path).Records, SomeRecords());
}

// Takes each case through both ways in: the bytes given to the decoder, then the same bytes read
// from a file. The exact reason is checked on the first way, and only the opening words with the
// path on the second.
TEST_P(BadRecordsTest, IsRefusedSayingWhy) {
    const BadCase& c = GetParam();
    TRecordsFault fault;
    EXPECT_FALSE(DecodeRecords(QByteArray(c.Bytes), fault));
    const QString error = RecordsProblemText(fault);
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.Error))) << error.toStdString();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("records.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Writes up to the terminating zero, so the Empty case leaves a file of no bytes. That must be
    // refused, although a file that does not exist reads as empty records.
    file.write(c.Bytes);
    file.close();
    const TRecordsRead read = ReadRecordsFile(path);
    EXPECT_FALSE(read.Records);
    EXPECT_TRUE(
        RecordsFaultText(read.Fault)
            .startsWith(QStringLiteral("The records file \"%1\" cannot be read: ").arg(path)))
        << RecordsFaultText(read.Fault).toStdString();
}

// A new case should have one thing wrong, so that the expected reason is the one met. Alexandra,
// for instance, has nine letters, one too many, but valid counts; 1e12 is a whole number but too
// large, and gets the same message as a fraction. The function at the end turns Name into the
// test's name.
INSTANTIATE_TEST_SUITE_P(
    Files, BadRecordsTest,
    ::testing::Values(
        BadCase{"Empty", "", "not JSON text"}, BadCase{"CutShort", RECORDS_HEAD, "not JSON text"},
        BadCase{"AList", "[1, 2]", "not a records file of Jorvalen"},
        BadCase{"Foreign", R"({"format": "Other game", "version": 1})",
                "not a records file of Jorvalen"},
        BadCase{"NewerVersion", R"({"format": "Jorvalen records", "version": 2, "players": []})",
                "a version of the records file this program does not know"},
        BadCase{"NoPlayers", RECORDS_HEAD R"("players": 3})", "\"players\" is not a list"},
        BadCase{"PlayerNotAnObject", RECORDS_HEAD R"("players": [7]})",
                "player 1 of \"players\": not an object"},
        BadCase{"NegativeCount",
                RECORDS_HEAD R"("players": [{"name": "Ann", "played": -1, "won": 0}]})",
                "player 1 of \"players\": \"played\" is not a whole number from 0 up"},
        BadCase{"FractionalCount",
                RECORDS_HEAD R"("players": [{"name": "Ann", "played": 2, "won": 1.5}]})",
                "\"won\" is not a whole number from 0 up"},
        BadCase{"CountAsText",
                RECORDS_HEAD R"("players": [{"name": "Ann", "played": "2", "won": 1}]})",
                "\"played\" is not a whole number"},
        BadCase{"HugeCount",
                RECORDS_HEAD R"("players": [{"name": "Ann", "played": 1e12, "won": 1}]})",
                "\"played\" is not a whole number"},
        BadCase{"MoreWonThanPlayed",
                RECORDS_HEAD R"("players": [{"name": "Ann", "played": 2, "won": 3}]})",
                "more games won than played"},
        BadCase{"NameTooLong",
                RECORDS_HEAD R"("players": [{"name": "Alexandra", "played": 1, "won": 0}]})",
                "\"name\" is not a player's name of at most 8 characters"},
        BadCase{"NameMissing", RECORDS_HEAD R"("players": [{"played": 1, "won": 0}]})",
                "\"name\" is not a player's name"},
        BadCase{"NameTwice", RECORDS_HEAD R"("players": [{"name": "Bo", "played": 1, "won": 0},
                                                         {"name": "Bo", "played": 2, "won": 1}]})",
                "player 2 of \"players\": the name Bo is listed twice"},
        BadCase{"FeatOfZero",
                RECORDS_HEAD R"("players": [], "bestTurn": {"points": 0, "name": "Ann"}})",
                "\"bestTurn\": a record of 0"},
        BadCase{"FeatWithoutName", RECORDS_HEAD R"("players": [], "longestGame": {"turns": 9}})",
                "\"longestGame\": \"name\" is not a player's name"},
        BadCase{"FeatNotAnObject", RECORDS_HEAD R"("players": [], "fewestTurnsToWin": 4})",
                "\"fewestTurnsToWin\": not an object"}),
    [](const auto& info) { return std::string(info.param.Name); });
