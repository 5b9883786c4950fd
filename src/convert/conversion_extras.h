#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tessaline {

// How input bytes are read: passed through as they are (the described
// behaviour), or decoded from a named encoding into UTF-8.
enum class InputEncoding { AsIs, Utf8, Windows1252, Iso8859_1, Utf16 };

// The encodings by the names the converter and the settings use.
inline constexpr std::array<std::pair<InputEncoding, std::string_view>, 5> kEncodingNames{{
    {InputEncoding::AsIs, "as-is"},
    {InputEncoding::Utf8, "utf-8"},
    {InputEncoding::Windows1252, "windows-1252"},
    {InputEncoding::Iso8859_1, "iso-8859-1"},
    {InputEncoding::Utf16, "utf-16"},
}};

std::string_view EncodingName(InputEncoding encoding);
// The encoding of a name, exactly as written above; nothing for another.
std::optional<InputEncoding> EncodingNamed(std::string_view name);

// What real-world files need beyond the described conversion, each off by
// default; with all of them off every output is the described one, byte for
// byte.
struct ConversionExtras {
    bool quotedFields = false;   // fields in double quotes, as RFC 4180 has them
    bool headerRow = false;      // the first record's cells as <th>
    bool escapeHtml = false;     // & < > " ' written as character references
    bool wholeDocument = false;  // a complete HTML document around the fragment
    InputEncoding encoding = InputEncoding::AsIs;

    bool operator==(const ConversionExtras&) const = default;
};

}  // namespace tessaline
