// Whole batches through the converter: what one run may and may not replace,
// names of every length, and what its messages say.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_convert.h"
#include "support/temp_folder.h"

namespace tessaline::cli {
namespace {

using tessaline::test::ReadBytes;
using tessaline::test::TempFolder;
using test::Convert;
using test::Mentions;

constexpr std::string_view kPage = "<html>hand-written</html>\n";

std::size_t Lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(BatchTest, NoResultReplacesAnInputOfTheSameRunInAnyOrder) {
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
    const std::vector<Case> cases = {
        {{"a/data.txt", "b/data.txt"}, "data.htm", "b/data.txt", true},
        {{"x.txt", "x.csv"}, "x.htm", "x.csv", true},
        {{"same.txt", "same.txt"}, "same.htm", "same.txt", false},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        std::filesystem::create_directory(folder.file("out"));
        folder.write("out/" + c.result, "from an earlier run\n");
        std::vector<std::string> args{"--output-dir", folder.file("out")};
        for (const auto& input : c.inputs) {
            folder.write(input, input + "\n");
            args.push_back(folder.file(input));
        }
        const auto run = Convert(args);
        EXPECT_EQ(run.status, kExitAllConverted) << run.err;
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

TEST(BatchTest, EveryNameTheFileSystemTakesConverts) {
    TempFolder folder;
    std::filesystem::create_directory(folder.file("out"));
    std::vector<std::string> args{"--output-dir", folder.file("out")};
    std::vector<std::string> expected;
    for (const std::size_t length : {200, 219, 220, 240, 251, 254, 255}) {
        const std::string stem(length - 4, 'n');
        args.push_back(folder.write(stem + ".txt", "x\n"));
        expected.push_back(stem + ".htm");
    }
    // Two-byte letters, so that the temporary name is cut between characters.
    std::string accented;
    while (accented.size() + 2 <= 251) {
        accented += "\xc3\xa9";
    }
    args.push_back(folder.write(accented + ".txt", "x\n"));
    expected.push_back(accented + ".htm");
    std::sort(expected.begin(), expected.end());
    const auto run = Convert(args);
    EXPECT_EQ(run.status, kExitAllConverted) << run.err;
    EXPECT_EQ(folder.entries("out"), expected) << "every result, and nothing else";
    // Replacing results of those lengths goes through temporary names too.
    EXPECT_EQ(Convert(args).status, kExitAllConverted);
    EXPECT_EQ(folder.entries("out"), expected);
}

TEST(BatchTest, MessagesNameTheFileAndStayOneLine) {
    TempFolder folder;
    const auto odd = folder.write("two\nlines\x1b[31m.txt", "x\n");
    const auto missing = folder.file("gone\tnow.txt");
    std::filesystem::create_directory(folder.file("in-the-way.htm"));
    const auto blocked = folder.write("in-the-way.txt", "x\n");
    const auto run = Convert({"--beside-input", missing, odd, blocked});
    EXPECT_EQ(run.status, kExitSomeFailed);
    EXPECT_EQ(Lines(run.err), 2u) << run.err;
    EXPECT_TRUE(Mentions(run.err, folder.file("gone\\tnow.txt") + ": ")) << run.err;
    EXPECT_FALSE(Mentions(run.err, "\x1b")) << "no escape sequence reaches the terminal";
    EXPECT_TRUE(Mentions(run.err, folder.file("in-the-way.htm") + ": ")) << "names the result";
    EXPECT_TRUE(std::filesystem::exists(folder.file("two\nlines\x1b[31m.htm")));
}

}  // namespace
}  // namespace tessaline::cli
