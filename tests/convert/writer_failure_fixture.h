/*
 * A gtest fixture for table conversions that run against a failing file system. SetUp first puts
 * earlier output into out.htm in a temporary folder. convert then runs ConvertFilesFSOHTM in table
 * mode with a comma separator. It uses the fixture's font, progress and reporter, and the
 * FaultyFileSystem unless a test passes its own. The expect helpers then read what that run left
 * behind: the reporter's entries, out.htm's bytes and the folder listing.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/failure.h"
#include "convert/conversion_options.h"
#include "convert/html_writer.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace tessaline::test {

// The text the platform gives for what action fails with.
inline std::string PlatformText(const std::function<void()>& action) {
    // Whatever the action throws is caught and passed to DescribeFailure, so a test can compare a
    // report's description with the platform's own wording. An action that returns normally gives
    // "(no failure)".
    try {
        action();
    } catch (...) {
        return DescribeFailure(std::current_exception());
    }
    return "(no failure)";
}

inline constexpr std::string_view kEarlierOutput = "earlier output\r\n";

class WriterFailureTest : public ::testing::Test {
  protected:
    void SetUp() override { folder.write("out.htm", kEarlierOutput); }

    // Only the written flag of the result reaches the test; the files parameter lets a test use a
    // file system other than fs.
    bool convert(const std::string& input, const std::string& out, platform::FileSystem& files) {
        return ConvertFilesFSOHTM(input, out, RenderMode::Table, ",",
                                  WriterServices{options, progress, reporter, files})
            .written;
    }
    bool convert(const std::string& input) { return convert(input, output, fs); }

    // The ASSERT_EQ ends only this helper when the count is wrong, so the test itself goes on
    // after it.
    void expectSingleReport(int step, const std::string& description) {
        ASSERT_EQ(reporter.reports.size(), 1u);
        EXPECT_EQ(reporter.reports[0].location,
                  "in TessalineTable2021/08/31.Main.ConvertFilesFSOHTM ");
        EXPECT_EQ(reporter.reports[0].step, step);
        EXPECT_EQ(reporter.reports[0].description, description);
    }

    // The folder must list exactly out.htm plus otherEntries, so any extra file left after the
    // failure makes the comparison differ.
    void expectEarlierOutputKept(const std::vector<std::string>& otherEntries) {
        EXPECT_EQ(ReadBytes(output), kEarlierOutput);
        auto expected = otherEntries;
        expected.push_back("out.htm");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(folder.entries(), expected);
    }

    TempFolder folder;
    // folder is declared before output, so it already exists when file() is called here.
    std::string output = folder.file("out.htm");
    LiveFont options;
    RecordingProgress progress;
    RecordingReporter reporter;
    FaultyFileSystem fs;
};

}  // namespace tessaline::test
