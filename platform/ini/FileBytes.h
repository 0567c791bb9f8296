// Whole-file reading and writing for the INI file, with the checks that keep a stray directory,
// device or huge file from hanging or swamping the program.
#pragma once

#include "FileSystem.h"

#include <cstddef>
#include <optional>
#include <string>

/// A settings file is a few hundred bytes; anything past this is refused as not ours.
inline constexpr std::size_t MaxIniFileSize = 1024 * 1024;

/// The bytes of the file, or nothing when it does not exist. Throws EFileError when it exists
/// but is not a regular file, is larger than MaxIniFileSize, or cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& fileName,
                                         const TFileSystem& files = TFileSystem::Real());

/// Replaces the file with bytes whole or not at all: writes a temporary file beside it, flushes
/// it to disk and renames it over the file. On failure the old file stays as it was, the
/// temporary file is removed, and EFileError is thrown.
void ReplaceFileBytes(const std::string& fileName, const std::string& bytes,
                      const TFileSystem& files = TFileSystem::Real());
