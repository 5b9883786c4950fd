#pragma once

#include <optional>
#include <string>

namespace tessaline::platform {

// The XDG desktop folder when it exists, else ~/Desktop when it exists, else
// the home folder; nothing without a home.
std::optional<std::string> PosixDesktopFolder();

}  // namespace tessaline::platform
