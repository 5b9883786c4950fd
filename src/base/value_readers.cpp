/*
 * Turns stored setting texts into Booleans and 32-bit integers, and Booleans back into text. Both
 * readers trim the blanks around the text and throw TypeMismatch or Overflow instead of falling
 * back to a default.
 */
#include "base/value_readers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>

#include "base/failure.h"

namespace tessaline {

namespace {

std::string_view TrimBlanks(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Sign, digits, and an optional fraction: "1", "-0", "2.5", ".5".
// Returns whether the number is nonzero, or nothing when it is not a number.
std::optional<bool> NumericNonZero(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    bool digits = false;
    bool nonzero = false;
    bool point = false;
    for (const char c : text) {
        // A second '.' is rejected. "." alone has no digit and is not a number, while "1." and
        // ".5" are numbers.
        if (c == '.' && !point) {
            point = true;
        } else if (IsDigit(c)) {
            digits = true;
            // The number is nonzero if any digit is not '0', so "-0.0" reads as false and "0.01"
            // as true.
            nonzero = nonzero || c != '0';
        } else {
            return std::nullopt;
        }
    }
    return digits ? std::optional<bool>(nonzero) : std::nullopt;
}

}  // namespace

bool ReadBoolean(std::string_view text) {
    text = TrimBlanks(text);
    // The words are checked before the numbers, so "TRUE" and " false " are accepted too.
    if (EqualsIgnoringCase(text, "True")) {
        return true;
    }
    if (EqualsIgnoringCase(text, "False")) {
        return false;
    }
    if (const auto nonzero = NumericNonZero(text)) {
        return *nonzero;
    }
    throw TypeMismatch();
}

std::int32_t ReadInteger(std::string_view text) {
    text = TrimBlanks(text);
    // from_chars takes a minus sign but no plus sign.
    const bool plus = !text.empty() && text.front() == '+';
    text.remove_prefix(plus ? 1 : 0);
    // The substr offset is the bool for a leading minus, 0 or 1, so digits leaves the sign out. A
    // minus after a plus, as in "+-5", stays in digits and fails the digit check.
    const auto digits = text.substr(!plus && !text.empty() && text.front() == '-');
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) {
        throw TypeMismatch();
    }
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For example, "2147483648" gives Overflow rather than TypeMismatch, while "-2147483648" still
    // fits.
    if (ec == std::errc::result_out_of_range) {
        throw Overflow();
    }
    if (ec != std::errc() || end != text.data() + text.size()) {
        throw TypeMismatch();
    }
    return value;
}

std::string_view BooleanText(bool value) noexcept {
    return value ? "True" : "False";
}

}  // namespace tessaline
