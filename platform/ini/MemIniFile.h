// The memory-backed INI file: the whole file is read into memory when it is opened, read and
// changed there, and written back whole by UpdateFile.
#pragma once

#include "platform/ini/EFileError.h"
#include "platform/ini/FileSystem.h"
#include "platform/ini/IniDocument.h"

#include <cstdint>
#include <string>
#include <string_view>

class TMemIniFile {
public:
    /// Loads fileName; a missing file gives an empty copy. Throws EFileError when the file
    /// exists but cannot be read. Every access to the disk goes through files.
    explicit TMemIniFile(std::string fileName, const TFileSystem& files = TFileSystem::Real());

    /// The text after the "=", or def when the section or key is missing.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view def) const;
    /// The value as a number, or def when it is missing, empty or not a number.
    std::int32_t ReadInteger(std::string_view section, std::string_view key,
                             std::int32_t def) const;
    /// Read as a number: non-zero is true, 0 false; def when it is not a number.
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    /// Written in signed decimal.
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    /// Written as "1" or "0".
    void WriteBool(std::string_view section, std::string_view key, bool value);

    /// Rewrites the whole file from the copy; throws EFileError and leaves the old file as it
    /// was when it cannot be written.
    void UpdateFile() const;

    const std::string& FileName() const { return fileName_; }
    const TIniDocument& Document() const { return document_; }

private:
    std::string fileName_;
    const TFileSystem* files_;
    TIniDocument document_;
};
