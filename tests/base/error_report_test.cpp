/*
 * Tests how failures are turned into messages for the user: the report's layout, the wording for
 * each kind of failure, and GuardedRoutine. The routine runs numbered steps, sends a failing step
 * to the reporter under its location and step number, and goes on with the following steps.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "base/error_report.h"
#include "base/failure.h"
#include "base/guarded_routine.h"
#include "base/value_readers.h"
#include "support/recording_reporter.h"

namespace tessaline {
namespace {

TEST(ErrorReportTest, MessageLaysOutDescriptionLocationStepAndSupportRequest) {
    const ErrorReport report{std::string(location::kFormLoad), 184, "Type mismatch", ""};
    // The expected layout is the description, CR LF, the location with its line, two carriage
    // returns, and then the support request.
    EXPECT_EQ(FormatErrorMessage(report),
              "Type mismatch\r\nin TessalineTable2021/08/31.Form1.Form_Load at line 184\r\r"
              "Please email screenshot of this message to " +
                  std::string(kSupportAddress));
    // A failure about a file names it first.
    const ErrorReport aboutFile{std::string(location::kConvertFile), 166, "No space left on device",
                                "/out/a.htm"};
    // 37 characters cover the path (10), ": " (2), the description (23) and CR LF (2), so the file
    // comes first on its own line.
    EXPECT_EQ(FormatErrorMessage(aboutFile).substr(0, 37),
              "/out/a.htm: No space left on device\r\n");
    EXPECT_EQ(kErrorReportTitle, "Application Error");
    EXPECT_EQ(kErrorReportStyle, 48);
}

TEST(ErrorReportTest, FailuresAreDescribedInTheUsersWords) {
    const auto describe = [](auto failure) {
        return DescribeFailure(std::make_exception_ptr(failure));
    };
    EXPECT_EQ(describe(std::system_error(ENOENT, std::generic_category(), "/x/y")),
              std::strerror(ENOENT));
    EXPECT_EQ(describe(TypeMismatch()), "Type mismatch");
    EXPECT_EQ(describe(Overflow()), "Overflow");
    EXPECT_EQ(describe(std::bad_alloc()), "Out of memory");
    // An int is no failure type the describer knows, so it gets the generic wording.
    EXPECT_EQ(describe(42), "Unknown failure");
}

// A helper without a guard of its own: its failure surfaces in the caller.
int ReadStoredColour(const std::string& text) {
    return ReadInteger(text);
}

TEST(GuardedRoutineTest, FailedStepIsReportedUnderItsLabelAndTheRoutineGoesOn) {
    test::RecordingReporter reporter;
    GuardedRoutine routine(reporter, location::kFormLoad);
    std::vector<int> ran;
    int colour = 7;
    routine.step(182, [&] { ran.push_back(182); });
    const bool ok = routine.step(184, [&] {
        // "red" is no number, so ReadInteger throws, and its failure surfaces in this step as a
        // type mismatch.
        colour = ReadStoredColour("red");
        ran.push_back(184);
    });
    routine.step(186, [&] { ran.push_back(186); });

    EXPECT_FALSE(ok);
    // The throw comes before the assignment, so colour keeps 7.
    EXPECT_EQ(colour, 7) << "a failed step leaves its value as it was";
    // Step 184 stops at the throw and skips its push_back, while step 186 still runs.
    EXPECT_EQ(ran, (std::vector<int>{182, 186}));
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].location, location::kFormLoad);
    EXPECT_EQ(reporter.reports[0].step, 184);
    EXPECT_EQ(reporter.reports[0].description, "Type mismatch");
}

TEST(GuardedRoutineTest, ReportNamesTheLastStepMarkedInsideAnAttempt) {
    test::RecordingReporter reporter;
    GuardedRoutine routine(reporter, location::kConvertFile);
    // Each pass throws once, giving one report per pass, and the step reported is the last mark
    // made before the throw, 140.
    for (int pass = 0; pass < 2; ++pass) {
        routine.attempt([&] {
            routine.mark(128);
            routine.mark(140);
            throw std::system_error(ENOSPC, std::generic_category());
        });
    }
    ASSERT_EQ(reporter.reports.size(), 2u) << "one report per failing pass";
    EXPECT_EQ(reporter.reports[1].step, 140);
    EXPECT_EQ(reporter.reports[1].description, std::strerror(ENOSPC));
}

}  // namespace
}  // namespace tessaline
