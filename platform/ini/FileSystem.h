// The system calls through which the INI file layer opens and writes files. The program uses the
// real ones; a test hands in its own to make one fail as a locked-down system would, since
// permission bits alone stop nobody who runs as root.
#pragma once

#include <cstddef>
#include <string_view>

#include <sys/types.h>

class TFileSystem {
public:
    virtual ~TFileSystem() = default;

    /// As open(2): a descriptor, or -1 with errno set.
    virtual int Open(const char* path, int flags, mode_t mode) const;
    /// As pwrite(2): the number of bytes written, or -1 with errno set.
    virtual ssize_t WriteAt(int fd, const void* data, std::size_t size, off_t offset) const;

    /// The real calls, which the program uses.
    static const TFileSystem& Real();
};

/// Writes all bytes from offset on, going on after short writes and interrupted calls; returns 0
/// or the error number.
int WriteAllAt(const TFileSystem& files, int fd, std::string_view bytes, off_t offset);

/// Closes the descriptor on every way out.
class TFileHandle {
public:
    explicit TFileHandle(int fd = -1) : fd_(fd) {}
    ~TFileHandle();
    TFileHandle(const TFileHandle&) = delete;
    TFileHandle& operator=(const TFileHandle&) = delete;
    TFileHandle(TFileHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    TFileHandle& operator=(TFileHandle&& other) noexcept;

    int Get() const { return fd_; }
    /// Closes now and returns the error number of the close, 0 when it went well.
    int Close();

private:
    int fd_;
};
