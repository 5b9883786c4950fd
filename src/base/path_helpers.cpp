/*
 * Path helpers that work on text alone and never touch the file system: splitting off folder or
 * name, dropping an extension, collapsing doubled separators and testing containment, each in
 * Windows or POSIX style.
 */
#include "base/path_helpers.h"

#include <algorithm>

namespace tessaline {

namespace {

// One left-to-right pass that turns each pair of separators into one.
void AppendWithPairsCollapsed(std::string& out, std::string_view text, char sep) {
    // Only pairs collapse: "a///b" gives "a//b", since the skipped separator is not compared again
    // with the third.
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == sep && i + 1 < text.size() && text[i + 1] == sep) {
            ++i;
        }
    }
}

}  // namespace

char PathSeparator(PathStyle style) noexcept {
    return style == PathStyle::Windows ? '\\' : '/';
}

std::string FileNameOfPath(std::string_view path, PathStyle style) {
    const auto pos = path.rfind(PathSeparator(style));
    // A path ending in a separator gives an empty name.
    return std::string(pos == std::string_view::npos ? path : path.substr(pos + 1));
}

std::string FolderOfPath(std::string_view path, PathStyle style) {
    const auto pos = path.rfind(PathSeparator(style));
    return pos == std::string_view::npos ? std::string() : std::string(path.substr(0, pos + 1));
}

std::string StripExtension(std::string_view name) {
    const auto dot = name.rfind('.');
    // dot == 0 keeps ".profile" whole; "a.tar.gz" loses only ".gz".
    if (dot == std::string_view::npos || dot == 0) {
        return std::string(name);
    }
    return std::string(name.substr(0, dot));
}

std::string CollapseDoubledSeparators(std::string_view path, PathStyle style) {
    const char sep = PathSeparator(style);
    std::string out;
    out.reserve(path.size() + 1);
    if (path.empty() || path.front() != sep) {
        AppendWithPairsCollapsed(out, path, sep);
        return out;
    }
    // rest is the first non-separator after the leading run, or the size when the path is all
    // separators; e.g. POSIX "//a//b" gives "/a/b".
    const auto rest = std::min(path.find_first_not_of(sep, 1), path.size());
    out.assign(style == PathStyle::Windows ? 2 : 1, sep);
    AppendWithPairsCollapsed(out, path.substr(rest), sep);
    return out;
}

bool PathLiesWithin(std::string_view path, std::string_view folder, PathStyle style) {
    const char sep = PathSeparator(style);
    // A shorter path cannot lie within folder.
    if (path.size() < folder.size()) {
        return false;
    }
    const auto same = [style](char a, char b) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        return style == PathStyle::Windows ? lower(a) == lower(b) : a == b;
    };
    // On Windows only ASCII letters fold case; after a matching prefix, the next path character
    // must be a separator, so "/a/bc" is not within "/a/b" but "/a/b/c" is.
    if (!std::equal(folder.begin(), folder.end(), path.begin(), same)) {
        return false;
    }
    // A root ends with its separator already.
    return path.size() == folder.size() || (!folder.empty() && folder.back() == sep) ||
           path[folder.size()] == sep;
}

bool ListContainsText(const std::vector<std::string>& rows, std::string_view text) {
    return std::any_of(rows.begin(), rows.end(),
                       [&](const std::string& row) { return row == text; });
}

}  // namespace tessaline
