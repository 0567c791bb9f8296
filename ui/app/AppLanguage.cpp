#include "ui/app/AppLanguage.h"

#include "platform/TextRoom.h"
#include "settings/LanguageChoice.h"
#include "ui/text/NumberText.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

bool Speaks(const QString& code) {
    for (const TLanguage& language : Languages) {
        if (code == QLatin1String(language.Code)) {
            return true;
        }
    }
    return false;
}

// A translator owned by the application, or nothing when the file cannot be loaded. (A file
// without a finished entry yet loads but is not installed: Qt skips an empty translator.)
bool InstallTranslator(const QString& fileName, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(fileName, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

QString ResolveLanguage(const QString& choice, const QStringList& systemLanguages) {
    // A language the program no longer has is taken as the system's, as the menu shows it.
    if (Speaks(choice)) {
        return choice;
    }
    for (const QString& name : systemLanguages) {
        // "de-AT" and "de_AT" both mean German.
        const QString code = name.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (Speaks(code)) {
            return code;
        }
    }
    return QStringLiteral("en");
}

bool UseLanguage(const QString& code) {
    if (code == QLatin1String("en")) {
        return true;
    }
    if (!Speaks(code) ||
        !InstallTranslator(QStringLiteral("jorvalen_") + code, QStringLiteral(":/i18n"))) {
        return false;
    }
    // Qt's own texts; a system without them keeps Qt's English buttons.
    InstallTranslator(QStringLiteral("qtbase_") + code,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    UseNumberLocale(QLocale(code));
    AllowLongerTexts(true);
    return true;
}

QString UseChosenLanguage() {
    std::string choice;
    try {
        choice = ReadLanguageChoice();
    } catch (const EFileError&) {
        // The settings file's problem is reported once the window stands, by the first read of it
        // there; until then the system's language serves.
    }
    const QString code =
        ResolveLanguage(QString::fromStdString(choice), QLocale::system().uiLanguages());
    return UseLanguage(code) ? code : QStringLiteral("en");
}
