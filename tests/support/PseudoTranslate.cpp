// Fills a translation source with a pseudo-translation for the window tests: every text is
// marked, its letters changed to accented ones and made about 40 % longer, so that a test sees
// both a text that missed the translation (plain ASCII letters) and one that does not fit (cut).
// What the program fills in or acts on is kept: placeholders, tags, entities, accelerators and
// file patterns. Usage: jorvalen_pseudo_translate <in.ts> <out.ts>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

// One accented letter for each ASCII letter, all drawn by the windows' fonts.
const QString Lower = QStringLiteral("àƀçđéƒĝĥíĵķĺɱñóƥɋŕšţúʋŵẋýž");
const QString Upper = QStringLiteral("ÀƁÇĐÉƑĜĤÍĴĶĹṀÑÓƤɊŔŠŢÚṼŴẊÝŽ");

// The length of a run kept as it is at `i`, 0 when the character there is to be changed.
qsizetype KeptRun(const QString& text, qsizetype i) {
    const QChar c = text[i];
    const auto after = [&](qsizetype k) { return i + k < text.size() ? text[i + k] : QChar(); };
    if (c == u'%') {
        qsizetype k = 1;
        if (after(k) == u'L') {
            ++k;
        }
        if (after(k) == u'n') {
            return k + 1;
        }
        while (after(k).isDigit()) {
            ++k;
        }
        return k > 1 ? k : 1;
    }
    if (c == u'<') {
        const qsizetype end = text.indexOf(u'>', i);
        return end < 0 ? 1 : end - i + 1;
    }
    if (c == u'&') {
        qsizetype k = 1;
        while (after(k).isLetterOrNumber() || after(k) == u'#') {
            ++k;
        }
        // An entity ("&copy;") is kept whole; an accelerator keeps its ampersand only.
        return after(k) == u';' && k > 1 ? k + 1 : 1;
    }
    if (c == u'*' && after(1) == u'.') {
        qsizetype k = 2;
        while (after(k).isLetterOrNumber() || after(k) == u'%') {
            ++k;
        }
        return k;
    }
    return 0;
}

// A key sequence ("Ctrl+T", "F9"), which a button's form gives as a translatable text: kept, so
// that the keys work in the pseudo-translation too.
bool IsKeys(const QString& text) {
    static const QRegularExpression keys(
        QStringLiteral("^((Ctrl|Shift|Alt|Meta)\\+)*([A-Z0-9]|F[0-9]{1,2})$"));
    return keys.match(text).hasMatch();
}

QString Pseudo(const QString& source) {
    if (source.trimmed().isEmpty() || IsKeys(source)) {
        return source;
    }
    QString body;
    qsizetype letters = 0;
    for (qsizetype i = 0; i < source.size();) {
        if (const qsizetype kept = KeptRun(source, i)) {
            body += source.mid(i, kept);
            i += kept;
            continue;
        }
        const char16_t c = source[i].unicode();
        if (c >= u'a' && c <= u'z') {
            body += Lower[c - u'a'];
        } else if (c >= u'A' && c <= u'Z') {
            body += Upper[c - u'A'];
        } else {
            body += source[i];
        }
        if (!source[i].isSpace()) {
            ++letters;
        }
        ++i;
    }
    // Spaces and line breaks at either end stay there; the marks and the padding go inside.
    qsizetype front = 0;
    while (front < body.size() && body[front].isSpace()) {
        ++front;
    }
    qsizetype back = body.size();
    while (back > front && body[back - 1].isSpace()) {
        --back;
    }
    const qsizetype padding = qMax<qsizetype>(0, (letters * 4 + 9) / 10 - 2);
    return body.left(front) + u'[' + body.mid(front, back - front) + QString(padding, u'~') + u']' +
           body.mid(back);
}

// An element's text; lupdate writes a control character ("\r") as an element of its own,
// <byte value="xd"/>.
QString ElementText(QXmlStreamReader& reader) {
    QString text;
    for (int depth = 1; depth > 0 && !reader.atEnd();) {
        reader.readNext();
        if (reader.isCharacters()) {
            text += reader.text();
        } else if (reader.isStartElement()) {
            ++depth;
            if (reader.name() == u"byte") {
                bool ok = false;
                const uint code =
                    reader.attributes().value(QLatin1String("value")).mid(1).toUInt(&ok, 16);
                if (ok) {
                    text += QChar(code);
                }
            }
        } else if (reader.isEndElement()) {
            --depth;
        }
    }
    return text;
}

// Writes text as lupdate does: a control character as <byte value="xd"/>, which an XML reader
// would otherwise turn into a line break.
void WriteText(QXmlStreamWriter& writer, const QString& text) {
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x20 && c != u'\n' && c != u'\t') {
            writer.writeCharacters(text.mid(from, i - from));
            writer.writeEmptyElement(QStringLiteral("byte"));
            writer.writeAttribute(QStringLiteral("value"),
                                  QStringLiteral("x%1").arg(static_cast<int>(c), 0, 16));
            from = i + 1;
        }
    }
    writer.writeCharacters(text.mid(from));
}

void WriteTextElement(QXmlStreamWriter& writer, const QString& name, const QString& text) {
    writer.writeStartElement(name);
    WriteText(writer, text);
    writer.writeEndElement();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <in.ts> <out.ts>\n", argv[0]);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot open %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    QString source;
    bool numerus = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringView name = reader.name();
            if (name == u"TS") {
                writer.writeStartElement(QStringLiteral("TS"));
                writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
                // English plural rules: one form for 1, one for every other count.
                writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en_US"));
            } else if (name == u"context") {
                writer.writeStartElement(QStringLiteral("context"));
            } else if (name == u"message") {
                numerus = reader.attributes().value(QLatin1String("numerus")) == u"yes";
                writer.writeStartElement(QStringLiteral("message"));
                if (numerus) {
                    writer.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
                }
            } else if (name == u"translation") {
                reader.skipCurrentElement();
                writer.writeStartElement(QStringLiteral("translation"));
                if (numerus) {
                    for (int form = 0; form < 2; ++form) {
                        WriteTextElement(writer, QStringLiteral("numerusform"), Pseudo(source));
                    }
                } else {
                    WriteText(writer, Pseudo(source));
                }
                writer.writeEndElement();
            } else {
                const QString element = name.toString();
                const QString text = ElementText(reader);
                if (element == u"source") {
                    source = text;
                }
                WriteTextElement(writer, element, text);
            }
        } else if (reader.isEndElement() &&
                   (reader.name() == u"TS" || reader.name() == u"context" ||
                    reader.name() == u"message")) {
            writer.writeEndElement();
        }
    }
    if (reader.hasError()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    writer.writeEndDocument();
    return 0;
}
