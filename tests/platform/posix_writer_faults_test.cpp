// What only a POSIX system can set up for the writer: pipes, devices, and
// files and folders that permissions close to an ordinary user.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "convert/writer_failure_fixture.h"
#include "support/unprivileged.h"

namespace tessaline {
namespace {

using test::kEarlierOutput;
using test::ReadBytes;
using test::RecordingReporter;
using test::WriterFailureTest;

TEST_F(WriterFailureTest, PipesAndDevicesAreRefusedWithoutBlocking) {
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
    struct Case {
        std::string input;
        std::string description;
    };
    const std::vector<Case> cases = {
        {folder.file("missing.txt"), std::strerror(ENOENT)},
        // A FIFO with no writer would block a plain open for ever.
        {folder.file("pipe"), "Not a regular file"},
        {"/dev/null", "Not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        reporter.reports.clear();
        EXPECT_FALSE(convert(c.input));
        expectSingleReport(104, c.description);
        expectEarlierOutputKept({"pipe"});
    }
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
    // A read-only file of the user's own, whose mode alone answers.
    const auto ownOutput = folder.write("own.htm", kEarlierOutput);
    ::chmod(ownOutput.c_str(), 0444);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(ownOutput.c_str(), test::kNobody, test::kNobody), 0);
    }
    EXPECT_EQ(reportedStep(lockedOutput), 102) << "folder without write permission";
    EXPECT_EQ(reportedStep(output), 102) << "read-only output file";
    EXPECT_EQ(reportedStep(ownOutput), 102) << "read-only output file of the user's own";
    EXPECT_EQ(ReadBytes(lockedOutput), kEarlierOutput);
    EXPECT_EQ(ReadBytes(output), kEarlierOutput);
    EXPECT_EQ(ReadBytes(ownOutput), kEarlierOutput);
    EXPECT_EQ(folder.entries(),
              (std::vector<std::string>{"in.txt", "locked", "out.htm", "own.htm"}));
}

}  // namespace
}  // namespace tessaline
