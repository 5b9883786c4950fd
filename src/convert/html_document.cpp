/*
 * Builds the pieces of a whole HTML document. It picks the declared charset, converts native text
 * such as names into that charset, and writes the head with an escaped title. PeekedStream reads
 * the first bytes of an input ahead, so they can be looked at for the charset, then hands them
 * back before the rest.
 */
#include "convert/html_document.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "base/utf8.h"
#include "base/windows_1252.h"
#include "convert/html_escape.h"
#include "platform/native_text.h"

namespace tessaline {

namespace {

// UTF-8 text in Windows-1252, references for what it cannot hold; bytes that
// are not UTF-8 stay as they are.
std::string Utf8ToWindows1252(std::string_view text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto c = DecodeUtf8(text, pos);
        // A byte that does not start valid UTF-8 is copied unchanged and the scan moves one byte
        // on.
        if (!c) {
            out += text[pos++];
            continue;
        }
        pos += c->length;
        const auto code = c->code;
        // ASCII and U+00A0–U+00FF have the same value as Windows-1252 bytes.
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            out += static_cast<char>(code);
            continue;
        }
        const auto* it = std::find(kWindows1252High.begin(), kWindows1252High.end(), code);
        // The table's index gives the byte, counted from 0x80; a zero entry is a slot with no
        // character.
        if (code <= 0xFFFF && it != kWindows1252High.end() && *it != 0) {
            out += static_cast<char>(0x80 + (it - kWindows1252High.begin()));
        } else {
            // A character with no byte becomes a decimal reference, e.g. U+4E2D becomes
            // "&#20013;".
            out += "&#" + std::to_string(static_cast<std::uint32_t>(code)) + ";";
        }
    }
    return out;
}

}  // namespace

std::string DocumentCharset(InputEncoding encoding, std::string_view firstBytes, bool wholeInput) {
    // Any named encoding is decoded into UTF-8, so only as-is input with neither a UTF-8 mark nor
    // valid UTF-8 gets the platform's ANSI charset.
    if (encoding != InputEncoding::AsIs || firstBytes.starts_with("\xEF\xBB\xBF") ||
        ValidUtf8Start(firstBytes, wholeInput)) {
        return "utf-8";
    }
    return platform::AnsiCharset();
}

std::string InDocumentCharset(std::string_view nativeText, bool utf8Declared) {
    // A document declared UTF-8 gets the native text converted to UTF-8.
    if (utf8Declared) {
        return platform::NativeToUtf8(nativeText);
    }
    // Windows declares its own code page, which its names are already in.
    return platform::NativeTextIsUtf8() ? Utf8ToWindows1252(nativeText) : std::string(nativeText);
}

std::string DocumentHead(std::string_view charset, std::string_view title) {
    // The title is escaped, so markup characters in a name cannot end the title element.
    return "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"" + std::string(charset) +
           "\">\r\n<title>" + EscapeHtml(title) + "</title>\r\n</head>\r\n<body>\r\n";
}

PeekedStream::PeekedStream(platform::ReadStream& raw, std::size_t bytes) : raw_(raw) {
    ahead_.resize(bytes);
    std::size_t got = 0;
    // Reads repeat until the bytes are in or a read returns zero, since one read may return fewer
    // bytes.
    while (got < bytes) {
        const auto n = raw_.read(std::span<char>(ahead_.data() + got, bytes - got));
        if (n == 0) {
            break;
        }
        got += n;
    }
    // A short input leaves ahead_ holding only what was read.
    ahead_.resize(got);
}

std::size_t PeekedStream::read(std::span<char> buffer) {
    // Peeked bytes are handed out first, possibly over several calls, and only then does reading
    // continue from the raw stream.
    if (handed_ < ahead_.size()) {
        const auto n = std::min(buffer.size(), ahead_.size() - handed_);
        std::memcpy(buffer.data(), ahead_.data() + handed_, n);
        handed_ += n;
        return n;
    }
    return raw_.read(buffer);
}

}  // namespace tessaline
