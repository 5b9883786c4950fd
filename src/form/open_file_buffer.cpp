/*
 * Converts between an open-file dialog's NUL-separated result buffer and full paths, and measures
 * that buffer's length for given paths.
 */
#include "form/open_file_buffer.h"

#include "base/path_helpers.h"
#include "base/text_split.h"

namespace tessaline {

std::vector<std::string> PathsFromOpenFileBuffer(std::string_view buffer) {
    if (buffer.empty()) {
        return {};
    }
    auto parts = SplitAt(buffer, '\0');
    // A single part is already one full path and is returned as it is.
    if (parts.size() == 1) {
        return parts;
    }
    const auto style = NativePathStyle();
    std::vector<std::string> paths;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        paths.push_back(
            CollapseDoubledSeparators(parts[0] + PathSeparator(style) + parts[i], style));
    }
    return paths;
}

std::size_t OpenFileBufferLength(const std::vector<std::u32string>& paths) {
    if (paths.size() == 1) {
        return paths.front().size();
    }
    std::size_t length = 0;
    for (const auto& path : paths) {
        const auto slash = path.find_last_of(U"/\\");
        // For C:\a\x.txt (10 characters, last slash at 4) the name is 5 and the folder 5, so
        // length is 11; a second path C:\a\yy.txt adds 1+6, giving 18.
        const auto name = slash == std::u32string::npos ? path.size() : path.size() - slash - 1;
        if (length == 0) {
            length = path.size() - name;  // the folder, once
        }
        length += 1 + name;
    }
    return length;
}

}  // namespace tessaline
