// The error raised when a file cannot be read, created or written. Its text names the file and
// gives the system's reason, because it is shown to the user as it stands.
#pragma once

#include <stdexcept>
#include <string>

/// A file that exists but cannot be read, or cannot be created or written.
class EFileError : public std::runtime_error {
public:
    /// what() reads: <action> "<fileName>". <reason>, e.g. Cannot open file "QEM.INI". Permission
    /// denied
    EFileError(const std::string& action, const std::string& fileName, const std::string& reason);

    /// The same, with the system's text for errno value errorNumber as the reason.
    static EFileError FromErrno(const std::string& action, const std::string& fileName,
                                int errorNumber);

    const std::string& FileName() const noexcept { return fileName_; }

private:
    std::string fileName_;
};
