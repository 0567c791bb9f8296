#include "platform/ini/FileBytes.h"

#include "platform/ini/EFileError.h"
#include "platform/ini/FileSystem.h"
#include "platform/ini/InPlaceWrite.h"
#include "platform/ini/TempFiles.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr TFileAction OpenAction = TFileAction::Open;
constexpr TFileAction CreateAction = TFileAction::Create;
constexpr TFileAction WriteAction = TFileAction::Write;

EFileError Refusal(TFileAction action, const std::string& fileName, TFileReason reason) {
    return EFileError(TFileFault{action, fileName, reason, {}});
}

// Where the bytes of fileName live: a symbolic link is followed to its target, so that the save
// writes there and the link stays. A dangling link gives the file it names, created by the save.
int FollowLinks(const std::string& fileName, std::string& target) {
    constexpr int MaxLinks = 40; // the kernel's own limit on a chain of links
    namespace fs = std::filesystem;
    fs::path path = fileName;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            target = path.string();
            return 0;
        }
        if (links == MaxLinks)
            return ELOOP;
        std::error_code error;
        const fs::path next = fs::read_symlink(path, error);
        if (error)
            return error.value();
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
}

// Whether a save may replace the existing file. Root passes every permission check, so a file
// without its owner's write bit is refused here: that bit is how the user marks it read-only.
int CheckWritable(const std::string& target, const struct stat& info, const TFileSystem& files) {
    if (S_ISDIR(info.st_mode))
        return EISDIR;
    if ((info.st_mode & S_IWUSR) == 0)
        return EACCES;
    TFileHandle probe(files.Open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
    return probe.Get() < 0 ? errno : 0;
}

// The temporary file must stand in for the old one whole: same owner, same mode.
bool TakeOwnerAndMode(int fd, const struct stat& old) {
    return ::fchown(fd, old.st_uid, old.st_gid) == 0 && ::fchmod(fd, old.st_mode & 07777) == 0;
}

// After the rename, the directory entry itself must reach the disk; a failure here loses
// nothing that the old file held, so it is not reported.
void SyncDirectoryOf(const std::string& fileName) {
    auto directory = std::filesystem::path(fileName).parent_path();
    if (directory.empty())
        directory = ".";
    TFileHandle dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0)
        ::fsync(dir.Get());
}

} // namespace

std::optional<std::string> ReadFileBytes(const std::string& fileName, const TFileSystem& files) {
    // Non-blocking, so that a FIFO left under the name cannot stall the open.
    TFileHandle file(files.Open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0));
    if (file.Get() < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw EFileError::FromErrno(OpenAction, fileName, errno);
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        throw EFileError::FromErrno(OpenAction, fileName, errno);
    if (S_ISDIR(info.st_mode))
        throw EFileError::FromErrno(OpenAction, fileName, EISDIR);
    if (!S_ISREG(info.st_mode))
        throw Refusal(OpenAction, fileName, TFileReason::NotRegularFile);
    if (static_cast<std::size_t>(info.st_size) > MaxIniFileSize)
        throw EFileError::FromErrno(OpenAction, fileName, EFBIG);

    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw EFileError::FromErrno(OpenAction, fileName, errno);
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        // The file may grow after fstat; stop reading at the same limit.
        if (bytes.size() > MaxIniFileSize)
            throw EFileError::FromErrno(OpenAction, fileName, EFBIG);
    }
    return bytes;
}

void ReplaceFileBytes(const std::string& fileName, const std::string& bytes,
                      const TFileSystem& files) {
    // Never write what the next read would refuse: that would lock the program out of its file.
    if (bytes.size() > MaxIniFileSize)
        throw Refusal(WriteAction, fileName, TFileReason::SettingsTooLarge);

    std::string target;
    if (const int error = FollowLinks(fileName, target))
        throw EFileError::FromErrno(CreateAction, fileName, error);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode) && !S_ISDIR(old.st_mode))
            throw Refusal(CreateAction, fileName, TFileReason::NotRegularFile);
        if (const int error = CheckWritable(target, old, files))
            throw EFileError::FromErrno(CreateAction, fileName, error);
    }
    RemoveStaleTemporaries(target);

    const auto writeInPlace = [&] {
        if (const int error = WriteInPlace(target, bytes, files))
            throw EFileError::FromErrno(WriteAction, fileName, error);
    };
    // A rename would split a file with other hard links from them.
    if (exists && old.st_nlink > 1)
        return writeInPlace();

    TTemporaryFile temporary;
    if (const int error = CreateTemporaryBeside(target, files, temporary)) {
        // A folder that takes no new file can still have its existing file rewritten.
        if (exists && (error == EACCES || error == EPERM))
            return writeInPlace();
        throw EFileError::FromErrno(CreateAction, fileName, error);
    }
    if (exists && !TakeOwnerAndMode(temporary.File.Get(), old)) {
        ::unlink(temporary.Name.c_str());
        return writeInPlace();
    }

    int error = WriteAllAt(files, temporary.File.Get(), bytes, 0);
    if (error == 0 && ::fsync(temporary.File.Get()) != 0)
        error = errno;
    // The lock stays held across the rename, so no other save takes this file for a leftover.
    if (error == 0 && ::rename(temporary.Name.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.Name.c_str());
        throw EFileError::FromErrno(WriteAction, fileName, error);
    }
    // The bytes reached the disk with the fsync; the close only lets go of the lock.
    temporary.File.Close();
    SyncDirectoryOf(target);
}
