/*
 * Checks that a packed colour number, red in its low byte, becomes six hex digits in red, green,
 * blue order, and that text that is not a number fails with TypeMismatch while 4294967296 fails
 * with Overflow.
 */
#include "convert/color_to_hex_rgb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/failure.h"

namespace tessaline {
namespace {

TEST(ColorToHexRGBTest, PackedColourBecomesRedGreenBlueDigits) {
    // 255 is 0x0000FF, whose low byte is red, so FF leads; 65280 is 0x00FF00 and keeps green in
    // the middle; 795192 is 0x0C2238, read back byte by byte as 38220C.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0", "000000"},
        {"255", "FF0000"},
        {"65280", "00FF00"},
        {"16711680", "0000FF"},
        {"16777215", "FFFFFF"},
        {"795192", "38220C"},
        {"1", "010000"},
        {"4096", "001000"},
        {"-1", "FFFFFF"},
        // Past 24 bits only the low six digits of the hex text count, read from the left.
        {"16777216", "000010"},
        {"-16777216", "0000FF"},
        {"2147483647", "FFFF7F"},
        {"-2147483648", "000080"}};
    for (const auto& [text, hex] : cases) {
        EXPECT_EQ(ColorToHexRGB(text), hex) << text;
    }
}

TEST(ColorToHexRGBTest, TextThatIsNotAColourFails) {
    EXPECT_THROW(ColorToHexRGB("red"), TypeMismatch);
    EXPECT_THROW(ColorToHexRGB(""), TypeMismatch);
    EXPECT_THROW(ColorToHexRGB("4294967296"), Overflow);
}

}  // namespace
}  // namespace tessaline
