// A file system that fails chosen calls the way a locked-down system fails them for an ordinary
// user. Root passes every permission check, so the tests inject these failures instead of
// setting permission bits, and run the same whoever runs them.
#pragma once

#include "platform/ini/FileSystem.h"

#include <cerrno>
#include <string>
#include <string_view>

#include <fcntl.h>

class TFailingFileSystem : public TFileSystem {
public:
    /// Opens for reading a file of this name (last path component) fail with Error.
    std::string DenyReading;
    /// Opens for writing a file of this name fail with Error.
    std::string DenyWriting;
    /// Every open that would create a new file fails with Error: a folder that takes no file.
    bool DenyCreating = false;
    int Error = EACCES;
    /// The write call of this number (counted from 1) fails with WriteError; 0 for none.
    int FailingWrite = 0;
    int WriteError = ENOSPC;

    int Open(const char* path, int flags, mode_t mode) const override {
        const bool writes = (flags & O_ACCMODE) != O_RDONLY;
        if ((DenyCreating && (flags & O_CREAT) != 0) || (writes && NameOf(path) == DenyWriting) ||
            (!writes && NameOf(path) == DenyReading)) {
            errno = Error;
            return -1;
        }
        return TFileSystem::Open(path, flags, mode);
    }

    ssize_t WriteAt(int fd, const void* data, std::size_t size, off_t offset) const override {
        if (++writes_ == FailingWrite) {
            errno = WriteError;
            return -1;
        }
        return TFileSystem::WriteAt(fd, data, size, offset);
    }

private:
    static std::string_view NameOf(std::string_view path) {
        const auto slash = path.rfind('/');
        return slash == std::string_view::npos ? path : path.substr(slash + 1);
    }

    mutable int writes_ = 0;
};
