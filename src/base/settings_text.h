#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tessaline {

using SettingsValues = std::map<std::string, std::string, std::less<>>;

// The settings file's text: "[General]", then one "key=value" line per
// setting. Reading takes what earlier versions wrote (keys with %XX escapes,
// values quoted and escaped where needed, "@@" for a leading "@") and what a
// person writes by hand: an unquoted value is taken as it stands, commas
// included, with only the blanks around it trimmed; quotes belong to the
// file, not to the value. Every text written reads back exactly.
SettingsValues ParseSettingsText(std::string_view text);

// One line of the settings text, as reading and updating both see it.
struct SettingsLine {
    std::size_t begin = 0;
    std::size_t end = 0;  // after its line break, where it has one
    enum class Kind { Other, Section, Entry } kind = Kind::Other;
    std::string name{};        // a section's or an entry's key, decoded
    std::string_view value{};  // an entry's value as it stands, blanks trimmed
};
// Calls visit with each line of text in order; blank lines and comments are Other.
void ScanSettingsLines(std::string_view text,
                       const std::function<void(const SettingsLine&)>& visit);
std::string RenderSettingsText(const SettingsValues& values);

// The file's text with one key set: its line in the general part (before any
// section, or under [General]) rewritten, or a line added at that part's
// end. Every other line (comments, blank lines, other sections, keys of
// others) keeps its place and its bytes.
std::string UpdateSettingsText(std::string_view text, std::string_view key, std::string_view value);

}  // namespace tessaline
