#pragma once

#include <cstdint>
#include <string_view>

namespace tessaline {

// "True" and "False" (any letter case) and numeric texts (zero is false,
// anything else true), with blanks around. Throws TypeMismatch otherwise.
bool ReadBoolean(std::string_view text);

// A decimal integer with an optional sign and blanks around. Throws
// TypeMismatch for other text and Overflow past the 32-bit range.
std::int32_t ReadInteger(std::string_view text);

// The text form a Boolean is stored in.
std::string_view BooleanText(bool value) noexcept;

}  // namespace tessaline
