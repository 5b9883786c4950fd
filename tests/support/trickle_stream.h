#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>

#include "platform/file_system.h"

namespace tessaline::test {

// Hands out at most `step` bytes per read, to put chunk edges everywhere.
class TrickleStream final : public platform::ReadStream {
  public:
    TrickleStream(std::string bytes, std::size_t step) : bytes_(std::move(bytes)), step_(step) {}
    std::size_t read(std::span<char> buffer) override {
        const auto n = std::min({buffer.size(), step_, bytes_.size() - pos_});
        std::copy_n(bytes_.data() + pos_, n, buffer.data());
        pos_ += n;
        return n;
    }

  private:
    std::string bytes_;
    std::size_t step_;
    std::size_t pos_ = 0;
};

}  // namespace tessaline::test
