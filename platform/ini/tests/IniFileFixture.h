// The fixture of the INI file tests: a fresh directory per test holding "QEM.INI", and a way to
// cut writes short that holds for root as well.
#pragma once

#include "platform/ini/EFileError.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

// Each test works in a fresh directory of its own, removed afterwards.
class TIniFileFixture : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "inifile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = (dir_ / "QEM.INI").string();
    }
    void TearDown() override {
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }

    void Put(const std::string& bytes) const { std::ofstream(file_, std::ios::binary) << bytes; }
    std::string Get() const {
        std::ifstream in(file_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::size_t EntriesInDir() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
    }
    // Runs action, which must raise the file error with exactly this text.
    template <typename Action> void ExpectFileError(Action action, const std::string& text) {
        try {
            action();
            ADD_FAILURE() << "no file error; expected: " << text;
        } catch (const EFileError& error) {
            EXPECT_EQ(std::string(error.what()), text);
            EXPECT_EQ(error.FileName(), file_);
        }
    }

    fs::path dir_;
    std::string file_;
};

/// While it lives, no process write may take a file past bytes; the signal such a write raises is
/// ignored, so the write fails with "File too large" instead.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &saved_), 0);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    ~TFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};
