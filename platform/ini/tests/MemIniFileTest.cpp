#include "platform/ini/MemIniFile.h"

#include "platform/ini/FileBytes.h"
#include "platform/ini/tests/FailingFileSystem.h"
#include "platform/ini/tests/IniFileFixture.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

namespace {

using MemIniFileTest = TIniFileFixture;

TEST_F(MemIniFileTest, MissingFileReadsDefaultsAndTheFirstSaveCreatesIt) {
    TMemIniFile ini(file_);
    EXPECT_EQ(ini.ReadString("S", "k", "def"), "def");
    EXPECT_EQ(ini.ReadInteger("S", "k", 7), 7);
    EXPECT_TRUE(ini.ReadBool("S", "k", true));
    EXPECT_FALSE(fs::exists(file_));

    ini.WriteBool("S", "on", true);
    ini.WriteBool("S", "off", false);
    ini.WriteInteger("S", "n", -2147483647 - 1);
    ini.WriteString("T", "t", " x ");
    ini.UpdateFile();
    EXPECT_EQ(Get(), "[S]\r\non=1\r\noff=0\r\nn=-2147483648\r\n\r\n[T]\r\nt= x \r\n\r\n");
    EXPECT_EQ(EntriesInDir(), 1u) << "a temporary file was left behind";
}

TEST_F(MemIniFileTest, ReadsTheKindsOfValue) {
    Put("[S]\nnum=0x10\nbad=ten\nempty=\nbool=-3\ntext= a b \n");
    const TMemIniFile ini(file_);
    EXPECT_EQ(ini.ReadInteger("s", "NUM", 0), 16);
    EXPECT_EQ(ini.ReadInteger("S", "bad", 5), 5);
    EXPECT_EQ(ini.ReadInteger("S", "empty", 5), 5);
    EXPECT_TRUE(ini.ReadBool("S", "bool", false));
    EXPECT_FALSE(ini.ReadBool("S", "bad", false));
    EXPECT_EQ(ini.ReadString("S", "text", "d"), "a b");
    EXPECT_EQ(ini.ReadString("S", "empty", "d"), "");
}

TEST_F(MemIniFileTest, SaveKeepsThePermissionsOfTheOldFile) {
    Put("[S]\r\nk=1\r\n");
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    TMemIniFile ini(file_);
    ini.WriteInteger("S", "k", 2);
    ini.UpdateFile();
    EXPECT_EQ(Get(), "[S]\r\nk=2\r\n\r\n");
    EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(MemIniFileTest, DirectoryUnderTheNameIsAFileError) {
    fs::create_directory(file_);
    ExpectFileError([&] { TMemIniFile ini(file_); },
                    "Cannot open file \"" + file_ + "\". Is a directory");
    EXPECT_TRUE(fs::is_directory(file_));
}

TEST_F(MemIniFileTest, FifoUnderTheNameIsAFileErrorNotAHang) {
    ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
    ExpectFileError([&] { TMemIniFile ini(file_); },
                    "Cannot open file \"" + file_ + "\". Not a regular file");
}

TEST_F(MemIniFileTest, FileLargerThanTheLimitIsAFileError) {
    Put("[S]\r\nk=1\r\n" + std::string(MaxIniFileSize, 'x'));
    ExpectFileError([&] { TMemIniFile ini(file_); },
                    "Cannot open file \"" + file_ + "\". File too large");
}

TEST_F(MemIniFileTest, HugeSingleLineWithinTheLimitLoads) {
    Put("[S]\r\nk=" + std::string(MaxIniFileSize - 100, '\x01') + "\r\nafter=5");
    const TMemIniFile ini(file_);
    EXPECT_EQ(ini.ReadInteger("S", "k", 3), 3);
    EXPECT_EQ(ini.ReadInteger("S", "after", 0), 5);
}

TEST_F(MemIniFileTest, UnreadableFileIsAFileError) {
    Put("[S]\r\nk=1\r\n");
    TFailingFileSystem files;
    files.DenyReading = "QEM.INI";
    ExpectFileError([&] { TMemIniFile ini(file_, files); },
                    "Cannot open file \"" + file_ + "\". Permission denied");
}

TEST_F(MemIniFileTest, MissingDirectoryIsAFileError) {
    file_ = (dir_ / "gone" / "QEM.INI").string();
    TMemIniFile ini(file_);
    ini.WriteInteger("S", "k", 1);
    ExpectFileError([&] { ini.UpdateFile(); },
                    "Cannot create file \"" + file_ + "\". No such file or directory");
}

// A write that fails half-way (a full disk, say) must leave the old file whole. The file size
// limit cuts the write short for root as well.
TEST_F(MemIniFileTest, WriteFailingHalfWayKeepsTheOldFile) {
    const std::string old = "[S]\r\nk=1\r\n";
    Put(old);
    TMemIniFile ini(file_);
    ini.WriteString("S", "k", std::string(4096, 'v'));

    {
        const TFileSizeLimit limit(100);
        ExpectFileError([&] { ini.UpdateFile(); },
                        "Cannot write file \"" + file_ + "\". File too large");
    }

    EXPECT_EQ(Get(), old);
    EXPECT_EQ(EntriesInDir(), 1u) << "the temporary file was left behind";
}

} // namespace
