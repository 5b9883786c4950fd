/*
 * Decodes, checks and writes UTF-8. DecodeUtf8 is the one strict decoder. ValidUtf8Start and
 * Latin1Codes walk the text with it, and ValidUtf8Start uses Utf8SpanAt to tell a character cut
 * off at the buffer's end from a bad one. AppendUtf8 encodes code points back into bytes.
 */
#include "base/utf8.h"

namespace tessaline {

std::optional<Utf8Character> DecodeUtf8(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    // A lead from 0x80 to 0xC1 gets length 0. These are continuation bytes and the C0 and C1
    // leads, which can only begin overlong two-byte forms.
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC2 ? 2
                                              : 0;
    if (length == 0 || lead > 0xF4 || pos + length > text.size()) {
        return std::nullopt;
    }
    // The mask keeps the lead's payload bits: 0x3F >> 1 = 0x1F for two bytes, 0x0F for three and
    // 0x07 for four.
    char32_t code = length == 1 ? lead : lead & (0x3Fu >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        code = (code << 6) | (next & 0x3Fu);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    return Utf8Character{code, length};
}

bool ValidUtf8Start(std::string_view bytes, bool wholeText) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
            ++pos;
            continue;
        }
        if (const auto c = DecodeUtf8(bytes, pos)) {
            pos += c->length;
            continue;
        }
        // A failure is forgiven only for a partial buffer, within its last three bytes, and only
        // when the bytes from pos to the end form one lead with its continuations. For example, E2
        // 82 at the end passes, while E2 41 fails.
        return !wholeText && bytes.size() - pos < 4 && pos + Utf8SpanAt(bytes, pos) >= bytes.size();
    }
    return true;
}

std::size_t Utf8SpanAt(std::string_view text, std::size_t pos) {
    std::size_t length = 1;
    while (pos + length < text.size() &&
           (static_cast<unsigned char>(text[pos + length]) & 0xC0) == 0x80) {
        ++length;
    }
    return length;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    const int continuations = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(kLead[continuations] | (code >> (6 * continuations)));
    for (int shift = 6 * (continuations - 1); shift >= 0; shift -= 6) {
        out += static_cast<char>(0x80 | ((code >> shift) & 0x3F));
    }
}

std::optional<std::string> Latin1Codes(std::string_view text) {
    std::string codes;
    codes.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto c = DecodeUtf8(text, pos);
        if (!c || c->code > 0xFF) {
            return std::nullopt;
        }
        codes += static_cast<char>(c->code);
        pos += c->length;
    }
    return codes;
}

}  // namespace tessaline
