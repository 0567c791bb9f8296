/*
 * Parses INI text into named sections of trimmed lines, looks settings up, changes them and
 * formats the whole back to text. Parse drops blank lines, lines starting with a semicolon and
 * lines ahead of the first header, so Format cannot give those back. Names compare without regard
 * to ASCII letter case. Where a section or key occurs twice, the last one counts, for reading and
 * writing alike. Lookups compare keys as stored, relying on Parse to have removed the blanks
 * around the first equals sign.
 */
#include "platform/ini/IniDocument.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// Blanks and control characters are everything up to the space; bytes of UTF-8 sequences are
// above it and stay untouched.
bool IsBlank(char c) {
    // A plain char may be signed, which would make UTF-8 bytes from 0x80 up negative and count
    // them as blanks; the cast keeps them above the space.
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char FoldCase(char c) {
    // Folds ASCII letters only, whatever the locale: an accented letter in UTF-8 matches only its
    // own bytes.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

// The key of a setting line, or nothing when the line has no "=".
std::optional<std::string_view> KeyOf(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return line.substr(0, equals);
}

// Whether a stored line sets key, letter case aside.
bool SetsKey(std::string_view line, std::string_view key) {
    const auto lineKey = KeyOf(line);
    return lineKey && SameName(*lineKey, key);
}

// Removes the blanks around the first "=" of a trimmed line; other lines stay as they are.
std::string NormaliseLine(std::string_view line) {
    // Only the first equals sign splits, so "Path = a = b" becomes "Path=a = b".
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::string(line);
    std::string result(Trim(line.substr(0, equals)));
    result += '=';
    result += Trim(line.substr(equals + 1));
    return result;
}

void RequireOneLine(std::string_view text, const char* what) {
    if (text.find_first_of("\r\n") != std::string_view::npos)
        throw std::invalid_argument(std::string("An INI ") + what +
                                    " cannot hold a line break: \"" + std::string(text) + "\"");
}

} // namespace

bool IsIniText(std::string_view bytes) {
    return !bytes.starts_with("\xFF\xFE") && !bytes.starts_with("\xFE\xFF") &&
           bytes.find('\0') == std::string_view::npos;
}

TIniDocument TIniDocument::Parse(std::string_view text) {
    TIniDocument document;
    // Read past, or it would spoil the first header; kept, so the file keeps its form.
    if (text.starts_with(Utf8ByteOrderMark)) {
        text.remove_prefix(Utf8ByteOrderMark.size());
        document.byteOrderMark_ = true;
    }
    TIniSection* current = nullptr;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find_first_of("\r\n", start);
        // A last line without a line end stops at the text's size; start then passes that size and
        // the loop ends.
        if (end == std::string_view::npos)
            end = text.size();
        const auto line = Trim(text.substr(start, end - start));
        // A CR LF pair is one line end; a lone CR or LF is one too.
        start =
            end + ((end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ? 2 : 1);

        if (line.empty() || line.front() == ';')
            continue;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            document.sections_.push_back({std::string(Trim(line.substr(1, line.size() - 2))), {}});
            // Set again at each header, so the lines that follow go to the newest section even
            // when its name occurred before; repeated sections are not merged.
            current = &document.sections_.back();
        } else if (current != nullptr) {
            current->Lines.push_back(NormaliseLine(line));
        }
    }
    return document;
}

std::string TIniDocument::Format() const {
    std::string text(byteOrderMark_ ? Utf8ByteOrderMark : std::string_view());
    for (const auto& section : sections_) {
        text += '[';
        text += section.Name;
        text += "]\r\n";
        for (const auto& line : section.Lines) {
            text += line;
            text += "\r\n";
        }
        text += "\r\n";
    }
    return text;
}

const TIniSection* TIniDocument::FindSection(std::string_view name) const {
    // Searching from the end finds the last of several sections with one name; a key that stands
    // only in an earlier one is not found.
    const auto found = std::find_if(sections_.rbegin(), sections_.rend(),
                                    [&](const TIniSection& s) { return SameName(s.Name, name); });
    return found == sections_.rend() ? nullptr : &*found;
}

TIniSection* TIniDocument::FindSection(std::string_view name) {
    // The cast is sound because this overload runs on a document that is not const, so its
    // sections are not const either.
    return const_cast<TIniSection*>(std::as_const(*this).FindSection(name));
}

std::optional<std::string_view> TIniDocument::FindValue(std::string_view section,
                                                        std::string_view key) const {
    const TIniSection* found = FindSection(section);
    if (found == nullptr)
        return std::nullopt;
    for (auto line = found->Lines.rbegin(); line != found->Lines.rend(); ++line) {
        // The view returned points into the stored line, so it must not be used after that line
        // changes or the document is gone.
        if (SetsKey(*line, key))
            return std::string_view(*line).substr(line->find('=') + 1);
    }
    return std::nullopt;
}

void TIniDocument::SetValue(std::string_view section, std::string_view key,
                            std::string_view value) {
    // All three checks come before any change, so a throw leaves the document as it was. A line
    // break let through would be read back as separate lines.
    RequireOneLine(section, "section name");
    RequireOneLine(key, "key");
    RequireOneLine(value, "value");
    std::string newLine = std::string(key) + "=" + std::string(value);

    TIniSection* found = FindSection(section);
    if (found == nullptr) {
        sections_.push_back({std::string(section), {std::move(newLine)}});
        return;
    }
    for (auto line = found->Lines.rbegin(); line != found->Lines.rend(); ++line) {
        if (SetsKey(*line, key)) {
            *line = std::move(newLine);
            return;
        }
    }
    found->Lines.push_back(std::move(newLine));
}
