/*
 * Checks MatchesNamePattern on wildcard patterns: "*" matches any run of characters including
 * none, "?" matches exactly one character, and letters match in either case.
 */
#include "platform/name_pattern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaline::platform {
namespace {

TEST(NamePatternTest, StarQuestionMarkAndLettersInAnyCase) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // Among the cases, "*.*" accepts "notes", which has no dot, and "?" accepts "é" as a single
    // character.
    const std::vector<Case> cases = {
        {"notes.txt", "*.txt", true},
        {"NOTES.TXT", "*.txt", true},
        {"notes.txt", "*.TxT", true},
        {"notes.txt.bak", "*.txt", false},
        {"notes", "*.*", true},
        {".hidden", "*.*", true},
        {"a.b.c", "*.c", true},
        {"report.log", "*.txt", false},
        {"a1.txt", "a?.txt", true},
        {"a12.txt", "a?.txt", false},
        {"é.txt", "?.txt", true},
        {"é.txt", "*.txt", true},
        {"x", "*", true},
        {"", "*.txt", false},
        {"abc", "a*c", true},
        {"abbbc", "a*b*c", true},
        {"ab", "a*b*c", false},
        {"data.doc", "*.doc", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchesNamePattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
    }
}

}  // namespace
}  // namespace tessaline::platform
