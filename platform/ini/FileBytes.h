// Whole-file reading and writing for the INI file, with the checks that keep a stray directory,
// device or huge file from hanging or swamping the program.
#pragma once

#include "platform/ini/FileSystem.h"

#include <cstddef>
#include <optional>
#include <string>

/// A settings file is a few hundred bytes; anything past this is refused as not ours.
inline constexpr std::size_t MaxIniFileSize = 1024 * 1024;

/// The bytes of the file, or nothing when it does not exist. Throws EFileError when it exists
/// but is not a regular file, is larger than MaxIniFileSize, or cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& fileName,
                                         const TFileSystem& files = TFileSystem::Real());

/// Replaces the file with bytes whole or not at all, and throws EFileError with the file as it
/// was when it cannot. Refuses bytes larger than MaxIniFileSize, and a file without its owner's
/// write bit (read-only) or that cannot be opened for writing. A symbolic link is written through
/// to its target. The bytes go to a temporary file beside the file, flushed to disk and renamed
/// over it with the old owner and mode; when the folder takes no new file, the owner cannot be
/// kept or the file has other hard links, the file is rewritten in place instead (see
/// WriteInPlace). Temporary files of earlier saves that were killed are removed first.
void ReplaceFileBytes(const std::string& fileName, const std::string& bytes,
                      const TFileSystem& files = TFileSystem::Real());
