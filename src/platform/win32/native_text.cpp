#include "platform/native_text.h"

#include <windows.h>

namespace tessaline::platform {

bool NativeTextIsUtf8() noexcept {
    return false;
}

std::string WideToUtf8(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int units = static_cast<int>(wide.size());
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
    const int bytes = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), units,
                                            nullptr, 0, "?", &defaulted);
    std::string out(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), units, out.data(), bytes, "?",
                          &defaulted);
    exact = defaulted == FALSE;
    return out;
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

std::string AnsiCharset() {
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
