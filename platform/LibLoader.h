// Loading shared libraries by name without trusting the current folder.
#pragma once

#include <string>
#include <vector>

/// The folders a bare library name is looked for in, in order, each an absolute path worked out
/// from where the program itself lies: its own folder (the build tree), then
/// ../lib/games/jorvalen beside it (installed in bin/ or games/). Empty when the program's
/// location is unknown.
std::vector<std::string> LibrarySearchFolders();

/// The folders the program's architecture-independent data (the Expert table) is looked for in,
/// the same way: its own folder, then ../share/games/jorvalen beside it.
std::vector<std::string> DataSearchFolders();

/// Loads a shared library and returns its handle, or null with the reason in the last-error code.
/// Only absolute paths ever reach the system loader, so neither the current folder nor
/// LD_LIBRARY_PATH can supply the library. A bare name is looked for in LibrarySearchFolders();
/// a name with a '/' is the caller's own path, taken from the current folder when relative.
void* LoadSharedLibrary(const std::string& fileName);

/// The address of an exported symbol, or null (last-error code set) when the library lacks it.
void* SharedLibrarySymbol(void* library, const char* name);

/// Releases a handle from LoadSharedLibrary; null is ignored.
void FreeSharedLibrary(void* library);
