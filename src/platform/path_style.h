#pragma once

namespace tessaline {

// Windows paths use "\" and keep a two-backslash network prefix; POSIX paths
// use "/" and fold a leading run of slashes into one.
enum class PathStyle { Windows, Posix };

namespace platform {
// The style of the platform this build runs on.
PathStyle NativePathStyle() noexcept;
}  // namespace platform

}  // namespace tessaline
