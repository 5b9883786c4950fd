#pragma once

#include <cstdint>
#include <string>

namespace tessaline {

// A file's progress is shown before every thousandth line is read.
inline constexpr std::int64_t kLinesPerProgress = 1000;

// What a long job shows and does so the window stays alive while it works.
class ProgressFeedback {
  public:
    virtual ~ProgressFeedback() = default;
    virtual void setCaption(const std::string& caption) = 0;
    virtual void repaint() = 0;
    // Lets the event loop run once; other handlers may run inside it.
    virtual void yieldToEventLoop() = 0;
};

}  // namespace tessaline
