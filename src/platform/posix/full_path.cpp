/*
 * Turns a relative path into an absolute one by putting the current folder, read with getcwd, in
 * front of it; a PathCompleter reads that folder on first need and reuses it for later calls.
 */
#include "platform/full_path.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

namespace tessaline::platform {

namespace {

// The current folder with its closing separator; empty when it cannot be read.
std::string CurrentFolder() {
    // The buffer starts at 4096 bytes and doubles each time getcwd reports ERANGE; any other error
    // gives an empty result.
    std::vector<char> folder(4096);
    while (::getcwd(folder.data(), folder.size()) == nullptr) {
        if (errno != ERANGE) {
            return {};
        }
        folder.resize(folder.size() * 2);
    }
    std::string full(folder.data());
    if (full.back() != '/') {
        full += '/';
    }
    return full;
}

}  // namespace

std::string FullPath(const std::string& path) {
    return PathCompleter().complete(path);
}

std::string PathCompleter::complete(const std::string& path) {
    if (path.empty() || path.front() == '/') {
        return path;
    }
    if (folder_.empty()) {
        folder_ = CurrentFolder();
    }
    // If the folder could not be read, the path comes back unchanged, and folder_ stays empty, so
    // the next call tries again.
    return folder_.empty() ? path : folder_ + path;
}

}  // namespace tessaline::platform
