// The error raised when a file cannot be read, created or written. It carries the facts (what
// was done, to which file, and why) for the window to word; its what() is the same in English,
// for the log and the tools.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

/// What was done to the file when it failed.
enum class TFileAction : std::uint8_t {
    Open,   ///< opening or reading it
    Create, ///< making it, or a file to stand in for it
    Write,  ///< writing its bytes
};

/// Why it failed.
enum class TFileReason : std::uint8_t {
    System,           ///< the system's reason, in SystemDetail
    NotRegularFile,   ///< the name is taken by something else than a file
    SettingsTooLarge, ///< the settings would exceed what the program reads back
    RecordsTooLarge,  ///< the records would exceed what the program reads back
    NotText,          ///< the settings file is not text the program reads (UTF-16, say)
};

/// A failed file, as facts.
struct TFileFault {
    TFileAction Action = TFileAction::Open;
    std::string FileName;
    TFileReason Reason = TFileReason::System;
    /// The system's text for its error number (System only).
    std::string SystemDetail;
    bool operator==(const TFileFault&) const = default;
};

/// The fault in English: <action> "<fileName>". <reason>, e.g. Cannot open file "QEM.INI".
/// Permission denied
std::string FileFaultEnglish(const TFileFault& fault);

/// A file that exists but cannot be read, or cannot be created or written.
class EFileError : public std::runtime_error {
public:
    explicit EFileError(TFileFault fault);

    /// The fault with the system's text for errno value errorNumber as the reason.
    static EFileError FromErrno(TFileAction action, const std::string& fileName, int errorNumber);

    const TFileFault& Fault() const noexcept { return fault_; }
    const std::string& FileName() const noexcept { return fault_.FileName; }

private:
    TFileFault fault_;
};
