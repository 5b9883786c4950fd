// Whole batches through the converter: what one run may and may not replace,
// names of every length, and what its messages say.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/diagnostics.h"
#include "cli/run_convert.h"
#include "cli/terminal_progress.h"
#include "support/temp_folder.h"

namespace tessaline::cli {
namespace {

using tessaline::test::ReadBytes;
using tessaline::test::TempFolder;
using test::Convert;
using test::Mentions;

// A page's exact bytes, compared after each run to prove an existing input was left alone.
constexpr std::string_view kPage = "<html>hand-written</html>\n";

// Counts newline characters, which is the number of messages when each message ends in one.
std::size_t Lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(BatchTest, AResultNeverTakesANameGivenAsAnInputEvenWhereNoFileIsYet) {
    // An editor may save z.htm while a.txt converts: z.txt's result must not
    // replace it, so the name alone keeps it, whatever stands there.
    TempFolder folder;
    const auto a = folder.write("a.txt", "a\n");
    const auto z = folder.write("z.txt", "z\n");
    const auto page = folder.file("z.htm");
    // z.htm is given as an input but never created, so the run fails it as missing, while z.txt,
    // whose result would take that name, is skipped.
    const auto run = Convert({"--beside-input", a, page, z});
    EXPECT_EQ(run.status, kExitSomeFailed);
    EXPECT_TRUE(Mentions(run.err, z + ": skipped, its output " + page + " would replace " + page))
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(page)) << "no result under the input's name";
    EXPECT_TRUE(std::filesystem::exists(folder.file("a.htm")));
}

TEST(BatchTest, NoResultReplacesAnInputOfTheSameRunInAnyOrder) {
    // Both orders are tried, so the protection cannot depend on whether the page is met before or
    // after the text that would overwrite it.
    for (const bool pageFirst : {true, false}) {
        TempFolder folder;
        const auto page = folder.write("site/index.htm", kPage);
        const auto text = folder.write("site/index.txt", "a,b\n");
        const auto other = folder.write("site/other.txt", "c\n");
        const auto args = pageFirst ? std::vector<std::string>{"--beside-input", page, text, other}
                                    : std::vector<std::string>{"--beside-input", text, page, other};
        const auto run = Convert(args);
        EXPECT_EQ(run.status, kExitSomeFailed) << run.err;
        EXPECT_EQ(ReadBytes(page), kPage) << "the hand-written page is kept";
        EXPECT_TRUE(Mentions(run.err, text + ": skipped, its output " + page + " would replace " +
                                          page + ", an input of this run"))
            << run.err;
        EXPECT_TRUE(std::filesystem::exists(folder.file("site/other.htm")));
        // Two lines: the text's skip and the page's own, since converting index.htm beside itself
        // would also produce index.htm.
        EXPECT_EQ(Lines(run.err), 2u) << run.err;
    }
    // A folder walked whole protects its own pages the same way.
    TempFolder folder;
    const auto page = folder.write("site/index.htm", kPage);
    folder.write("site/index.txt", "a\n");
    const auto run = Convert({"--beside-input", folder.file("site")});
    EXPECT_EQ(run.status, kExitSomeFailed);
    EXPECT_EQ(ReadBytes(page), kPage);
}

TEST(BatchTest, ResultsMeetingInOneRunKeepTheLaterAndSaySo) {
    struct Case {
        std::vector<std::string> inputs;  // relative to the folder
        std::string result;
        std::string kept;  // the input whose result remains
        bool told;
    };
    // The same.txt case names one input twice, which replaces no other input's result and so must
    // print nothing.
    const std::vector<Case> cases = {
        {{"a/data.txt", "b/data.txt"}, "data.htm", "b/data.txt", true},
        {{"x.txt", "x.csv"}, "x.htm", "x.csv", true},
        {{"same.txt", "same.txt"}, "same.htm", "same.txt", false},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        std::filesystem::create_directory(folder.file("out"));
        // A result from an earlier run is already in place; replacing it gives no message, only
        // results meeting within one run are reported.
        folder.write("out/" + c.result, "from an earlier run\n");
        std::vector<std::string> args{"--output-dir", folder.file("out")};
        for (const auto& input : c.inputs) {
            folder.write(input, input + "\n");
            args.push_back(folder.file(input));
        }
        const auto run = Convert(args);
        EXPECT_EQ(run.status, kExitAllConverted) << run.err;
        // Each input's text is its own relative name, so the cell ending in that name shows whose
        // result survived.
        EXPECT_TRUE(Mentions(ReadBytes(folder.file("out/" + c.result)), c.kept + "</font>"));
        if (c.told) {
            EXPECT_TRUE(Mentions(run.err, folder.file(c.inputs[1]) + ": its output " +
                                              folder.file("out/" + c.result) +
                                              " replaces the one made from " +
                                              folder.file(c.inputs[0])))
                << run.err;
        } else {
            EXPECT_TRUE(run.err.empty()) << run.err;
        }
    }
}

TEST(BatchTest, MessagesNameTheFileAndStayOneLine) {
    TempFolder folder;
    // The missing input's name holds a tab and an escape sequence, which messages must show
    // escaped.
    const auto missing = folder.file("gone\tnow\x1b[31m.txt");
    // A folder standing where the result would go makes that input fail at writing.
    std::filesystem::create_directory(folder.file("in-the-way.htm"));
    const auto blocked = folder.write("in-the-way.txt", "x\n");
    const auto fine = folder.write("fine.txt", "x\n");
    const auto run = Convert({"--beside-input", missing, blocked, fine});
    EXPECT_EQ(run.status, kExitSomeFailed);
    EXPECT_EQ(Lines(run.err), 2u) << run.err;
    // The input, or on Windows, which takes no such name, the result.
    EXPECT_TRUE(Mentions(run.err, folder.file("gone\\tnow\\x1B[31m.")) &&
                Mentions(run.err, folder.file("gone\\tnow\\x1B[31m.txt") + ": ") !=
                    Mentions(run.err, folder.file("gone\\tnow\\x1B[31m.htm") + ": "))
        << run.err;
    EXPECT_FALSE(Mentions(run.err, "\x1b")) << "no escape sequence reaches the terminal";
    EXPECT_TRUE(Mentions(run.err, folder.file("in-the-way.htm") + ": ")) << "names the result";
    EXPECT_FALSE(Mentions(run.err, blocked + ": ")) << "not the input";
    EXPECT_TRUE(std::filesystem::exists(folder.file("fine.htm")));
}

TEST(BatchTest, ControlCharactersAreEscapedOneByOne) {
    // Newline, return and tab get letter escapes, other controls and DEL get two upper-case hex
    // digits, and bytes above 127 pass through unchanged.
    EXPECT_EQ(Printable("a\nb\rc\td\x01"
                        "e\x7f\x1b[0m\xc3\xa9"),
              "a\\nb\\rc\\td\\x01e\\x7F\\x1B[0m\xc3\xa9");
}

TEST(BatchTest, TheProgressLineIsPlainCarriageReturnsAndSpaces) {
    std::ostringstream err;
    {
        // Trace: the first caption is 25 characters; the second escapes to 21, so 4 spaces blank
        // the leftover and a return rewrites it to leave the cursor at its end; leaving the scope
        // blanks 21 characters between two returns.
        TerminalProgress progress(err, true);
        progress.setCaption("Processing: long-name.txt");
        progress.setCaption("Processing: a\x1b.txt");
    }
    EXPECT_EQ(err.str(),
              "\rProcessing: long-name.txt"
              "\rProcessing: a\\x1B.txt" +
                  std::string(4, ' ') +
                  "\rProcessing: a\\x1B.txt"
                  "\r" +
                  std::string(21, ' ') + "\r")
        << "any console shows this; none needs escape sequences";
    std::ostringstream quiet;
    // With the flag false nothing is written at all.
    TerminalProgress off(quiet, false);
    off.setCaption("x");
    EXPECT_TRUE(quiet.str().empty());
}

}  // namespace
}  // namespace tessaline::cli
