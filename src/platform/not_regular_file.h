#pragma once

#include <stdexcept>

namespace tessaline::platform {

// An input that exists but is no ordinary file: a FIFO, socket or device.
class NotRegularFile : public std::runtime_error {
  public:
    NotRegularFile() : std::runtime_error("Not a regular file") {}
};

}  // namespace tessaline::platform
