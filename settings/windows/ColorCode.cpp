/*
 * Packs three 8-bit channels into one number and back with shifts and masks: teal (0, 128, 128)
 * gives 0x8000 + 0x800000 = 0x808000.
 */
#include "settings/windows/ColorCode.h"

std::uint32_t ColorToCode(const QColor& color) {
    const QColor rgb = color.toRgb();
    return static_cast<std::uint32_t>(rgb.red()) | static_cast<std::uint32_t>(rgb.green()) << 8 |
           static_cast<std::uint32_t>(rgb.blue()) << 16;
}

QColor CodeToColor(std::uint32_t code) {
    return QColor(static_cast<int>(code & 0xFF), static_cast<int>(code >> 8 & 0xFF),
                  static_cast<int>(code >> 16 & 0xFF));
}
