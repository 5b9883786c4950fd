/*
 * Runs ConvertFilesFSOHTM end to end in a temporary folder: each test writes input bytes, converts
 * them to out.htm, reads the bytes back and compares them with HTML built by Table, Cell and
 * Paragraph. The fixture's LiveFont, RecordingProgress and RecordingReporter go into
 * WriterServices on each call, so a test can change the font from a yield and read the captions
 * and reports afterwards. Covered here are table splitting, text mode, font attributes, progress
 * every thousand lines, font changes mid-run, replacing an earlier output and lines longer than a
 * read buffer.
 */
#include "convert/html_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/conversion_options.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace tessaline {
namespace {

using test::ReadBytes;
using test::RecordingProgress;
using test::RecordingReporter;
using test::TempFolder;

// The table head and tail, like every written line, end in CR LF.
const std::string kHead = "<table border=\"1\" width=\"100%\" id=\"table1\">\r\n";
const std::string kTail = "</table>\r\n";
// This is the font tag a default LiveFont yields; every expected cell and paragraph below uses it
// unless another is passed.
const std::string kArialBlack = "<font size='3' face='Arial' color='000000'>";

using Row = std::vector<std::string>;

// Each cell is indented by two tabs and wraps its text in the font tag.
std::string Cell(const std::string& text, const std::string& font = kArialBlack) {
    return "\t\t<td>" + font + text + "</font></td>\r\n";
}

std::string Table(const std::vector<Row>& rows) {
    std::string html = kHead;
    for (const auto& row : rows) {
        html += "\t<tr>\r\n";
        for (const auto& cell : row) {
            html += Cell(cell);
        }
        html += "\t</tr>\r\n";
    }
    return html + kTail;
}

// The paragraph puts a CR LF after the font tag, before the text, and none before the closing
// tags.
std::string Paragraph(const std::string& text, const std::string& font = kArialBlack) {
    return "<p>" + font + "\r\n" + text + "</font></p>\r\n";
}

class WriterTest : public ::testing::Test {
  protected:
    // Keeps only whether the output was written; reports are read from reporter.
    bool convert(const std::string& input, RenderMode mode, const std::string& separator) {
        return ConvertFilesFSOHTM(input, output, mode, separator,
                                  WriterServices{options, progress, reporter})
            .written;
    }
    // Always writes to in.txt, so each call replaces the previous input, then expects success with
    // no reports.
    std::string convertBytes(const std::string& bytes, RenderMode mode,
                             const std::string& separator) {
        const auto input = folder.write("in.txt", bytes);
        EXPECT_TRUE(convert(input, mode, separator));
        EXPECT_TRUE(reporter.reports.empty());
        return ReadBytes(output);
    }

    TempFolder folder;
    // Relies on folder being declared before output: members are built in declaration order, and
    // this initializer calls folder.file.
    std::string output = folder.file("out.htm");
    LiveFont options;
    RecordingProgress progress;
    RecordingReporter reporter;
};

struct TableCase {
    const char* name;
    std::string input;
    std::string separator;
    std::vector<Row> rows;
};

TEST_F(WriterTest, TableModeSplitsLinesIntoRowsAndFieldsIntoCells) {
    // Table mode writes an empty field as a single space so that its cell is not empty. An empty
    // line, or one that is only a line end, becomes a row with no cells, and an empty file gives
    // only the head and tail.
    const std::vector<TableCase> cases = {
        {"empty file", "", ",", {}},
        {"empty fields become a space", "a,,b\r\n", ",", {{"a", " ", "b"}}},
        {"separator at both ends", ",a,\n", ",", {{" ", "a", " "}}},
        {"last line without terminator", "x,y\r\nz", ",", {{"x", "y"}, {"z"}}},
        {"LF and CR LF mixed", "a\nb\r\nc\n", ",", {{"a"}, {"b"}, {"c"}}},
        {"empty line is a row without cells", "a\n\nb\n", ",", {{"a"}, {}, {"b"}}},
        {"lone CR stays in the line", "a\rb,c\n", ",", {{"a\rb", "c"}}},
        {"CR before CR LF stays", "a\r\r\n", ",", {{"a\r"}}},
        {"matches do not overlap", "a,,,b", ",,", {{"a", ",b"}}},
        {"multi-character separator is one delimiter", "a, b,c, d", ", ", {{"a", "b,c", "d"}}},
        {"case-sensitive separator", "xaby\nxABy\n", "ab", {{"x", "y"}, {"xABy"}}},
        {"upper-case separator misses lower case", "xaby", "AB", {{"xaby"}}},
        {"empty separator keeps the line whole", "a,b c\n\n", "", {{"a,b c"}, {}}},
        {"spaces and tabs kept", " a \t, b", ",", {{" a \t", " b"}}},
        {"markup copied unescaped", "<b>&amp;</b>,<i>", ",", {{"<b>&amp;</b>", "<i>"}}},
        {"bytes pass through",
         std::string("\xff\xfe\0\x80,\xc3\xa9", 7),
         ",",
         {{std::string("\xff\xfe\0\x80", 4), "\xc3\xa9"}}},
        {"tab separator", "1\t2\t\n", "\t", {{"1", "2", " "}}},
        {"separator longer than the line", "ab", "abc", {{"ab"}}},
        {"line of only separators", ",,", ",", {{" ", " ", " "}}},
        {"only a line end", "\r\n", ",", {{}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(convertBytes(c.input, RenderMode::Table, c.separator), Table(c.rows));
    }
}

// Lines are joined with nothing between them and empty lines add nothing; even an empty input gets
// a paragraph, with empty text.
TEST_F(WriterTest, TextModeRunsNonEmptyLinesTogether) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"Hello\r\nWorld\r\n", "HelloWorld"},
        {"Hello\nWorld", "HelloWorld"},
        {"\r\n\n\r\n", ""},
        {"a\n\n\nb\n", "ab"},
        {"a,b <i>&</i>\n", "a,b <i>&</i>"},
        {"a\rb\n", "a\rb"},
        {std::string("\0\xff\n", 3), std::string("\0\xff", 2)},
    };
    for (const auto& [input, text] : cases) {
        SCOPED_TRACE(input);
        EXPECT_EQ(convertBytes(input, RenderMode::Text, ""), Paragraph(text));
    }
}

