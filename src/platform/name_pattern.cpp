/*
 * Matches file names against listing patterns of "*" and "?" in one left-to-right pass that
 * remembers only the latest "*". On a mismatch, that star takes one more whole UTF-8 character of
 * the name and matching resumes just after it. Letters compare one byte at a time, case folded
 * with tolower.
 */
#include "platform/name_pattern.h"

#include <cctype>
#include <cstddef>

#include "base/utf8.h"

namespace tessaline::platform {

namespace {

bool SameLetter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
}

}  // namespace

bool MatchesNamePattern(std::string_view name, std::string_view pattern) {
    if (pattern == "*.*" || pattern == "*") {
        return true;
    }
    // Iterative wildcard matching with one backtracking point for the last "*".
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starPattern = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = p++;
            starName = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            n += Utf8SpanAt(name, n);
        } else if (p < pattern.size() && SameLetter(pattern[p], name[n])) {
            ++p;
            ++n;
        } else if (starPattern != std::string_view::npos) {
            p = starPattern + 1;
            starName += Utf8SpanAt(name, starName);
            n = starName;
        } else {
            return false;
        }
    }
    // Stars left at the end of the pattern match the empty rest of the name, so "a*" matches "a".
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

}  // namespace tessaline::platform
