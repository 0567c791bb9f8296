// A game file's fault as the reader reports it: its code, line and place, and the numbers, text
// and kinds it names. The savegame tests compare these facts; how a player reads them is the text
// layer's, whose tests word every code (ui/text/tests/GameFileTextTest.cpp).
#pragma once

#include "savegame/GameFileFault.h"
#include "savegame/GameFileFormat.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using TCode = TGameFileFaultCode;
using TOwner = TFileWhere::TOwner;

inline TFileWhere Where(TOwner owner, int index = 0, const char* field = "", int entry = 0) {
    return TFileWhere{owner, index, entry, QString::fromUtf8(field)};
}

/// A fault on `line` at `path` (the place as the file nests it) about `where`, naming `numbers`.
inline TGameFileFault At(TCode code, int line, const char* path, TFileWhere where = {},
                         std::vector<std::int64_t> numbers = {}) {
    TGameFileFault fault;
    fault.Code = code;
    fault.Line = line;
    fault.Path = QString::fromUtf8(path);
    fault.Where = std::move(where);
    fault.Numbers = std::move(numbers);
    return fault;
}

inline TGameFileFault WithText(TGameFileFault fault, const QString& text) {
    fault.Text = text;
    return fault;
}

/// A value of the `found` kind where one of the `expected` kind belongs.
inline TGameFileFault Found(TGameFileFault fault, QJsonValue::Type found, TFileValueKind expected) {
    fault.Found = found;
    fault.Expected = expected;
    return fault;
}

inline TGameFileFault WithValue(TGameFileFault fault, double value) {
    fault.Value = value;
    return fault;
}

inline TGameFileFault WithChoices(TGameFileFault fault, QStringList choices) {
    fault.Choices = std::move(choices);
    return fault;
}

/// A game that breaks the rules as `rules` says.
inline TGameFileFault BreakingRules(TGameFileFault fault, TSnapshotFault rules) {
    fault.Rules = std::move(rules);
    return fault;
}

// A fault as a test's failure shows it: the numbers of its enumerations and every fact.
inline void PrintTo(const TGameFileFault& fault, std::ostream* out) {
    *out << "{code " << static_cast<int>(fault.Code) << ", line " << fault.Line << ", path \""
         << fault.Path.toStdString() << "\", owner " << static_cast<int>(fault.Where.Owner) << " "
         << fault.Where.Index << "/" << fault.Where.Entry << " \""
         << fault.Where.Field.toStdString() << "\", numbers";
    for (const std::int64_t number : fault.Numbers) {
        *out << " " << number;
    }
    *out << ", text \"" << fault.Text.toStdString() << "\", value " << fault.Value << ", found "
         << static_cast<int>(fault.Found) << " for " << static_cast<int>(fault.Expected)
         << ", choices \"" << fault.Choices.join(", ").toStdString() << "\", parse error "
         << static_cast<int>(fault.ParseError);
    if (fault.Rules) {
        *out << ", rules " << static_cast<int>(fault.Rules->Code) << " of part "
             << static_cast<int>(fault.Rules->Part) << " player " << fault.Rules->Player
             << " entry " << fault.Rules->Entry << " numbers";
        for (const std::int64_t number : fault.Rules->Numbers) {
            *out << " " << number;
        }
        *out << " name \"" << fault.Rules->Name << "\"";
    }
    *out << "}";
}

/// The facts of a fault as a test's failure shows them; empty when there is none.
inline std::string FactsOf(const std::optional<TGameFileFault>& fault) {
    return fault ? ::testing::PrintToString(*fault) : std::string();
}

/// The facts of why a read gave no game; empty when it gave one.
inline std::string FactsOf(const TGameRead& read) {
    return FactsOf(read.Fault);
}
