#pragma once

#include <cstring>
#include <string_view>

namespace tessaline {

// Calls onField for each field of line, split at every non-overlapping,
// case-sensitive occurrence of separator, scanning left to right. An empty
// line has no fields; an empty separator makes the whole line one field.
template <class OnField>
void ForEachField(std::string_view line, std::string_view separator, OnField&& onField) {
    if (line.empty()) {
        return;
    }
    if (separator.empty()) {
        onField(line);
        return;
    }
    if (separator.size() == 1) {
        // The common case, one character, scans with memchr.
        const char* begin = line.data();
        const char* const end = begin + line.size();
        for (;;) {
            const auto* hit = static_cast<const char*>(
                std::memchr(begin, separator.front(), static_cast<std::size_t>(end - begin)));
            if (hit == nullptr) {
                onField(std::string_view(begin, static_cast<std::size_t>(end - begin)));
                return;
            }
            onField(std::string_view(begin, static_cast<std::size_t>(hit - begin)));
            begin = hit + 1;
        }
    }
    std::size_t start = 0;
    for (;;) {
        const auto hit = line.find(separator, start);
        if (hit == std::string_view::npos) {
            onField(line.substr(start));
            return;
        }
        onField(line.substr(start, hit - start));
        start = hit + separator.size();
    }
}

}  // namespace tessaline
