#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/file_system.h"
#include "platform/posix/unique_fd.h"

namespace tessaline::platform {

// A regular file opened for reading, up to the size it had when opened;
// anything else is refused without blocking, and a device is never opened.
class PosixReadStream final : public ReadStream {
  public:
    explicit PosixReadStream(const std::string& path);
    std::size_t read(std::span<char> buffer) override;
    std::optional<std::uint64_t> sizeHint() const override { return remaining_; }

  private:
    std::string path_;
    UniqueFd fd_;
    // Bytes left of the size at opening; unset for a file that shows none.
    std::optional<std::uint64_t> remaining_;
};

}  // namespace tessaline::platform
