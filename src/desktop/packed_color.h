#pragma once

#include <QColor>
#include <cstdint>

namespace tessaline::desktop {

// Colours are stored packed with red in the low byte, green and blue above.
inline QColor ColorFromPacked(std::int32_t packed) {
    const auto bits = static_cast<std::uint32_t>(packed);
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

inline std::int32_t PackedFromColor(const QColor& color) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(color.red()) |
                                     (static_cast<std::uint32_t>(color.green()) << 8) |
                                     (static_cast<std::uint32_t>(color.blue()) << 16));
}

}  // namespace tessaline::desktop
