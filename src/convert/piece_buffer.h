#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "convert/write_behind.h"
#include "platform/file_system.h"

namespace tessaline {

// Gathers the writer's many small pieces into large writes. A full buffer is
// written in the background while the other one fills.
class PieceBuffer {
  public:
    static constexpr std::size_t kDefaultCapacity = std::size_t{1} << 21;

    explicit PieceBuffer(platform::ReplacementFile& file, std::size_t capacity = kDefaultCapacity);

    void append(std::string_view bytes) {
        if (bytes.size() <= capacity_ - used_) {
            std::memcpy(data_.get() + used_, bytes.data(), bytes.size());
            used_ += bytes.size();
        } else {
            appendLarge(bytes);
        }
    }

    // Three pieces with a single room check: the shape of every table cell.
    void append(std::string_view head, std::string_view body, std::string_view tail) {
        if (head.size() + body.size() + tail.size() <= capacity_ - used_) {
            char* at = data_.get() + used_;
            std::memcpy(at, head.data(), head.size());
            at += head.size();
            std::memcpy(at, body.data(), body.size());
            at += body.size();
            std::memcpy(at, tail.data(), tail.size());
            used_ += head.size() + body.size() + tail.size();
        } else {
            append(head);
            append(body);
            append(tail);
        }
    }

    // Up to most bytes written straight into the buffer by fill(char*), which
    // returns where it stopped: for text that grows as it is written, with no
    // copy of its own.
    template <class Fill>
    void appendFilled(std::size_t most, Fill&& fill) {
        if (most > capacity_) {
            std::string staged(most, '\0');
            append(std::string_view(staged.data(),
                                    static_cast<std::size_t>(fill(staged.data()) - staged.data())));
            return;
        }
        if (most > capacity_ - used_) {
            handOver();
        }
        char* at = data_.get() + used_;
        used_ += static_cast<std::size_t>(fill(at) - at);
    }
    std::size_t capacity() const { return capacity_; }

    // Writes everything gathered; throws what the file's write throws.
    void flush();

  private:
    void appendLarge(std::string_view bytes);
    // Starts writing the full buffer and goes on in the spare one.
    void handOver();

    platform::ReplacementFile& file_;
    std::size_t capacity_;
    std::unique_ptr<char[]> data_;
    std::unique_ptr<char[]> spare_;
    std::size_t used_ = 0;
    WriteBehind behind_;
};

}  // namespace tessaline
