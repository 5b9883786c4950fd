// Every failure is reported under its step, loses no input and leaves no
// partial output: an earlier output stays exactly as it was.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "convert/conversion_options.h"
#include "convert/html_writer.h"
#include "support/fakes.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace tessaline {
namespace {

using test::FaultyFileSystem;
using test::ReadBytes;
using test::RecordingProgress;
using test::RecordingReporter;
using test::TempFolder;

constexpr std::string_view kEarlierOutput = "earlier output\r\n";

class WriterFailureTest : public ::testing::Test {
  protected:
    void SetUp() override { folder.write("out.htm", kEarlierOutput); }

    bool convert(const std::string& input, const std::string& out, platform::FileSystem& fs) {
        return ConvertFilesFSOHTM(input, out, RenderMode::Table, ",",
                                  WriterServices{options, progress, reporter, fs});
    }
    bool convert(const std::string& input) { return convert(input, output, fs); }

    void expectSingleReport(int step, const std::string& description) {
        ASSERT_EQ(reporter.reports.size(), 1u);
        EXPECT_EQ(reporter.reports[0].location,
                  "in TessalineTable2021/08/31.Main.ConvertFilesFSOHTM ");
        EXPECT_EQ(reporter.reports[0].step, step);
        EXPECT_EQ(reporter.reports[0].description, description);
    }

    void expectEarlierOutputKept(const std::vector<std::string>& otherEntries) {
        EXPECT_EQ(ReadBytes(output), kEarlierOutput);
        auto expected = otherEntries;
        expected.push_back("out.htm");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(folder.entries(), expected);
    }

    TempFolder folder;
    std::string output = folder.file("out.htm");
    ConversionOptions options;
    RecordingProgress progress;
    RecordingReporter reporter;
    FaultyFileSystem fs;
};

TEST_F(WriterFailureTest, UnreadableInputsAreRefusedAtTheInputOpen) {
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.file("sub"));
    struct Case {
        std::string input;
        std::string description;
    };
    const std::vector<Case> cases = {
        {folder.file("missing.txt"), std::strerror(ENOENT)},
        {folder.file("sub"), std::strerror(EISDIR)},
        // A FIFO with no writer would block a plain open for ever.
        {folder.file("pipe"), "Not a regular file"},
        {"/dev/null", "Not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        reporter.reports.clear();
        EXPECT_FALSE(convert(c.input));
        expectSingleReport(104, c.description);
        expectEarlierOutputKept({"pipe", "sub"});
    }
}

TEST_F(WriterFailureTest, OutputThatCannotBeCreatedIsReportedAtTheOutputOpen) {
    const auto input = folder.write("in.txt", "a\n");
    EXPECT_FALSE(convert(input, folder.file("no-such-folder/out.htm"), fs));
    expectSingleReport(102, std::strerror(ENOENT));

    reporter.reports.clear();
    std::filesystem::create_directory(folder.file("taken.htm"));
    EXPECT_FALSE(convert(input, folder.file("taken.htm"), fs));
    expectSingleReport(102, std::strerror(EISDIR));
    EXPECT_TRUE(std::filesystem::is_empty(folder.file("taken.htm")));
    expectEarlierOutputKept({"in.txt", "taken.htm"});
}

TEST_F(WriterFailureTest, OutputTheUserMayNotWriteIsLeftAsItWas) {
    const auto input = folder.write("in.txt", "a\n");
    std::filesystem::create_directory(folder.file("locked"));
    const auto lockedOutput = folder.write("locked/out.htm", kEarlierOutput);
    ::chmod(folder.path().c_str(), 0777);
    ::chmod(folder.file("locked").c_str(), 0555);
    ::chmod(output.c_str(), 0444);
    ::chmod(input.c_str(), 0644);
    // The child's exit status is the step it reported, 0 when none.
    const auto reportedStep = [&](const std::string& out) {
        return test::RunWithoutPrivileges([&] {
            RecordingReporter childReporter;
            auto& real = platform::NativeFileSystem();
            ConvertFilesFSOHTM(input, out, RenderMode::Table, ",",
                               WriterServices{options, progress, childReporter, real});
            const auto& reports = childReporter.reports;
            const bool denied =
                reports.size() == 1 && reports[0].description == std::strerror(EACCES);
            return reports.empty() ? 0 : denied ? reports[0].step : 1;
        });
    };
    EXPECT_EQ(reportedStep(lockedOutput), 102) << "folder without write permission";
    EXPECT_EQ(reportedStep(output), 102) << "read-only output file";
    EXPECT_EQ(ReadBytes(lockedOutput), kEarlierOutput);
    EXPECT_EQ(ReadBytes(output), kEarlierOutput);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"in.txt", "locked", "out.htm"}));
}

TEST_F(WriterFailureTest, OutputNamingTheInputItselfNeverTouchesTheInput) {
    const std::string content = "keep,me\r\n";
    const auto input = folder.write("in.htm", content);
    ASSERT_EQ(::link(input.c_str(), folder.file("hard.htm").c_str()), 0);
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
    fs.failWriteErrno = EIO;
    EXPECT_FALSE(convert(input));
    expectSingleReport(166, std::strerror(EIO));
    expectEarlierOutputKept({"in.txt"});

    reporter.reports.clear();
    fs.failWriteErrno.reset();
    fs.failCommit = EDQUOT;
    EXPECT_FALSE(convert(input));
    expectSingleReport(166, std::strerror(EDQUOT));
    expectEarlierOutputKept({"in.txt"});
}

TEST_F(WriterFailureTest, FailedReadAbandonsTheFile) {
    const auto input = folder.write("in.txt", std::string(5 << 20, 'x') + "\nmore\n");
    fs.failReadErrno = EIO;
    fs.readBytesBeforeFailure = 1 << 20;
    EXPECT_FALSE(convert(input));
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].step, 124);
    EXPECT_EQ(reporter.reports[0].description, std::strerror(EIO));
    expectEarlierOutputKept({"in.txt"});

    reporter.reports.clear();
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
    progress.onYield = [] { throw std::runtime_error("window gone"); };
    EXPECT_TRUE(convert(input));
    expectSingleReport(122, "window gone");
    EXPECT_EQ(ReadBytes(output).substr(0, 6), "<table");
}

}  // namespace
}  // namespace tessaline
