/*
 * Turns a path into its full form with Windows' own resolution, growing the buffer until the
 * answer fits; an empty path or a failed call gives the path back unchanged.
 */
#include "platform/full_path.h"

#include <windows.h>

#include <vector>

namespace tessaline::platform {

std::string FullPath(const std::string& path) {
    if (path.empty()) {
        return path;
    }
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = ::GetFullPathNameA(path.c_str(), static_cast<DWORD>(buffer.size()),
                                                buffer.data(), nullptr);
        if (length == 0) {
            return path;
        }
        // A fitting result's length leaves out the terminator, and a too-short buffer's includes
        // it: a 300-character result asked for with 260 returns 301, so the buffer grows and the
        // next call returns 300.
        if (length < buffer.size()) {
            return std::string(buffer.data(), length);
        }
        buffer.resize(length + 1);
    }
}

// GetFullPathName keeps a current folder per drive: each path asks anew.
std::string PathCompleter::complete(const std::string& path) {
    return FullPath(path);
}

}  // namespace tessaline::platform
