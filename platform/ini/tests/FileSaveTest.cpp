// What a save promises about the file it replaces: a read-only file stays untouched, a link stays
// a link, owner, mode and hard links survive, a folder that takes no new file still gets its file
// rewritten, nothing is written that the next read would refuse, and leftovers of killed saves
// neither pile up nor get in the way.
#include "platform/ini/MemIniFile.h"

#include "platform/ini/FileBytes.h"
#include "platform/ini/tests/FailingFileSystem.h"
#include "platform/ini/tests/IniFileFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

using FileSaveTest = TIniFileFixture;

const std::string OldBytes = "[S]\r\nk=1\r\n";
const std::string NewBytes = "[S]\r\nk=2\r\n\r\n";

// Changes k to 2 in what file holds and saves it.
void SaveNewValue(const std::string& file, const TFileSystem& files = TFileSystem::Real()) {
    TMemIniFile ini(file, files);
    ini.WriteInteger("S", "k", 2);
    ini.UpdateFile();
}

std::set<std::string> NamesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

class ReadOnlyFileTest : public FileSaveTest, public testing::WithParamInterface<mode_t> {};

// The owner's write bit is how the user marks the file read-only; root must honour it as well.
TEST_P(ReadOnlyFileTest, IsRefusedAndKeptAsItWas) {
    Put(OldBytes);
    ASSERT_EQ(::chmod(file_.c_str(), GetParam()), 0);
    ExpectFileError([&] { SaveNewValue(file_); },
                    "Cannot create file \"" + file_ + "\". Permission denied");
    EXPECT_EQ(Get(), OldBytes);
    struct stat info {};
    ASSERT_EQ(::stat(file_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, GetParam());
    EXPECT_EQ(NamesIn(dir_), std::set<std::string>{"QEM.INI"});
}

// Read-only for everyone, for the owner alone, and for the owner though others may write.
INSTANTIATE_TEST_SUITE_P(Modes, ReadOnlyFileTest, testing::Values(0444, 0400, 0477),
                         [](const auto& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "Mode0%o", info.param);
                             return std::string(name);
                         });

// A link named like the file, in the ways a user sets one up.
struct TLinkCase {
    const char* Name;
    const char* Target;  // what the link says, relative to the test directory
    bool TargetExists;   // a dangling link makes the save create its target
    bool AbsoluteTarget; // the link names the target's whole path instead
};

void PrintTo(const TLinkCase& c, std::ostream* os) {
    *os << c.Name;
}

class LinkedFileTest : public FileSaveTest, public testing::WithParamInterface<TLinkCase> {};

TEST_P(LinkedFileTest, IsWrittenThroughToItsTarget) {
    const TLinkCase& c = GetParam();
    fs::create_directory(dir_ / "real");
    const fs::path target = dir_ / "real" / "settings.ini";
    if (c.TargetExists)
        std::ofstream(target, std::ios::binary) << OldBytes;
    const fs::path linkText = c.AbsoluteTarget ? target : fs::path(c.Target);
    fs::create_symlink(linkText, file_);

    SaveNewValue(file_);
    ASSERT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(fs::read_symlink(file_), linkText);
    std::ifstream in(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), NewBytes);
    EXPECT_EQ(NamesIn(dir_ / "real"), std::set<std::string>{"settings.ini"});
}

