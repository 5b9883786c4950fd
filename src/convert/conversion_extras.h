#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tessaline {

// How input bytes are read: passed through as they are (the described
// behaviour), or decoded from a named encoding into UTF-8.
// UTF-16 reads its byte order from a byte-order mark (little endian without
// one); UTF-16LE and UTF-16BE are read in their own order. Auto tells each
// input's encoding from its first bytes (see DetectedEncoding).
enum class InputEncoding { AsIs, Utf8, Windows1252, Iso8859_1, Utf16, Utf16Le, Utf16Be, Auto };

// The encodings by the names the converter and the settings write, each
// first, then the other labels people type for it.
inline constexpr std::array<std::pair<InputEncoding, std::string_view>, 17> kEncodingNames{{
    {InputEncoding::AsIs, "as-is"},
    {InputEncoding::Utf8, "utf-8"},
    {InputEncoding::Windows1252, "windows-1252"},
    {InputEncoding::Iso8859_1, "iso-8859-1"},
    {InputEncoding::Utf16, "utf-16"},
    {InputEncoding::Utf16Le, "utf-16le"},
    {InputEncoding::Utf16Be, "utf-16be"},
    {InputEncoding::Auto, "auto"},
    {InputEncoding::Utf8, "utf8"},
    {InputEncoding::Windows1252, "cp1252"},
    {InputEncoding::Windows1252, "x-cp1252"},
    {InputEncoding::Iso8859_1, "latin1"},
    {InputEncoding::Iso8859_1, "l1"},
    {InputEncoding::Iso8859_1, "iso8859-1"},
    {InputEncoding::Iso8859_1, "iso_8859-1"},
    {InputEncoding::Utf16Le, "utf16le"},
    {InputEncoding::Utf16Be, "utf16be"},
}};

// The name written for an encoding.
std::string_view EncodingName(InputEncoding encoding);
// The encoding of a name or label above, letters in any case; nothing for another.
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
    bool detectSeparator = false;  // each table's separator told from its first records

    bool operator==(const ConversionExtras&) const = default;
};

}  // namespace tessaline
