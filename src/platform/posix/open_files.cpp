#include "platform/open_files.h"

#include <dirent.h>
#include <sys/resource.h>

#include <limits>
#include <optional>

namespace tessaline::platform {

namespace {

// The files open now, or empty where /proc does not say.
std::optional<std::size_t> OpenNow() {
    DIR* dir = ::opendir("/proc/self/fd");
    if (dir == nullptr) {
        return std::nullopt;
    }
    std::size_t entries = 0;
    while (const dirent* entry = ::readdir(dir)) {
        entries += entry->d_name[0] != '.' ? 1 : 0;
    }
    ::closedir(dir);
    return entries - 1;  // the listing's own
}

}  // namespace

std::size_t SpareFileHandles() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::numeric_limits<std::size_t>::max();
    }
    // Where /proc cannot tell, the standard streams and a few more are taken.
    constexpr std::size_t kAssumedOpen = 16;
    const auto open = OpenNow().value_or(kAssumedOpen);
    const auto most = static_cast<std::size_t>(limit.rlim_cur);
    return most > open ? most - open : 0;
}

}  // namespace tessaline::platform
