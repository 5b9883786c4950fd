#pragma once

#include <string>
#include <string_view>

namespace tessaline::platform {

// Texts from the system (file names, font faces) are in its native form:
// UTF-8 on Linux, the ANSI code page on Windows.
bool NativeTextIsUtf8() noexcept;
// Native text in UTF-8.
std::string NativeToUtf8(std::string_view text);
#ifdef _WIN32
// A name from the system's wide API in the code page, exactly: a character
// the code page cannot hold becomes "?" and is never fitted into a
// look-alike (a Greek Omega does not become an O). Sets exact to whether
// every character could be held.
std::string WideToCodePage(std::wstring_view wide, bool& exact);
// The same name as a message shows it: each character the code page cannot
// hold written as \u{XXXX} (its code point in hex), so that two such names
// can be told apart.
std::string WideToShownCodePage(std::wstring_view wide);
std::wstring CodePageToWide(std::string_view text);
std::wstring Utf8ToWide(std::string_view text);
std::string WideToUtf8(std::wstring_view wide);
#endif

// The charset name, for an HTML document, of single-byte text of this
// system: the ANSI code page's on Windows, windows-1252 on Linux.
std::string AnsiCharset();

}  // namespace tessaline::platform
