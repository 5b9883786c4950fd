#pragma once

#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "base/failure.h"

namespace tessaline::platform {

// Throws the current errno as a failure about path.
[[noreturn]] inline void ThrowErrno(const std::string& path) {
    throw FileError(errno, path);
}

// An open file descriptor, closed with its owner.
class UniqueFd {
  public:
    explicit UniqueFd(int fd = -1) noexcept : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        reset(other.release());
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { reset(); }

    int get() const noexcept { return fd_; }
    int release() noexcept { return std::exchange(fd_, -1); }
    void reset(int fd = -1) noexcept {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }
    // Closes and reports what close() says: on some file systems that is where
    // a failed write first shows.
    void closeChecked(const std::string& what) {
        if (::close(release()) != 0 && errno != EINTR) {
            ThrowErrno(what);
        }
    }

  private:
    int fd_;
};

}  // namespace tessaline::platform
