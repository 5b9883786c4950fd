#include "convert/field_splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaline {
namespace {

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
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Split(c.line, c.separator), c.fields) << c.line << " / " << c.separator;
    }
}

}  // namespace
}  // namespace tessaline
