#include "platform/path_parts.h"

#include <atomic>
#include <chrono>

namespace tessaline::platform {

std::string ContainingFolder(const std::string& path) {
    const auto pos = path.find_last_of(kSeparators);
    if (pos == std::string::npos) {
        return std::string(".") + kSeparators.front();
    }
    return path.substr(0, pos + 1);
}

std::string LastName(const std::string& path) {
    const auto pos = path.find_last_of(kSeparators);
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string TemporaryNameBeside(const std::string& target, char lead, unsigned long process) {
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    return ContainingFolder(target) + lead + LastName(target) + ".tessaline-" +
           std::to_string(process) + "-" + std::to_string(stamp) + "-" + std::to_string(counter++) +
           ".tmp";
}

}  // namespace tessaline::platform
