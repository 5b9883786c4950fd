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

// How names reach the program: UTF-8 on Linux; on Windows the "A" calls give
// them in the ANSI code page, one byte a character.
#ifdef _WIN32
inline constexpr bool kNamesAreUtf8 = false;
#else
inline constexpr bool kNamesAreUtf8 = true;
#endif

}  // namespace tessaline::platform
