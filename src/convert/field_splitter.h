#pragma once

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
