#include "platform/posix/stale_temporaries.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/path_parts.h"
#include "platform/posix/directory_listing.h"
#include "platform/posix/unique_fd.h"
#include "platform/temporary_files.h"

namespace tessaline::platform {

namespace {

// Takes the lock its writer holds for the file's whole life: only the
// temporary of a writer that has ended can be had.
bool Abandoned(const std::string& path) {
    const UniqueFd fd(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    return fd.get() >= 0 && LockForLife(fd.get());
}

}  // namespace

bool LockForLife(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

void RemoveStaleTemporaries(const std::string& folder) {
    if (!FirstLookInFolder(folder)) {
        return;
    }
    try {
        DirectoryListing listing(folder);
        for (const auto& entry : listing.entries(DirectoryListing::Order::AsFound)) {
            if (!entry.regular || !IsTemporaryName(entry.name, '.')) {
                continue;
            }
            const auto path = folder + entry.name;
            struct stat st {};
            if (::lstat(path.c_str(), &st) == 0 && st.st_uid == ::getuid() && Abandoned(path)) {
                ::unlink(path.c_str());
            }
        }
    } catch (const std::exception&) {
        // A folder that cannot be listed keeps what it holds; writing there reports.
    }
}

}  // namespace tessaline::platform
