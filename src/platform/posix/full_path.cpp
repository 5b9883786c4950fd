#include "platform/full_path.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

namespace tessaline::platform {

std::string FullPath(const std::string& path) {
    if (path.empty() || path.front() == '/') {
        return path;
    }
    std::vector<char> folder(4096);
    while (::getcwd(folder.data(), folder.size()) == nullptr) {
        if (errno != ERANGE) {
            return path;
        }
        folder.resize(folder.size() * 2);
    }
    std::string full(folder.data());
    if (full.back() != '/') {
        full += '/';
    }
    return full + path;
}

}  // namespace tessaline::platform
