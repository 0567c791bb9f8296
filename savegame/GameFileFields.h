// Reading the fields of a parsed game file, each at its place: a fault stops the reading with a
// message that names the line of the value at fault.
#pragma once

#include "savegame/GameFileNames.h"
#include "savegame/JsonLines.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <utility>

namespace GameFileFields {

using namespace GameFileNames;

inline QString Key(const char* key) {
    return QStringLiteral("\"%1\"").arg(QLatin1String(key));
}

inline QString Path(std::initializer_list<QString> parts) {
    QStringList joined;
    for (const QString& part : parts) {
        joined << part;
    }
    return joined.join(u'/');
}

inline QString PlayerPath(int index) {
    return Path({"players", QString::number(index)});
}

inline QString CardPath(int index) {
    return Path({"hand", QString::number(index)});
}

inline QString KindOf(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Null:
        return "null";
    case QJsonValue::Bool:
        return "true or false";
    case QJsonValue::Double:
        return "a number";
    case QJsonValue::String:
        return "text";
    case QJsonValue::Array:
        return "a list";
    case QJsonValue::Object:
        return "an object";
    case QJsonValue::Undefined:
        break;
    }
    return "nothing";
}

// A fault of the file: the line it lies on and what is wrong.
struct TFault {
    int Line;
    QString Text;
};

// Reads the fields of a parsed game file, each at its place, and stops at the first fault.
class TReader {
public:
    // Deep enough for a choice's fields: "decisions/3/choices/1/pot".
    explicit TReader(const QByteArray& text) : lines_(text, 5) {}

    const TJsonLines& Lines() const { return lines_; }

    [[noreturn]] void Fail(const QString& path, const QString& text) const {
        throw TFault{std::max(1, lines_.LineOf(path)), text};
    }

    // The field `key` of the object at `path`, which `owner` names in a message.
    QJsonValue Field(const QJsonObject& object, const QString& path, const char* key,
                     const QString& owner) const {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined()) {
            Fail(path, QStringLiteral("%1 has no %2").arg(owner, Key(key)));
        }
        return value;
    }

    void Expect(bool right, const QJsonValue& value, const QString& path, const QString& what,
                const char* kind) const {
        if (!right) {
            Fail(path, QStringLiteral("%1 is %2, not %3").arg(what, KindOf(value), kind));
        }
    }

    std::int32_t Whole(const QJsonValue& value, const QString& path, const QString& what) const {
        Expect(value.isDouble(), value, path, what, "a whole number");
        const double number = value.toDouble();
        const QString shown = QString::number(number, 'g', 17);
        if (!std::isfinite(number) || std::floor(number) != number) {
            Fail(path, QStringLiteral("%1 is %2, not a whole number").arg(what, shown));
        }
        if (number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max()) {
            Fail(path,
                 QStringLiteral("%1 is %2, far beyond any number of a game").arg(what, shown));
        }
        return static_cast<std::int32_t>(number);
    }

    QString Text(const QJsonValue& value, const QString& path, const QString& what) const {
        Expect(value.isString(), value, path, what, "text");
        return value.toString();
    }

    QJsonArray List(const QJsonValue& value, const QString& path, const QString& what) const {
        Expect(value.isArray(), value, path, what, "a list");
        return value.toArray();
    }

    QJsonObject Object(const QJsonValue& value, const QString& path, const QString& what) const {
        Expect(value.isObject(), value, path, what, "an object");
        return value.toObject();
    }

    // A name among `names`, for the field `what`.
    template <typename T, std::size_t N>
    T Named(const QJsonValue& value, const QString& path, const QString& what,
            const std::array<std::pair<T, const char*>, N>& names) const {
        const QString text = Text(value, path, what);
        for (const auto& [known, name] : names) {
            if (text == QLatin1String(name)) {
                return known;
            }
        }
        Fail(path, QStringLiteral("%1 is \"%2\", not %3").arg(what, text, Choices(names)));
    }

    // Refuses a field the format does not have: a misspelt field would otherwise pass unseen.
    void OnlyKnown(const QJsonObject& object, const QString& path, const QString& owner,
                   std::initializer_list<const char*> known) const {
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool found = false;
            for (const char* key : known) {
                found = found || it.key() == QLatin1String(key);
            }
            if (!found) {
                Fail(path.isEmpty() ? it.key() : path + u'/' + it.key(),
                     QStringLiteral("%1 has a field \"%2\" that a game file does not have")
                         .arg(owner, it.key()));
            }
        }
    }

private:
    TJsonLines lines_;
};

} // namespace GameFileFields
