/*
 * Reads, renders and edits settings text in an INI-like form. ScanSettingsLines splits the text
 * into lines with byte ranges and classifies each one, and it is the single line reader for both
 * ParseSettingsText and UpdateSettingsText. Parsing folds sections into the key names and decodes
 * the values. Rendering writes every key under one [General] header. Updating replaces or inserts
 * one line in the general part. The encoders and decoders for keys and values are private helpers,
 * and each encoder writes what its decoder reads back.
 */
#include "base/settings_text.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "base/utf8.h"

namespace tessaline {

namespace {

constexpr std::string_view kGeneral = "General";
// Both encoders write upper-case hex digits from this table, while HexValue reads digits in either
// case.
constexpr char kHex[] = "0123456789ABCDEF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    // A '\r' is stripped only at the end, so a CRLF line loses its carriage return, but a leading
    // '\r' stays.
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// Returns 0 to 15 for a hex digit and -1 for anything else; callers test for >= 0 to decide
// whether an escape goes on.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const int lower = std::tolower(static_cast<unsigned char>(c));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// Key escapes: %XX for a byte, %UXXXX for a character.
std::string DecodeKey(std::string_view key) {
    std::string out;
    for (std::size_t i = 0; i < key.size(); ++i) {
        // A %U escape needs four characters after the U: for a 6-byte key "%U00E9" at index 0, 5 <
        // 6 holds; a non-hex digit in it counts as 0 through the max.
        if (key[i] == '%' && i + 5 < key.size() && key[i + 1] == 'U') {
            char32_t code = 0;
            for (std::size_t k = 2; k < 6; ++k) {
                code = code * 16 + static_cast<char32_t>(std::max(HexValue(key[i + k]), 0));
            }
            AppendUtf8(out, code);
            // This skips the U and the four digits; the loop's ++i skips the '%'.
            i += 5;
        } else if (key[i] == '%' && i + 2 < key.size() && HexValue(key[i + 1]) >= 0 &&
                   HexValue(key[i + 2]) >= 0) {
            // For example, "%2F" gives 2 * 16 + 15 = 47, which is '/'; a '%' without two hex
            // digits after it falls through and is kept as a literal.
            out += static_cast<char>(HexValue(key[i + 1]) * 16 + HexValue(key[i + 2]));
            i += 2;
        } else {
            out += key[i];
        }
    }
    return out;
}

// One escape after a backslash, starting at value[i]; returns the index after it.
std::size_t Unescape(std::string_view value, std::size_t i, std::string& out) {
    const char c = value[i];
    switch (c) {
        case 'a':
            out += '\a';
            return i + 1;
        case 'b':
            out += '\b';
            return i + 1;
        case 'f':
            out += '\f';
            return i + 1;
        case 'n':
            out += '\n';
            return i + 1;
        case 'r':
            out += '\r';
            return i + 1;
        case 't':
            out += '\t';
            return i + 1;
        case 'v':
            out += '\v';
            return i + 1;
        // This reads as many hex digits as follow, with no limit, so "\x41" gives 'A' and "\x41B"
        // gives U+041B. That is why EncodeValue closes a \x escape with "" when a hex digit comes
        // next.
        case 'x': {
            char32_t code = 0;
            std::size_t j = i + 1;
            while (j < value.size() && HexValue(value[j]) >= 0) {
                code = code * 16 + static_cast<char32_t>(HexValue(value[j++]));
            }
            AppendUtf8(out, code);
            return j;
        }
        // Only a single '0' is read here, so "\012" gives a NUL byte followed by "12".
        case '0':
            out += '\0';
            return i + 1;
        default:
            out += c;
            return i + 1;
    }
}

std::string DecodeValue(std::string_view value) {
    value = Trim(value);
    // Only a value with a quote or a backslash goes through the escape parser; any other value
    // keeps its commas and inner blanks as they are.
    if (value.find_first_of("\"\\") == std::string_view::npos) {
        // A value as a person types it: taken as it stands.
        std::string plain(value);
        // A leading "@@" loses one '@', so "@@x" reads as "@x", while "@x" stays "@x"; this
        // matches the extra '@' that EncodeValue adds.
        return plain.rfind("@@", 0) == 0 ? plain.substr(1) : plain;
    }
    std::string out;
    bool quoted = false;
    // Each quote toggles quoted, and the quotes themselves never reach out.
    for (std::size_t i = 0; i < value.size();) {
        const char c = value[i];
        if (c == '"') {
            quoted = !quoted;
            ++i;
        } else if (c == '\\' && i + 1 < value.size()) {
            i = Unescape(value, i + 1, out);
        } else if (!quoted && IsBlank(c)) {
            // Blanks between quoted parts join them; elsewhere they stay.
            const auto next = value.find_first_not_of(" \t", i);
            // A run of blanks outside quotes is dropped only before a quote or at the end: `"x"
            // "y"` gives xy and `x "y"` gives xy, while `x  y` keeps both blanks.
            if (next != std::string_view::npos && value[next] != '"') {
                out.append(value.substr(i, next - i));
            }
            i = next == std::string_view::npos ? value.size() : next;
        } else {
            out += c;
            ++i;
        }
    }
    // The "@@" rule is applied after unescaping, so a quoted "@@x" also reads as "@x".
    return out.rfind("@@", 0) == 0 ? out.substr(1) : out;
}

// Every byte that is not a letter or digit as std::isalnum sees it, and is not '_', '-' or '.',
// becomes %XX. For example, '/' becomes "%2F" and a space becomes "%20". Each byte of a multi-byte
// character is escaped on its own, and DecodeKey joins the bytes back.
std::string EncodeKey(std::string_view key) {
    std::string out;
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '_' || c == '-' || c == '.') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

std::string EncodeValue(std::string_view value) {
    // A value that starts with '@' gets one more '@', so "@x" is written as "@@x" and reads back
    // as "@x".
    std::string out = value.rfind('@', 0) == 0 ? "@" : "";
    // Leading or trailing blanks force quotes, because DecodeValue trims blanks that are not
    // quoted.
    bool quote = value.empty() ? false : IsBlank(value.front()) || IsBlank(value.back());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        const auto byte = static_cast<unsigned char>(c);
        // Once any of these characters appears, the whole value is quoted.
        quote = quote || c == ';' || c == ',' || c == '=' || c == '#';
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            // Two hex digits always, and the next character in quotes of
            // its own when it could be read as a third.
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
            // For example, byte 0x01 followed by 'A' is written as \x01""A; without the "", the
            // decoder would read \x01A as the single code 0x1A.
            if (i + 1 < value.size() && HexValue(value[i + 1]) >= 0) {
                out += "\"\"";
                quote = true;
            }
        } else {
            out += c;
        }
    }
    // When the value is quoted, it also contains a quote, so DecodeValue takes its escape path.
    return quote ? "\"" + out + "\"" : out;
}

}  // namespace