TEST_F(WriterTest, FontIsWrittenVerbatimWithItsColourAsRedGreenBlue) {
    options.setFontFace("Bob's Font");
    options.setFontSize("+2");
    // The colour's low byte is written first as red: 0x0C2238 has low byte 0x38, so the attribute
    // reads 38 22 0C. The face is written verbatim, apostrophe and all, inside the single quotes.
    options.setFontColor(0x0C2238);  // blue 0C, green 22, red 38
    const std::string font = "<font size='+2' face='Bob's Font' color='38220C'>";
    EXPECT_EQ(convertBytes("a\n", RenderMode::Text, ""), Paragraph("a", font));
    EXPECT_EQ(convertBytes("a,b\n", RenderMode::Table, ","),
              kHead + "\t<tr>\r\n" + Cell("a", font) + Cell("b", font) + "\t</tr>\r\n" + kTail);
}

TEST_F(WriterTest, ProgressCaptionEveryThousandLinesBeforeThatLineIsRead) {
    std::string lines;
    for (int i = 0; i < 2500; ++i) {
        lines += "x\n";
    }
    const auto input = folder.write("notes.txt", lines);
    ASSERT_TRUE(convert(input, RenderMode::Table, ","));
    const std::vector<std::string> expected = {"Processing string 1000 in file notes.txt",
                                               "Processing string 2000 in file notes.txt"};
    EXPECT_EQ(progress.captions, expected);
    EXPECT_EQ(progress.repaints, 2);
    EXPECT_EQ(progress.yields, 2);

    RecordingProgress quiet;
    // 999 lines of two bytes each stop one line short of the first caption.
    const auto short_ = folder.write("short.txt", lines.substr(0, 999 * 2));
    ASSERT_TRUE(ConvertFilesFSOHTM(short_, output, RenderMode::Text, "",
                                   WriterServices{options, quiet, reporter}));
    EXPECT_TRUE(quiet.captions.empty());
    EXPECT_EQ(quiet.yields, 0);
}

TEST_F(WriterTest, FontChangedDuringYieldAppliesFromTheNextCell) {
    std::string lines;
    for (int i = 0; i < 1000; ++i) {
        lines += "a,b\n";
    }
    const auto input = folder.write("in.txt", lines);
    progress.onYield = [&] { options.setFontFace("Serif"); };
    ASSERT_TRUE(convert(input, RenderMode::Table, ","));
    const auto html = ReadBytes(output);
    const std::string serif = "<font size='3' face='Serif' color='000000'>";
    const auto firstSerif = html.find(serif);
    ASSERT_NE(firstSerif, std::string::npos);
    // 999 rows of two Arial cells come first; the yield runs before line 1000 is read.
    const auto before = html.substr(0, firstSerif);
    std::size_t arialCells = 0;
    for (auto pos = before.find(kArialBlack); pos != std::string::npos;
         pos = before.find(kArialBlack, pos + 1)) {
        ++arialCells;
    }
    // Checked two ways: exactly 1998 Arial cells come before the first Serif one, and none come
    // after it.
    EXPECT_EQ(arialCells, 999u * 2);
    EXPECT_EQ(html.find(kArialBlack, firstSerif), std::string::npos);
}

TEST_F(WriterTest, TextModeHeadKeepsTheFontItStartedWith) {
    std::string lines(1500, '\n');
    lines += "end\n";
    const auto input = folder.write("in.txt", lines);
    progress.onYield = [&] { options.setFontColor(255); };
    ASSERT_TRUE(convert(input, RenderMode::Text, ""));
    EXPECT_EQ(ReadBytes(output), Paragraph("end"));
}

TEST_F(WriterTest, SecondConversionReplacesTheFirstAndLeavesNoOtherFile) {
    const auto input = folder.write("in.txt", "first line that is long\n");
    ASSERT_TRUE(convert(input, RenderMode::Table, ","));
    // The second input is shorter, so bytes left over from the first output would show after the
    // new table. The folder listing checks that no file is left besides the input and the output.
    folder.write("in.txt", "b\n");
    ASSERT_TRUE(convert(input, RenderMode::Table, ","));
    EXPECT_EQ(ReadBytes(output), Table({{"b"}}));
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"in.txt", "out.htm"}));
}

TEST_F(WriterTest, LinesLongerThanTheReadBufferSurviveWhole) {
    // Each field is 3 * (1 << 20) + 17 = 3,145,745 bytes; two such fields are followed by a last
    // line "z" with no line end.
    const std::string longField(3 * (1 << 20) + 17, 'q');
    const auto html = convertBytes(longField + "," + longField + "\r\nz", RenderMode::Table, ",");
    EXPECT_EQ(html, Table({{longField, longField}, {"z"}}));
}

}  // namespace
}  // namespace tessaline
