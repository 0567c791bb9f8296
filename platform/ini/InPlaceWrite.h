// Rewriting a file through its own directory entry, for when no temporary file can be made
// beside it (a folder that takes no new file) or a rename would lose what the entry carries.
#pragma once

#include "platform/ini/FileSystem.h"

#include <string>

/// Overwrites the existing regular file target with bytes and returns 0, or returns an error
/// number with the file as it was. Room for the new size is taken before any byte changes, so a
/// full disk or a size limit fails first; a write that fails later puts the old bytes back.
/// Only a crash in the middle of the write itself can leave a mixed file.
int WriteInPlace(const std::string& target, const std::string& bytes, const TFileSystem& files);
