// Every failure is reported under its step, loses no input and leaves no
// partial output: an earlier output stays exactly as it was.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "convert/writer_failure_fixture.h"

namespace tessaline {
namespace {

using test::kEarlierOutput;
using test::PlatformText;
using test::ReadBytes;
using test::WriterFailureTest;

TEST_F(WriterFailureTest, MissingInputsAndFoldersAreRefusedAtTheInputOpen) {
    // Gives a folder as the second input, whose expected description is the EISDIR text.
    std::filesystem::create_directory(folder.file("sub"));
    const auto missing = folder.file("missing.txt");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {missing, PlatformText([&] { platform::NativeFileSystem().openForReading(missing); })},
        {folder.file("sub"), std::strerror(EISDIR)},
    };
    for (const auto& [input, description] : cases) {
        SCOPED_TRACE(input);
        // Cleared each round so expectSingleReport sees only this input's report.
        reporter.reports.clear();
        EXPECT_FALSE(convert(input));
        expectSingleReport(104, description);
        expectEarlierOutputKept({"sub"});
    }
}

TEST_F(WriterFailureTest, OutputThatCannotBeCreatedIsReportedAtTheOutputOpen) {
    const auto input = folder.write("in.txt", "a\n");
    // The parent folder does not exist, so the output cannot be created at all.
    const auto nowhere = folder.file("no-such-folder/out.htm");
    EXPECT_FALSE(convert(input, nowhere, fs));
    expectSingleReport(
        102, PlatformText([&] { platform::NativeFileSystem().openReplacement(nowhere); }));

    reporter.reports.clear();
    // A folder already stands at the output name and must come out still empty.
    std::filesystem::create_directory(folder.file("taken.htm"));
    EXPECT_FALSE(convert(input, folder.file("taken.htm"), fs));
    expectSingleReport(102, std::strerror(EISDIR));
    EXPECT_TRUE(std::filesystem::is_empty(folder.file("taken.htm")));
    expectEarlierOutputKept({"in.txt", "taken.htm"});
}

TEST_F(WriterFailureTest, OutputNamingTheInputItselfNeverTouchesTheInput) {
    const std::string content = "keep,me\r\n";
    const auto input = folder.write("in.htm", content);
    std::filesystem::create_hard_link(input, folder.file("hard.htm"));
    // Three spellings of the input: the same path, one through ".", and a hard link to the same
    // file. Each must be refused, and the CR LF content must read back byte for byte.
    const std::vector<std::string> spellings = {input, folder.file("./in.htm"),
                                                folder.file("hard.htm")};
    for (const auto& out : spellings) {
        SCOPED_TRACE(out);
        reporter.reports.clear();
        EXPECT_FALSE(convert(input, out, fs));
        expectSingleReport(102, "The output file is the input file itself");
        EXPECT_EQ(ReadBytes(input), content);
    }
    expectEarlierOutputKept({"hard.htm", "in.htm"});
}

TEST_F(WriterFailureTest, FailedWriteKeepsTheEarlierOutput) {
    std::string lines;
    // 100000 lines of 17 bytes make 1,700,000 bytes of input, whose rows come to more output than
    // the 3 << 20 = 3,145,728 bytes allowed before writes fail with ENOSPC.
    for (int i = 0; i < 100000; ++i) {
        lines += "alpha,beta,gamma\n";
    }
    const auto input = folder.write("in.txt", lines);
    fs.failWriteErrno = ENOSPC;
    fs.writeBytesBeforeFailure = 3 << 20;
    EXPECT_FALSE(convert(input));
    ASSERT_EQ(reporter.reports.size(), 1u);
    // The buffer fills while a piece of a row is appended.
    EXPECT_TRUE(reporter.reports[0].step == 128 || reporter.reports[0].step == 140 ||
                reporter.reports[0].step == 144)
        << reporter.reports[0].step;
    EXPECT_EQ(reporter.reports[0].description, std::strerror(ENOSPC));
    expectEarlierOutputKept({"in.txt"});
}

TEST_F(WriterFailureTest, FailuresWhileFinishingAreReportedAtTheOutputClose) {
    const auto input = folder.write("in.txt", "a\n");
    // For this two-byte input, the write failure is expected at step 166, the same step as the
    // failed commit below.
    fs.failWriteErrno = EIO;
    EXPECT_FALSE(convert(input));
    expectSingleReport(166, std::strerror(EIO));
    expectEarlierOutputKept({"in.txt"});

    reporter.reports.clear();
    // Reset so that only the commit fails in the second run.
    fs.failWriteErrno.reset();
    fs.failCommit = ENOSPC;
    EXPECT_FALSE(convert(input));
    expectSingleReport(166, std::strerror(ENOSPC));
    expectEarlierOutputKept({"in.txt"});
}

TEST_F(WriterFailureTest, FailedReadAbandonsTheFile) {
    // The first line alone is 5 << 20 bytes, so a read failing after 1 << 20 bytes strikes inside
    // a line; this is reported at step 124.
    const auto input = folder.write("in.txt", std::string(5 << 20, 'x') + "\nmore\n");
    fs.failReadErrno = EIO;
    fs.readBytesBeforeFailure = 1 << 20;
    EXPECT_FALSE(convert(input));
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].step, 124);
    EXPECT_EQ(reporter.reports[0].description, std::strerror(EIO));
    expectEarlierOutputKept({"in.txt"});

    reporter.reports.clear();
    // A failure at the very first read is expected at step 112, not at the step of a failure
    // inside a line.
    fs.readBytesBeforeFailure = 0;
    EXPECT_FALSE(convert(input));
    expectSingleReport(112, std::strerror(EIO));
    expectEarlierOutputKept({"in.txt"});
}

TEST_F(WriterFailureTest, FailingProgressCostsOnlyItsOwnStep) {
    std::string lines;
    for (int i = 0; i < 1000; ++i) {
        lines += "a\n";
    }
    const auto input = folder.write("in.txt", lines);
    // Throws on the one yield that 1000 lines bring. The conversion still succeeds and the output
    // still opens with the table, so only the progress step is reported, with the exception's
    // message as its description.
    progress.onYield = [] { throw std::runtime_error("window gone"); };
    EXPECT_TRUE(convert(input));
    expectSingleReport(122, "window gone");
    EXPECT_EQ(ReadBytes(output).substr(0, 6), "<table");
}

}  // namespace
}  // namespace tessaline
