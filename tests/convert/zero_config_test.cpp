// Tables read without being told: the encoding from the first bytes, the
// separator from the first records, and line breaks in quoted cells shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/assembled_input.h"
#include "convert/encoding_detection.h"
#include "convert/separator_detection.h"
#include "convert/table_sample.h"
#include "support/trickle_stream.h"

namespace tessaline {
namespace {

using namespace std::string_literals;

TEST(EncodingDetectionTest, MarksThenNulBytesThenUtf8ThenWindows1252) {
    struct Case {
        std::string bytes;
        bool whole;
        InputEncoding expected;
    };
    const std::vector<Case> cases = {
        {"", true, InputEncoding::Utf8},
        {"plain, ascii\n", true, InputEncoding::Utf8},
        {"\xEF\xBB\xBF"
         "caf\xE9",
         true, InputEncoding::Utf8},  // the mark decides
        {"\xFF\xFE"
         "a\0"s,
         true, InputEncoding::Utf16Le},
        {"\xFE\xFF\0a"s, true, InputEncoding::Utf16Be},
        {"a\0,\0b\0"s, true, InputEncoding::Utf16Le},
        {"\0a\0,\0b"s, true, InputEncoding::Utf16Be},
        {"a\0b\0\xE9\0\n\0"s, true, InputEncoding::Utf16Le},  // NUL first, though not UTF-8
        {"a\0bc"s, true, InputEncoding::Utf8},                // one NUL in two odd bytes
        {"caf\xC3\xA9", true, InputEncoding::Utf8},
        {"caf\xE9", true, InputEncoding::Windows1252},
        {"\x80\x81", true, InputEncoding::Windows1252},
        {"caf\xC3", false, InputEncoding::Utf8},  // cut off where the look stopped
        {"caf\xC3", true, InputEncoding::Windows1252},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DetectedEncoding(c.bytes, c.whole), c.expected)
            << ::testing::PrintToString(c.bytes) << (c.whole ? " whole" : " cut");
    }
}

TEST(SeparatorDetectionTest, TheFirstCandidateThatSplitsEverySampledRecordAlike) {
    struct Case {
        std::string sample;
        bool quoted;
        bool whole;
        std::optional<std::string> expected;
    };
    std::string twentyThenOdd;
    for (int i = 0; i < 20; ++i) {
        twentyThenOdd += "a;b\n";
    }
    twentyThenOdd += "c;d;e\n";
    const std::vector<Case> cases = {
        {"a,b\nc,d\n", false, true, ","},
        {"a;b,c\nd;e\n", false, true, ";"},     // , splits the two records unlike
        {"a,b;c\nd,e;f\n", false, true, ","},   // both agree: the first tried wins
        {"a\tb\n\n\nc\td", false, true, "\t"},  // empty records do not count
        {"a|b\r\nc|d\r\n", false, true, "|"},
        {"a;b\nc\n", false, true, std::nullopt},
        {"one field\n", false, true, std::nullopt},
        {"", false, true, std::nullopt},
        {"\"x,y\";z\n\"u,v\";w\n", true, true, ";"},     // quotes hide the commas
        {"\"x,y\";z\n\"u,v\";w\n", false, true, ","},    // lines know no quotes
        {"\"a\nb\",c\nd,e\n", true, true, ","},          // a record across lines
        {"a,b\rc,d\r", true, true, ","},                 // a lone CR ends a record
        {"a;b\rc;d,e\r", false, true, ","},              // but not a line: one record here
        {twentyThenOdd, false, true, ";"},               // only twenty records are looked at
        {"a;b\nc;d\ne;f;g", false, false, ";"},          // a record cut off is left out
        {"a;b\nc;d\ne;f;g", false, true, std::nullopt},  // unless the input ended there
        {"a;b\n\"c\nd;e;f", true, false, ";"},           // a quote still open at the cut
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DetectedSeparator(c.sample, c.quoted, c.whole), c.expected)
            << ::testing::PrintToString(c.sample) << (c.quoted ? " quoted" : "");
    }
}

