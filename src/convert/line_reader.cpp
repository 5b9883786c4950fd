/*
 * Keeps unread input in one buffer between begin_ and end_, and refills it by moving the unread
 * bytes to the front and reading behind them. Lines are found by LF. next() may grow the buffer to
 * hold any line whole, while nextPiece() cuts a part once about a chunk is held. unread() sets
 * atLeast_ so that a part given back whole is not returned again unchanged.
 */
#include "convert/line_reader.h"

#include <algorithm>
#include <cstring>

namespace tessaline {

LineReader::LineReader(platform::ReadStream& input, std::size_t chunk)
    : input_(input), chunk_(std::max<std::size_t>(chunk, 1)) {
    capacity_ = chunk_;
    // A known size leaves one byte spare, so the read after the whole input returns 0 and sets
    // eof_ without growing the buffer.
    if (const auto size = input.sizeHint(); size && *size < capacity_) {
        capacity_ = static_cast<std::size_t>(*size) + 1;
    }
    buffer_ = std::make_unique_for_overwrite<char[]>(capacity_);
}

bool LineReader::atEnd() {
    while (begin_ == end_ && !eof_) {
        fill();
    }
    return begin_ == end_;
}

std::string_view LineReader::next() {
    std::size_t scanned = 0;
    for (;;) {
        const char* start = buffer_.get() + begin_;
        const auto* lf =
            static_cast<const char*>(std::memchr(start + scanned, '\n', end_ - begin_ - scanned));
        if (lf != nullptr || eof_) {
            return endLine(start, lf);
        }
        // Bytes already searched are not searched again; start is worked out anew on each pass
        // because fill() moves the bytes to the front.
        scanned = end_ - begin_;
        fill();
    }
}

std::string_view LineReader::endLine(const char* start, const char* lf) {
    if (lf == nullptr) {
        const std::string_view rest(start, end_ - begin_);
        begin_ = end_;
        terminator_ = {};
        return rest;
    }
    auto length = static_cast<std::size_t>(lf - start);
    begin_ += length + 1;
    terminator_ = "\n";
    if (length > 0 && start[length - 1] == '\r') {
        --length;
        terminator_ = "\r\n";
    }
    return {start, length};
}

LinePiece LineReader::nextPiece() {
    std::size_t scanned = 0;
    for (;;) {
        const char* start = buffer_.get() + begin_;
        const std::size_t held = end_ - begin_;
        const auto* lf =
            static_cast<const char*>(std::memchr(start + scanned, '\n', held - scanned));
        if (lf != nullptr || eof_) {
            atLeast_ = 0;
            return {endLine(start, lf), true};
        }
        // The held bytes must be more than atLeast_, so a part given back whole comes again only
        // after more is read.
        if (held >= std::max(chunk_, atLeast_ + 1)) {
            // Too long to hold whole: a part, less a CR that may begin CR LF.
            const std::size_t length = start[held - 1] == '\r' ? held - 1 : held;
            // length is 0 only when the single byte held is a CR; reading more decides whether it
            // begins CR LF.
            if (length > 0) {
                begin_ += length;
                lastPiece_ = length;
                atLeast_ = 0;
                return {{start, length}, false};
            }
        }
        scanned = held;
        fill();
    }
}

void LineReader::unread(std::size_t bytes) {
    begin_ -= bytes;
    // Given back whole, the same part must not come again: read more first.
    atLeast_ = bytes == lastPiece_ ? end_ - begin_ : 0;
}

void LineReader::fill() {
    if (begin_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (end_ == capacity_) {
        // One line fills the whole buffer: grow by half so a huge line costs
        // little more than its own size.
        const auto grown = capacity_ + std::max(capacity_ / 2, chunk_);
        auto bigger = std::make_unique_for_overwrite<char[]>(grown);
        std::memcpy(bigger.get(), buffer_.get(), end_);
        buffer_ = std::move(bigger);
        capacity_ = grown;
    }
    const auto n = input_.read(std::span<char>(buffer_.get() + end_, capacity_ - end_));
    end_ += n;
    eof_ = (n == 0);
}

}  // namespace tessaline
