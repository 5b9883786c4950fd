/*
 * Converts text between the Windows code page, UTF-16 and UTF-8. Each converter measures with a
 * first call and fills the result with a second. Native narrow text is code-page text, so it
 * reaches UTF-8 by way of UTF-16.
 */
#include "platform/native_text.h"

#include <windows.h>

#include <cstdio>

namespace tessaline::platform {

// Native narrow text here is the code page's, not UTF-8.
bool NativeTextIsUtf8() noexcept {
    return false;
}

std::string WideToUtf8(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int units = static_cast<int>(wide.size());
    // With no output buffer, the call returns the bytes needed; the explicit length means no
    // terminator is counted or written.
    const int bytes =
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, out.data(), bytes, nullptr, nullptr);
    return out;
}

std::string NativeToUtf8(std::string_view text) {
    return WideToUtf8(CodePageToWide(text));
}

std::string WideToCodePage(std::wstring_view wide, bool& exact) {
    exact = true;
    if (wide.empty()) {
        return {};
    }
    const int units = static_cast<int>(wide.size());
    BOOL defaulted = FALSE;
    // WC_NO_BEST_FIT_CHARS keeps a character with no exact match from becoming a look-alike; it
    // becomes "?" and defaulted is set instead.
    const int bytes = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), units,
                                            nullptr, 0, "?", &defaulted);
    std::string out(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), units, out.data(), bytes, "?",
                          &defaulted);
    // exact is false when any character of the input became "?".
    exact = defaulted == FALSE;
    return out;
}

std::string WideToShownCodePage(std::wstring_view wide) {
    std::string shown;
    // One character at a time, so that only those without a code-page form are escaped and the
    // rest are kept as bytes.
    for (std::size_t i = 0; i < wide.size();) {
        // One character: a surrogate pair is two units.
        const bool pair = i + 1 < wide.size() && wide[i] >= 0xD800 && wide[i] < 0xDC00 &&
                          wide[i + 1] >= 0xDC00 && wide[i + 1] < 0xE000;
        const auto one = wide.substr(i, pair ? 2 : 1);
        bool exact = true;
        const auto text = WideToCodePage(one, exact);
        if (exact) {
            shown += text;
        } else {
            const auto code = pair ? 0x10000 + ((static_cast<unsigned>(one[0]) - 0xD800) << 10) +
                                         (static_cast<unsigned>(one[1]) - 0xDC00)
                                   : static_cast<unsigned>(one[0]);
            char escaped[16];
            std::snprintf(escaped, sizeof escaped, "\\u{%04X}", code);
            shown += escaped;
        }
        i += one.size();
    }
    return shown;
}

std::wstring CodePageToWide(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int units = ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(units), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, out.data(), units);
    return out;
}

std::wstring Utf8ToWide(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int units = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(units), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, out.data(), units);
    return out;
}

std::string AnsiCharset() {
    // The listed Thai and East Asian pages map to their names, 1250 to 1258 map to windows-N, and
    // any other page maps to windows-1252.
    switch (const UINT page = ::GetACP()) {
        case 874:
            return "windows-874";
        case 932:
            return "shift_jis";
        case 936:
            return "gbk";
        case 949:
            return "euc-kr";
        case 950:
            return "big5";
        default:
            return page >= 1250 && page <= 1258 ? "windows-" + std::to_string(page)
                                                : "windows-1252";
    }
}

}  // namespace tessaline::platform
