#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tessaline {

// What a table's separator is detected from: the first records that are not
// empty, or the first bytes, whichever ends first.
inline constexpr std::size_t kSeparatorSniffRecords = 20;
inline constexpr std::size_t kSeparatorSniffBytes = std::size_t{64} << 10;
// The separators tried, in the order they are tried.
inline constexpr std::array<char, 4> kDetectableSeparators{',', ';', '\t', '|'};

// The first separator that gives every one of the sampled records the same
// number of fields, more than one; nothing when none does. quoted: records
// are read as quoted records (quotes hide separators and line breaks, and a
// lone CR ends a record); otherwise they are lines. wholeInput: the sample
// is the whole input, so its last record counts even without a line break;
// otherwise a record cut off by the sample's end is left out.
std::optional<std::string> DetectedSeparator(std::string_view sample, bool quoted, bool wholeInput);

}  // namespace tessaline
