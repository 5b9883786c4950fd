/*
 * Exercises the settings text format three ways: every value rendered and parsed again comes back
 * unchanged, hand-edited or older lines parse to the expected key and value, and updating one key
 * rewrites only that key's line. Parsing yields a SettingsValues map, which rendering takes and
 * updating turns back into text.
 */
#include "base/settings_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaline {
namespace {

TEST(SettingsTextTest, EveryTextWrittenReadsBackExactly) {
    std::string everyCode;
    // Codes 1 through 127 go into one value, so every ASCII control and punctuation character must
    // survive the round trip together.
    for (int code = 1; code < 0x80; ++code) {
        everyCode += static_cast<char>(code);
    }
    // The control bytes followed by a letter that is also a hex digit must not merge with that
    // letter when escaped and read back.
    const std::vector<std::string> values = {
        "",
        "plain",
        "a,b",
        "\"quoted\"",
        "back\\slash",
        " lead",
        "trail ",
        "  ",
        "k=v",
        "a;b",
        "#hash",
        "; semicolon",
        "@at",
        "@@twice",
        "n\xc3\xa4me \xe2\x82\xac",
        "\x01"
        "a",
        "\x1f"
        "F",
        "tab\there",
        "line\nbreak\r",
        everyCode,
        "/home/u/Desktop/",
        "C:\\dir\\",
        "\"",
        "\\x41",
    };
    // Keys are numbered so each value sits under its own key, and map equality then compares all
    // of them at once.
    SettingsValues written;
    for (std::size_t i = 0; i < values.size(); ++i) {
        written.emplace("Key " + std::to_string(i), values[i]);
    }
    EXPECT_EQ(ParseSettingsText(RenderSettingsText(written)), written);
}

TEST(SettingsTextTest, ValuesAsAPersonTypesThemOrEarlierVersionsWroteThem) {
    struct Case {
        std::string line;
        std::string key;
        std::string value;
    };
    // Quotes are removed, %20 in a key reads as a space, unquoted values lose surrounding spaces,
    // backslash escapes and a doubled @ are undone, adjacent quoted pieces join, and only the
    // first = splits key from value.
    const std::vector<Case> cases = {
        {"Text3=a,b", "Text3", "a,b"},
        {"Text3=\"a,b\"", "Text3", "a,b"},
        {"Output Folder=/tmp/a,b/", "Output Folder", "/tmp/a,b/"},
        {"Output%20Folder=/tmp/a,b/", "Output Folder", "/tmp/a,b/"},
        {"Text3 = a, b  ", "Text3", "a, b"},
        {"Text3=\" a, b \"", "Text3", " a, b "},
        {"Text3=", "Text3", ""},
        {"Text3=\",\"", "Text3", ","},
        {"Font%20Style=Bob's \\\"Face\\\" [x]=y", "Font Style", "Bob's \"Face\" [x]=y"},
        {"Snapshot=\\x1\\x61\\x2\\x62", "Snapshot",
         "\x01"
         "a\x02"
         "b"},
        {"Snapshot=\"\\x1f\"\"A\"", "Snapshot",
         "\x1f"
         "A"},
        {"LastFolder=@@home", "LastFolder", "@home"},
        {"Extension=caf\xc3\xa9", "Extension", "caf\xc3\xa9"},
        {"Key%U20ACx=1",
         "Key\xe2\x82\xac"
         "x",
         "1"},
    };
    for (const auto& c : cases) {
        // Each line follows a section header ending in CRLF and a comment line, neither of which
        // may add a key.
        const auto read = ParseSettingsText("[General]\r\n; a comment\n" + c.line + "\n");
        ASSERT_EQ(read.size(), 1u) << c.line;
        EXPECT_EQ(read.begin()->first, c.key) << c.line;
        EXPECT_EQ(read.begin()->second, c.value) << c.line;
    }
    // Keys before any header and under General read bare, keys of another section get its name and
    // a slash in front, and a line without an equals sign is dropped.
    const auto sections = ParseSettingsText("a=1\n[Other]\nb=2\n[General]\nc=3\nno equals\n");
    EXPECT_EQ(sections, (SettingsValues{{"a", "1"}, {"Other/b", "2"}, {"c", "3"}}));
}

TEST(SettingsTextTest, SettingOneKeyKeepsEveryOtherLineAsItWas) {
    struct Case {
        std::string before;
        std::string key;
        std::string value;
        std::string after;
    };
    // Updating adds a General section at the top when none exists, appends a new key at the end of
    // General, replaces an existing line in place, and keeps comments, blank lines, a missing
    // final newline and a same-named key in another section; ; is written quoted, | is not.
    const std::vector<Case> cases = {
        {"", "Text3", "|", "[General]\nText3=|\n"},
        {"[General]\nText3=,\n", "Text3", "|", "[General]\nText3=|\n"},
        {"; mine\n[General]\n\nText3=,\n# end", "Text3", ";",
         "; mine\n[General]\n\nText3=\";\"\n# end"},
        {"[General]\nA=1\n[Mine]\nnote=milk\n", "Output Folder", "/x/",
         "[General]\nA=1\nOutput%20Folder=/x/\n[Mine]\nnote=milk\n"},
        {"[Mine]\nnote=milk\n", "Text3", "|", "[General]\nText3=|\n[Mine]\nnote=milk\n"},
        {"[General]\nText3=,", "Text3", "|", "[General]\nText3=|"},
        {"[Mine]\nText3=,\n", "Text3", "|", "[General]\nText3=|\n[Mine]\nText3=,\n"},
    };
    for (const auto& c : cases) {
        const auto after = UpdateSettingsText(c.before, c.key, c.value);
        EXPECT_EQ(after, c.after) << c.before;
        // Each updated text must also parse back to the value just set.
        EXPECT_EQ(ParseSettingsText(after).at(c.key), c.value) << c.before;
    }
}

}  // namespace
}  // namespace tessaline
