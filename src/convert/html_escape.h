#pragma once

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "base/byte_scan.h"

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

// Which bytes need a reference: one look-up a byte on the hot path, where
// most cells hold none.
inline constexpr auto kNeedsReference = [] {
    std::array<bool, 256> table{};
    for (const char c : {'&', '<', '>', '"', '\''}) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}();

// Hands text to append in runs, & < > " and ' as their references.
template <class Append>
void AppendEscaped(std::string_view text, Append&& append) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (kNeedsReference[static_cast<unsigned char>(text[i])]) [[unlikely]] {
            if (i > run) {
                append(text.substr(run, i - run));
            }
            append(HtmlReferenceFor(text[i]));
            run = i + 1;
        }
    }
    if (run < text.size()) {
        append(text.substr(run));
    }
}

// Where the first byte of text that needs a reference is; npos for none.
inline std::size_t FirstNeedingReference(std::string_view text) {
    using namespace byte_scan;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        const auto word = Word(text.data() + i);
        const auto marked = BytesEqual(word, '&') | BytesEqual(word, '<') | BytesEqual(word, '>') |
                            BytesEqual(word, '"') | BytesEqual(word, '\'');
        if (marked != 0) {
            return i + FirstMarked(marked);
        }
    }
    for (; i < text.size(); ++i) {
        if (kNeedsReference[static_cast<unsigned char>(text[i])]) {
            return i;
        }
    }
    return std::string_view::npos;
}

// The most bytes escaping a text of n bytes gives: "&quot;" for each.
constexpr std::size_t EscapedSizeAtMost(std::size_t n) {
    return n * 6;
}

// Writes text escaped from out on; returns where it stopped. Room for
// EscapedSizeAtMost(text.size()) bytes is the caller's to give.
inline char* WriteEscaped(std::string_view text, char* out) {
    for (const char c : text) {
        if (!kNeedsReference[static_cast<unsigned char>(c)]) [[likely]] {
            *out++ = c;
            continue;
        }
        const auto reference = HtmlReferenceFor(c);
        std::memcpy(out, reference.data(), reference.size());
        out += reference.size();
    }
    return out;
}

inline std::string EscapeHtml(std::string_view text) {
    std::string out;
    AppendEscaped(text, [&out](std::string_view piece) { out.append(piece); });
    return out;
}

}  // namespace tessaline
