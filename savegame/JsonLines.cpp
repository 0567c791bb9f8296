/*
 * Walks JSON text once and records the line of each value under a slash-separated path, down to a
 * given depth, along with the first repeated key. A stack of frames, one for each open object or
 * array, tells whether a string is a key or a value. It does not judge the syntax, and broken text
 * is scanned to its end.
 */
#include "savegame/JsonLines.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// One open object or array.
struct TFrame {
    bool Object = false;
    bool Indexed = false; // within the indexed depth: its members are recorded
    QString Path;
    int Index = 0; // arrays: the position of the next element
    // Set after a colon, or in an array at its start and after each comma; cleared as soon as a
    // value starts.
    bool ExpectValue = false;
    QString Key; // objects: the key of the value to come, and its line
    int KeyLine = 0;
    QSet<QString> Keys;
};

// The root's path is empty, so its members get no leading slash.
QString Join(const QString& path, const QString& part) {
    return path.isEmpty() ? part : path + u'/' + part;
}

// The text of a string token, escapes and all, as Qt reads it.
QString DecodeString(QByteArrayView raw) {
    // A lone quote at the end of the text has no closing partner to strip.
    if (raw.size() < 2) {
        return QString();
    }
    if (!raw.contains('\\')) {
        return QString::fromUtf8(raw.sliced(1, raw.size() - 2));
    }
    // Qt parses a whole document, so the token is wrapped in an array; if that fails, the result
    // is an empty string.
    const QByteArray wrapped = "[" + raw.toByteArray() + "]";
    return QJsonDocument::fromJson(wrapped).array().at(0).toString();
}

} // namespace

int TJsonLines::LineAt(QByteArrayView text, qsizetype offset) {
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    return 1 + static_cast<int>(text.first(offset).count('\n'));
}

TJsonLines::TJsonLines(QByteArrayView text, int depth) {
    std::vector<TFrame> stack;
    int line = 1;
    bool expectRoot = true;
    // Records the value that starts here, and says whether it is indexed.
    const auto startValue = [&]() -> std::optional<QString> {
        if (stack.empty()) {
            if (!expectRoot) {
                return std::nullopt;
            }
            expectRoot = false;
            lines_.insert(QString(), line);
            return QString();
        }
        TFrame& top = stack.back();
        if (!top.ExpectValue) {
            return std::nullopt;
        }
        top.ExpectValue = false;
        if (!top.Indexed) {
            return std::nullopt;
        }
        if (top.Object) {
            const QString path = Join(top.Path, top.Key);
            // A member is placed at the line of its key, even when its value starts further down.
            lines_.insert(path, top.KeyLine);
            return path;
        }
        const QString path = Join(top.Path, QString::number(top.Index));
        lines_.insert(path, line);
        return path;
    };
    const auto open = [&](bool object) {
        const std::optional<QString> path = startValue();
        // Counts the parts of a path: 0 for the root, 2 for "players/0". At depth 2 the elements
        // of "players" are recorded, but the members of "players/0" would be level 3 and are not.
        const auto parts = [](const QString& p) { return p.isEmpty() ? 0 : p.count(u'/') + 1; };
        TFrame frame;
        frame.Object = object;
        // Its members lie one level deeper than itself.
        frame.Indexed = path.has_value() && parts(*path) + 1 <= depth;
        frame.Path = path.value_or(QString());
        frame.ExpectValue = !object;
        stack.push_back(std::move(frame));
    };

    const qsizetype size = text.size();
    for (qsizetype at = 0; at < size;) {
        const char c = text[at];
        if (c == '\n') {
            ++line;
            ++at;
        } else if (c == '"') {
            const qsizetype begin = at++;
            const int startLine = line;
            while (at < size && text[at] != '"') {
                // Skips the character after a backslash, so an escaped quote does not end the
                // string.
                if (text[at] == '\\') {
                    ++at;
                }
                if (at < size && text[at] == '\n') {
                    ++line;
                }
                ++at;
            }
            ++at; // the closing quote
            // In an unclosed string the position may have run past the end, so the slice is capped
            // at the text's size.
            const QByteArrayView raw = text.sliced(begin, std::min(at, size) - begin);
            if (!stack.empty() && stack.back().Object && !stack.back().ExpectValue) {
                TFrame& top = stack.back();
                if (top.Indexed) {
                    top.Key = DecodeString(raw);
                    top.KeyLine = startLine;
                    if (top.Keys.contains(top.Key) && !duplicate_) {
                        duplicate_ = TDuplicate{top.Key, startLine};
                    }
                    top.Keys.insert(top.Key);
                }
            } else {
                startValue();
            }
        } else if (c == '{' || c == '[') {
            open(c == '{');
            ++at;
        } else if (c == '}' || c == ']') {
            if (!stack.empty()) {
                stack.pop_back();
            }
            ++at;
        } else if (c == ':') {
            if (!stack.empty()) {
                stack.back().ExpectValue = true;
            }
            ++at;
        } else if (c == ',') {
            // In an object a comma needs no action: the value has cleared ExpectValue, so the next
            // string is taken as a key.
            if (!stack.empty() && !stack.back().Object) {
                ++stack.back().Index;
                stack.back().ExpectValue = true;
            }
            ++at;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++at;
        } else {
            // A number or a literal: one value, up to the next delimiter.
            startValue();
            // Each delimiter listed has its own branch above, so this loop moves at least one
            // character and the scan cannot stall.
            while (at < size && QByteArrayView(",:{}[]\" \t\r\n").indexOf(text[at]) < 0) {
                ++at;
            }
        }
    }
}

// Gives 0 for a path that was not recorded, which no real line can be.
int TJsonLines::LineOf(const QString& path) const {
    return lines_.value(path, 0);
}
