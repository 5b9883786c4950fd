#pragma once

#include <chrono>
#include <optional>

#include "form/form_state.h"

namespace tessaline {

// What a window does with a change of the progress display.
struct ProgressPaint {
    bool now = false;                                // draw the bar now
    std::optional<std::chrono::milliseconds> later;  // or start a timer for this long
};

// What a window does for the pacing of its progress bar.
class ProgressSurface {
  public:
    virtual ~ProgressSurface() = default;
    // Draws the bar as the form's state has it, now.
    virtual void drawProgress() = 0;
    // Calls progressTimerRanOut of the pacing once, after the delay.
    virtual void drawProgressAfter(std::chrono::milliseconds delay) = 0;
};

// When the progress bar is redrawn: at most once a frame, however fast rows
// go by, and the idle bar at once, as it is what the user sees after a run.
// Drawing costs more than converting a small file, so both windows ask here.
class ProgressPacing {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kFrame{25};

    // The progress state changed at `now`. With neither answer set, a redraw
    // is already on its way.
    ProgressPaint changed(const FormState& state, Clock::time_point now);
    // The timer started for a later redraw ran out: true when it still has to draw.
    bool due() const { return pending_; }
    // The bar was drawn at `now`.
    void painted(Clock::time_point now);

    // The same for a window: the progress state changed, and the bar is
    // drawn now or later as pacing says; and the later one came.
    void show(const FormState& state, ProgressSurface& surface);
    void progressTimerRanOut(ProgressSurface& surface);

  private:
    std::optional<Clock::time_point> shown_;
    bool pending_ = false;
};

// Something asked for often that is done at most once in a given time.
class IntervalPacing {
  public:
    using Clock = ProgressPacing::Clock;
    // atFirst: the first ask is done too; otherwise it starts the clock.
    IntervalPacing(std::chrono::milliseconds every, bool atFirst)
        : every_(every), first_(atFirst) {}
    // True when what is asked for at `now` is to be done.
    bool due(Clock::time_point now);

  private:
    std::chrono::milliseconds every_;
    bool first_;
    std::optional<Clock::time_point> last_;
};

// The window's own redraw within a file (the writer asks for one every
// thousand lines): at most once a frame, for a whole window costs far more
// to draw than a thousand lines to convert.
class RepaintPacing final : public IntervalPacing {
  public:
    RepaintPacing() : IntervalPacing(ProgressPacing::kFrame, true) {}
};

// A folder walk yields to the window as described, and besides that at
// least this often while it lists and appends a folder's files, so that a
// folder of thousands of files never freezes the window; a run yields as
// often while it looks at its inputs before the first file.
class WalkSlicing final : public IntervalPacing {
  public:
    static constexpr std::chrono::milliseconds kSlice{50};
    WalkSlicing() : IntervalPacing(kSlice, false) {}
};

}  // namespace tessaline
