#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "base/failure.h"

namespace tessaline::platform {

// An input that exists but is no ordinary file: a FIFO, socket or device.
class NotRegularFile : public std::runtime_error, public FailureSubject {
  public:
    explicit NotRegularFile(std::string path)
        : std::runtime_error("Not a regular file"), FailureSubject(std::move(path)) {}
};

}  // namespace tessaline::platform
