// Loading shared libraries by name without trusting the current folder.
#pragma once

#include <string>

/// Loads a shared library and returns its handle, or null with the reason in the last-error code.
/// A name containing a '/' is loaded from exactly that path. A bare name is looked for only in
/// the program's own folder, then in ../lib/jorvalen beside it (the installed layout), then in the
/// system's library folders, never in the current folder, so a file planted where the program
/// happens to run is not picked up.
void* LoadSharedLibrary(const std::string& fileName);

/// The address of an exported symbol, or null (last-error code set) when the library lacks it.
void* SharedLibrarySymbol(void* library, const char* name);

/// Releases a handle from LoadSharedLibrary; null is ignored.
void FreeSharedLibrary(void* library);
