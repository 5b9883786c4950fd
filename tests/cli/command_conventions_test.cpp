// The converter follows the habits of command-line programs: the usual short
// options, --version, terse usage errors, and messages that start with its
// name and the file they are about.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/convert_command.h"
#include "support/temp_folder.h"

namespace tessaline::cli {
namespace {

// The second line of every usage error, exactly as compared below.
const std::string kTry = "Try 'tessaline-convert --help' for more information.\n";

// Each case runs the whole command with string streams, so nothing reaches the real terminal.
TEST(CommandConventionsTest, WhatEachArgumentListPrintsAndExitsWith) {
    struct Case {
        std::vector<std::string> args;
        std::string out;  // a prefix of what must be printed
        std::string err;  // exactly
        int status;
    };
    // Error text is compared whole; printed output only by its start, since the version and help
    // texts run on.
    const std::vector<Case> cases = {
        {{"--version"},
         "tessaline-convert 0.1.0\nCopyright (c) The Tessaline authors. MIT",
         "",
         kExitAllConverted},
        {{"-V"}, "tessaline-convert 0.1.0\n", "", kExitAllConverted},
        // A long option may be cut short while it stays one option's start.
        {{"--vers"}, "tessaline-convert 0.1.0\n", "", kExitAllConverted},
        {{"--hel"}, "Usage: tessaline-convert", "", kExitAllConverted},
        {{"--e", "-"},
         "",
         "tessaline-convert: option '--e' is ambiguous; possibilities: '--ext' '--escape' "
         "'--encoding'\n" +
             kTry,
         kExitUsage},
        {{"--he"},
         "",
         "tessaline-convert: option '--he' is ambiguous; possibilities: '--help' '--header'\n" +
             kTry,
         kExitUsage},
        {{"-h"}, "Usage: tessaline-convert", "", kExitAllConverted},
        {{"--help", "--bogus"},
         "",
         "tessaline-convert: unrecognized option '--bogus'\n" + kTry,
         kExitUsage},
        {{"--frobnicate"},
         "",
         "tessaline-convert: unrecognized option '--frobnicate'\n" + kTry,
         kExitUsage},
        {{"-x", "a.txt"}, "", "tessaline-convert: invalid option -- 'x'\n" + kTry, kExitUsage},
        {{"-hx"}, "", "tessaline-convert: invalid option -- 'hx'\n" + kTry, kExitUsage},
        {{"-o"}, "", "tessaline-convert: -o needs a value\n" + kTry, kExitUsage},
        {{"-m", "wide", "-o", "x", "a"},
         "",
         "tessaline-convert: --mode takes table or text, not \"wide\"\n" + kTry,
         kExitUsage},
        {{"--version=2"}, "", "tessaline-convert: --version takes no value\n" + kTry, kExitUsage},
        {{"-m", "text", "--csv", "-"},
         "",
         "tessaline-convert: --csv applies to tables, not to --mode text\n" + kTry,
         kExitUsage},
        {{"--header", "--mode=text", "-"},
         "",
         "tessaline-convert: --header applies to tables, not to --mode text\n" + kTry,
         kExitUsage},
        {{"-m", "text", "--detect-separator", "-"},
         "",
         "tessaline-convert: --detect-separator applies to tables, not to --mode text\n" + kTry,
         kExitUsage},
        {{"--encoding", "UTF-8", "--beside-input"},
         "",
         "tessaline-convert: no input files given\n" + kTry,
         kExitUsage},
        {{"--encoding", "utf 8", "--beside-input", "a"},
         "",
         "tessaline-convert: --encoding takes as-is, utf-8, windows-1252, iso-8859-1, utf-16, "
         "utf-16le, utf-16be or auto, not \"utf 8\"\n" +
             kTry,
         kExitUsage},
        {{"a.txt"},
         "",
         "tessaline-convert: say where results go: --output-dir DIR or --beside-input\n" + kTry,
         kExitUsage},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunConvertCommand(c.args, CommandStreams{out, err, false});
        const auto shown = ::testing::PrintToString(c.args);
        EXPECT_EQ(status, c.status) << shown;
        // rfind at position 0 can only match at the start, so this checks that c.out is a prefix
        // of what was printed.
        EXPECT_EQ(out.str().rfind(c.out, 0), 0u) << shown << ": " << out.str();
        // An empty expected prefix matches anything, so this also requires that nothing was
        // printed in that case.
        EXPECT_EQ(c.out.empty(), out.str().empty()) << shown;
        EXPECT_EQ(err.str(), c.err) << shown;
    }
}

TEST(CommandConventionsTest, ShortFormsAndTypedEscapesReadAsTheLongOnes) {
    // -s takes its value joined, \t as typed becomes a tab, and the leading dot of --ext is
    // dropped.
    const auto line = ParseCommandLine(
        std::vector<std::string>{"-m", "text", "-s\\t", "-o", "out", "--ext", ".csv", "a"});
    EXPECT_EQ(line.mode, RenderMode::Text);
    EXPECT_EQ(line.separator, "\t");
    EXPECT_EQ(line.outputFolder, "out");
    EXPECT_EQ(line.extension, "csv");
    // -oout is -o with its value joined; -mtable likewise sets the mode.
    EXPECT_EQ(ParseCommandLine(std::vector<std::string>{"-oout", "-mtable", "a"}).outputFolder,
              "out");
    // Long options cut to a unique start read as the full ones, with the value separate or after
    // =.
    const auto cut = ParseCommandLine(
        std::vector<std::string>{"--mo", "text", "--output", "o", "--sep=;", "--esc", "a"});
    EXPECT_EQ(cut.mode, RenderMode::Text);
    EXPECT_EQ(cut.outputFolder, "o");
    EXPECT_EQ(cut.separator, ";");
    EXPECT_TRUE(cut.extras.escapeHtml);
    EXPECT_TRUE(TakesSeparateValue("--output"));
    EXPECT_FALSE(TakesSeparateValue("--csv"));

    const std::vector<std::pair<std::string, std::string>> separators = {
        {"\\t", "\t"},    {"\\\\", "\\"}, {"a\\tb", "a\tb"},  {"\\n", "\\n"}, {"\\", "\\"},
        {"\\\\t", "\\t"}, {";", ";"},     {"\\t\\t", "\t\t"}, {"x\\", "x\\"}, {"", ""},
    };
    for (const auto& [typed, separator] : separators) {
        EXPECT_EQ(UnescapeSeparator(typed), separator) << typed;
    }
    EXPECT_EQ(ParseCommandLine(std::vector<std::string>{"--ext", ".", "-o", "x", "a"}).extension,
              ".")
        << "a lone dot is kept";
}

TEST(CommandConventionsTest, TheExtrasAreLongOptionsAndStandardInputNeedsNoFolder) {
    // Each flag given turns on its field, and --encoding=utf-16 selects Utf16.
    const auto line = ParseCommandLine(std::vector<std::string>{
        "--csv", "--header", "--escape", "--document", "--encoding=utf-16", "-"});
    EXPECT_EQ(line.extras, (ConversionExtras{true, true, true, true, InputEncoding::Utf16}));
    // A lone - names standard input, which needs neither --output-dir nor --beside-input.
    EXPECT_EQ(line.files, std::vector<std::string>{"-"});
    EXPECT_EQ(ParseCommandLine(std::vector<std::string>{"-o", "x", "./-"}).files,
              std::vector<std::string>{"./-"})
        << "a file named - is given as ./-";
    EXPECT_EQ(ParseCommandLine(std::vector<std::string>{"-o", "x", "a"}).extras, ConversionExtras{})
        << "all off by default";
}

TEST(CommandConventionsTest, MessagesNameTheFileInOurWordsOrTheSystemsAndNoSteps) {
    test::TempFolder folder;
    const auto good = folder.write("good.txt", "a;b\n");
    // A missing file and a tab separator typed as \t; good.txt holds a semicolon that a tab
    // separator must not split.
    std::vector<std::string> args{"-s", "\\t", "--beside-input", folder.file("gone.txt"), good};
    std::string ours;
#ifndef _WIN32
    // A named pipe is not a regular file, so it must be reported in the program's own words.
    const auto fifo = folder.file("pipe.txt");
    // mkfifo creates the pipe readable and writable by the owner only; the test stops if that
    // fails.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    args.push_back(fifo);
    // On Windows ours stays empty, and finding an empty string always succeeds, so that check
    // passes trivially there.
    ours = "tessaline-convert: " + fifo + ": not a regular file\n";
#endif
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunConvertCommand(args, CommandStreams{out, err, false}), kExitSomeFailed);
    // The missing file's reason is whatever wording the system gives, checked through
    // test::MissingFileText rather than a fixed phrase.
    EXPECT_NE(err.str().find("tessaline-convert: " + folder.file("gone.txt") + ": " +
                             test::MissingFileText() + "\n"),
              std::string::npos)
        << "the system's text as it is: " << err.str();
    EXPECT_NE(err.str().find(ours), std::string::npos) << "ours in lower case: " << err.str();
    // No step label may leak into command-line messages.
    EXPECT_EQ(err.str().find("(step"), std::string::npos) << err.str();
    EXPECT_NE(test::ReadBytes(folder.file("good.htm")).find("a;b</font></td>"), std::string::npos)
        << "a tab separator leaves the semicolon in its cell";
}

}  // namespace
}  // namespace tessaline::cli
