#pragma once

#include <cstddef>
#include <utility>

namespace tessaline {

// Text mode's whole work on the bytes of a file: every LF is dropped, and a
// CR right before an LF, so that the lines run together; a lone CR stays.
// Input comes in pieces of any size: a CR at the end of one is held until
// the next shows what follows it.
class LineBreakFilter {
  public:
    // Before each piece: whether a CR held from the piece before is to be
    // written ahead of it (the piece does not start with LF).
    bool releaseHeldCr(char first) {
        const bool release = heldCr_ && first != '\n';
        heldCr_ = false;
        return release;
    }
    // Filters data[0, n) in place; returns how many bytes are kept.
    std::size_t filter(char* data, std::size_t n);
    // At the end of the input: whether a CR is still held, to be written.
    bool finish() { return std::exchange(heldCr_, false); }

  private:
    bool heldCr_ = false;
};

// Where the count-th LF in [begin, end) is, one past it; nullptr when there
// are fewer, with their number in found.
const char* AfterLineFeeds(const char* begin, const char* end, std::size_t count,
                           std::size_t& found);

}  // namespace tessaline
