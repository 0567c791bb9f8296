// The words of the program's menu entry and of its page in software centres (the desktop entry
// and the AppStream metadata), translated through the same files as the windows. The build
// writes both files from these texts and the compiled translations (desktop/tools/).
#pragma once

#include <span>

/// One text of the menu entry or the store page, by the name it has in the files' templates.
struct TStoreText {
    const char* Key;    ///< the name between @ signs in a template: "summary"
    const char* Source; ///< the English text, translated in the context "StoreText"
};

/// Every text of the menu entry and the store page. A key ending in "keywords" holds a list
/// whose items end in semicolons.
std::span<const TStoreText> StoreTexts();

/// The translation context of the store texts.
inline constexpr const char* StoreTextContext = "StoreText";
