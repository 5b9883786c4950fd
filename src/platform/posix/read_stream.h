#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/file_system.h"
#include "platform/posix/unique_fd.h"

namespace tessaline::platform {

// A regular file opened for reading, up to the size it had when opened;
// anything else is refused without blocking. A device is never opened,
// unless it took an ordinary file's place after the caller looked; it is
// refused then all the same.
class PosixReadStream final : public ReadStream {
  public:
    PosixReadStream(const std::string& path, bool seenRegular);
    std::size_t read(std::span<char> buffer) override;
    std::optional<std::uint64_t> sizeHint() const override { return remaining_; }

  private:
    std::string path_;
    UniqueFd fd_;
    // Bytes left of the size at opening; unset for a file that shows none.
    std::optional<std::uint64_t> remaining_;
};

}  // namespace tessaline::platform
