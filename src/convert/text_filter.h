#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "base/guarded_routine.h"
#include "convert/line_break_filter.h"
#include "convert/piece_buffer.h"
#include "convert/progress_feedback.h"
#include "platform/file_system.h"

namespace tessaline {

// Plain text mode's body: the input's bytes with their line breaks dropped,
// read and filtered a chunk at a time. Progress is shown before every
// thousandth line is read, as when the lines are read one by one, and a
// failure is reported under the step that reading line by line would name.
class TextFilter {
  public:
    TextFilter(platform::ReadStream& input, PieceBuffer& out, GuardedRoutine& routine,
               std::size_t chunk, std::function<void(std::int64_t)> progress);
    // False when a step failed (reported).
    bool run();

  private:
    // Filters [begin, end) of what was read, stopping for progress.
    bool pass(char* begin, char* end);
    bool emit(char* begin, char* end);
    bool read(std::size_t& got);

    platform::ReadStream& input_;
    PieceBuffer& out_;
    GuardedRoutine& routine_;
    std::size_t capacity_;
    std::unique_ptr<char[]> buffer_;
    std::function<void(std::int64_t)> progress_;
    LineBreakFilter filter_;
    // Line feeds passed so far, and the line before which progress shows next.
    std::int64_t lineFeeds_ = 0;
    std::int64_t nextProgress_ = kLinesPerProgress;
    // Nothing of the current line read yet.
    bool atLineStart_ = true;
};

}  // namespace tessaline
