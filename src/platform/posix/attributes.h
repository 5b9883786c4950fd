#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace tessaline::platform {

// The Windows attributes of what st describes: a folder is directory, a
// regular file archive, a name starting with "." hidden, a file the owner may
// not write read-only, and a link also a reparse point.
std::uint32_t AttributeBits(const std::string& path, const struct stat& st, bool link);

}  // namespace tessaline::platform
