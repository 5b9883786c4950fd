/*
 * Default look and listFolder, built from narrower FileSystem queries.
 */
#include "platform/file_system.h"

namespace tessaline::platform {

FileLook FileSystem::look(const std::string& path) {
    FileLook seen;
    seen.id = identity(path);
    // A path without an identity returns a look holding only defaults, and no further query is
    // made.
    if (!seen.id) {
        return seen;
    }
    seen.stamp = changeStamp(path);
    const auto bits = attributes(path);
    // Attributes that cannot be read count as not a folder.
    seen.folder = bits && (*bits & attribute::kDirectory) != 0;
    return seen;
}

FolderListing FileSystem::listFolder(const std::string& folder, const std::string& pattern) {
    FolderListing listing;
    forEachSubFolder(folder, [&](const std::string& name) { listing.subFolders.push_back(name); });
    listing.files = listFiles(folder, pattern);
    return listing;
}

}  // namespace tessaline::platform
