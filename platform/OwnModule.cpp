#include "platform/OwnModule.h"

#include "diagnostics/LogCategories.h"
#include "platform/LibLoader.h"

#include <QStringList>

#include <utility>

TOwnModule::TOwnModule(std::string fileName, const char* versionSymbol, int version)
    : fileName_(std::move(fileName)), versionSymbol_(versionSymbol), version_(version) {}

bool TOwnModule::Open() {
    if (handle_ != nullptr) {
        return true;
    }
    const QString file = QString::fromStdString(fileName_);
    void* library = LoadSharedLibrary(fileName_);
    if (library == nullptr) {
        problem_ = QStringLiteral("The module %1 is missing or cannot be loaded.").arg(file);
        // A bare name names no folder, so the message says where it was looked for.
        if (fileName_.find('/') == std::string::npos) {
            QStringList folders;
            for (const std::string& folder : LibrarySearchFolders()) {
                folders << QString::fromStdString(folder);
            }
            problem_ +=
                QStringLiteral(" It belongs in %1.").arg(folders.join(QStringLiteral(" or ")));
        }
        return false;
    }
    using TVersionFn = int (*)();
    auto version = reinterpret_cast<TVersionFn>(SharedLibrarySymbol(library, versionSymbol_));
    if (version == nullptr || version() != version_) {
        FreeSharedLibrary(library);
        problem_ =
            QStringLiteral("The module %1 belongs to another version of the program.").arg(file);
        qCWarning(LogLibraries).noquote() << problem_;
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
    problem_ = function != nullptr
                   ? QString()
                   : QStringLiteral("The module %1 lacks %2.")
                         .arg(QString::fromStdString(fileName_), QLatin1String(name));
    if (function == nullptr) {
        qCWarning(LogLibraries).noquote() << problem_;
    }
    return function;
}
