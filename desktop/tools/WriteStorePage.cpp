// Writes the desktop entry or the AppStream metadata from its template and the compiled
// translations, so that the menu entry and the store page speak every language the windows do:
//   jorvalen-write-store-page TEMPLATE OUTPUT jorvalen_de.qm jorvalen_es.qm ...
// A template line holding @key@ (a key of StoreTexts) is written in English, then once for each
// language whose translation differs, in that file's way: <p xml:lang="de"> in the metadata,
// Comment[de]= in the entry. A list ("keywords") becomes one <keyword> a word in the metadata.
#include "ui/text/StoreText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

struct TLanguageFile {
    QString Code; // "de", from jorvalen_de.qm
    std::unique_ptr<QTranslator> Translator;
};

QString Escaped(const QString& text, bool xml) {
    return xml ? text.toHtmlEscaped() : text;
}

// The line for `language` ("" for English): the text in place of @key@, and the line marked
// with the language.
QString Localised(QString line, const QString& marker, const QString& text, const QString& language,
                  bool xml) {
    line.replace(marker, Escaped(text, xml));
    if (language.isEmpty()) {
        return line;
    }
    if (xml) {
        static const QRegularExpression openingTag(QStringLiteral("<([A-Za-z_]+)"));
        const QRegularExpressionMatch tag = openingTag.match(line);
        return line.insert(tag.capturedEnd(), QStringLiteral(" xml:lang=\"%1\"").arg(language));
    }
    return line.insert(line.indexOf(u'='), QStringLiteral("[%1]").arg(language));
}

// The lines a template line stands for, in English and every language that translates it.
QStringList Expanded(const QString& line, const std::vector<TLanguageFile>& languages) {
    for (const TStoreText& text : StoreTexts()) {
        const QString marker = QStringLiteral("@%1@").arg(QLatin1String(text.Key));
        if (!line.contains(marker)) {
            continue;
        }
        const bool xml = line.trimmed().startsWith(u'<');
        const bool list = QLatin1String(text.Key).endsWith(QLatin1String("keywords"));
        const QString source = QString::fromUtf8(text.Source);
        std::vector<std::pair<QString, QString>> versions{{QString(), source}};
        for (const TLanguageFile& language : languages) {
            const QString translated =
                language.Translator->translate(StoreTextContext, text.Source);
            if (!translated.isEmpty() && translated != source) {
                versions.emplace_back(language.Code, translated);
            }
        }
        QStringList lines;
        for (const auto& [code, words] : versions) {
            if (list && xml) {
                for (const QString& word : words.split(u';', Qt::SkipEmptyParts)) {
                    lines << Localised(line, marker, word.trimmed(), code, xml);
                }
            } else {
                lines << Localised(line, marker, words, code, xml);
            }
        }
        return lines;
    }
    return {line};
}

int Fail(const QString& message) {
    std::fprintf(stderr, "jorvalen-write-store-page: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        return Fail(QStringLiteral("usage: TEMPLATE OUTPUT [jorvalen_LANGUAGE.qm ...]"));
    }
    std::vector<TLanguageFile> languages;
    for (const QString& file : arguments.mid(3)) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(file)) {
            return Fail(QStringLiteral("cannot load the translation %1").arg(file));
        }
        const QString code = QFileInfo(file).completeBaseName().section(u'_', 1);
        languages.push_back({code, std::move(translator)});
    }
    // The same file whatever order the build lists the translations in.
    std::sort(languages.begin(), languages.end(),
              [](const TLanguageFile& a, const TLanguageFile& b) { return a.Code < b.Code; });

    QFile in(arguments[1]);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return Fail(QStringLiteral("cannot read %1: %2").arg(in.fileName(), in.errorString()));
    }
    const QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n');
    QStringList out;
    for (const QString& line : lines) {
        if (line.contains(QRegularExpression(QStringLiteral("@[a-z0-9.-]+@"))) &&
            Expanded(line, languages) == QStringList{line}) {
            return Fail(
                QStringLiteral("%1: no store text for the line %2").arg(in.fileName(), line));
        }
        out << Expanded(line, languages);
    }
    QFile file(arguments[2]);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(out.join(u'\n').toUtf8()) < 0 || !file.flush()) {
        return Fail(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
    }
    return 0;
}
