/*
 * Helpers over a FileSystem: whether a path exists, a folder test by the Directory attribute bit,
 * and the Desktop folder with its trailing separator.
 */
#include "platform/file_queries.h"

#include <system_error>

#include "base/path_helpers.h"

namespace tessaline {

bool PathExists(const std::string& path, platform::FileSystem& fs) {
    return fs.pathExists(path);
}

bool IsFolder(const std::string& path, platform::FileSystem& fs) {
    // Attributes that cannot be read give false.
    const auto attrs = fs.attributes(path);
    return attrs && (*attrs & platform::attribute::kDirectory) != 0;
}

std::string GetDesktopFolder(platform::FileSystem& fs, PathStyle style) {
    auto folder = fs.desktopFolder();
    if (!folder) {
        throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                "no Desktop folder");
    }
    // A home of "/" or "/home/u/" already ends with its separator.
    if (folder->empty() || folder->back() != PathSeparator(style)) {
        *folder += PathSeparator(style);
    }
    return *folder;
}

}  // namespace tessaline
