/*
 * Gathers bytes in one buffer and, when a piece does not fit, hands the full buffer to the
 * background writer and goes on in a spare one. flush() finishes the background writer before it
 * writes what is left.
 */
#include "convert/piece_buffer.h"

#include <algorithm>
#include <utility>

namespace tessaline {

PieceBuffer::PieceBuffer(platform::ReplacementFile& file, std::size_t capacity)
    : file_(file),
      capacity_(std::max<std::size_t>(capacity, 1)),
      data_(std::make_unique_for_overwrite<char[]>(capacity_)),
      behind_(file) {}

void PieceBuffer::flush() {
    // Small outputs end here without ever starting the background writer.
    behind_.finish();
    if (used_ > 0) {
        const std::string_view rest(data_.get(), used_);
        used_ = 0;
        file_.write(rest);
    }
}

void PieceBuffer::handOver() {
    if (!spare_) {
        // The spare buffer is made only at the first hand-over, so an output that fits in one
        // buffer never needs it.
        spare_ = std::make_unique_for_overwrite<char[]>(capacity_);
    }
    behind_.submit(std::string_view(data_.get(), used_));
    std::swap(data_, spare_);
    used_ = 0;
}

void PieceBuffer::appendLarge(std::string_view bytes) {
    if (bytes.size() >= capacity_) {
        flush();
        file_.write(bytes);
        return;
    }
    handOver();
    std::memcpy(data_.get(), bytes.data(), bytes.size());
    used_ = bytes.size();
}

}  // namespace tessaline
