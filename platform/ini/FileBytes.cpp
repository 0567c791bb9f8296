#include "FileBytes.h"

#include "EFileError.h"
#include "FileSystem.h"

#include <atomic>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* OpenAction = "Cannot open file";
constexpr const char* CreateAction = "Cannot create file";
constexpr const char* WriteAction = "Cannot write file";

// A fresh name beside the file, so the final rename stays within one directory.
std::string TemporaryName(const std::string& fileName) {
    static std::atomic<unsigned> counter{0};
    return fileName + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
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
        throw EFileError(OpenAction, fileName, "Not a regular file");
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
    const std::string temporary = TemporaryName(fileName);
    TFileHandle file(files.Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file.Get() < 0)
        throw EFileError::FromErrno(CreateAction, fileName, errno);

    // The new file keeps the permissions of the one it replaces.
    struct stat old {};
    if (::stat(fileName.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(file.Get(), old.st_mode & 07777);

    int error = WriteAllAt(files, file.Get(), bytes, 0);
    if (error == 0 && ::fsync(file.Get()) != 0)
        error = errno;
    const int closeError = file.Close();
    if (error == 0)
        error = closeError;
    if (error == 0 && ::rename(temporary.c_str(), fileName.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        throw EFileError::FromErrno(WriteAction, fileName, error);
    }
    SyncDirectoryOf(fileName);
}
