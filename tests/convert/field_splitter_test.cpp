/*
 * Checks that ForEachField ends a field at each non-overlapping occurrence of the separator,
 * scanning left to right. It also checks that SeparatorSearch finds the first occurrence at or
 * after a given start. Split gathers the fields so whole results can be compared. Fixed cases pin
 * the edges, and an exhaustive run over two-letter lines compares against SplitNaively.
 */
#include "convert/field_splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaline {
namespace {

// Copies each field given to the callback into an owned string, keeping the order of the calls.
std::vector<std::string> Split(std::string_view line, std::string_view separator) {
    std::vector<std::string> fields;
    ForEachField(line, separator, [&](std::string_view f) { fields.emplace_back(f); });
    return fields;
}

TEST(FieldSplitterTest, EveryOccurrenceEndsAField) {
    struct Case {
        std::string line;
        std::string separator;
        std::vector<std::string> fields;
    };
    // Two cases differ from SplitNaively: an empty line gives no fields rather than one empty
    // field, and an empty separator keeps the line as one field. Trace of "aaaa" with "aa": the
    // matches at 0 and 2 end two empty fields, and the empty rest after position 4 is the third.
    const std::vector<Case> cases = {
        {"a,,b", ",", {"a", "", "b"}},
        {",a,", ",", {"", "a", ""}},
        {"a,,,b", ",,", {"a", ",b"}},
        {"aaaa", "aa", {"", "", ""}},
        {"aaa", "aa", {"", "a"}},
        {"xaby", "ab", {"x", "y"}},
        {"xaby", "AB", {"xaby"}},
        {"a;b", "", {"a;b"}},
        {"", ",", {}},
        {"", "", {}},
        {",", ",", {"", ""}},
        {"a||b||", "||", {"a", "b", ""}},
        {"abc", "abc", {"", ""}},
        // Periodic separators, where a mismatch must fall back to a shorter match.
        {"aabaabaaab", "aab", {"", "", "a", ""}},
        {"abababc", "ababc", {"ab", ""}},
        {"aaaaab-", "aab", {"aaa", "-"}},
        {"baaabaa", "baa", {"", "a", ""}},
        {"xyxyxyz", "xyxyz", {"xy", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Split(c.line, c.separator), c.fields) << c.line << " / " << c.separator;
    }
}

// The plain left-to-right search the splitter must agree with.
std::vector<std::string> SplitNaively(std::string_view line, std::string_view separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const auto hit = line.find(separator, start);
        // When hit is npos, hit - start is huge and substr clamps it, so the last field runs to
        // the line's end; "a,b" gives "a", then "b" from start 2.
        fields.emplace_back(line.substr(start, hit - start));
        if (hit == std::string_view::npos) {
            return fields;
        }
        // Needs a non-empty separator: with an empty one, find returns start itself and start
        // never advances.
        start = hit + separator.size();
    }
}

TEST(FieldSplitterTest, LongSeparatorsAgreeWithAPlainSearchOnEveryLineOfTwoLetters) {
    // Every line of up to 10 letters from {a, b}, against separators that
    // overlap themselves in every way such an alphabet allows.
    const std::vector<std::string> separators = {"ab",   "aab",    "aba", "abab",
                                                 "baaa", "aabaab", "bb",  "abba"};
    for (int length = 1; length <= 10; ++length) {
        // Bit i of bits picks letter i, with 1 meaning 'b': length 3 with bits 5 gives "bab".
        // Lengths 1 to 10 give 2046 lines in all.
        for (int bits = 0; bits < (1 << length); ++bits) {
            std::string line;
            for (int i = 0; i < length; ++i) {
                line += (bits >> i) & 1 ? 'b' : 'a';
            }
            for (const auto& separator : separators) {
                ASSERT_EQ(Split(line, separator), SplitNaively(line, separator))
                    << line << " / " << separator;
            }
        }
    }
}

TEST(SeparatorSearchTest, FindsFromAnyStart) {
    const SeparatorSearch search("aab");
    // The match at 1 is the "aab" inside "aaab"; from 2 the next one starts at 5, and from 6 only
    // "ab" remains.
    EXPECT_EQ(search.find("aaab aab", 0), 1u);
    EXPECT_EQ(search.find("aaab aab", 2), 5u);
    EXPECT_EQ(search.find("aaab aab", 6), std::string_view::npos);
    EXPECT_EQ(search.find("", 0), std::string_view::npos);
}

}  // namespace
}  // namespace tessaline
