/*
 * Loads a whole INI file into a document, serves typed reads and writes from it, and puts it back
 * on request. Integers and booleans pass through their text form. Writes change memory alone and
 * are lost without UpdateFile. An EFileError from loading or saving is told to the listener before
 * it goes on to the caller.
 */
#include "platform/ini/MemIniFile.h"

#include "platform/ini/FileBytes.h"
#include "platform/ini/IniFileNotes.h"
#include "platform/ini/IniInteger.h"

#include <optional>
#include <utility>

// Only the address of files is kept, so it must outlive this object: UpdateFile uses it again.
TMemIniFile::TMemIniFile(std::string fileName, const TFileSystem& files)
    : fileName_(std::move(fileName)), files_(&files) {
    std::optional<std::string> bytes;
    try {
        bytes = ReadFileBytes(fileName_, *files_);
        // Read as lines of single bytes it would be mangled by the next save: it is left alone.
        if (bytes && !IsIniText(*bytes)) {
            // Thrown inside the try so that the handler below reports it too.
            throw EFileError(TFileFault{TFileAction::Open, fileName_, TFileReason::NotText, {}});
        }
    } catch (const EFileError& error) {
        TellIniFileListener({TIniFileNote::TKind::Failed, fileName_, 0, error.what()});
        throw;
    }
    // The document stays empty, and later writes can still fill it.
    if (!bytes) {
        TellIniFileListener({TIniFileNote::TKind::Missing, fileName_, 0, {}});
        return;
    }
    TellIniFileListener({TIniFileNote::TKind::Read, fileName_, bytes->size(), {}});
    document_ = TIniDocument::Parse(*bytes);
}

std::string TMemIniFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view def) const {
    // Copied because the view found lasts only until the next SetValue. A key with an empty value
    // gives "", not def.
    return std::string(document_.FindValue(section, key).value_or(def));
}

std::int32_t TMemIniFile::ReadInteger(std::string_view section, std::string_view key,
                                      std::int32_t def) const {
    const auto value = document_.FindValue(section, key);
    if (!value)
        return def;
    return ParseIniInteger(*value).value_or(def);
}

bool TMemIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
    // def travels as 1 or 0, so "true", which is no number, gives def, while "-5" reads as true.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TMemIniFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) {
    // A line break in any argument leaves here as std::invalid_argument.
    document_.SetValue(section, key, value);
}

void TMemIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void TMemIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void TMemIniFile::UpdateFile() const {
    const std::string text = document_.Format();
    try {
        ReplaceFileBytes(fileName_, text, *files_);
    } catch (const EFileError& error) {
        TellIniFileListener({TIniFileNote::TKind::Failed, fileName_, 0, error.what()});
        throw;
    }
    TellIniFileListener({TIniFileNote::TKind::Written, fileName_, text.size(), {}});
}
