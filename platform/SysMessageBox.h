// A plain system-style message box without an owner window, with a hook that lets tests
// observe the boxes instead of showing them.
#pragma once

#include <functional>
#include <string>

enum class SysBoxIcon { Error, Warning, Information };

/// Receives what a box would show: caption, text (line breaks as given) and icon.
using SysMessageBoxHook =
    std::function<void(const std::string& caption, const std::string& text, SysBoxIcon icon)>;

/// Shows a modal box with a single OK button and waits until it is closed. A carriage return
/// in the text starts a new line. While a hook is set, the hook gets the box instead.
void ShowSysMessageBox(const std::string& caption, const std::string& text, SysBoxIcon icon);

/// Routes every later box to the hook; an empty hook shows real boxes again.
void SetSysMessageBoxHook(SysMessageBoxHook hook);
