#pragma once

#include <cstddef>

namespace tessaline::platform {

// The length from which a path or name is too long for the platform: MAX_PATH
// on Windows, PATH_MAX on Linux.
constexpr std::size_t MaxPathLength() noexcept {
#ifdef _WIN32
    return 260;
#else
    return 4096;
#endif
}

}  // namespace tessaline::platform
