#include "platform/ini/TempFiles.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* TemporaryMark = ".tmp";

std::string FolderOf(const std::string& target) {
    const auto folder = std::filesystem::path(target).parent_path();
    return folder.empty() ? "." : folder.string();
}

// 64 random bits: another process, a reused process id or a leftover cannot pick the same name.
std::string RandomSuffix() {
    static std::random_device device;
    const auto high = static_cast<unsigned long long>(device());
    const auto low = static_cast<unsigned long long>(device());
    char text[24];
    std::snprintf(text, sizeof text, "-%016llx", (high << 32) ^ low);
    return text;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether a name in target's folder is one of target's temporary files, of this version or the
// ones before it.
bool IsTemporaryOf(const std::string& targetName, const std::string& name) {
    const std::string prefix = targetName + TemporaryMark;
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    // Ours are ".tmp-<hex>"; earlier versions wrote ".tmp<process id>-<counter>".
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-'))
            return false;
    }
    return true;
}

} // namespace

int CreateTemporaryBeside(const std::string& target, const TFileSystem& files,
                          TTemporaryFile& temporary) {
    constexpr int Attempts = 16;
    int error = EEXIST;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        std::string name = target + TemporaryMark + RandomSuffix();
        TFileHandle file(files.Open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (file.Get() < 0) {
            error = errno;
            if (error == EEXIST)
                continue;
            return error;
        }
        // A file system without locks still saves; its leftovers are merely never removed.
        ::flock(file.Get(), LOCK_EX);
        // A cleaner that looked between our create and our lock may have removed the name.
        struct stat opened {
        }, named{};
        if (::fstat(file.Get(), &opened) == 0 && ::lstat(name.c_str(), &named) == 0 &&
            SameFile(opened, named)) {
            temporary.File = std::move(file);
            temporary.Name = std::move(name);
            return 0;
        }
    }
    return error;
}

void RemoveStaleTemporaries(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string targetName = std::filesystem::path(target).filename().string();
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr)
        return;
    while (const dirent* entry = ::readdir(listing)) {
        if (!IsTemporaryOf(targetName, entry->d_name))
            continue;
        const std::string name = folder + "/" + entry->d_name;
        TFileHandle file(::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat opened {
        }, named{};
        // A lock we can take means no save holds the file: its process ended before the rename.
        if (file.Get() >= 0 && ::fstat(file.Get(), &opened) == 0 && S_ISREG(opened.st_mode) &&
            ::flock(file.Get(), LOCK_EX | LOCK_NB) == 0 && ::lstat(name.c_str(), &named) == 0 &&
            SameFile(opened, named))
            ::unlink(name.c_str());
    }
    ::closedir(listing);
}
