#include "platform/posix/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/path_parts.h"

namespace tessaline::platform {

namespace {

std::string TemporaryName(const std::string& target) {
    return TemporaryNameBeside(target, '.', static_cast<unsigned long>(::getpid()));
}

}  // namespace

PosixReplacementFile::PosixReplacementFile(const std::string& target) : target_(target) {
    struct stat st {};
    mode_t mode = 0666;
    bool keepMode = false;
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            throw std::system_error(std::make_error_code(std::errc::is_a_directory));
        }
        if (::access(target.c_str(), W_OK) != 0) {
            ThrowErrno(target);
        }
        mode = st.st_mode & 07777;
        keepMode = true;
    }
    openUnnamed();
    if (fd_.get() < 0) {
        openNamed();
    }
    if (keepMode) {
        ::fchmod(fd_.get(), mode);
    }
}

PosixReplacementFile::~PosixReplacementFile() {
    fd_.reset();
    if (!tempName_.empty()) {
        ::unlink(tempName_.c_str());
    }
}

void PosixReplacementFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto n = ::write(fd_.get(), bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno("write");
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void PosixReplacementFile::commit() {
    if (tempName_.empty()) {
        linkUnnamed();
    }
    fd_.closeChecked("close");
    if (::rename(tempName_.c_str(), target_.c_str()) != 0) {
        ThrowErrno(target_);
    }
    tempName_.clear();
}

// An unnamed file vanishes by itself if the process dies while writing.
void PosixReplacementFile::openUnnamed() {
    if (::access("/proc/self/fd", X_OK) != 0) {
        return;
    }
    fd_.reset(::open(ContainingFolder(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (fd_.get() < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        ThrowErrno(target_);
    }
}

void PosixReplacementFile::openNamed() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto name = TemporaryName(target_);
        fd_.reset(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd_.get() >= 0) {
            tempName_ = std::move(name);
            return;
        }
        if (errno != EEXIST) {
            ThrowErrno(target_);
        }
    }
    ThrowErrno(target_);
}

void PosixReplacementFile::linkUnnamed() {
    const auto procPath = "/proc/self/fd/" + std::to_string(fd_.get());
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto name = TemporaryName(target_);
        if (::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            tempName_ = std::move(name);
            return;
        }
        if (errno != EEXIST) {
            ThrowErrno(target_);
        }
    }
    ThrowErrno(target_);
}

}  // namespace tessaline::platform
