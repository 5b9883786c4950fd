/*
 * Splits paths into folder and last name, and builds and recognises the hidden temporary names
 * written beside a target. TemporaryNameBeside joins lead, a cut start of the target's name and a
 * tail of marker, process, counter and ".tmp". TemporaryNameOwner parses that tail back. The
 * counter is shared by all threads.
 */
#include "platform/path_parts.h"

#include <atomic>
#include <charconv>

#include "base/utf8.h"

namespace tessaline::platform {

namespace {

constexpr std::string_view kMark = ".tessaline-";
constexpr std::string_view kEnd = ".tmp";

// The longest start of name that fits into room bytes, cut between characters.
std::string_view FittingStart(std::string_view name, std::size_t room) {
    std::size_t end = 0;
    // Stops before any character whose bytes would pass room, so a multi-byte UTF-8 character is
    // never split.
    while (end < name.size()) {
        const auto next = end + Utf8SpanAt(name, end);
        if (next > room) {
            break;
        }
        end = next;
    }
    return name.substr(0, end);
}

// Only a non-empty run of digits that from_chars consumes whole and that fits counts; "12x" gives
// nothing.
std::optional<unsigned long> Number(std::string_view digits) {
    unsigned long value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string ContainingFolder(const std::string& path) {
    const auto pos = path.find_last_of(kSeparators);
    if (pos == std::string::npos) {
        return std::string(".") + kSeparators.front();
    }
    return path.substr(0, pos + 1);
}

std::string LastName(const std::string& path) {
    const auto pos = path.find_last_of(kSeparators);
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string TemporaryNameBeside(const std::string& target, char lead, unsigned long process) {
    static std::atomic<unsigned long> counter{0};
    // For process 42 and counter 0 the tail is ".tessaline-42-0.tmp", 19 bytes, leaving 255 - 1 -
    // 19 = 235 bytes for the target's name.
    const auto tail = std::string(kMark) + std::to_string(process) + "-" +
                      std::to_string(counter++) + std::string(kEnd);
    const auto name = LastName(target);
    return ContainingFolder(target) + lead +
           std::string(FittingStart(name, kLongestName - 1 - tail.size())) + tail;
}

std::optional<unsigned long> TemporaryNameOwner(std::string_view name, char lead) {
    if (name.empty() || name.front() != lead || !name.ends_with(kEnd)) {
        return std::nullopt;
    }
    name.remove_suffix(kEnd.size());
    // rfind takes the last marker, so a target name that itself holds the marker still parses.
    const auto mark = name.rfind(kMark);
    if (mark == std::string_view::npos) {
        return std::nullopt;
    }
    const auto numbers = name.substr(mark + kMark.size());
    const auto dash = numbers.find('-');
    if (dash == std::string_view::npos || !Number(numbers.substr(dash + 1))) {
        return std::nullopt;
    }
    return Number(numbers.substr(0, dash));
}

bool IsTemporaryName(std::string_view name, char lead) {
    if (!TemporaryNameOwner(name, lead)) {
        return false;
    }
    // A result's name ends in ".htm"; a long one is cut to the longest name,
    // give or take the bytes of one UTF-8 character.
    constexpr std::string_view kResultEnd = ".htm";
    const auto target = name.substr(1, name.rfind(kMark) - 1);
    // FittingStart may stop up to 3 bytes short, before a 4-byte character, so any name of 252
    // bytes or more counts as cut.
    return target.ends_with(kResultEnd) || name.size() + 3 >= kLongestName;
}

}  // namespace tessaline::platform
