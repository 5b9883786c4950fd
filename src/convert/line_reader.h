#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/file_system.h"

namespace tessaline {

// A line, or a part of one: a line longer than the reader's chunk comes in
// parts, so that memory stays flat whatever a line's length.
struct LinePiece {
    std::string_view text;
    bool endsLine = true;
};

// Reads a byte stream line by line. A line ends at LF or CR LF; a lone CR is
// part of the line; a last line without terminator still counts. next()
// holds the current line whole, so memory follows the longest line;
// nextPiece() holds at most about a chunk, whatever the line's length.
class LineReader {
  public:
    static constexpr std::size_t kDefaultChunk = std::size_t{1} << 20;

    // The first read takes at most chunk bytes, or the input's size and one
    // byte more (to see its end) where the input tells it.
    explicit LineReader(platform::ReadStream& input, std::size_t chunk = kDefaultChunk);

    // True when no further line can be read; true at once for an empty input.
    bool atEnd();
    // The next line without its terminator. Valid until the next call.
    // Precondition: !atEnd().
    std::string_view next();
    // The rest of the current line, or the next part of a line longer than
    // the chunk: never empty then, and never ending in a CR that may be the
    // start of CR LF. After a part, the line goes on with the next piece.
    // Valid until the next call. Precondition: !atEnd() at a line's start.
    LinePiece nextPiece();
    // The last bytes of the piece just read are to come again at the start of
    // the next one (a separator perhaps cut off by the piece's end).
    // Precondition: bytes <= that piece's length.
    void unread(std::size_t bytes);
    // What the line next() returned last ended with: "\n", "\r\n", or ""
    // for a last line without a terminator.
    std::string_view terminator() const { return terminator_; }

  private:
    // Reads more bytes behind the unread ones, making room as needed.
    void fill();
    // The line from start up to lf, or up to the end of the input without one.
    std::string_view endLine(const char* start, const char* lf);

    platform::ReadStream& input_;
    std::size_t chunk_;
    // Never zero-filled: only what was read is looked at.
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
    std::string_view terminator_;
    // After a piece given back whole: the next one must hold more than this.
    std::size_t atLeast_ = 0;
    std::size_t lastPiece_ = 0;
};

}  // namespace tessaline
