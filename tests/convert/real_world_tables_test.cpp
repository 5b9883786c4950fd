// The conversion's extras for real-world files: quoted fields, header rows,
// escaping, input encodings and whole documents, each on its own and read
// through streams that cut the input at every possible place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/assembled_input.h"
#include "convert/html_document.h"
#include "convert/html_writer.h"
#include "convert/input_decoder.h"
#include "support/fakes.h"
#include "support/trickle_stream.h"

namespace tessaline {
namespace {

// The default LiveFont's font tag, as used in every expected cell.
const std::string kFont = "<font size='3' face='Arial' color='000000'>";
using Rows = std::vector<std::vector<std::string>>;

// Collects everything written in memory and records whether commit was called.
class StringOutput final : public platform::ReplacementFile {
  public:
    void write(std::string_view bytes) override { text.append(bytes); }
    void commit() override { committed = true; }
    std::string text;
    bool committed = false;
};

// With header set, only the first row's cells use th instead of td.
std::string Table(const Rows& rows, bool header = false) {
    std::string html = "<table border=\"1\" width=\"100%\" id=\"table1\">\r\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string tag = header && r == 0 ? "th" : "td";
        html += "\t<tr>\r\n";
        for (const auto& cell : rows[r]) {
            html += "\t\t<" + tag + ">" + kFont + cell + "</font></" + tag + ">\r\n";
        }
        html += "\t</tr>\r\n";
    }
    return html + "</table>\r\n";
}

struct Converted {
    std::string html;
    std::vector<ErrorReport> reports;
    std::vector<std::string> captions;
    ConversionReport report;
};

// Feeds the bytes through a TrickleStream with the given step and gathers the output, reports,
// captions and conversion report. Without a font, the shared default is used.
Converted Convert(const std::string& bytes, const std::string& separator, ConversionExtras extras,
                  RenderMode mode = RenderMode::Table, std::size_t step = 7,
                  const FontSource* font = nullptr) {
    // Static, so one default font object serves every call.
    static const LiveFont kDefaults;
    test::RecordingProgress progress;
    test::RecordingReporter reporter;
    test::TrickleStream input(bytes, step);
    StringOutput output;
    Converted result;
    const Rendering rendering{mode, separator, extras};
    result.report =
        ConvertStream(input, output, "in.csv", rendering,
                      WriterServices{font != nullptr ? *font : kDefaults, progress, reporter});
    // Every conversion here is expected to commit, even one that leaves a data warning.
    EXPECT_TRUE(output.committed);
    result.html = output.text;
    result.reports = reporter.reports;
    result.captions = progress.captions;
    return result;
}

TEST(QuotedFieldsTest, RecordsAsRfc4180HasThemWithAnySeparator) {
    struct Case {
        std::string input;
        std::string separator;
        Rows rows;
    };
    // Quoted fields may hold the separator, doubled quotes and line breaks, each break written as
    // <br> before the break itself. A quote inside an unquoted field stays literal, text after a
    // closing quote joins the field, and an empty quoted field becomes a space. A first line
    // sep=X, with or without a mark before it, names the separator in place of the one passed; on
    // a later line it is data.
    const std::vector<Case> cases = {
        {"\"Smith, John\",42\n", ",", {{"Smith, John", "42"}}},
        {"\"a::b\"::c::\"\"\n", "::", {{"a::b", "c", " "}}},
        {"\"line one\r\nline two\",x\r\n", ",", {{"line one<br>\r\nline two", "x"}}},
        {"\"a\nb\"\n\"c\r\n\r\nd\"", ",", {{"a<br>\nb"}, {"c<br>\r\n<br>\r\nd"}}},
        {"\"say \"\"hi\"\"\",2", ",", {{"say \"hi\"", "2"}}},
        {"ab\"c,d\"", ",", {{"ab\"c", "d\""}}},
        {"\"ab\"cd,\"e\" ,f", ",", {{"abcd", "e ", "f"}}},
        {"\"\",x,", ",", {{" ", "x", " "}}},
        {"a\n\nb", ",", {{"a"}, {}, {"b"}}},
        {"sep=;\na;\"b;c\"", ",", {{"a", "b;c"}}},
        {"\xEF\xBB\xBFsep=|\na|b", ",", {{"a", "b"}}},
        {"\xEF\xBB\xBF\"x\",y", ",", {{"x", "y"}}},
        {"a\nsep=;", ",", {{"a"}, {"sep=;"}}},
        {"\"a,b\",c", "", {{"a,b,c"}}},
        // A lone CR ends a record outside quotes, as Python's csv reads it.
        {"a,b\rc,d\r", ",", {{"a", "b"}, {"c", "d"}}},
        {"a\r\r\n", ",", {{"a"}, {}}},
        {"a\r\rb", ",", {{"a"}, {}, {"b"}}},
        {"\r\r", ",", {{}, {}}},
        {"\r\r\n", ",", {{}, {}}},
        {"a\r\nb", ",", {{"a"}, {"b"}}},
        {"\"x\ry\",z\rw", ",", {{"x<br>\ry", "z"}, {"w"}}},
        {"\"x\"y\rw", ",", {{"xy"}, {"w"}}},
        {"a\r", ",", {{"a"}}},
        {"a\rb", "\r", {{"a", "b"}}},
        {"sep=;\ra;b\rc;d", ",", {{"a", "b"}, {"c", "d"}}},
    };
    for (const auto& c : cases) {
        // Each case runs under three read sizes. A record ends at LF, CR LF or a lone CR, so
        // "a\r\r\n" is "a" and then an empty record, and a final terminator adds no record. A
        // separator of "\r" splits fields instead of ending the record.
        for (const std::size_t step : {1u, 7u, 4096u}) {
            const auto result =
                Convert(c.input, c.separator, {.quotedFields = true}, RenderMode::Table, step);
            EXPECT_EQ(result.html, Table(c.rows)) << ::testing::PrintToString(c.input) << step;
            EXPECT_TRUE(result.reports.empty()) << c.input;
        }
    }
}

TEST(QuotedFieldsTest, AQuoteNeverClosedTakesTheRestAndIsReportedWithItsLine) {
    // The quote opens on the third line and takes every later byte, line breaks included, into one
    // cell.
    const auto result = Convert("a\nb\n\"open,1\nmore\n", ",", {.quotedFields = true});
    EXPECT_EQ(result.html, Table({{"a"}, {"b"}, {"open,1<br>\nmore<br>\n"}}));
    // The unclosed quote is no error report: the output is written, and the opening line, 3, comes
    // back through the conversion report and DataWarnings.
    EXPECT_TRUE(result.reports.empty());
    EXPECT_TRUE(result.report.written);
    EXPECT_EQ(result.report.unclosedQuoteLine, 3);
    EXPECT_EQ(DataWarnings(result.report),
              std::vector<std::string>{"line 3: quoted field never closed"});
}

// A browser shows a cell's line break only as <br>; the break stays after it
// as read, and the tag is markup even where the text is escaped.
TEST(QuotedFieldsTest, ALineBreakInAQuotedCellIsShownAsOne) {
    // Escaping turns < into &lt;, but the added <br> stays markup.
    const auto escaped =
        Convert("\"a<b\r\nc\",d\n", ",", {.quotedFields = true, .escapeHtml = true});
    EXPECT_EQ(escaped.html, Table({{"a&lt;b<br>\r\nc", "d"}}));
    // Without quotedFields, the quote marks are data and the LF splits rows.
    const auto plain = Convert("\"a\nb\",c\n", ",", {});
    EXPECT_EQ(plain.html, Table({{"\"a"}, {"b\"", "c"}})) << "without --csv nothing changes";
    // Text mode writes no <br> even with quotedFields on.
    const auto text = Convert("\"a\nb\"", ",", {.quotedFields = true}, RenderMode::Text);
    EXPECT_EQ(text.html.find("<br>"), std::string::npos) << "nor in a paragraph";
}

// Lines longer than the read chunk are read in parts: with a chunk of a few
// bytes, every mode writes what it writes with lines read whole, whatever
// falls across a part's end (a separator, "" or a quote, CR LF, a lone CR).
TEST(LongLinesTest, LinesReadInPartsGiveTheSameResultAsLinesReadWhole) {
    // Each input puts a separator, a doubled or unclosed quote, CR LF or a lone CR where a small
    // chunk will cut it.
    const std::vector<std::string> inputs = {
        "alpha,beta,gamma\r\ndelta,,\n",
        "\"a \"\"quoted\"\", field\",x\r\n\"two\r\nlines\"\r\nlast",
        "a::b::::c::\nd:::e\n",
        "sep=;\nx;\"y;z\"\r\"never closed",
        "one\rtwo\r\"q\rq\",r\r\r\n<&>\n",
        std::string(100, 'x') + "," + std::string(50, '"') + "\n",
    };
    const std::vector<std::pair<std::string, ConversionExtras>> renderings = {
        {",", {}},
        {"::", {}},
        {",", {.quotedFields = true}},
        {"::", {.quotedFields = true}},
        {",", {.quotedFields = true, .escapeHtml = true}},
        {",", {.escapeHtml = true}},
    };
    const LiveFont font;
    for (const auto& bytes : inputs) {
        for (const auto& [separator, extras] : renderings) {
            for (const auto mode : {RenderMode::Table, RenderMode::Text}) {
                const Rendering rendering{mode, separator, extras};
                std::vector<std::string> results;
                // The first run uses the default chunk, and every smaller chunk must give the same
                // bytes as that first result.
                for (const std::size_t chunk : {LineReader::kDefaultChunk, std::size_t{2},
                                                std::size_t{3}, std::size_t{4}, std::size_t{7}}) {
                    test::RecordingProgress progress;
                    test::RecordingReporter reporter;
                    test::TrickleStream input(bytes, 5);
                    StringOutput output;
                    WriterServices services{font, progress, reporter};
                    // Only the read chunk changes between runs.
                    services.sizes.readChunk = chunk;
                    ConvertStream(input, output, "in.csv", rendering, services);
                    results.push_back(output.text);
                    EXPECT_EQ(results.back(), results.front())
                        << ::testing::PrintToString(bytes) << " separator " << separator
                        << " chunk " << chunk;
                }
            }
        }
    }
}

TEST(QuotedFieldsTest, ProgressStillCountsInputLinesAndTextModeIgnoresQuotes) {
    std::string many = "\"";
    for (int i = 0; i < 2500; ++i) {
        many += "x\n";
    }
    many += "\"";
    const auto result = Convert(many, ",", {.quotedFields = true});
    EXPECT_EQ(result.captions, (std::vector<std::string>{"Processing string 1000 in file in.csv",
                                                         "Processing string 2000 in file in.csv"}));
    // The newlines are 2500 inside the cell plus one each after the table head, <tr>, the cell,
    // </tr> and </table>, 2505 in all.
    EXPECT_EQ(std::count(result.html.begin(), result.html.end(), '\n'), 2500 + 5) << "one row";
    // In text mode the quotes and the comma stay as they are.
    EXPECT_EQ(Convert("\"a,b\"\n", ",", {.quotedFields = true}, RenderMode::Text).html,
              "<p>" + kFont + "\r\n\"a,b\"</font></p>\r\n");
}

TEST(HeaderRowTest, TheFirstRecordIsHeadingsEmptyCellsIncluded) {
    // Empty cells in the header row are spaces inside th, like any other cell.
    EXPECT_EQ(Convert(",a\nb,\n", ",", {.headerRow = true}).html,
              Table({{" ", "a"}, {"b", " "}}, true));
    // The sep line is not a record, so the header is the first record after it, and the quoted
    // "h;1" is one heading.
    EXPECT_EQ(Convert("sep=;\n\"h;1\";\nb", ",", {.quotedFields = true, .headerRow = true}).html,
              Table({{"h;1", " "}, {"b"}}, true));
}

TEST(EscapeTest, AllFiveInCellsParagraphsAndTheFontsAttributes) {
    LiveFont font;
    font.setFontFace("A&B \"x\" 'y'");
    font.setFontSize("<3>");
    // All five characters, & < > " ', are escaped in the face and size as well as in the text.
    const std::string escapedFont =
        "<font size='&lt;3&gt;' face='A&amp;B &quot;x&quot; &#39;y&#39;' color='000000'>";
    const auto table =
        Convert("a&b,<c>\n\"'\"", ",", {.escapeHtml = true}, RenderMode::Table, 7, &font).html;
    EXPECT_NE(table.find("<td>" + escapedFont + "a&amp;b</font>"), std::string::npos) << table;
    EXPECT_NE(table.find(escapedFont + "&lt;c&gt;</font>"), std::string::npos) << table;
    EXPECT_NE(table.find(escapedFont + "&quot;&#39;&quot;</font>"), std::string::npos) << table;
    EXPECT_EQ(Convert("<&>\n\"'", "", {.escapeHtml = true}, RenderMode::Text, 7, &font).html,
              "<p>" + escapedFont + "\r\n&lt;&amp;&gt;&quot;&#39;</font></p>\r\n");
    // With escaping off, markup in the input is copied as is.
    EXPECT_EQ(Convert("<b>", "", {}).html, Table({{"<b>"}})) << "off: the described bytes";
}

TEST(InputEncodingTest, EachEncodingBecomesUtf8AndInvalidBytesAreCounted) {
    struct Case {
        InputEncoding encoding;
        std::string input;
        std::string text;
        std::uint64_t replaced;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    // Each invalid byte or cut-off sequence becomes one U+FFFD and is counted once. UTF-16 without
    // a mark is read as little-endian, and a UTF-16 mark of either order comes out as the same
    // three-byte mark before the text.
    const std::vector<Case> cases = {
        {InputEncoding::Utf8, "caf\xC3\xA9", "caf\xC3\xA9", 0},
        // A mark comes out as the mark, for the preamble to take off.
        {InputEncoding::Utf8, "\xEF\xBB\xBFx", "\xEF\xBB\xBFx", 0},
        {InputEncoding::Utf8,
         "a\xFF"
         "b\xE2\x82",
         "a" + fffd + "b" + fffd, 2},
        {InputEncoding::Windows1252, "\x80\x9F\xE9\x81", "\xE2\x82\xAC\xC5\xB8\xC3\xA9" + fffd, 1},
        {InputEncoding::Windows1252, "\xEF\xBB\xBFx", "\xEF\xBB\xBFx", 0},
        {InputEncoding::Iso8859_1, "\x80\xE9", "\xC2\x80\xC3\xA9", 0},
        {InputEncoding::Utf16, std::string("\xFF\xFEh\0i\0", 6), "\xEF\xBB\xBFhi", 0},
        {InputEncoding::Utf16, std::string("\xFE\xFF\0h\0i", 6), "\xEF\xBB\xBFhi", 0},
        {InputEncoding::Utf16, std::string("h\0i\0", 4), "hi", 0},
        {InputEncoding::Utf16, std::string("\x3D\xD8\x00\xDE", 4), "\xF0\x9F\x98\x80", 0},
        {InputEncoding::Utf16, std::string("\x3D\xD8x\0!", 5), fffd + "x" + fffd, 2},
    };
    for (const auto& c : cases) {
        for (const std::size_t step : {1u, 3u, 4096u}) {
            test::TrickleStream raw(c.input, step);
            DecodingStream decoded(raw, c.encoding, 8);
            std::string text;
            // The five-byte buffer makes the decoded text come out in small reads as well.
            char buffer[5];
            // Reading stops when read returns 0.
            while (const auto n = decoded.read(buffer)) {
                text.append(buffer, n);
            }
            EXPECT_EQ(text, c.text) << ::testing::PrintToString(c.input) << " step " << step;
            EXPECT_EQ(decoded.replaced(), c.replaced) << ::testing::PrintToString(c.input);
        }
    }
}

// The input as the writer reads it: a mark is taken off where text is
// decoded or read as quoted records, and a first line "sep=X" under quoted
// records, whichever way the bytes trickle in.
TEST(InputEncodingTest, ThePreambleIsTakenOffInOnePlace) {
    struct Case {
        InputEncoding encoding;
        bool quoted;
        std::string input;
        std::string text;
        std::optional<std::string> separator;
    };
    const std::string mark = "\xEF\xBB\xBF";
    // Without quoted fields, AsIs keeps the mark. Decoding, or reading quoted records, takes off
    // one mark only, so a doubled mark leaves one behind. A mark of the other byte order than the
    // one named stays as a character.
    const std::vector<Case> cases = {
        {InputEncoding::AsIs, false, mark + "a,b\n", mark + "a,b\n", {}},
        {InputEncoding::AsIs, true, mark + "a,b\n", "a,b\n", {}},
        {InputEncoding::AsIs, true, mark, "", {}},
        {InputEncoding::Utf8, false, mark + mark + "x", mark + "x", {}},
        {InputEncoding::Windows1252, false, mark + "\xE9", "\xC3\xA9", {}},
        {InputEncoding::Utf16, false, std::string("\xFE\xFF\0h\0i", 6), "hi", {}},
        // A named byte order: no mark needed, and a mark of that order dropped.
        {InputEncoding::Utf16Be, false, std::string("\0h\0i", 4), "hi", {}},
        {InputEncoding::Utf16Be, false, std::string("\xFE\xFF\0h", 4), "h", {}},
        {InputEncoding::Utf16Le, false, std::string("\xFF\xFEh\0", 4), "h", {}},
        {InputEncoding::Utf16Le, false, std::string("\xFE\xFFh\0", 4), "\xEF\xBF\xBEh", {}},
        {InputEncoding::AsIs, true, "sep=;\r\na;b\n", "a;b\n", ";"},
        {InputEncoding::AsIs, true, mark + "sep=||\na||b", "a||b", "||"},
        {InputEncoding::AsIs, true, "sep=;\rx\n", "x\n", ";"},
        {InputEncoding::AsIs, true, "sep=\t", "", "\t"},
        {InputEncoding::AsIs, true, "sep=;\r", "", ";"},
        {InputEncoding::AsIs, true, "sep=;\r\n\ra", "\ra", ";"},
        {InputEncoding::AsIs, true, "se", "se", {}},
        {InputEncoding::AsIs, true, "x\nsep=;\n", "x\nsep=;\n", {}},
        {InputEncoding::AsIs, false, "sep=;\na\n", "sep=;\na\n", {}},
        {InputEncoding::Utf16, true, std::string("\xFF\xFEs\0e\0p\0=\0|\0\n\0a\0", 16), "a", "|"},
    };
    for (const auto& c : cases) {
        // A sep line ends at LF, CR LF or a lone CR, and only that one terminator is taken, so
        // "sep=;\r\n\ra" keeps "\ra". A first line too short to be a sep line, a sep line after
        // the first line, or one without quoted fields stays as text.
        for (const std::size_t step : {1u, 3u, 4096u}) {
            test::TrickleStream raw(c.input, step);
            AssembledInput input(raw, {.quotedFields = c.quoted, .encoding = c.encoding},
                                 RenderMode::Table);
            std::string text;
            char buffer[5];
            while (const auto n = input.text().read(buffer)) {
                text.append(buffer, n);
            }
            EXPECT_EQ(text, c.text) << ::testing::PrintToString(c.input) << " step " << step;
            EXPECT_EQ(input.namedSeparator(), c.separator) << ::testing::PrintToString(c.input);
        }
    }
}

// Names as people type them: any case, and the usual labels.
TEST(InputEncodingTest, NamesAndLabelsInAnyCase) {
    // Matching ignores case but not spaces or other spellings: "utf-8 " with its trailing space
    // and "utf-16-le" are refused.
    const std::vector<std::pair<std::string, std::optional<InputEncoding>>> cases = {
        {"as-is", InputEncoding::AsIs},
        {"UTF-8", InputEncoding::Utf8},
        {"utf8", InputEncoding::Utf8},
        {"Windows-1252", InputEncoding::Windows1252},
        {"CP1252", InputEncoding::Windows1252},
        {"x-cp1252", InputEncoding::Windows1252},
        {"ISO-8859-1", InputEncoding::Iso8859_1},
        {"latin1", InputEncoding::Iso8859_1},
        {"L1", InputEncoding::Iso8859_1},
        {"iso8859-1", InputEncoding::Iso8859_1},
        {"ISO_8859-1", InputEncoding::Iso8859_1},
        {"UTF-16", InputEncoding::Utf16},
        {"utf-16le", InputEncoding::Utf16Le},
        {"UTF-16BE", InputEncoding::Utf16Be},
        {"utf 8", std::nullopt},
        {"utf-8 ", std::nullopt},
        {"", std::nullopt},
        {"utf-16-le", std::nullopt},
    };
    for (const auto& [name, encoding] : cases) {
        EXPECT_EQ(EncodingNamed(name), encoding) << name;
    }
    // Every encoding in kEncodingNames must survive a round trip through EncodingName and
    // EncodingNamed.
    for (const auto& [encoding, name] : kEncodingNames) {
        EXPECT_EQ(EncodingNamed(EncodingName(encoding)), encoding) << name << " round trip";
    }
    EXPECT_EQ(EncodingName(InputEncoding::Utf16Be), "utf-16be");
}

TEST(InputEncodingTest, LinesAreFoundInTheDecodedTextAndTheCountReachesTheNotes) {
    // UTF-16 with its mark, holding two lines and a final unpaired code unit. Lines are split in
    // the decoded text, and the one replaced character reaches the conversion report.
    const std::string utf16(
        std::string("\xFF\xFE"
                    "a\0,\0b\0\r\0\n\0\xE9\0\n\0\x00\xD8",
                    18));
    const auto result = Convert(utf16, ",", {.encoding = InputEncoding::Utf16});
    EXPECT_EQ(result.html, Table({{"a", "b"}, {"\xC3\xA9"}, {"\xEF\xBF\xBD"}}));
    EXPECT_EQ(result.report.replacedCharacters, 1u);
    EXPECT_TRUE(result.reports.empty());
}

TEST(WholeDocumentTest, TheFragmentInADocumentThatDeclaresItsCharset) {
    // The title is the input name passed to ConvertStream.
    const auto head = [](const std::string& charset) {
        return "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"" + charset +
               "\">\r\n<title>in.csv</title>\r\n</head>\r\n<body>\r\n";
    };
    const std::string tail = "</body>\r\n</html>\r\n";
    // The declared charset follows the bytes written. It is utf-8 when the input reads as UTF-8 or
    // was decoded, and windows-1252 for undecoded bytes that are not UTF-8.
    EXPECT_EQ(Convert("a,b", ",", {.wholeDocument = true}).html,
              head("utf-8") + Table({{"a", "b"}}) + tail);
    EXPECT_EQ(Convert("caf\xE9", ",", {.wholeDocument = true}).html,
              head("windows-1252") + Table({{"caf\xE9"}}) + tail);
    EXPECT_EQ(
        Convert("caf\xE9", ",", {.wholeDocument = true, .encoding = InputEncoding::Windows1252})
            .html,
        head("utf-8") + Table({{"caf\xC3\xA9"}}) + tail);
    // A character cut off at the end of what is looked at still counts as UTF-8.
    const std::string longUtf8 = std::string(kCharsetSniffBytes - 1, 'x') + "\xC3\xA9";
    EXPECT_NE(Convert(longUtf8, "", {.wholeDocument = true}).html.find("utf-8"), std::string::npos);
    // Text mode gets the same head and tail around its paragraph.
    const auto paragraph = Convert("x", "", {.wholeDocument = true}, RenderMode::Text).html;
    EXPECT_EQ(paragraph, head("utf-8") + "<p>" + kFont + "\r\nx</font></p>\r\n" + tail);
}

TEST(WholeDocumentTest, TheFontFaceIsWrittenInTheDeclaredCharset) {
    LiveFont font;
#ifdef _WIN32
    // Windows names are in its code page, which the document declares.
    font.setFontFace("Caf\xE9 \x80");
    // On Windows the face bytes are written unchanged.
    const std::string written = "face='Caf\xE9 \x80'";
#else
    // A face given in UTF-8 is written in the declared windows-1252, and a character with no byte
    // there becomes a numeric character reference.
    font.setFontFace("Caf\xC3\xA9 \xE2\x82\xAC \xE2\x9C\x93");
    const std::string written = "face='Caf\xE9 \x80 &#10003;'";
#endif
    const auto html =
        Convert("caf\xE9", "", {.wholeDocument = true}, RenderMode::Table, 7, &font).html;
    EXPECT_NE(html.find("charset=\"windows-1252\""), std::string::npos) << html;
    EXPECT_NE(html.find(written), std::string::npos) << html;
}

}  // namespace
}  // namespace tessaline
