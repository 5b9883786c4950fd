#include "filelist/folder_walk.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "app/guarded_routine.h"
#include "app/path_helpers.h"

namespace tessaline {

namespace {

constexpr std::uint32_t kHiddenSystemFolder = 22;
constexpr std::uint32_t kHiddenSystemJunction = 1046;
constexpr std::uint32_t kHiddenArchiveFile = 34;

char Separator() {
    return PathSeparator(platform::NativePathStyle());
}

// The code point starting at text[pos] and its length, or nothing when the
// bytes there are not valid UTF-8.
std::optional<std::pair<char32_t, std::size_t>> DecodeUtf8(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = lead < 0x80    ? 1
                         : lead >= 0xF0 ? 4
                         : lead >= 0xE0 ? 3
                         : lead >= 0xC2 ? 2
                                        : 0;
    if (length == 0 || lead > 0xF4 || pos + length > text.size()) {
        return std::nullopt;
    }
    char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        code = (code << 6) | (next & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    return std::pair{code, length};
}

bool ListingWasRefused(const std::system_error& e) {
    const auto code = e.code().value();
    return e.code().category() == std::generic_category() &&
           (code == EACCES || code == EPERM || code == ENOENT || code == ENOTDIR);
}

}  // namespace

bool NameHasUnusableCharacters(std::string_view name) {
    for (std::size_t pos = 0; pos < name.size();) {
        const auto decoded = DecodeUtf8(name, pos);
        if (!decoded) {
            return true;
        }
        const auto code = decoded->first;
        if (code < 32 || (code >= 127 && code <= 159) || code == U'?') {
            return true;
        }
        pos += decoded->second;
    }
    return false;
}

bool FileExistsStrict(const std::string& path, platform::FileSystem& fs) {
    return fs.strictFileAttributes(path).has_value();
}

namespace {

bool PassesFolderTest(const std::string& folder, std::optional<std::uint32_t> attrs,
                      platform::FileSystem& fs) {
    // Only a folder whose attributes would refuse it needs the root test.
    return !attrs || (*attrs != kHiddenSystemFolder && *attrs != kHiddenSystemJunction) ||
           fs.isRootFolder(folder);
}

// The folder test and IsFolder from one look at the attributes.
struct FolderLook {
    bool isFolder = false;
    bool passes = false;
};

FolderLook LookAtFolder(const std::string& folder, platform::FileSystem& fs) {
    const auto attrs = fs.attributes(folder);
    return {attrs && (*attrs & platform::attribute::kDirectory) != 0,
            PassesFolderTest(folder, attrs, fs)};
}

}  // namespace

bool PassesFolderTest(const std::string& folder, platform::FileSystem& fs) {
    return PassesFolderTest(folder, fs.attributes(folder), fs);
}

std::vector<std::string> GetFilesInFolder(const std::string& folder, const std::string& pattern,
                                          platform::FileSystem& fs) {
    const auto prefix =
        folder.empty() || folder.back() != Separator() ? folder + Separator() : folder;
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
    for (auto& file : listed) {
        if (file.regular || FileExistsStrict(prefix + file.name, fs)) {
            names.push_back(std::move(file.name));
        }
    }
    return names;
}

std::optional<std::string> WalkedFileRow(const std::string& folder, const std::string& name,
                                         platform::FileSystem& fs) {
    if (!name.empty() && name.front() == '~') {
        return std::nullopt;
    }
    const auto path = folder + Separator() + name;
    // One probe answers both whether the file can be opened and its attributes.
    const auto attrs = fs.strictFileAttributes(path);
    if (!attrs || *attrs == kHiddenArchiveFile) {
        return std::nullopt;
    }
    return CollapseDoubleBackslashes(path);
}

bool FolderWalk::firstVisit(const std::string& folder) {
    const auto id = services_.fs.identity(folder);
    return !id || seen_.insert(*id).second;
}

void FolderWalk::GetSubDirectories2016(std::vector<std::string>& folders, bool recurse) {
    for (const auto& folder : folders) {
        // Given folders count as seen, so no link below leads back into them.
        firstVisit(folder);
    }
    GuardedRoutine routine(services_.reporter, location::kFolderWalk);
    // One level after the other, without recursion, so that a tree of any
    // depth costs no stack. Listing a level removes its refused entries.
    std::vector<std::vector<std::string>> levels;
    levels.push_back(listLevel(folders, routine));
    while (recurse && !levels.back().empty()) {
        auto next = listLevel(levels.back(), routine);
        levels.push_back(std::move(next));
    }
    for (const auto& level : levels) {
        for (const auto& sub : level) {
            routine.step(144, [&] {
                if (const auto look = LookAtFolder(sub, services_.fs); look.isFolder) {
                    services_.yield();
                    if (look.passes) {
                        folders.push_back(sub);
                    }
                }
            });
        }
    }
}

std::vector<std::string> FolderWalk::listLevel(std::vector<std::string>& level,
                                               GuardedRoutine& routine) {
    std::vector<std::string> found;
    const auto given = level;
    for (const auto& folder : given) {
        FolderLook look;
        routine.step(104, [&] { look = LookAtFolder(folder, services_.fs); });
        if (!look.isFolder || folder.size() >= platform::MaxPathLength()) {
            continue;
        }
        routine.step(108, [&] { services_.yield(); });
        if (look.passes) {
            listSubFolders(folder, found, level);
        }
    }
    return found;
}

void FolderWalk::listSubFolders(const std::string& folder, std::vector<std::string>& found,
                                std::vector<std::string>& folders) {
    try {
        services_.fs.forEachSubFolder(folder, [&](const std::string& name) {
            services_.yield();
            if (name.size() < platform::MaxPathLength() && !NameHasUnusableCharacters(name) &&
                name != "." && name != "..") {
                auto sub = folder + name + Separator();
                if (firstVisit(sub)) {
                    found.push_back(std::move(sub));
                }
            }
        });
    } catch (const std::system_error& e) {
        // A folder that cannot be listed is dropped from the walk, silently.
        if (ListingWasRefused(e)) {
            if (const auto it = std::find(folders.begin(), folders.end(), folder);
                it != folders.end()) {
                folders.erase(it);
            }
        }
    } catch (...) {
        // Any other listing failure ends this folder's listing, silently.
    }
}

void FolderWalk::walkFiles(const std::string& folder, const std::string& pattern,
                           const std::function<void(std::string)>& onRow, GuardedRoutine& routine,
                           int label) {
    std::vector<std::string> folders{folder + Separator()};
    GetSubDirectories2016(folders, true);
    for (const auto& entry : folders) {
        routine.step(label, [&] {
            const auto walked = entry.substr(0, entry.size() - 1);
            for (const auto& name : GetFilesInFolder(walked, pattern, services_.fs)) {
                if (auto row = WalkedFileRow(walked, name, services_.fs)) {
                    onRow(std::move(*row));
                }
            }
        });
    }
}

}  // namespace tessaline
