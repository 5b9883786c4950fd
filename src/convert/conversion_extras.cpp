/*
 * Maps input encodings to and from the names in kEncodingNames. The canonical name comes first in
 * that table for each encoding, so a forward search gives it, and any label there reads back in
 * any letter case.
 */
#include "convert/conversion_extras.h"

#include <algorithm>

namespace tessaline {

// The first match is the canonical name; an encoding not in the table falls back to the first
// entry's name.
std::string_view EncodingName(InputEncoding encoding) {
    for (const auto& [which, name] : kEncodingNames) {
        if (which == encoding) {
            return name;
        }
    }
    return kEncodingNames.front().second;
}

// Only ASCII A-Z are folded. The table's labels are lowercase, so "UTF-8" matches "utf-8", while a
// shorter or longer name never matches.
std::optional<InputEncoding> EncodingNamed(std::string_view name) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    for (const auto& [which, known] : kEncodingNames) {
        if (std::equal(known.begin(), known.end(), name.begin(), name.end(),
                       [&](char a, char b) { return a == lower(b); })) {
            return which;
        }
    }
    return std::nullopt;
}

}  // namespace tessaline
