/*
 * Makes a comparison key for a path, its full form upper-cased in the code page, so two spellings
 * of one file match.
 */
#include "platform/name_key.h"

#include <windows.h>

#include <vector>

namespace tessaline::platform {

std::string NameKeys::keyOf(const std::string& path) {
    // With no buffer, the size counts the terminator; a zero from either call keeps the path as
    // given.
    const DWORD size = ::GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
    std::vector<char> full(size + 1, '\0');
    std::string key = size > 0 && ::GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()),
                                                     full.data(), nullptr) > 0
                          ? std::string(full.data())
                          : path;
    // Windows compares names ordinally, ignoring case.
    if (!key.empty()) {
        ::CharUpperBuffA(key.data(), static_cast<DWORD>(key.size()));
    }
    return key;
}

}  // namespace tessaline::platform
