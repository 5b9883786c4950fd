#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/path_style.h"

namespace tessaline {

char PathSeparator(PathStyle style) noexcept;

// The text after the last separator; the whole text when there is none.
std::string FileNameOfPath(std::string_view path, PathStyle style = NativePathStyle());
// The text up to and including the last separator; empty when there is none.
std::string FolderOfPath(std::string_view path, PathStyle style = NativePathStyle());
// The name without its last dot and what follows, unless that dot is the first character.
std::string StripExtension(std::string_view name);
// Doubled separators made single in one pass; a leading run becomes the
// network prefix on Windows and a single root slash on POSIX.
std::string CollapseDoubledSeparators(std::string_view path, PathStyle style = NativePathStyle());

// True when path is folder itself or lies below it. Both are full paths as
// the system resolves them, without a trailing separator but a root's; on
// Windows letters compare in any case.
bool PathLiesWithin(std::string_view path, std::string_view folder,
                    PathStyle style = NativePathStyle());

// Exact, case-sensitive comparison against every row.
bool ListContainsText(const std::vector<std::string>& rows, std::string_view text);

}  // namespace tessaline
