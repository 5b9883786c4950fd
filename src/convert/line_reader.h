#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/file_system.h"

namespace tessaline {

// Reads a byte stream line by line. A line ends at LF or CR LF; a lone CR is
// part of the line; a last line without terminator still counts. Only the
// current line is held, so memory follows the longest line, not the file.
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
    // What the line next() returned last ended with: "\n", "\r\n", or ""
    // for a last line without a terminator.
    std::string_view terminator() const { return terminator_; }

  private:
    // Reads more bytes behind the unread ones, making room as needed.
    void fill();

    platform::ReadStream& input_;
    std::size_t chunk_;
    // Never zero-filled: only what was read is looked at.
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
    std::string_view terminator_;
};

}  // namespace tessaline
