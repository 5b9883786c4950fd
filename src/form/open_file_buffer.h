#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessaline {

// The full paths in an open-file dialog's result buffer as Windows fills it:
// one full path alone, or the folder followed by each chosen name, separated
// by NUL characters. Folder and name are joined without doubled separators.
std::vector<std::string> PathsFromOpenFileBuffer(std::string_view buffer);

// The length in characters that buffer form takes for these full paths (the
// folder of the first, then each name), to hold against the dialog's limit.
std::size_t OpenFileBufferLength(const std::vector<std::u32string>& paths);

}  // namespace tessaline
