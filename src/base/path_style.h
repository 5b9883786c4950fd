#pragma once

namespace tessaline {

// Windows paths use "\" and keep a two-backslash network prefix; POSIX paths
// use "/" and fold a leading run of slashes into one.
enum class PathStyle { Windows, Posix };

// The style of the platform this build runs on.
constexpr PathStyle NativePathStyle() noexcept {
#ifdef _WIN32
    return PathStyle::Windows;
#else
    return PathStyle::Posix;
#endif
}

}  // namespace tessaline
