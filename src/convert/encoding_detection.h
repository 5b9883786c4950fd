#pragma once

#include <cstddef>
#include <string_view>

#include "convert/conversion_extras.h"

namespace tessaline {

// How much of an input read with the encoding "auto" is looked at.
inline constexpr std::size_t kEncodingSniffBytes = std::size_t{64} << 10;

// The encoding an input read "auto" is decoded from, by its first bytes: a
// byte-order mark decides; without one, NUL in most odd bytes is UTF-16LE
// and in most even bytes UTF-16BE (NUL is valid UTF-8, so this comes
// first); then valid UTF-8 is UTF-8, and anything else Windows-1252.
// wholeInput: the bytes are the whole input, so a character cut off at
// their end is invalid.
InputEncoding DetectedEncoding(std::string_view firstBytes, bool wholeInput);

}  // namespace tessaline