// Each line, including a last line with no line break, gets a begin and end that cover its line
// break, so callers can replace whole lines. A section needs '[' as the first and ']' as the last
// trimmed character. A line that has neither the brackets nor an '=' is Other.
void ScanSettingsLines(std::string_view text,
                       const std::function<void(const SettingsLine&)>& visit) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto next = text.find('\n', pos);
        const auto lineEnd = next == std::string_view::npos ? text.size() : next;
        SettingsLine line{pos, next == std::string_view::npos ? text.size() : next + 1};
        const auto trimmed = Trim(text.substr(pos, lineEnd - pos));
        if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') {
            // blank, or a comment
        } else if (trimmed.front() == '[' && trimmed.back() == ']') {
            line.kind = SettingsLine::Kind::Section;
            line.name = DecodeKey(trimmed.substr(1, trimmed.size() - 2));
        } else if (const auto equals = trimmed.find('='); equals != std::string_view::npos) {
            line.kind = SettingsLine::Kind::Entry;
            line.name = DecodeKey(Trim(trimmed.substr(0, equals)));
            // Everything after the first '=' belongs to the value, later '=' characters included;
            // blanks right after the '=' remain here and are trimmed by DecodeValue.
            line.value = trimmed.substr(equals + 1);
        }
        visit(line);
        pos = line.end;
    }
}

