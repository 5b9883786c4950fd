/*
 * Pins the spellings accepted for stored booleans and integers, the two failure kinds they throw,
 * and the text booleans are written as.
 */
#include "base/value_readers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/failure.h"

namespace tessaline {
namespace {

TEST(ValueReadersTest, BooleanTakesTrueFalseAndNumbers) {
    // Case is ignored for True and False, surrounding spaces are allowed, and a number reads as
    // false only when it equals zero, so 0.0 and -0 are false while 0.5 and 007 are true.
    const std::vector<std::pair<std::string, bool>> accepted = {
        {"True", true}, {"False", false}, {"true", true}, {"FALSE", false}, {"0", false},
        {"1", true},    {"-1", true},     {"2", true},    {" 0 ", false},   {"0.0", false},
        {"0.5", true},  {"+0", false},    {"007", true},  {".5", true},     {"-0", false}};
    for (const auto& [text, value] : accepted) {
        EXPECT_EQ(ReadBoolean(text), value) << '"' << text << '"';
    }
    // Hex, partial words and numbers with trailing letters are a TypeMismatch rather than a guess.
    for (const std::string text : {"", " ", "yes", "Truex", "1a", "1.2.3", "-", ".", "0x1"}) {
        EXPECT_THROW(ReadBoolean(text), TypeMismatch) << '"' << text << '"';
    }
}

TEST(ValueReadersTest, IntegerTakesSignedDecimalWithinThirtyTwoBits) {
    const std::vector<std::pair<std::string, std::int32_t>> accepted = {
        {"0", 0},
        {"16777215", 16777215},
        {"-1", -1},
        {"+12", 12},
        {" 255 ", 255},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1}};
    for (const auto& [text, value] : accepted) {
        EXPECT_EQ(ReadInteger(text), value) << '"' << text << '"';
    }
    for (const std::string text : {"", "red", "12px", "1.5", "--1", "+-1", "0x10", "1 2", "-"}) {
        EXPECT_THROW(ReadInteger(text), TypeMismatch) << '"' << text << '"';
    }
    // Well-formed numbers outside the signed 32-bit range throw Overflow, not TypeMismatch, so a
    // caller can tell the two apart.
    for (const std::string text : {"2147483648", "-2147483649", "99999999999999999999"}) {
        EXPECT_THROW(ReadInteger(text), Overflow) << '"' << text << '"';
    }
}

TEST(ValueReadersTest, BooleansAreStoredAsTrueAndFalse) {
    EXPECT_EQ(BooleanText(true), "True");
    EXPECT_EQ(BooleanText(false), "False");
    EXPECT_TRUE(ReadBoolean(BooleanText(true)));
    EXPECT_FALSE(ReadBoolean(BooleanText(false)));
}

}  // namespace
}  // namespace tessaline
