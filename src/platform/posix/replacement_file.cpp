#include "platform/posix/replacement_file.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/path_parts.h"
#include "platform/posix/process_facts.h"
#include "platform/posix/stale_temporaries.h"
#include "platform/temporary_files.h"

namespace tessaline::platform {

namespace {

std::string TemporaryName(const std::string& target) {
    return TemporaryNameBeside(target, '.', static_cast<unsigned long>(ProcessId()));
}

// Whether the user may write an existing file, as access(W_OK) answers,
// without asking where the answer is known: a privileged user may, and an
// owner's permission is in the mode.
bool MayWrite(const std::string& path, const FileLook& name) {
    if (EffectiveUser() == 0) {
        return true;
    }
    if (name.owner == EffectiveUser()) {
        errno = EACCES;
        return (name.mode & S_IWUSR) != 0;
    }
    return ::access(path.c_str(), W_OK) == 0;
}

// Who a failure to make the temporary is about: the process running out of
// open files is the result's trouble, anything else the folder's (it takes
// no new files).
const std::string& Refusing(int error, const std::string& target, const std::string& folder) {
    return error == EMFILE || error == ENFILE ? target : folder;
}

// Locks a file just made under name and tells whether it is still there
// and ours. A system without such locks leaves the file unlocked.
bool HeldUnderName(int fd, const std::string& name) {
    if (!LockForLife(fd) && (errno == EAGAIN || errno == EACCES)) {
        return false;  // a clean-up holds it, and will remove it
    }
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::lstat(name.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

std::string ProcPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

}  // namespace

PosixReplacementFile::PosixReplacementFile(const std::string& target, const FileLook* seen,
                                           const FileLook* source)
    : target_(target), folder_(ContainingFolder(target)) {
    PrepareForReplacements();
    if (source != nullptr && source->targetMode) {
        // The owner keeps reading and replacing a result of a read-only input.
        createMode_ = (*source->targetMode & 0666) | S_IRUSR | S_IWUSR;
    }
    // The name is looked at itself, not followed: a link planted where an
    // earlier result stood is replaced, and gives the result nothing of its target.
    const FileLook name =
        seen != nullptr && seen->nameLooked ? *seen : NativeFileSystem().look(target);
    if (name.present) {
        if (name.folder) {
            throw FileError(EISDIR, target);
        }
        const bool regular = S_ISREG(name.mode);
        if (regular && !MayWrite(target, name)) {
            ThrowErrno(target);
        }
        earlier_ = name;
        // Only our own earlier result passes on its owner and mode: another
        // user's file in a shared folder must not receive what we write.
        keepOwnerAndMode_ = regular && name.owner == EffectiveUser();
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
    // What the new file has already is not set again.
    const auto fresh = NewFileFactsIn(folder_);
    const auto group = static_cast<gid_t>(earlier_->group);
    const auto mode = static_cast<mode_t>(earlier_->mode & 0777);
    if (!fresh || fresh->group != group) {
        // The owner is ours already; the group is kept where we may set it.
        [[maybe_unused]] const int grouped = ::fchown(fd_.get(), static_cast<uid_t>(-1), group);
    }
    if (!fresh || (fresh->mode & createMode_) != mode) {
        ::fchmod(fd_.get(), mode);
    }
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
    if (!publishIfNew()) {
        publish();
    }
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
        linkUnnamed();
    }
    // Renamed while still open: the lock keeps another run's clean-up from
    // taking the temporary until it has its name.
    if (::rename(tempName_.c_str(), target_.c_str()) != 0) {
        ThrowErrno(target_);
    }
    forgetTemporary();
    fd_.closeChecked(target_);
}

// A new result appears whole under its own name: nothing to leave behind.
bool PosixReplacementFile::publishIfNew() {
    return tempName_.empty() && !earlier_ && fd_.get() >= 0 && linkAsTarget();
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
    if (!ProcFdUsable()) {
        return;
    }
    fd_.reset(::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, createMode_));
    if (fd_.get() < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        ThrowErrno(Refusing(errno, target_, folder_));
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
            throw FileError(error, Refusing(error, target_, folder_));
        }
    }
    ThrowErrno(folder_);
}

void PosixReplacementFile::openNamed() {
    tempName_ = takeTemporaryName([this](const std::string& name) {
        fd_.reset(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode_));
        if (fd_.get() < 0) {
            return false;
        }
        // Held while the file lives, so that a clean-up by another run leaves
        // it be. Between the open and the lock such a clean-up may have taken
        // the file: then the name is given up and another one tried.
        if (HeldUnderName(fd_.get(), name)) {
            return true;
        }
        fd_.reset();
        errno = EEXIST;
        return false;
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
