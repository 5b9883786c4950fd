// ColorToHexRGB on every 32-bit colour: six upper-case digits, the low
// three bytes of the hex text's last six digits reordered.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "convert/color_to_hex_rgb.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return 0;
    }
    std::uint32_t bits = 0;
    std::memcpy(&bits, data, 4);
    const auto value = static_cast<std::int32_t>(bits);
    char hex[16];
    std::snprintf(hex, sizeof hex, "%06X", bits);
    const std::string digits(hex);
    const auto expected = digits.substr(4, 2) + digits.substr(2, 2) + digits.substr(0, 2);
    if (tessaline::ColorToHexRGB(std::to_string(value)) != expected) {
        std::abort();
    }
    return 0;
}
