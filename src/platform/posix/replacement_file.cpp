#include "platform/posix/replacement_file.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/path_parts.h"
#include "platform/posix/stale_temporaries.h"
#include "platform/temporary_files.h"

namespace tessaline::platform {

namespace {

std::string TemporaryName(const std::string& target) {
    return TemporaryNameBeside(target, '.', static_cast<unsigned long>(::getpid()));
}

std::string ProcPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

}  // namespace

PosixReplacementFile::PosixReplacementFile(const std::string& target)
    : target_(target), folder_(ContainingFolder(target)) {
    PrepareForReplacements();
    // The name is looked at itself, not followed: a link planted where an
    // earlier result stood is replaced, and gives the result nothing of its target.
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0) {
        struct stat followed {};
        if (S_ISDIR(st.st_mode) || (S_ISLNK(st.st_mode) && ::stat(target.c_str(), &followed) == 0 &&
                                    S_ISDIR(followed.st_mode))) {
            throw FileError(EISDIR, target);
        }
        if (S_ISREG(st.st_mode) && ::access(target.c_str(), W_OK) != 0) {
            ThrowErrno(target);
        }
        earlier_ = st;
        // Only our own earlier result passes on its owner and mode: another
        // user's file in a shared folder must not receive what we write.
        keepOwnerAndMode_ = S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
    }
    RemoveStaleTemporaries(folder_);
    openUnnamed();
    if (fd_.get() < 0) {
        openNamed();
    }
    takeOverEarlier();
}

PosixReplacementFile::~PosixReplacementFile() {
    fd_.reset();
    if (!tempName_.empty()) {
        ::unlink(tempName_.c_str());
        forgetTemporary();
    }
}

void PosixReplacementFile::takeOverEarlier() {
    if (!keepOwnerAndMode_) {
        return;
    }
    // The owner is ours already; the group is kept where we may set it.
    [[maybe_unused]] const int grouped =
        ::fchown(fd_.get(), static_cast<uid_t>(-1), earlier_->st_gid);
    ::fchmod(fd_.get(), earlier_->st_mode & 0777);
}

void PosixReplacementFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto n = ::write(fd_.get(), bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno(target_);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void PosixReplacementFile::commit() {
    flush(false);
    publish();
    FlushFolder(folder_);
}

bool PosixReplacementFile::flush(bool wholeFileSystem) {
    const int done = wholeFileSystem ? ::syncfs(fd_.get()) : ::fdatasync(fd_.get());
    if (done != 0) {
        ThrowErrno(target_);
    }
    return wholeFileSystem;
}

void PosixReplacementFile::publish() {
    if (tempName_.empty()) {
        // A new result appears whole under its own name: nothing to leave behind.
        if (!earlier_ && linkAsTarget()) {
            return;
        }
        linkUnnamed();
    }
    fd_.closeChecked(target_);
    if (::rename(tempName_.c_str(), target_.c_str()) != 0) {
        ThrowErrno(target_);
    }
    forgetTemporary();
}

bool PosixReplacementFile::linkAsTarget() {
    if (::linkat(AT_FDCWD, ProcPath(fd_.get()).c_str(), AT_FDCWD, target_.c_str(),
                 AT_SYMLINK_FOLLOW) != 0) {
        if (errno == EEXIST) {
            return false;
        }
        ThrowErrno(target_);
    }
    try {
        fd_.closeChecked(target_);
    } catch (...) {
        ::unlink(target_.c_str());
        throw;
    }
    return true;
}

// An unnamed file vanishes by itself if the process dies while writing.
void PosixReplacementFile::openUnnamed() {
    if (::access("/proc/self/fd", X_OK) != 0) {
        return;
    }
    fd_.reset(::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (fd_.get() < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        // The folder, not the result, refuses new files.
        ThrowErrno(folder_);
    }
}

// Tries fresh temporary names until make(name) succeeds, registering each so
// that an ending signal removes it; make returns false with errno set.
template <class Make>
std::string PosixReplacementFile::takeTemporaryName(Make&& make) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto name = TemporaryName(target_);
        RegisterTemporary(name);
        if (make(name)) {
            return name;
        }
        const int error = errno;
        UnregisterTemporary(name);
        if (error != EEXIST) {
            throw FileError(error, folder_);
        }
    }
    ThrowErrno(folder_);
}

void PosixReplacementFile::openNamed() {
    tempName_ = takeTemporaryName([this](const std::string& name) {
        fd_.reset(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        // Held while the file lives: a clean-up by another run leaves it be.
        return fd_.get() >= 0 && (LockForLife(fd_.get()) || true);
    });
}

void PosixReplacementFile::linkUnnamed() {
    // Locked before it has a name, so that no clean-up sees it unheld.
    LockForLife(fd_.get());
    const auto procPath = ProcPath(fd_.get());
    tempName_ = takeTemporaryName([&procPath](const std::string& name) {
        return ::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    });
}

void PosixReplacementFile::forgetTemporary() {
    UnregisterTemporary(tempName_);
    tempName_.clear();
}

void FlushFolder(const std::string& folder) {
    const UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) {
        ThrowErrno(folder);
    }
    // A file system that cannot flush a folder has nothing more to give.
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != EROFS) {
        ThrowErrno(folder);
    }
}

}  // namespace tessaline::platform
