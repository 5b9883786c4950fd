#pragma once

#include <ostream>
#include <string>

#include "convert/progress_feedback.h"

namespace tessaline::cli {

// Rewrites one terminal line with the latest caption; silent elsewhere. The
// line is cleared with spaces, which every console shows as it should.
class TerminalProgress final : public ProgressFeedback {
  public:
    TerminalProgress(std::ostream& err, bool enabled) : err_(err), enabled_(enabled) {}
    ~TerminalProgress() override { clear(); }
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    void setCaption(const std::string& caption) override;
    void repaint() override {}
    void yieldToEventLoop() override {}
    void clear();

  private:
    std::ostream& err_;
    bool enabled_;
    std::size_t shown_ = 0;
};

}  // namespace tessaline::cli
