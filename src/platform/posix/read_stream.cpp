#include "platform/posix/read_stream.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/not_regular_file.h"

namespace tessaline::platform {

namespace {

constexpr off_t kSequentialFrom = 256 * 1024;

void RefuseNonRegular(const struct stat& st, const std::string& path) {
    if (S_ISDIR(st.st_mode)) {
        throw FileError(EISDIR, path);
    }
    if (!S_ISREG(st.st_mode)) {
        throw NotRegularFile(path);
    }
}

}  // namespace

PosixReadStream::PosixReadStream(const std::string& path, bool seenRegular) : path_(path) {
    struct stat st {};
    // Look before opening: opening a device can have effects of its own.
    if (!seenRegular && ::stat(path.c_str(), &st) != 0) {
        ThrowErrno(path);
    }
    if (!seenRegular) {
        RefuseNonRegular(st, path);
    }
    // O_NONBLOCK keeps a FIFO swapped in after the look from blocking the open.
    fd_.reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd_.get() < 0) {
        ThrowErrno(path);
    }
    if (::fstat(fd_.get(), &st) != 0) {
        ThrowErrno(path);
    }
    RefuseNonRegular(st, path);
    // What is appended while the file converts (a live log) is not read, or
    // the result could grow without end; a size of 0 (as /proc shows) means
    // read to the end.
    if (st.st_size > 0) {
        remaining_ = static_cast<std::uint64_t>(st.st_size);
    }
    // A file read within the first read-ahead windows gains nothing by it.
    if (st.st_size == 0 || st.st_size > kSequentialFrom) {
        ::posix_fadvise(fd_.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    }
}

std::size_t PosixReadStream::read(std::span<char> buffer) {
    if (remaining_) {
        buffer = buffer.first(
            static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), *remaining_)));
        if (buffer.empty()) {
            return 0;
        }
    }
    for (;;) {
        const auto n = ::read(fd_.get(), buffer.data(), buffer.size());
        if (n >= 0) {
            if (remaining_) {
                *remaining_ -= static_cast<std::uint64_t>(n);
            }
            return static_cast<std::size_t>(n);
        }
        if (errno != EINTR) {
            ThrowErrno(path_);
        }
    }
}

}  // namespace tessaline::platform
