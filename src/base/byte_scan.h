#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tessaline {

// Scans eight bytes at a time in a plain 64-bit word (no vector unit is
// assumed, so the 32-bit Windows build shares it), for the hot paths where
// most bytes need nothing done: ASCII text read as UTF-8, cells escaped.
namespace byte_scan {

inline constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
inline constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

inline std::uint64_t Word(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// The high bit of each byte equal to c, exact for the lowest such byte
// (a borrow may mark bytes above it).
inline std::uint64_t BytesEqual(std::uint64_t word, char c) {
    const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
    return (x - kOnes) & ~x & kHighs;
}

// The place of the lowest marked byte, from its mask (words are read as
// they lie in memory, lowest byte first).
inline std::size_t FirstMarked(std::uint64_t mask) {
    static_assert(std::endian::native == std::endian::little);
    return static_cast<std::size_t>(std::countr_zero(mask)) / 8;
}

}  // namespace byte_scan

// How many bytes from the start of text are ASCII (below 0x80).
inline std::size_t AsciiPrefix(std::string_view text) {
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        if (const auto high = byte_scan::Word(text.data() + i) & byte_scan::kHighs) {
            return i + byte_scan::FirstMarked(high);
        }
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) {
        ++i;
    }
    return i;
}

}  // namespace tessaline
