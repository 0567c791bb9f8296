// Reading the fields of a parsed game file, each at its place: a fault stops the reading and
// names the line of the value at fault.
#pragma once

#include "savegame/GameFileFault.h"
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
#include <vector>

namespace GameFileFields {

using namespace GameFileNames;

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

/// The owner `kind` (number `index`, from 1), or one of its fields.
inline TFileWhere Owner(TFileWhere::TOwner kind, int index = 0) {
    return TFileWhere{kind, index, 0, QString()};
}

inline TFileWhere FieldOf(TFileWhere owner, const char* key) {
    owner.Field = QLatin1String(key);
    return owner;
}

/// A field at the top of the file.
inline TFileWhere Top(const char* key) {
    return FieldOf(Owner(TFileWhere::TOwner::Game), key);
}

// Reads the fields of a parsed game file, each at its place, and stops at the first fault.
class TReader {
public:
    // Deep enough for a choice's fields: "decisions/3/choices/1/pot".
    explicit TReader(const QByteArray& text) : lines_(text, 5) {}

    const TJsonLines& Lines() const { return lines_; }

    /// Throws `fault`, placed at the value at `path`.
    [[noreturn]] void Fail(const QString& path, TGameFileFault fault) const {
        fault.Line = std::max(1, lines_.LineOf(path));
        fault.Path = path;
        throw fault;
    }

    /// A fault of the value at `where` with these numbers.
    static TGameFileFault At(TGameFileFaultCode code, TFileWhere where,
                             std::vector<std::int64_t> numbers = {}) {
        TGameFileFault fault;
        fault.Code = code;
        fault.Where = std::move(where);
        fault.Numbers = std::move(numbers);
        return fault;
    }

    // The field `key` of the object at `path`, which `owner` names.
    QJsonValue Field(const QJsonObject& object, const QString& path, const char* key,
                     const TFileWhere& owner) const {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isUndefined()) {
            Fail(path, At(TGameFileFaultCode::NoField, FieldOf(owner, key)));
        }
        return value;
    }

    void Expect(bool right, const QJsonValue& value, const QString& path, const TFileWhere& where,
                TFileValueKind kind) const {
        if (!right) {
            TGameFileFault fault = At(TGameFileFaultCode::WrongKind, where);
            fault.Found = value.type();
            fault.Expected = kind;
            Fail(path, std::move(fault));
        }
    }

    std::int32_t Whole(const QJsonValue& value, const QString& path,
                       const TFileWhere& where) const {
        Expect(value.isDouble(), value, path, where, TFileValueKind::WholeNumber);
        const double number = value.toDouble();
        const auto fail = [&](TGameFileFaultCode code) {
            TGameFileFault fault = At(code, where);
            fault.Value = number;
            Fail(path, std::move(fault));
        };
        if (!std::isfinite(number) || std::floor(number) != number) {
            fail(TGameFileFaultCode::NotWhole);
        }
        if (number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max()) {
            fail(TGameFileFaultCode::FarBeyond);
        }
        return static_cast<std::int32_t>(number);
    }

    QString Text(const QJsonValue& value, const QString& path, const TFileWhere& where) const {
        Expect(value.isString(), value, path, where, TFileValueKind::Text);
        // An escape of one half of a surrogate pair is valid JSON but no character; written back
        // it would come out as "?", so the text is refused rather than changed.
        const QString text = value.toString();
        if (!text.isValidUtf16()) {
            Fail(path, At(TGameFileFaultCode::HalfCharacter, where));
        }
        return text;
    }

    QJsonArray List(const QJsonValue& value, const QString& path, const TFileWhere& where) const {
        Expect(value.isArray(), value, path, where, TFileValueKind::List);
        return value.toArray();
    }

    QJsonObject Object(const QJsonValue& value, const QString& path,
                       const TFileWhere& where) const {
        Expect(value.isObject(), value, path, where, TFileValueKind::Object);
        return value.toObject();
    }

    // A name among `names`, for the field at `where`.
    template <typename T, std::size_t N>
    T Named(const QJsonValue& value, const QString& path, const TFileWhere& where,
            const std::array<std::pair<T, const char*>, N>& names) const {
        const QString text = Text(value, path, where);
        for (const auto& [known, name] : names) {
            if (text == QLatin1String(name)) {
                return known;
            }
        }
        TGameFileFault fault = At(TGameFileFaultCode::UnknownName, where);
        fault.Text = text;
        for (const auto& [known, name] : names) {
            fault.Choices << QLatin1String(name);
        }
        Fail(path, std::move(fault));
    }

    // Refuses a field the format does not have: a misspelt field would otherwise pass unseen.
    void OnlyKnown(const QJsonObject& object, const QString& path, const TFileWhere& owner,
                   std::initializer_list<const char*> known) const {
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool found = false;
            for (const char* key : known) {
                found = found || it.key() == QLatin1String(key);
            }
            if (!found) {
                TFileWhere where = owner;
                where.Field = it.key();
                Fail(path.isEmpty() ? it.key() : path + u'/' + it.key(),
                     At(TGameFileFaultCode::UnknownField, where));
            }
        }
    }

private:
    TJsonLines lines_;
};

} // namespace GameFileFields
