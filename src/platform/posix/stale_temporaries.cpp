#include "platform/posix/stale_temporaries.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/path_parts.h"
#include "platform/posix/directory_listing.h"
#include "platform/temporary_files.h"

namespace tessaline::platform {

namespace {

bool ProcessIsGone(unsigned long process) {
    return ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}

}  // namespace

void RemoveStaleTemporaries(const std::string& folder) {
    if (!FirstLookInFolder(folder)) {
        return;
    }
    try {
        DirectoryListing listing(folder);
        for (const auto& entry : listing.entries()) {
            const auto owner = TemporaryNameOwner(entry.name, '.');
            if (!entry.regular || !owner || *owner == static_cast<unsigned long>(::getpid()) ||
                !ProcessIsGone(*owner)) {
                continue;
            }
            const auto path = folder + entry.name;
            struct stat st {};
            if (::lstat(path.c_str(), &st) == 0 && st.st_uid == ::getuid()) {
                ::unlink(path.c_str());
            }
        }
    } catch (const std::exception&) {
        // A folder that cannot be listed keeps what it holds; writing there reports.
    }
}

}  // namespace tessaline::platform
