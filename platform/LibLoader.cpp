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
        const std::string besideProgram = folder + "/" + fileName;
        if (!folder.empty() && QFileInfo::exists(QString::fromStdString(besideProgram))) {
            library = OpenExactly(besideProgram);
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
