// Path helpers on any text, in both styles: what each promises holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/path_helpers.h"

namespace {

// An abort is what the fuzzer records as a failing input.
void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Pairs made single in one pass; a leading run becomes the style's prefix.
std::string ModelCollapse(const std::string& path, tessaline::PathStyle style) {
    // A leading run of separators becomes two for Windows and one for Posix; after that, each pair
    // is made single by skipping only its second separator, so Posix "a///b" becomes "a//b". A
    // path of only separators becomes the prefix alone.
    const char sep = tessaline::PathSeparator(style);
    std::size_t start = 0;
    std::string out;
    if (!path.empty() && path[0] == sep) {
        start = path.find_first_not_of(sep);
        start = start == std::string::npos ? path.size() : start;
        out.assign(style == tessaline::PathStyle::Windows ? 2 : 1, sep);
    }
    for (std::size_t i = start; i < path.size(); ++i) {
        out += path[i];
        if (path[i] == sep && i + 1 < path.size() && path[i + 1] == sep) {
            ++i;
        }
    }
    return out;
}

// The name holds no separator, folder and name rebuild the path exactly, and the folder is empty
// or ends with a separator.
void CheckStyle(const std::string& path, tessaline::PathStyle style) {
    const char sep = tessaline::PathSeparator(style);
    const auto name = tessaline::FileNameOfPath(path, style);
    const auto folder = tessaline::FolderOfPath(path, style);
    Check(name.find(sep) == std::string::npos);
    Check(folder + name == path);
    Check(folder.empty() || folder.back() == sep);
    Check(tessaline::CollapseDoubledSeparators(path, style) == ModelCollapse(path, style));

    // The stem must be a prefix of the name; when it differs, a dot follows it and no later dot
    // does, so only the last extension goes: "a.b.c" gives "a.b".
    const auto stem = tessaline::StripExtension(name);
    Check(name.compare(0, stem.size(), stem) == 0);
    if (stem != name) {
        Check(!stem.empty() && name[stem.size()] == '.' &&
              name.find('.', stem.size() + 1) == std::string::npos);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path(reinterpret_cast<const char*>(data), size);
    // The same bytes are checked in both styles.
    CheckStyle(path, tessaline::PathStyle::Windows);
    CheckStyle(path, tessaline::PathStyle::Posix);
    return 0;
}
