#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaline {

// The packed colour (red in the low byte), given as decimal text, as the six
// upper-case hex digits red, green, blue. Throws TypeMismatch or Overflow for
// text that is not a 32-bit integer.
std::string ColorToHexRGB(std::string_view colourText);

}  // namespace tessaline
