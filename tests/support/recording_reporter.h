#pragma once

#include <vector>

#include "base/error_report.h"

namespace tessaline::test {

// Keeps every error report, for a test to read.
class RecordingReporter final : public ErrorReporter {
  public:
    void report(const ErrorReport& report) override { reports.push_back(report); }
    std::vector<ErrorReport> reports;
};

}  // namespace tessaline::test
