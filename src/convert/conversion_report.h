#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaline {

// What converting one input came to.
struct ConversionReport {
    bool written = false;
    // Input bytes not valid in the named encoding, each written as U+FFFD.
    std::uint64_t replacedCharacters = 0;
    // The line where a quoted field began that the input never closed; the
    // result holds that field to the input's end.
    std::optional<std::int64_t> unclosedQuoteLine;
    explicit operator bool() const { return written; }
};

// What is said of a result written despite its data, one line each; the
// converter notes the first and fails on the second, the windows warn of both.
std::optional<std::string> ReplacedBytesWarning(const ConversionReport& report);
std::optional<std::string> UnclosedQuoteWarning(const ConversionReport& report);
std::vector<std::string> DataWarnings(const ConversionReport& report);

}  // namespace tessaline
