/*
 * Opens a shared library when a function is first requested, accepts it only if its version
 * function returns the expected number, and looks up symbols in the handle it keeps. A failed
 * opening leaves handle_ null, so the next request tries again.
 */
#include "platform/OwnModule.h"

#include "diagnostics/LogCategories.h"
#include "platform/LibLoader.h"

#include <utility>

// Only the pointer to the version symbol's name is kept, so that string must outlive this object.
TOwnModule::TOwnModule(std::string fileName, const char* versionSymbol, int version)
    : fileName_(std::move(fileName)), versionSymbol_(versionSymbol), version_(version) {}

bool TOwnModule::Open() {
    if (handle_ != nullptr) {
        return true;
    }
    void* library = LoadSharedLibrary(fileName_);
    if (library == nullptr) {
        problem_ = {TModuleProblem::TKind::Missing, fileName_, {}, {}};
        // A bare name names no folder, so the problem says where it was looked for.
        if (fileName_.find('/') == std::string::npos) {
            problem_.Folders = LibrarySearchFolders();
        }
        return false;
    }
    using TVersionFn = int (*)();
    auto version = reinterpret_cast<TVersionFn>(SharedLibrarySymbol(library, versionSymbol_));
    // The null test must come before the call. The handle is not stored yet, so it is released
    // here.
    if (version == nullptr || version() != version_) {
        FreeSharedLibrary(library);
        problem_ = {TModuleProblem::TKind::OtherVersion, fileName_, {}, {}};
        qCWarning(LogLibraries).noquote() << "the module" << QString::fromStdString(fileName_)
                                          << "belongs to another version of the program";
        return false;
    }
    handle_ = library;
    return true;
}

void* TOwnModule::Function(const char* name) {
    if (!Open()) {
        return nullptr;
    }
    void* function = SharedLibrarySymbol(handle_, name);
    // Success overwrites the problem too, so an earlier failure does not linger.
    problem_ = function != nullptr
                   ? TModuleProblem{}
                   : TModuleProblem{TModuleProblem::TKind::LacksFunction, fileName_, {}, name};
    if (function == nullptr) {
        qCWarning(LogLibraries).noquote()
            << "the module" << QString::fromStdString(fileName_) << "lacks" << name;
    }
    return function;
}