INSTANTIATE_TEST_SUITE_P(Links, LinkedFileTest,
                         testing::Values(TLinkCase{"relative", "real/settings.ini", true, false},
                                         TLinkCase{"absolute", "", true, true},
                                         TLinkCase{"dangling", "real/settings.ini", false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FileSaveTest, ChainOfLinksIsFollowedToTheEnd) {
    Put(OldBytes);
    const std::string first = (dir_ / "first.lnk").string();
    fs::create_symlink("QEM.INI", first);
    fs::create_symlink("first.lnk", dir_ / "second.lnk");
    SaveNewValue((dir_ / "second.lnk").string());
    EXPECT_EQ(Get(), NewBytes);
    EXPECT_TRUE(fs::is_symlink(first));
    EXPECT_TRUE(fs::is_symlink(dir_ / "second.lnk"));
}

TEST_F(FileSaveTest, FileWithOtherHardLinksStaysOneFile) {
    Put(OldBytes);
    fs::create_hard_link(file_, dir_ / "other.ini");
    SaveNewValue(file_);
    EXPECT_EQ(Get(), NewBytes);
    EXPECT_TRUE(fs::equivalent(file_, dir_ / "other.ini"));
    EXPECT_EQ(fs::hard_link_count(file_), 2u);
}

// Only root can give a file to another owner, so only root can set this case up.
TEST_F(FileSaveTest, SaveKeepsTheOwnerOfTheOldFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give the file to another owner";
    Put(OldBytes);
    constexpr uid_t Owner = 4242;
    constexpr gid_t Group = 4343;
    ASSERT_EQ(::chown(file_.c_str(), Owner, Group), 0);
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
    SaveNewValue(file_);
    EXPECT_EQ(Get(), NewBytes);
    struct stat info {};
    ASSERT_EQ(::stat(file_.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, Owner);
    EXPECT_EQ(info.st_gid, Group);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

// A folder that takes no new file: the temporary file cannot be made, the file itself can be
// rewritten where it stands.
TEST_F(FileSaveTest, FolderThatTakesNoFileStillGetsItsFileRewrittenInPlace) {
    Put(OldBytes + "[T]\r\nlong=" + std::string(3000, 'x') + "\r\n");
    struct stat before {};
    ASSERT_EQ(::stat(file_.c_str(), &before), 0);
    TFailingFileSystem files;
    files.DenyCreating = true;
    for (const std::string& value : {std::string("short"), std::string(6000, 'y')}) {
        TMemIniFile ini(file_, files);
        ini.WriteString("T", "long", value);
        ini.UpdateFile();
        EXPECT_EQ(Get(), "[S]\r\nk=1\r\n\r\n[T]\r\nlong=" + value + "\r\n\r\n");
    }
    struct stat after {};
    ASSERT_EQ(::stat(file_.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(NamesIn(dir_), std::set<std::string>{"QEM.INI"});
}

TEST_F(FileSaveTest, FolderThatTakesNoFileIsAFileErrorWhenTheFileIsMissing) {
    TFailingFileSystem files;
    files.DenyCreating = true;
    ExpectFileError([&] { SaveNewValue(file_, files); },
                    "Cannot create file \"" + file_ + "\". Permission denied");
    EXPECT_TRUE(fs::is_empty(dir_));
}

// The in-place write must fail with the old file whole: a full disk is found before any byte
// changes, a write failing half-way puts the old bytes back.
TEST_F(FileSaveTest, InPlaceWriteThatFailsKeepsTheOldFile) {
    const std::string old = OldBytes + "[T]\r\nv=" + std::string(300, 'o') + "\r\n";
    Put(old);
    TFailingFileSystem files;
    files.DenyCreating = true;
    TMemIniFile ini(file_, files);
    ini.WriteString("T", "v", std::string(5000, 'n'));
    {
        const TFileSizeLimit limit(1000);
        ExpectFileError([&] { ini.UpdateFile(); },
                        "Cannot write file \"" + file_ + "\". File too large");
    }
    EXPECT_EQ(Get(), old);

    files.FailingWrite = 1;
    ExpectFileError([&] { ini.UpdateFile(); },
                    "Cannot write file \"" + file_ + "\". No space left on device");
    EXPECT_EQ(Get(), old);
    EXPECT_EQ(NamesIn(dir_), std::set<std::string>{"QEM.INI"});
}

// The line ends a save writes are wider than lone LFs, so a file within the read limit can grow
// past it; such a save must be refused, or every later read would refuse the file.
TEST_F(FileSaveTest, NothingIsWrittenThatTheNextReadWouldRefuse) {
    std::string wide = "[S]\n";
    while (wide.size() + 2 <= MaxIniFileSize)
        wide += "a\n";
    Put(wide);
    ExpectFileError([&] { SaveNewValue(file_); },
                    "Cannot write file \"" + file_ +
                        "\". File too large: the settings would exceed 1 MiB, the most the "
                        "program reads back");
    EXPECT_TRUE(Get() == wide) << "the file changed"; // no diff of a megabyte on failure
    EXPECT_NO_THROW(TMemIniFile{file_});
}

TEST_F(FileSaveTest, AFileOfExactlyTheReadLimitIsWrittenAndReadBack) {
    // "[S]" CR LF, "k=" value CR LF, CR LF
    const std::string value(MaxIniFileSize - 11, 'v');
    TMemIniFile ini(file_);
    ini.WriteString("S", "k", value);
    ini.UpdateFile();
    EXPECT_EQ(fs::file_size(file_), MaxIniFileSize);
    EXPECT_TRUE(TMemIniFile(file_).ReadString("S", "k", "") == value);

    ini.WriteString("S", "k", value + "v");
    EXPECT_THROW(ini.UpdateFile(), EFileError);
    EXPECT_EQ(fs::file_size(file_), MaxIniFileSize);
}

// Holds a lock on a file as a save still under way in another process would.
class TLiveSave {
public:
    explicit TLiveSave(const fs::path& name)
        : fd_(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644)) {
        EXPECT_GE(fd_, 0);
        EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
    }
    ~TLiveSave() { ::close(fd_); }
    TLiveSave(const TLiveSave&) = delete;
    TLiveSave& operator=(const TLiveSave&) = delete;

private:
    int fd_;
};

TEST_F(FileSaveTest, LeftoversOfKilledSavesAreRemovedAndCannotBlockTheNextSave) {
    Put(OldBytes);
    // Earlier versions named their temporary files after the process id and a counter, so a
    // leftover from a process of the same id blocked the save.
    const std::string pid = std::to_string(::getpid());
    for (int n = 1; n <= 500; ++n)
        std::ofstream(file_ + ".tmp" + pid + "-" + std::to_string(n)) << "cut";
    std::ofstream(file_ + ".tmp-0123456789abcdef") << "cut";
    const std::set<std::string> others = {"QEM.INI.tmpnotes", "QEM.INI.bak",
                                          "OTHER.INI.tmp-0123456789abcdef"};
    for (const auto& name : others)
        std::ofstream(dir_ / name) << "keep";
    fs::create_symlink("QEM.INI.bak", dir_ / "QEM.INI.tmp-aaaa");
    const TLiveSave live(dir_ / "QEM.INI.tmp-fedcba9876543210");

    SaveNewValue(file_);
    EXPECT_EQ(Get(), NewBytes);
    std::set<std::string> expected = others;
    expected.insert({"QEM.INI", "QEM.INI.tmp-aaaa", "QEM.INI.tmp-fedcba9876543210"});
    EXPECT_EQ(NamesIn(dir_), expected);
}

} // namespace
