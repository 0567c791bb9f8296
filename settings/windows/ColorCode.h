// The settings' 32-bit colour: red in the lowest byte, then green, then blue, 0 on top.
// Every conversion between a Qt colour and that number goes through these two functions.
#pragma once

#include <QColor>

#include <cstdint>

/// The settings' number for a colour (its alpha is dropped).
std::uint32_t ColorToCode(const QColor& color);

/// The opaque colour that a settings number stands for; the highest byte is ignored.
QColor CodeToColor(std::uint32_t code);
