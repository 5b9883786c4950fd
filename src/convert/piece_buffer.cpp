#include "convert/piece_buffer.h"

#include <algorithm>

namespace tessaline {

PieceBuffer::PieceBuffer(platform::ReplacementFile& file, std::size_t capacity)
    : file_(file),
      capacity_(std::max<std::size_t>(capacity, 1)),
      data_(std::make_unique_for_overwrite<char[]>(capacity_)) {}

void PieceBuffer::flush() {
    if (used_ > 0) {
        const std::string_view gathered(data_.get(), used_);
        used_ = 0;
        file_.write(gathered);
    }
}

void PieceBuffer::appendLarge(std::string_view bytes) {
    flush();
    if (bytes.size() >= capacity_) {
        file_.write(bytes);
        return;
    }
    std::memcpy(data_.get(), bytes.data(), bytes.size());
    used_ = bytes.size();
}

}  // namespace tessaline
