/*
 * Picks the encoding for an "auto" input. The order is byte-order marks, then the pattern of NUL
 * bytes, then a UTF-8 validity check.
 */
#include "convert/encoding_detection.h"

#include "base/utf8.h"

namespace tessaline {

InputEncoding DetectedEncoding(std::string_view firstBytes, bool wholeInput) {
    if (firstBytes.starts_with("\xEF\xBB\xBF")) {
        return InputEncoding::Utf8;
    }
    if (firstBytes.starts_with("\xFF\xFE")) {
        return InputEncoding::Utf16Le;
    }
    if (firstBytes.starts_with("\xFE\xFF")) {
        return InputEncoding::Utf16Be;
    }
    // nulAt[0] counts NUL at even offsets, nulAt[1] at odd ones.
    std::size_t nulAt[2] = {0, 0};
    for (std::size_t i = 0; i < firstBytes.size(); ++i) {
        nulAt[i % 2] += firstBytes[i] == '\0' ? 1 : 0;
    }
    const std::size_t odd = firstBytes.size() / 2;
    const std::size_t even = firstBytes.size() - odd;
    // For "a\0b\0", odd = 2 and nulAt[1] = 2, and 4 > 2 gives UTF-16LE. An input under two bytes
    // skips both NUL tests.
    if (odd > 0 && nulAt[1] * 2 > odd) {
        return InputEncoding::Utf16Le;
    }
    if (odd > 0 && nulAt[0] * 2 > even) {
        return InputEncoding::Utf16Be;
    }
    return ValidUtf8Start(firstBytes, wholeInput) ? InputEncoding::Utf8
                                                  : InputEncoding::Windows1252;
}

}  // namespace tessaline
