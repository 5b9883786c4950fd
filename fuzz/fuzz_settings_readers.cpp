// The settings readers on any text: a value exactly when the text is one,
// TypeMismatch or Overflow otherwise, and never anything else.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "base/failure.h"
#include "base/value_readers.h"

namespace {

std::string Trim(std::string text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.erase(0, 1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.pop_back();
    }
    return text;
}

// Nothing: type mismatch; a value out of range: overflow, told by the flag.
std::optional<long long> ModelInteger(const std::string& raw, bool& overflow) {
    auto text = Trim(raw);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.erase(0, 1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    long long value = 0;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        value = std::min(value * 10 + (c - '0'), 10'000'000'000LL);
    }
    value = negative ? -value : value;
    overflow = value > INT32_MAX || value < INT32_MIN;
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    bool overflow = false;
    const auto expected = ModelInteger(text, overflow);
    try {
        const auto value = tessaline::ReadInteger(text);
        if (!expected || overflow || *expected != value) {
            std::abort();
        }
    } catch (const tessaline::Overflow&) {
        if (!expected || !overflow) {
            std::abort();
        }
    } catch (const tessaline::TypeMismatch&) {
        if (expected) {
            std::abort();
        }
    }
    try {
        const bool value = tessaline::ReadBoolean(text);
        if (expected && value != (*expected != 0)) {
            std::abort();
        }
    } catch (const tessaline::TypeMismatch&) {
        if (expected) {
            std::abort();  // every integer is a Boolean too
        }
    }
    return 0;
}
