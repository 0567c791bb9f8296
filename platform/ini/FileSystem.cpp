/*
 * Makes the real open and pwrite calls behind the replaceable interface, writes whole buffers
 * through that interface, and closes descriptors with their owning handle.
 */
#include "platform/ini/FileSystem.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

int TFileSystem::Open(const char* path, int flags, mode_t mode) const {
    return ::open(path, flags, mode);
}

ssize_t TFileSystem::WriteAt(int fd, const void* data, std::size_t size, off_t offset) const {
    return ::pwrite(fd, data, size, offset);
}

const TFileSystem& TFileSystem::Real() {
    static const TFileSystem real;
    return real;
}

int WriteAllAt(const TFileSystem& files, int fd, std::string_view bytes, off_t offset) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // Data and file position advance together: if 4 of 10 bytes were taken, the next call
        // writes the other 6 from data + 4 at offset + 4.
        const ssize_t written = files.WriteAt(fd, bytes.data() + done, bytes.size() - done,
                                              offset + static_cast<off_t>(done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return EIO; // a regular file never takes nothing; do not spin on it
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

TFileHandle::~TFileHandle() {
    if (fd_ >= 0)
        ::close(fd_);
}

TFileHandle& TFileHandle::operator=(TFileHandle&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

int TFileHandle::Close() {
    if (fd_ < 0)
        return 0;
    const int result = ::close(fd_);
    // Cleared even when the close failed, so the destructor cannot close the number again after
    // another open has been given it.
    fd_ = -1;
    return result == 0 ? 0 : errno;
}
