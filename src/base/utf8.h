#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tessaline {

struct Utf8Character {
    char32_t code = 0;
    std::size_t length = 0;
};

// The character starting at text[pos], or nothing when the bytes there are
// not valid UTF-8 (overlong forms, surrogates and codes past U+10FFFF included).
std::optional<Utf8Character> DecodeUtf8(std::string_view text, std::size_t pos);

// How many bytes the character at text[pos] spans: its lead byte and the
// continuation bytes after it. At least 1, whatever the bytes are.
std::size_t Utf8SpanAt(std::string_view text, std::size_t pos);

// True when bytes are valid UTF-8; a character cut off at their end counts
// as valid unless they are the whole text.
bool ValidUtf8Start(std::string_view bytes, bool wholeText);

// Appends a code point in UTF-8.
void AppendUtf8(std::string& out, char32_t code);

// The single-byte codes of a text made only of U+0000 to U+00FF; nothing for
// any other text.
std::optional<std::string> Latin1Codes(std::string_view text);

}  // namespace tessaline
