/*
 * Tests the converter's command line from parsing to files on disk: ParseCommandLine is checked
 * for defaults and value forms, and RunConvertCommand, through the local Convert helper, for exit
 * codes, messages and the results it writes. Each run gets fresh string streams, and file tests
 * work in a TempFolder so results can be listed and read back byte for byte.
 */
#include "cli/convert_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "support/temp_folder.h"

namespace tessaline::cli {
namespace {

using test::ReadBytes;
using test::TempFolder;

// Exit code and the two captured streams of one command run.
struct Run {
    int status;
    std::string out;
    std::string err;
};

// Runs the command with string streams in place of the terminal and returns what it printed.
Run Convert(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunConvertCommand(args, CommandStreams{out, err, false});
    return {status, out.str(), err.str()};
}

TEST(CommandLineTest, DefaultsMatchTheDesktopProgram) {
    // Only the required save location and one file are given, so every other field shows its
    // default.
    const auto line = ParseCommandLine(std::vector<std::string>{"--beside-input", "a.txt"});
    EXPECT_EQ(line.mode, RenderMode::Table);
    EXPECT_EQ(line.separator, ",");
    EXPECT_EQ(line.font, FontStyle{});
    EXPECT_EQ(line.font.face, "Arial");
    EXPECT_EQ(line.font.size, "3");
    EXPECT_EQ(line.font.color, 0);
    EXPECT_EQ(line.saveLocation, SaveLocation::BesideInput);
    EXPECT_EQ(line.files, std::vector<std::string>{"a.txt"});
}

TEST(CommandLineTest, OptionsTakeSeparateOrInlineValues) {
    const auto line = ParseCommandLine(std::vector<std::string>{
        "--mode=text", "--separator", "", "--font-face", "Bob's", "--font-size=+2", "--font-color",
        "16711680", "--output-dir", "out", "--", "--odd-name.txt", "-"});
    EXPECT_EQ(line.mode, RenderMode::Text);
    EXPECT_EQ(line.separator, "");
    EXPECT_EQ(line.font, (FontStyle{"Bob's", "+2", 16711680}));
    EXPECT_EQ(line.saveLocation, SaveLocation::OutputFolder);
    EXPECT_EQ(line.outputFolder, "out");
    EXPECT_EQ(line.files, (std::vector<std::string>{"--odd-name.txt", "-"}));
}

TEST(CommandLineTest, UsageErrorsExitWithTwoAndAPointerToTheHelp) {
    // Font colors must lie from 0 to 16777215, so -1, 16777216 and 4294967296 are rejected, as are
    // a save location given twice or not at all, a value on a flag, and an option missing its
    // value.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"a.txt"},
        {"--beside-input"},
        {"--beside-input", "--output-dir", "x", "a.txt"},
        {"--mode", "sideways", "--beside-input", "a.txt"},
        {"--font-color", "red", "--beside-input", "a.txt"},
        {"--font-color", "4294967296", "--beside-input", "a.txt"},
        {"--font-color", "-1", "--beside-input", "a.txt"},
        {"--font-color", "16777216", "--beside-input", "a.txt"},
        {"--beside-input", "--separator"},
        {"--beside-input=yes", "a.txt"},
        {"--frobnicate", "--beside-input", "a.txt"},
        {"-x", "--beside-input", "a.txt"},
    };
    for (const auto& args : bad) {
        const auto run = Convert(args);
        EXPECT_EQ(run.status, kExitUsage) << ::testing::PrintToString(args);
        EXPECT_EQ(run.err.find("tessaline-convert: "), 0u) << run.err;
        EXPECT_NE(run.err.find("\nTry 'tessaline-convert --help' for more information.\n"),
                  std::string::npos)
            << run.err;
        // Exactly two lines: the one-line reason and the pointer to --help.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << "not the whole help";
        EXPECT_TRUE(run.out.empty());
    }
    const auto help = Convert({"--help"});
    EXPECT_EQ(help.status, kExitAllConverted);
    EXPECT_NE(help.out.find("Usage: tessaline-convert"), std::string::npos);
}

TEST(ConvertCommandTest, ConvertsIntoAFolderOrBesideEachInput) {
    TempFolder folder;
    std::filesystem::create_directory(folder.file("out"));
    const auto a = folder.write("a.txt", "x;y\n");
    const auto b = folder.write("b.data.csv", "1\n");
    // The output folder is given with a trailing slash, which must still work.
    auto run = Convert(
        {"--separator", ";", "--font-color", "255", "--output-dir", folder.file("out/"), a, b});
    ASSERT_EQ(run.status, kExitAllConverted) << run.err;
    EXPECT_TRUE(run.err.empty());
    // Color 255 comes out as FF0000: the number's low byte is written first in the hex code.
    const std::string red = "<font size='3' face='Arial' color='FF0000'>";
    // Rows and cells are indented with tabs and every line ends with CRLF.
    EXPECT_EQ(ReadBytes(folder.file("out/a.htm")),
              "<table border=\"1\" width=\"100%\" id=\"table1\">\r\n\t<tr>\r\n\t\t<td>" + red +
                  "x</font></td>\r\n\t\t<td>" + red + "y</font></td>\r\n\t</tr>\r\n</table>\r\n");
    // Only the last extension is swapped, so b.data.csv becomes b.data.htm.
    EXPECT_TRUE(std::filesystem::exists(folder.file("out/b.data.htm")));

    run = Convert({"--mode", "text", "--beside-input", a});
    ASSERT_EQ(run.status, kExitAllConverted) << run.err;
    // Text mode wraps the whole input in one paragraph instead of a table.
    EXPECT_EQ(ReadBytes(folder.file("a.htm")),
              "<p><font size='3' face='Arial' color='000000'>\r\nx;y</font></p>\r\n");
}

TEST(ConvertCommandTest, FailuresAreOneLineEachAndTheRestStillConverts) {
    TempFolder folder;
    const auto good = folder.write("good.txt", "a\n");
    const auto self = folder.write("self.htm", "precious\n");
    const auto missing = folder.file("missing.txt");
    // A missing file fails, self.htm is skipped since its result would be itself, and good.txt
    // still converts.
    const auto run = Convert({"--beside-input", missing, self, good});
    EXPECT_EQ(run.status, kExitSomeFailed);
    // One line per failure, so two for the two bad inputs.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
    EXPECT_NE(run.err.find(missing + ": " + test::MissingFileText() + "\n"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("(step"), std::string::npos) << "step labels are the window's";
    EXPECT_NE(run.err.find(self + ": skipped"), std::string::npos) << run.err;
    EXPECT_EQ(ReadBytes(self), "precious\n");
    EXPECT_TRUE(std::filesystem::exists(folder.file("good.htm")));
}

TEST(ConvertCommandTest, FolderArgumentsStandForTheFilesOfTheirTree) {
    TempFolder folder;
    std::filesystem::create_directories(folder.file("tree/sub"));
    std::filesystem::create_directory(folder.file("out"));
    folder.write("tree/a.txt", "a\n");
    // A name starting with ~ is passed over, the extension matches whatever its case, and c.log is
    // left out by --ext txt.
    folder.write("tree/~skip.txt", "a\n");
    folder.write("tree/sub/b.TXT", "b\n");
    folder.write("tree/sub/c.log", "c\n");
    auto run = Convert({"--ext", "txt", "--output-dir", folder.file("out"), folder.file("tree")});
    ASSERT_EQ(run.status, kExitAllConverted) << run.err;
    // Results from a tree land flat in the output folder, and nothing is created beside out and
    // tree.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"out", "tree"}));
    EXPECT_EQ(folder.entries("out"), (std::vector<std::string>{"a.htm", "b.htm"}));

    run = Convert({"--beside-input", folder.file("tree")});
    ASSERT_EQ(run.status, kExitAllConverted) << run.err;
    EXPECT_TRUE(std::filesystem::exists(folder.file("tree/sub/c.htm"))) << "every file by default";
    // An empty --ext is a usage error rather than a filter that matches nothing.
    EXPECT_EQ(Convert({"--ext", "", "--beside-input", "x"}).status, kExitUsage);
}

// Relative operands are completed against the current folder, and a message
// about one names it as typed, as coreutils does.
TEST(ConvertCommandTest, RelativePathsAreCompletedAgainstTheCurrentFolder) {
    TempFolder folder;
    folder.write("a.txt", "a\n");
    std::filesystem::create_directory(folder.file("out"));
    const auto before = std::filesystem::current_path();
    // The current folder is restored before any expectation, so a failing check cannot leave later
    // tests running inside the temporary folder.
    std::filesystem::current_path(folder.path());
    const auto beside = Convert({"--beside-input", "a.txt"});
    const auto into = Convert({"--output-dir", "out", "a.txt", "gone.txt"});
    const auto nowhere = Convert({"-o", "nodir", "a.txt"});
    std::filesystem::current_path(before);
    // A missing output folder gives one line of error text and, unlike usage errors, no pointer to
    // --help.
    EXPECT_EQ(nowhere.err, "tessaline-convert: nodir: output folder does not exist\n");
    EXPECT_EQ(beside.status, kExitAllConverted) << beside.err;
    EXPECT_TRUE(std::filesystem::exists(folder.file("a.htm")));
    EXPECT_TRUE(std::filesystem::exists(folder.file("out/a.htm")));
    EXPECT_NE(into.err.find("tessaline-convert: gone.txt: "), std::string::npos)
        << "named as typed: " << into.err;
}

TEST(ConvertCommandTest, MissingOutputFolderConvertsNothing) {
    TempFolder folder;
    const auto a = folder.write("a.txt", "a\n");
    // A nonexistent path, a regular file and an empty string all count as a missing output folder,
    // and in each case nothing is converted.
    for (const auto& dir : {folder.file("nope"), a, std::string()}) {
        const auto run = Convert({"--output-dir", dir, a});
        // This is a failed run, not a usage error, though no file was tried.
        EXPECT_EQ(run.status, kExitSomeFailed);
        EXPECT_NE(run.err.find(": output folder does not exist\n"), std::string::npos) << run.err;
    }
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"a.txt"});
}

}  // namespace
}  // namespace tessaline::cli