// The input as the writer reads it: decoded, its preamble off, the
// separator it is split at and whether each was detected.
TEST(AssembledInputTest, AutomaticEncodingAndSeparatorReadThroughAnyCuts) {
    struct Case {
        std::string bytes;
        ConversionExtras extras;
        std::string text;
        InputEncoding encoding;
        std::string separator;
        bool separatorDetected;
    };
    const ConversionExtras autoDetect{.encoding = InputEncoding::Auto, .detectSeparator = true};
    const ConversionExtras quoted{.quotedFields = true, .detectSeparator = true};
    const std::vector<Case> cases = {
        {"\xFF\xFE"
         "a\0;\0b\0\n\0"s,
         autoDetect, "a;b\n", InputEncoding::Utf16Le, ";", true},
        {"a\0;\0b\0"s, autoDetect, "a;b", InputEncoding::Utf16Le, ";", true},
        {"\0a\0|\0b"s, autoDetect, "a|b", InputEncoding::Utf16Be, "|", true},
        {"\xEF\xBB\xBFx\ty", autoDetect, "x\ty", InputEncoding::Utf8, "\t", true},
        {"caf\xE9;1", autoDetect, "caf\xC3\xA9;1", InputEncoding::Windows1252, ";", true},
        {"one", autoDetect, "one", InputEncoding::Utf8, "auto", false},
        {"sep=|\na;b|c", quoted, "a;b|c", InputEncoding::AsIs, "|", false},
        {"a;b", {}, "a;b", InputEncoding::AsIs, "auto", false},  // nothing asked for
    };
    for (const auto& c : cases) {
        for (const std::size_t step : {1u, 3u, 4096u}) {
            test::TrickleStream raw(c.bytes, step);
            AssembledInput input(raw, c.extras, RenderMode::Table);
            std::string text;
            char buffer[5];
            while (const auto n = input.text().read(buffer)) {
                text.append(buffer, n);
            }
            const auto what = ::testing::PrintToString(c.bytes) + " step " + std::to_string(step);
            EXPECT_EQ(text, c.text) << what;
            EXPECT_EQ(input.encoding(), c.encoding) << what;
            EXPECT_EQ(input.separator("auto"), c.separator) << what;
            EXPECT_EQ(input.separatorDetected(), c.separatorDetected) << what;
        }
    }
}

// A look before converting reads as the run reads, within its limits, and
// says what the limits cut.
TEST(TableSampleTest, TheFirstRecordsAsTheRunSplitsThemWithinTheLimits) {
    using Rows = std::vector<std::vector<std::string>>;
    struct Case {
        std::string bytes;
        ConversionExtras extras;
        Rows rows;
        bool moreRecords = false;
        bool moreColumns = false;
        bool longerCells = false;
    };
    const TableSampleLimits limits{.bytes = 64, .records = 3, .columns = 2, .cellCharacters = 4};
    const ConversionExtras csv{.quotedFields = true};
    const std::vector<Case> cases = {
        {"a,b\nc,d\n", {}, {{"a", "b"}, {"c", "d"}}},
        {"a,b\n\nc", {}, {{"a", "b"}, {}, {"c"}}},
        {"1\n2\n3\n4\n", {}, {{"1"}, {"2"}, {"3"}}, true},
        {"1\n2\n3\n", {}, {{"1"}, {"2"}, {"3"}}, false},  // exactly the limit
        {"a,b,c\n", {}, {{"a", "b"}}, false, true},
        {"abcdef,\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\n",
         {},
         {{"abcd", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"}},
         false,
         false,
         true},
        {std::string(70, 'x'), {}, {{"xxxx"}}, true, false, true},  // bytes past the limit
        {"\"a\r\nb\",c\r\nd\r\n", csv, {{"a\r\nb", "c"}, {"d"}}},
        {"sep=;\na;b,c\n", csv, {{"a", "b,c"}}},
        {"a;b\nc;d\n", {.detectSeparator = true}, {{"a", "b"}, {"c", "d"}}},
        {"\xFF\xFE"
         "a\0,\0b\0"s,
         {.encoding = InputEncoding::Auto},
         {{"a", "b"}}},
    };
    for (const auto& c : cases) {
        test::TrickleStream raw(c.bytes, 5);
        const std::string separator = ",";
        const auto sample =
            ReadTableSample(raw, Rendering{RenderMode::Table, separator, c.extras}, limits);
        const auto what = ::testing::PrintToString(c.bytes);
        EXPECT_EQ(sample.rows, c.rows) << what;
        EXPECT_EQ(sample.moreRecords, c.moreRecords) << what;
        EXPECT_EQ(sample.moreColumns, c.moreColumns) << what;
        EXPECT_EQ(sample.longerCells, c.longerCells) << what;
    }
}

}  // namespace
}  // namespace tessaline
