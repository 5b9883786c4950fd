/*
 * Copies the input to out_ a chunk at a time through a LineBreakFilter, each read and each write
 * run as a guarded step of the routine. A chunk is split where progress falls due, so progress_ is
 * called before the line it names is written, whatever the chunk size.
 */
#include "convert/text_filter.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "convert/writer_steps.h"

namespace tessaline {

TextFilter::TextFilter(platform::ReadStream& input, PieceBuffer& out, GuardedRoutine& routine,
                       std::size_t chunk, std::function<void(std::int64_t)> progress)
    : input_(input),
      out_(out),
      routine_(routine),
      capacity_(std::max<std::size_t>(chunk, 1)),
      progress_(std::move(progress)) {
    // A small file needs no more than its size and a byte to see its end.
    if (const auto size = input.sizeHint(); size && *size < capacity_) {
        // For a 10-byte file the buffer holds 11 bytes, so one read can take the whole file and
        // the next sees its end.
        capacity_ = static_cast<std::size_t>(*size) + 1;
    }
    buffer_ = std::make_unique_for_overwrite<char[]>(capacity_);
}

bool TextFilter::run() {
    for (;;) {
        std::size_t got = 0;
        if (!read(got)) {
            return false;
        }
        if (got == 0) {
            break;
        }
        if (!pass(buffer_.get(), buffer_.get() + got)) {
            return false;
        }
    }
    // When finish returns true, one CR is still owed and is written as a last guarded step;
    // otherwise nothing more is written and the run succeeds.
    return !filter_.finish() || routine_.attempt([&] {
        routine_.mark(writer_step::kWriteText);
        out_.append("\r");
    });
}

bool TextFilter::read(std::size_t& got) {
    // The step's label depends on whether the current line has begun, so a failed read is reported
    // as reading at a line start or mid-line.
    return routine_.step(atLineStart_ ? writer_step::kReadAtLineStart : writer_step::kReadLine,
                         [&] { got = input_.read(std::span<char>(buffer_.get(), capacity_)); });
}

bool TextFilter::pass(char* begin, char* end) {
    while (begin < end) {
        const auto needed = nextProgress_ - 1 - lineFeeds_;
        if (needed == 0) {
            // The line before which progress shows has begun.
            progress_(nextProgress_);
            nextProgress_ += kLinesPerProgress;
            continue;
        }
        std::size_t found = 0;
        // Stops just past the needed-th line feed if this chunk holds it; otherwise the rest is
        // taken and found counts its line feeds.
        const char* after = AfterLineFeeds(begin, end, static_cast<std::size_t>(needed), found);
        char* stop = after != nullptr ? begin + (after - begin) : end;
        lineFeeds_ += after != nullptr ? needed : static_cast<std::int64_t>(found);
        atLineStart_ = stop[-1] == '\n';
        if (!emit(begin, stop)) {
            return false;
        }
        begin = stop;
    }
    return true;
}

bool TextFilter::emit(char* begin, char* end) {
    return routine_.attempt([&] {
        routine_.mark(writer_step::kWriteText);
        // Whether a CR held back from the previous piece is written depends on this piece's first
        // byte; the filter then works in place and only its kept leading bytes are appended.
        if (filter_.releaseHeldCr(*begin)) {
            out_.append("\r");
        }
        const auto kept = filter_.filter(begin, static_cast<std::size_t>(end - begin));
        out_.append(std::string_view(begin, kept));
    });
}

}  // namespace tessaline
