#pragma once

#include <string>

#include "base/path_style.h"
#include "platform/file_system.h"

namespace tessaline {

bool PathExists(const std::string& path, platform::FileSystem& fs = platform::NativeFileSystem());
bool IsFolder(const std::string& path, platform::FileSystem& fs = platform::NativeFileSystem());

// The Desktop folder followed by one separator. Throws an invalid-argument
// error when the platform has no Desktop folder for this user.
std::string GetDesktopFolder(platform::FileSystem& fs = platform::NativeFileSystem(),
                             PathStyle style = NativePathStyle());

}  // namespace tessaline
