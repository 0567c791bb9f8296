#include "LibLoader.h"
#include "SysError.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <dlfcn.h>

namespace {

void* OpenExactly(const std::string& path) {
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

// The program's own folder, or empty before the application object exists.
std::string ProgramFolder() {
    if (QCoreApplication::instance() == nullptr) {
        return {};
    }
    return QCoreApplication::applicationDirPath().toStdString();
}

// An installed program keeps its private libraries here, relative to its own folder
// (<prefix>/bin/jorvalen finds <prefix>/lib/jorvalen/Mostrel.dll).
constexpr const char* installedLibraryFolder = "/../lib/jorvalen";

// The library in `folder`, when the file is there and loads.
void* OpenFromFolder(const std::string& folder, const std::string& fileName) {
    const std::string path = folder + "/" + fileName;
    if (folder.empty() || !QFileInfo::exists(QString::fromStdString(path))) {
        return nullptr;
    }
    return OpenExactly(path);
}

} // namespace

void* LoadSharedLibrary(const std::string& fileName) {
    if (fileName.empty()) {
        SetLastSysError(SysErrorModuleNotFound);
        return nullptr;
    }
    void* library = nullptr;
    if (fileName.find('/') != std::string::npos) {
        library = OpenExactly(fileName);
    } else {
        const std::string folder = ProgramFolder();
        library = OpenFromFolder(folder, fileName);
        if (library == nullptr && !folder.empty()) {
            library = OpenFromFolder(folder + installedLibraryFolder, fileName);
        }
        // dlopen of a bare name searches only the system's paths, not the current folder.
        if (library == nullptr) {
            library = OpenExactly(fileName);
        }
    }
    if (library == nullptr) {
        SetLastSysError(SysErrorModuleNotFound);
    }
    return library;
}

void* SharedLibrarySymbol(void* library, const char* name) {
    void* symbol = library != nullptr ? dlsym(library, name) : nullptr;
    if (symbol == nullptr) {
        SetLastSysError(SysErrorProcNotFound);
    }
    return symbol;
}

void FreeSharedLibrary(void* library) {
    if (library != nullptr) {
        dlclose(library);
    }
}
