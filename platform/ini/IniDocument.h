// The in-memory copy of an INI file: its sections in file order, each with its lines as read.
// It parses bytes and puts them out again; it knows nothing of files on disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One "[name]" section and the lines below it, each already trimmed; a setting line is
/// key=value with no blanks around the "=".
struct TIniSection {
    std::string Name;
    std::vector<std::string> Lines;
};

class TIniDocument {
public:
    TIniDocument() = default;

    /// Reads text: a UTF-8 byte-order mark at its start is passed over and kept for Format;
    /// lines end at CR LF, lone CR or lone LF; each is trimmed of blanks and control characters;
    /// empty lines, ";" comments and lines before the first header are dropped.
    static TIniDocument Parse(std::string_view text);

    /// Every section in order: header, lines, one empty line; each line ends in CR LF. The
    /// byte-order mark of the text read comes first.
    std::string Format() const;

    /// The value of the last key spelled like key (letter case aside) in the last section
    /// spelled like section, or nothing when there is none. The view lives until the next
    /// SetValue.
    std::optional<std::string_view> FindValue(std::string_view section, std::string_view key) const;

    /// Rewrites that key's line where it stands, or adds it at the end of its section, adding the
    /// section at the end of the file when it is missing. Throws std::invalid_argument when
    /// section, key or value holds a line break, since it would spill into a line of its own.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    const std::vector<TIniSection>& Sections() const { return sections_; }

private:
    TIniSection* FindSection(std::string_view name);
    const TIniSection* FindSection(std::string_view name) const;

    std::vector<TIniSection> sections_;
    bool byteOrderMark_ = false;
};

/// The UTF-8 byte-order mark some editors put at the start of a text file.
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

/// False for bytes that are not text this layer can read: a UTF-16 or UTF-32 file (a byte-order
/// mark of either, or a zero byte anywhere, which no line of text holds).
bool IsIniText(std::string_view bytes);
