// The temporary files a save writes beside the settings file before renaming one over it. Each
// is locked while its save runs, so a later save can tell the leftovers of a killed save from the
// file of a save still under way in another process.
#pragma once

#include "platform/ini/FileSystem.h"

#include <string>

/// A locked temporary file, created new beside its target.
struct TTemporaryFile {
    TFileHandle File;
    std::string Name;
};

/// Creates a temporary file beside target under a fresh random name and locks it. Returns the
/// error number of the creation, 0 on success.
int CreateTemporaryBeside(const std::string& target, const TFileSystem& files,
                          TTemporaryFile& temporary);

/// Removes the temporary files of target that no save holds any longer. Best effort: what cannot
/// be looked at or removed stays.
void RemoveStaleTemporaries(const std::string& target);
