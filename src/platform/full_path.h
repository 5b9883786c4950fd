#pragma once

#include <string>

namespace tessaline::platform {

// The path as the platform completes it against the current folder: on
// Windows GetFullPathName (drive-relative and root-relative forms resolved,
// "/" turned into "\", UNC and \\?\ forms kept); on POSIX an absolute path,
// spelled as given otherwise (links are not resolved). An empty path stays
// empty, and so does one the platform cannot complete.
std::string FullPath(const std::string& path);

// The same for many paths in a row: the current folder is asked for once.
class PathCompleter {
  public:
    std::string complete(const std::string& path);

  private:
    std::string folder_;
};

}  // namespace tessaline::platform
