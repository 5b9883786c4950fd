#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/file_system.h"

namespace tessaline {

// Gathers the writer's many small pieces into large writes.
class PieceBuffer {
public:
    static constexpr std::size_t kDefaultCapacity = std::size_t{1} << 20;

    explicit PieceBuffer(platform::ReplacementFile& file,
                         std::size_t capacity = kDefaultCapacity);

    void append(std::string_view bytes) {
        if (bytes.size() <= capacity_ - used_) {
            std::memcpy(data_.get() + used_, bytes.data(), bytes.size());
            used_ += bytes.size();
        } else {
            appendLarge(bytes);
        }
    }

    // Hands everything gathered to the file; throws what the file's write throws.
    void flush();

private:
    void appendLarge(std::string_view bytes);

    platform::ReplacementFile& file_;
    std::size_t capacity_;
    std::unique_ptr<char[]> data_;
    std::size_t used_ = 0;
};

}  // namespace tessaline
