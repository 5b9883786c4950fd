#pragma once

#include <map>
#include <string>

namespace tessaline::platform {

// What a path names, as a text two paths share when they name the same
// entry: its folder resolved as realpath does (links, "." and "..") and its
// own name compared as the platform compares names (byte for byte on Linux,
// ordinal ignoring case on Windows). The entry itself need not exist, and a
// link there is not followed. Folders already resolved are kept, so that
// many names in one folder cost one look.
class NameKeys {
  public:
    std::string keyOf(const std::string& path);

  private:
    std::map<std::string, std::string> folders_;
};

}  // namespace tessaline::platform