// Keys under [General] or before any section keep their bare names, and keys in other sections
// become "Section/key": for example, [Fonts] with size=12 gives "Fonts/size" = "12". A later
// duplicate overwrites an earlier one.
SettingsValues ParseSettingsText(std::string_view text) {
    SettingsValues values;
    std::string section;
    ScanSettingsLines(text, [&](const SettingsLine& line) {
        if (line.kind == SettingsLine::Kind::Section) {
            section = line.name == kGeneral ? "" : line.name + "/";
        } else if (line.kind == SettingsLine::Kind::Entry) {
            values.insert_or_assign(section + line.name, DecodeValue(line.value));
        }
    });
    return values;
}

// Keys folded from sections keep their '/', which EncodeKey writes as %2F, so "Fonts/size" is
// written as Fonts%2Fsize under [General] and parses back to the same key.
std::string RenderSettingsText(const SettingsValues& values) {
    std::string text;
    text += '[';
    text += kGeneral;
    text += "]\n";
    for (const auto& [key, value] : values) {
        text += EncodeKey(key);
        text += '=';
        text += EncodeValue(value);
        text += '\n';
    }
    return text;
}

std::string UpdateSettingsText(std::string_view text, std::string_view key,
                               std::string_view value) {
    // Built by appending: GCC 12 warns wrongly about chains of "+" here.
    std::string line = EncodeKey(key);
    line += '=';
    line += EncodeValue(value);
    line += '\n';
    std::string header = "[";
    header += kGeneral;
    header += "]\n";
    // Where the key's line stands in the general part (before any section,
    // or under [General]), and where that part ends.
    std::size_t keyBegin = std::string_view::npos;
    std::size_t keyEnd = 0;
    // This holds the begin of the section header that ends the last general block; npos means the
    // general part runs to the end of the text.
    std::size_t generalEnd = std::string_view::npos;
    // This starts true because lines before any header belong to the general part.
    bool general = true;
    bool sawGeneralHeader = false;
    ScanSettingsLines(text, [&](const SettingsLine& found) {
        if (found.kind == SettingsLine::Kind::Section) {
            const bool isGeneral = found.name == kGeneral;
            // A later [General] header resets generalEnd, so the insertion point is the end of the
            // last general block. For "a=1\n[X]\nb=2\n[General]\nc=3\n", the new line goes at the
            // end of the text.
            if (general && !isGeneral && generalEnd == std::string_view::npos) {
                generalEnd = found.begin;
            }
            general = isGeneral;
            sawGeneralHeader = sawGeneralHeader || isGeneral;
            if (isGeneral) {
                generalEnd = std::string_view::npos;
            }
        } else if (general && found.kind == SettingsLine::Kind::Entry && found.name == key) {
            keyBegin = found.begin;
            keyEnd = found.end;
        }
    });
    std::string out(text);
    if (keyBegin != std::string_view::npos) {
        // keyEnd is at least begin + 1, so keyEnd - 1 is the last byte of the matched line.
        if (text[keyEnd - 1] != '\n') {
            line.pop_back();  // the last line had no line break: nor has it now
        }
        out.replace(keyBegin, keyEnd - keyBegin, line);
        return out;
    }
    // An empty text becomes a [General] header followed by the line.
    if (out.empty()) {
        header += line;
        return header;
    }
    // The line is added at the end, with a line break first if the last line has none.
    if (generalEnd == std::string_view::npos) {
        // The general part runs to the end of the file.
        if (out.back() != '\n') {
            out += '\n';
        }
        out += line;
        return out;
    }
    // For text that opens straight with another section, such as "[X]\nb=2\n", the result is
    // "[General]\nk=v\n[X]\nb=2\n".
    if (!sawGeneralHeader && generalEnd == 0) {
        header += line;
        out.insert(0, header);
        return out;
    }
    // The line goes just before the header that ends the general part: for "a=1\n[X]\n", it is
    // inserted at 4. The line before a header always ends in '\n'.
    out.insert(generalEnd, line);
    return out;
}

}  // namespace tessaline
