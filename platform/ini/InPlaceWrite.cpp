#include "platform/ini/InPlaceWrite.h"

#include "platform/ini/FileBytes.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The old contents, kept to put back if the write fails half-way; 0 or the error number.
int ReadWhole(int fd, std::string& bytes) {
    char buffer[16384];
    for (off_t offset = 0;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, offset);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0)
            return 0;
        bytes.append(buffer, static_cast<std::size_t>(got));
        offset += got;
        if (bytes.size() > MaxIniFileSize)
            return EFBIG;
    }
}

int WriteAndCut(const TFileSystem& files, int fd, const std::string& bytes) {
    if (const int error = WriteAllAt(files, fd, bytes, 0))
        return error;
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        return errno;
    return ::fsync(fd) == 0 ? 0 : errno;
}

} // namespace

int WriteInPlace(const std::string& target, const std::string& bytes, const TFileSystem& files) {
    TFileHandle file(files.Open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0));
    if (file.Get() < 0)
        return errno;
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        return errno;
    if (!S_ISREG(info.st_mode))
        return EINVAL;
    std::string old;
    if (const int error = ReadWhole(file.Get(), old))
        return error;

    // Take the room first: blocks past the old end are the only ones that can run out.
    if (bytes.size() > old.size()) {
        const int error = ::posix_fallocate(file.Get(), static_cast<off_t>(old.size()),
                                            static_cast<off_t>(bytes.size() - old.size()));
        if (error != 0 && error != EOPNOTSUPP && error != EINVAL) {
            // Best effort: give back any room taken; the allocation's error is the one to tell.
            [[maybe_unused]] const int cut =
                ::ftruncate(file.Get(), static_cast<off_t>(old.size()));
            return error;
        }
    }
    if (const int error = WriteAndCut(files, file.Get(), bytes)) {
        // Best effort: the error that stopped the write may stop this one too.
        WriteAndCut(files, file.Get(), old);
        return error;
    }
    return file.Close();
}
