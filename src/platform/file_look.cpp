#include "platform/file_system.h"

namespace tessaline::platform {

FileLook FileSystem::look(const std::string& path) {
    FileLook seen;
    seen.id = identity(path);
    if (!seen.id) {
        return seen;
    }
    seen.stamp = changeStamp(path);
    const auto bits = attributes(path);
    seen.folder = bits && (*bits & attribute::kDirectory) != 0;
    return seen;
}

}  // namespace tessaline::platform
