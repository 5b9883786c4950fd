#include "platform/name_key.h"

#include <climits>
#include <cstdlib>

#include "platform/path_parts.h"

namespace tessaline::platform {

std::string NameKeys::keyOf(const std::string& path) {
    const auto folder = ContainingFolder(path);
    auto [it, added] = folders_.try_emplace(folder);
    if (added) {
        char resolved[PATH_MAX];
        // A folder that cannot be resolved is compared as it is written.
        it->second = ::realpath(folder.c_str(), resolved) != nullptr ? resolved : folder;
        if (it->second.empty() || it->second.back() != '/') {
            it->second += '/';
        }
    }
    return it->second + LastName(path);
}

}  // namespace tessaline::platform
