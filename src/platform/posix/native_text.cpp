/*
 * Native text is taken as UTF-8 here, so converting only copies it; the ANSI charset is fixed.
 */
#include "platform/native_text.h"

namespace tessaline::platform {

bool NativeTextIsUtf8() noexcept {
    return true;
}

std::string NativeToUtf8(std::string_view text) {
    return std::string(text);
}

std::string AnsiCharset() {
    return "windows-1252";
}

}  // namespace tessaline::platform
