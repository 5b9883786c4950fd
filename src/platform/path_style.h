#pragma once

#include <cstddef>

namespace tessaline {

// Windows paths use "\" and keep a two-backslash network prefix; POSIX paths
// use "/" and fold a leading run of slashes into one.
enum class PathStyle { Windows, Posix };

namespace platform {
// The style of the platform this build runs on.
PathStyle NativePathStyle() noexcept;
// The length from which a path or name is too long for the platform.
std::size_t MaxPathLength() noexcept;
}  // namespace platform

}  // namespace tessaline
