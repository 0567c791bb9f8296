#include "platform/LibLoader.h"
#include "diagnostics/LogCategories.h"
#include "platform/SysError.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <dlfcn.h>

namespace {

// dlopen searches LD_LIBRARY_PATH and the run path for a name without a '/', and an empty
// entry there means the current folder; an absolute path is opened as it stands.
void* OpenAbsolute(const std::string& path) {
    if (path.empty() || path.front() != '/') {
        return nullptr;
    }
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        // The loader's own reason (a missing dependency, a wrong architecture) is told only here.
        const char* reason = dlerror();
        qCWarning(LogLibraries).noquote()
            << "cannot load" << QString::fromStdString(path) << "-"
            << (reason != nullptr ? QString::fromLocal8Bit(reason)
                                  : QStringLiteral("no reason given"));
    } else {
        qCInfo(LogLibraries).noquote() << "loaded" << QString::fromStdString(path);
    }
    return library;
}

// The folder of the running program, from the kernel rather than from argv[0] or the current
// folder; empty if the kernel cannot tell.
std::string ProgramFolder() {
    const QFileInfo program(QStringLiteral("/proc/self/exe"));
    const QString target = program.symLinkTarget();
    return target.isEmpty() ? std::string() : QFileInfo(target).absolutePath().toStdString();
}

// The library in `folder`, when the file is there and loads.
void* OpenFromFolder(const std::string& folder, const std::string& fileName) {
    const std::string path = folder + "/" + fileName;
    if (!QFileInfo::exists(QString::fromStdString(path))) {
        qCDebug(LogLibraries).noquote() << "no" << QString::fromStdString(path);
        return nullptr;
    }
    return OpenAbsolute(path);
}

// The program's own folder, then `installed` (relative to the install prefix) beside it; nothing
// when the program's location is unknown, so never the current folder.
std::vector<std::string> OwnAndInstalledFolders(const char* installed) {
    std::vector<std::string> folders;
    const QString own = QString::fromStdString(ProgramFolder());
    if (QDir::isAbsolutePath(own)) {
        folders.push_back(QDir::cleanPath(own).toStdString());
        folders.push_back(
            QDir::cleanPath(own + QStringLiteral("/../") + QLatin1String(installed)).toStdString());
    }
    return folders;
}

} // namespace

std::vector<std::string> LibrarySearchFolders() {
    return OwnAndInstalledFolders(JORVALEN_PRIVATE_LIBDIR);
}

std::vector<std::string> DataSearchFolders() {
    return OwnAndInstalledFolders(JORVALEN_DATADIR);
}

void* LoadSharedLibrary(const std::string& fileName) {
    void* library = nullptr;
    if (fileName.find('/') != std::string::npos) {
        library = OpenAbsolute(
            QFileInfo(QString::fromStdString(fileName)).absoluteFilePath().toStdString());
    } else if (!fileName.empty()) {
        for (const std::string& folder : LibrarySearchFolders()) {
            library = OpenFromFolder(folder, fileName);
            if (library != nullptr) {
                break;
            }
        }
    }
    if (library == nullptr) {
        QStringList folders;
        for (const std::string& folder : LibrarySearchFolders()) {
            folders << QString::fromStdString(folder);
        }
        qCWarning(LogLibraries).noquote()
            << QString::fromStdString(fileName) << "is missing or cannot be loaded"
            << (fileName.find('/') == std::string::npos
                    ? QStringLiteral("(looked for in: %1)").arg(folders.join(QStringLiteral(", ")))
                    : QString());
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
