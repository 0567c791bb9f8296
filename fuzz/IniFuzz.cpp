// Feeds arbitrary bytes to the INI reader through the file layer and checks what it reads
// against a reference reader that shares none of its code: every key of the input must read as
// the reference finds it, as text, number and boolean. Then every such key is written with a
// number of its own, the file is saved, and each must read back as that number, both through
// the program's reader and the reference one. Writing what was read stays stable as well.

#include "fuzz/ReferenceIni.h"
#include "fuzz/ScratchFolder.h"
#include "platform/ini/EFileError.h"
#include "platform/ini/FileBytes.h"
#include "platform/ini/IniDocument.h"
#include "platform/ini/MemIniFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view section = {}, std::string_view key = {}) {
    std::fprintf(stderr, "INI reader disagrees: %s (section \"%.*s\", key \"%.*s\")\n", what,
                 static_cast<int>(section.size()), section.data(), static_cast<int>(key.size()),
                 key.data());
    std::abort();
}

void Require(bool condition, const char* what, std::string_view section = {},
             std::string_view key = {}) {
    if (!condition)
        Fail(what, section, key);
}

// Keys are looked up one by one; a cap keeps a file of thousands of keys from going quadratic.
constexpr std::size_t MaxKeysChecked = 64;

const std::string& SettingsFile() {
    static const std::string file = ScratchFolder("ini-fuzz") + "/QEM.INI";
    return file;
}

std::string FileText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string Folded(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return folded;
}

// Whatever the file says, each kind of read must give what the reference gives.
void CheckReads(const TMemIniFile& ini, std::string_view text, const std::string& section,
                const std::string& key) {
    const auto expected = ReferenceLookup(text, section, key);
    // No value can hold a line break, so it stands for "missing".
    Require(ini.ReadString(section, key, "\n") == expected.value_or("\n"), "text value", section,
            key);
    const auto number = expected ? ReferenceInteger(*expected) : std::nullopt;
    Require(ini.ReadInteger(section, key, 12345) == number.value_or(12345), "number", section, key);
    Require(ini.ReadBool(section, key, true) == (number.value_or(1) != 0), "boolean", section, key);
    Require(ini.ReadBool(section, key, false) == (number.value_or(0) != 0), "boolean", section,
            key);
}

// Formatting what was parsed, then parsing and formatting again, gives the same bytes.
void CheckStableRewrite(std::string_view input) {
    const std::string written = TIniDocument::Parse(input).Format();
    Require(TIniDocument::Parse(written).Format() == written, "a second rewrite differs");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.size() > MaxIniFileSize)
        return 0;
    const std::string& file = SettingsFile();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << input;

    // UTF-16 or UTF-32 text (a byte-order mark of either, or any zero byte) is no file of lines
    // of bytes: it is refused as it stands and left untouched.
    if (input.starts_with("\xFF\xFE") || input.starts_with("\xFE\xFF") ||
        input.find('\0') != std::string_view::npos) {
        try {
            TMemIniFile refused(file);
            Fail("took a file that is not UTF-8 text");
        } catch (const EFileError& error) {
            Require(error.Fault().Reason == TFileReason::NotText, "refused it for another reason");
        }
        Require(FileText(file) == input, "changed a file it refused");
        return 0;
    }
    auto keys = ReferenceKeys(input);
    if (keys.size() > MaxKeysChecked)
        keys.resize(MaxKeysChecked);
    try {
        TMemIniFile ini(file);
        for (const auto& [section, key] : keys)
            CheckReads(ini, input, section, key);

        // Every key read gets a number of its own, negative for every other key; a later write
        // of the same key wins.
        std::map<std::pair<std::string, std::string>, std::int32_t> written;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const auto& [section, key] = keys[i];
            const auto number = static_cast<std::int32_t>(i * 1000003 + 7) * (i % 2 ? 1 : -1);
            ini.WriteInteger(section, key, number);
            written[{Folded(section), Folded(key)}] = number;
        }
        ini.UpdateFile();

        const std::string saved = FileText(file);
        const TMemIniFile reread(file);
        for (const auto& [section, key] : keys) {
            const std::int32_t number = written.at({Folded(section), Folded(key)});
            Require(reread.ReadInteger(section, key, 0) == number, "a written number reads back",
                    section, key);
            Require(reread.ReadString(section, key, "\n") == std::to_string(number),
                    "a written value reads back", section, key);
            const auto inText = ReferenceLookup(saved, section, key);
            Require(inText && ReferenceInteger(*inText) == number,
                    "a written number is in the saved text", section, key);
        }
    } catch (const EFileError& error) {
        std::fprintf(stderr, "file error: %s\n", error.what());
        std::abort();
    }
    CheckStableRewrite(input);
    return 0;
}
