// One folder for a whole fuzzing run, in memory when the system offers it, removed at exit.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

/// The run's folder, made on first use; `prefix` names it, e.g. "game-fuzz".
inline const std::string& ScratchFolder(const char* prefix) {
    static const std::string folder = [prefix] {
        const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        static std::string dir = std::string(base) + "/" + prefix + "-XXXXXX";
        if (::mkdtemp(dir.data()) == nullptr)
            std::abort();
        std::atexit([] {
            const std::string command = "rm -rf '" + dir + "'";
            if (std::system(command.c_str()) != 0)
                std::fprintf(stderr, "could not remove %s\n", dir.c_str());
        });
        return dir;
    }();
    return folder;
}
