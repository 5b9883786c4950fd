/*
 * Records what the code under test tells a progress display: captions in order, and counts of
 * repaints and yields. A test can also run its own code inside each yield.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/error_report.h"
#include "convert/progress_feedback.h"
#include "support/faulty_file_system.h"
#include "support/recording_reporter.h"

namespace tessaline::test {

class RecordingProgress final : public ProgressFeedback {
  public:
    void setCaption(const std::string& caption) override { captions.push_back(caption); }
    void repaint() override { ++repaints; }
    void yieldToEventLoop() override {
        // The count rises before onYield runs, so the callback already sees its own yield counted.
        ++yields;
        if (onYield) {
            onYield();
        }
    }

    std::vector<std::string> captions;
    int repaints = 0;
    int yields = 0;
    // Runs inside the yield, as another event handler would.
    std::function<void()> onYield;
};

}  // namespace tessaline::test
