// Checks the shipped translation sources against the program's texts: each .ts file must hold
// every text that lupdate finds in the program now (a new text not yet in a file is named), and,
// unless unfinished entries are allowed, every entry must be translated and marked finished.
// Usage: jorvalen_ts_check [--allow-unfinished] <fresh.ts> <shipped.ts>...
// where fresh.ts is what scripts/update-translations.sh writes into a new file.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <cstdio>
#include <optional>

namespace {

struct TTsFile {
    /// Every live entry as "context: source" (with its comment, when it has one).
    QSet<QString> Texts;
    /// The entries not translated yet, or not marked finished.
    QStringList Unfinished;
};

std::optional<TTsFile> ReadTs(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot be read\n", qPrintable(fileName));
        return std::nullopt;
    }
    TTsFile ts;
    QXmlStreamReader reader(&file);
    QString context, source, comment;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) {
            continue;
        }
        const QStringView name = reader.name();
        if (name == u"name") {
            context = reader.readElementText();
        } else if (name == u"message") {
            source.clear();
            comment.clear();
        } else if (name == u"source") {
            // A control character is written as an element of its own (<byte value="xd"/>),
            // left out here in the fresh file and the shipped one alike.
            source = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == u"comment") {
            comment = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == u"translation") {
            const QStringView type = reader.attributes().value(QLatin1String("type"));
            const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            if (type == u"vanished" || type == u"obsolete") {
                continue;
            }
            const QString key =
                comment.isEmpty() ? QStringLiteral("%1: \"%2\"").arg(context, source)
                                  : QStringLiteral("%1: \"%2\" (%3)").arg(context, source, comment);
            ts.Texts.insert(key);
            if (type == u"unfinished" || text.trimmed().isEmpty()) {
                ts.Unfinished << key;
            }
        }
    }
    if (reader.hasError()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(fileName), qPrintable(reader.errorString()));
        return std::nullopt;
    }
    return ts;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool allowUnfinished = args.removeAll(QStringLiteral("--allow-unfinished")) > 0;
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s [--allow-unfinished] <fresh.ts> <shipped.ts>...\n",
                     argv[0]);
        return 2;
    }
    const std::optional<TTsFile> fresh = ReadTs(args.takeFirst());
    if (!fresh) {
        return 1;
    }
    int faults = 0;
    for (const QString& fileName : args) {
        const std::optional<TTsFile> shipped = ReadTs(fileName);
        if (!shipped) {
            ++faults;
            continue;
        }
        const QString shown = QFileInfo(fileName).fileName();
        QStringList missing = (fresh->Texts - shipped->Texts).values();
        missing.sort();
        for (const QString& text : missing) {
            std::printf("%s lacks %s (run scripts/update-translations.sh)\n", qPrintable(shown),
                        qPrintable(text));
            ++faults;
        }
        if (!allowUnfinished) {
            for (const QString& text : shipped->Unfinished) {
                std::printf("%s: unfinished %s\n", qPrintable(shown), qPrintable(text));
                ++faults;
            }
        }
    }
    return faults == 0 ? 0 : 1;
}
