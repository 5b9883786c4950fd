#include "convert/line_break_filter.h"

#include <array>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TESSALINE_VECTOR_FILTER 1
#endif

namespace tessaline {

namespace {

// One byte at a time, without a branch on what the byte is.
char* FilterBytes(const char* in, const char* end, char* out) {
    for (; in < end; ++in) {
        const char c = *in;
        // A CR is dropped only when the LF after it is here too (in + 1 < end).
        const bool drop = c == '\n' || (c == '\r' && in + 1 < end && in[1] == '\n');
        *out = c;
        out += drop ? 0 : 1;
    }
    return out;
}

const char* AfterLineFeedsBytes(const char* begin, const char* end, std::size_t count,
                                std::size_t& found) {
    found = 0;
    for (const char* p = begin; p < end; ++p) {
        if (*p == '\n' && ++found == count) {
            return p + 1;
        }
    }
    return nullptr;
}

#ifdef TESSALINE_VECTOR_FILTER

// For each 8-bit mask of bytes to keep, the shuffle that packs them to the front.
constexpr std::array<std::array<std::uint8_t, 16>, 256> MakePackTable() {
    std::array<std::array<std::uint8_t, 16>, 256> table{};
    for (unsigned mask = 0; mask < 256; ++mask) {
        unsigned at = 0;
        for (unsigned bit = 0; bit < 8; ++bit) {
            if ((mask >> bit) & 1U) {
                table[mask][at++] = static_cast<std::uint8_t>(bit);
            }
        }
        for (; at < 16; ++at) {
            table[mask][at] = 0x80;  // zero
        }
    }
    return table;
}

alignas(16) constexpr auto kPack = MakePackTable();

__attribute__((target("ssse3,popcnt"))) char* FilterBlocks(const char* in, const char* end,
                                                           char* out) {
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    // Each block also looks at the byte after it, for a CR at its end.
    while (end - in > 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 1));
        const __m128i isLf = _mm_cmpeq_epi8(bytes, lf);
        const __m128i drop =
            _mm_or_si128(isLf, _mm_and_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(next, lf)));
        const auto dropped = static_cast<unsigned>(_mm_movemask_epi8(drop));
        if (dropped == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
            out += 16;
        } else {
            const unsigned keep = ~dropped & 0xFFFFU;
            const unsigned low = keep & 0xFFU;
            const unsigned high = keep >> 8;
            const __m128i packedLow = _mm_shuffle_epi8(
                bytes, _mm_load_si128(reinterpret_cast<const __m128i*>(kPack[low].data())));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out), packedLow);
            out += _mm_popcnt_u32(low);
            const __m128i packedHigh = _mm_shuffle_epi8(
                _mm_srli_si128(bytes, 8),
                _mm_load_si128(reinterpret_cast<const __m128i*>(kPack[high].data())));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out), packedHigh);
            out += _mm_popcnt_u32(high);
        }
        in += 16;
    }
    return FilterBytes(in, end, out);
}

__attribute__((target("ssse3,popcnt"))) const char* AfterLineFeedsBlocks(const char* begin,
                                                                         const char* end,
                                                                         std::size_t count,
                                                                         std::size_t& found) {
    const __m128i lf = _mm_set1_epi8('\n');
    std::size_t seen = 0;
    const char* p = begin;
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf)));
        const auto here = static_cast<std::size_t>(_mm_popcnt_u32(mask));
        if (seen + here >= count) {
            break;  // the one sought is in this block
        }
        seen += here;
    }
    std::size_t rest = 0;
    const char* after = AfterLineFeedsBytes(p, end, count - seen, rest);
    found = seen + rest;
    return after;
}

bool VectorsUsable() {
    static const bool usable = __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("popcnt");
    return usable;
}

#endif

}  // namespace

// The output never overtakes the input: every block is loaded before
// anything is stored at or behind it.
std::size_t LineBreakFilter::filter(char* data, std::size_t n) {
    if (n == 0) {
        return 0;
    }
    const char* end = data + n;
    // A CR at the end waits for the next piece.
    if (end[-1] == '\r') {
        heldCr_ = true;
        --end;
    }
#ifdef TESSALINE_VECTOR_FILTER
    if (VectorsUsable()) {
        return static_cast<std::size_t>(FilterBlocks(data, end, data) - data);
    }
#endif
    return static_cast<std::size_t>(FilterBytes(data, end, data) - data);
}

const char* AfterLineFeeds(const char* begin, const char* end, std::size_t count,
                           std::size_t& found) {
#ifdef TESSALINE_VECTOR_FILTER
    if (VectorsUsable()) {
        return AfterLineFeedsBlocks(begin, end, count, found);
    }
#endif
    return AfterLineFeedsBytes(begin, end, count, found);
}

}  // namespace tessaline
