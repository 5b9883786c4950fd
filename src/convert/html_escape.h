#pragma once

#include <string>
#include <string_view>

namespace tessaline {

// The character reference standing for c when text is escaped; empty for a
// character that stands for itself.
constexpr std::string_view HtmlReferenceFor(char c) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        case '\'':
            return "&#39;";
        default:
            return {};
    }
}

// Hands text to append in runs, & < > " and ' as their references.
template <class Append>
void AppendEscaped(std::string_view text, Append&& append) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto reference = HtmlReferenceFor(text[i]);
        if (!reference.empty()) {
            if (i > run) {
                append(text.substr(run, i - run));
            }
            append(reference);
            run = i + 1;
        }
    }
    if (run < text.size()) {
        append(text.substr(run));
    }
}

inline std::string EscapeHtml(std::string_view text) {
    std::string out;
    AppendEscaped(text, [&out](std::string_view piece) { out.append(piece); });
    return out;
}

}  // namespace tessaline
