#include "convert/color_to_hex_rgb.h"

#include <charconv>

#include "base/value_readers.h"

namespace tessaline {

std::string ColorToHexRGB(std::string_view colourText) {
    // A negative colour shows as the eight digits of its two's complement.
    const auto bits = static_cast<std::uint32_t>(ReadInteger(colourText));
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, bits, 16).ptr;
    std::string hex(digits, end);
    for (char& c : hex) {
        if (c >= 'a' && c <= 'f') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    if (hex.size() < 6) {
        hex.insert(0, 6 - hex.size(), '0');
    }
    // Digits 5-6, 3-4 and 1-2 of the (at least six-digit) text, counted from the left.
    return hex.substr(4, 2) + hex.substr(2, 2) + hex.substr(0, 2);
}

}  // namespace tessaline
