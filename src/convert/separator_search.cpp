/*
 * Finds a separator of any length by Knuth-Morris-Pratt: the constructor builds the fallback table
 * once, and find walks the text with it, jumping with memchr to the next possible first byte
 * whenever nothing is matched.
 */
#include "convert/separator_search.h"

#include <cstring>

namespace tessaline {

SeparatorSearch::SeparatorSearch(std::string_view separator)
    : separator_(separator), fallback_(separator.size(), 0) {
    std::size_t matched = 0;
    // Each fallback_[i] becomes the longest proper prefix of the separator that also ends at i;
    // for "abab" the table is 0, 0, 1, 2.
    for (std::size_t i = 1; i < separator_.size(); ++i) {
        while (matched > 0 && separator_[i] != separator_[matched]) {
            matched = fallback_[matched - 1];
        }
        if (separator_[i] == separator_[matched]) {
            ++matched;
        }
        fallback_[i] = matched;
    }
}

std::size_t SeparatorSearch::find(std::string_view text, std::size_t from) const {
    const std::size_t m = separator_.size();
    std::size_t i = from;
    std::size_t matched = 0;
    while (i < text.size()) {
        if (matched == 0) {
            const void* hit = std::memchr(text.data() + i, separator_[0], text.size() - i);
            if (hit == nullptr) {
                return std::string_view::npos;
            }
            i = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) + 1;
            matched = 1;
        } else if (text[i] == separator_[matched]) {
            ++i;
            ++matched;
        } else {
            // The text byte at i is not consumed here but retried against the shorter match, so i
            // never moves back.
            matched = fallback_[matched - 1];
            continue;
        }
        if (matched == m) {
            return i - m;
        }
    }
    return std::string_view::npos;
}

}  // namespace tessaline
