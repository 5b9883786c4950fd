/*
 * Decides which names, files and folders a listing or folder walk may use. Names are rejected for
 * control characters or "?", folders are refused by exact attribute values unless they are roots,
 * and files are kept only when a strict probe accepts them. GetFilesInFolder lists a folder and
 * filters the result through UsableListedFiles. WalkedFileRow turns one walked file into its row.
 */
#include "filelist/walk_rules.h"

#include <algorithm>
#include <system_error>

#include "base/path_helpers.h"
#include "base/utf8.h"
#include "platform/path_limits.h"

namespace tessaline {

namespace {

// These values are compared whole, not as masks, so a folder with any further bit set (22 plus
// archive is 54) is not refused.
constexpr std::uint32_t kHiddenSystemFolder = 22;
constexpr std::uint32_t kHiddenSystemJunction = 1046;
constexpr std::uint32_t kHiddenArchiveFile = 34;

char Separator() {
    return PathSeparator(NativePathStyle());
}

}  // namespace

bool NameHasUnusableCharacters(std::string_view name) {
    const auto unusable = [](char32_t code) {
        return code < 32 || (code >= 127 && code <= 159) || code == U'?';
    };
    if constexpr (!platform::kNamesAreUtf8) {
        // Names in the code page, one byte a character; a character the code
        // page cannot hold already came out as "?".
        return std::any_of(name.begin(), name.end(),
                           [&](char c) { return unusable(static_cast<unsigned char>(c)); });
    }
    // On invalid UTF-8 this returns true at once. "é" (C3 A9) decodes to 233 and is usable, while
    // C2 85 decodes to 133 and is not.
    for (std::size_t pos = 0; pos < name.size();) {
        const auto decoded = DecodeUtf8(name, pos);
        if (!decoded || unusable(decoded->code)) {
            return true;
        }
        pos += decoded->length;
    }
    return false;
}

bool FileExistsStrict(const std::string& path, platform::FileSystem& fs) {
    return fs.strictFileAttributes(path).has_value();
}

namespace {

bool PassesFolderTestFor(const std::string& folder, std::optional<std::uint32_t> attrs,
                         platform::FileSystem& fs) {
    // Only a folder whose attributes would refuse it needs the root test.
    return !attrs || (*attrs != kHiddenSystemFolder && *attrs != kHiddenSystemJunction) ||
           fs.isRootFolder(folder);
}

}  // namespace

FolderLook LookAtFolder(const std::string& folder, platform::FileSystem& fs) {
    const auto attrs = fs.attributes(folder);
    // A single attributes query serves both answers; unreadable attributes give isFolder false
    // while passes stays true.
    return {attrs && (*attrs & platform::attribute::kDirectory) != 0,
            PassesFolderTestFor(folder, attrs, fs)};
}

bool PassesFolderTest(const std::string& folder, platform::FileSystem& fs) {
    return PassesFolderTestFor(folder, fs.attributes(folder), fs);
}

namespace {

std::string WithSeparator(const std::string& folder) {
    // "Data" becomes "Data" plus the separator, and an empty folder becomes the separator alone.
    return folder.empty() || folder.back() != Separator() ? folder + Separator() : folder;
}

}  // namespace

std::vector<std::string> GetFilesInFolder(const std::string& folder, const std::string& pattern,
                                          platform::FileSystem& fs, UnusableNames* unusable) {
    const auto prefix = WithSeparator(folder);
    std::vector<platform::ListedFile> listed;
    try {
        listed = fs.listFiles(prefix, pattern);
    } catch (const std::system_error& e) {
        // A folder that is not there simply has no files; other failures go to the caller.
        if (e.code() != std::errc::no_such_file_or_directory &&
            e.code() != std::errc::not_a_directory) {
            throw;
        }
    }
    std::vector<std::string> names;
    // The prefix already ends with a separator, so UsableListedFiles adds no second one.
    for (auto& file : UsableListedFiles(prefix, std::move(listed), fs, unusable)) {
        names.push_back(std::move(file.name));
    }
    return names;
}

std::vector<platform::ListedFile> UsableListedFiles(const std::string& folder,
                                                    std::vector<platform::ListedFile> listed,
                                                    platform::FileSystem& fs,
                                                    UnusableNames* unusable) {
    const auto prefix = WithSeparator(folder);
    std::vector<platform::ListedFile> usable;
    for (auto& file : listed) {
        if (file.unrepresentable) {
            if (unusable != nullptr) {
                unusable->emplace_back(
                    prefix + (file.shown.empty() ? file.name : file.shown),
                    "Its name holds characters the system's code page cannot hold");
            }
            continue;
        }
        if (file.invalidName) {
            if (unusable != nullptr) {
                unusable->emplace_back(prefix + file.name,
                                       "Its name holds characters that cannot be used");
            }
            continue;
        }
        // Files the listing marked regular are kept without a probe; only the others cost a
        // FileExistsStrict call.
        if (file.regular || FileExistsStrict(prefix + file.name, fs)) {
            usable.push_back(std::move(file));
        }
    }
    return usable;
}

std::optional<std::string> WalkedFileRow(const std::string& folder, const std::string& name,
                                         platform::FileSystem& fs) {
    if (!name.empty() && name.front() == '~') {
        return std::nullopt;
    }
    // A folder that already ends in a separator gives two in a row here, before
    // CollapseDoubledSeparators.
    const auto path = folder + Separator() + name;
    // One probe answers both whether the file can be opened and its attributes.
    const auto attrs = fs.strictFileAttributes(path);
    if (!attrs || *attrs == kHiddenArchiveFile) {
        return std::nullopt;
    }
    return CollapseDoubledSeparators(path);
}

std::optional<std::string> WalkedFileRow(const std::string& folder,
                                         const platform::ListedFile& file,
                                         platform::FileSystem& fs) {
    // A file that is not plain goes through the full probe of the name overload.
    if (!file.plain) {
        return WalkedFileRow(folder, file.name, fs);
    }
    // Neither hidden nor a link: only the name can leave it out.
    if (!file.name.empty() && file.name.front() == '~') {
        return std::nullopt;
    }
    return CollapseDoubledSeparators(folder + Separator() + file.name);
}

}  // namespace tessaline
