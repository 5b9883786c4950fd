/*
 * Paces redraws of the progress bar and the window, so a rapid series of progress changes costs at
 * most one draw a frame, with a timer drawing the last change of a burst.
 */
#include "form/progress_pacing.h"

namespace tessaline {

ProgressPaint ProgressPacing::changed(const FormState& state, Clock::time_point now) {
    const bool idle = state.progressValue == 0 && state.progressCaption == kIdleProgressCaption;
    // Drawn at 0 ms, a change at 10 ms asks for a timer of a full frame, and one at 15 ms gets
    // neither answer while that timer is pending.
    if (idle || !shown_ || now - *shown_ >= kFrame) {
        return {true, std::nullopt};
    }
    if (pending_) {
        return {};
    }
    pending_ = true;
    return {false, kFrame};
}

void ProgressPacing::painted(Clock::time_point now) {
    shown_ = now;
    pending_ = false;
}

void ProgressPacing::show(const FormState& state, ProgressSurface& surface) {
    const auto paint = changed(state, Clock::now());
    if (paint.now) {
        painted(Clock::now());
        surface.drawProgress();
    } else if (paint.later) {
        surface.drawProgressAfter(*paint.later);
    }
}

void ProgressPacing::progressTimerRanOut(ProgressSurface& surface) {
    if (due()) {
        painted(Clock::now());
        surface.drawProgress();
    }
}

bool IntervalPacing::due(Clock::time_point now) {
    if (!last_) {
        last_ = now;
        return first_;
    }
    if (now - *last_ < every_) {
        return false;
    }
    last_ = now;
    return true;
}

}  // namespace tessaline
