#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_system.h"

namespace tessaline {

// True when a folder name cannot be used safely: holding a control character
// (codes 0-31 and 127-159) or "?", which stands where a name held a character
// the code page cannot; on Linux also a name that is not valid UTF-8.
bool NameHasUnusableCharacters(std::string_view name);

// True for an existing regular file that can be opened; folders, pipes,
// sockets, devices and missing paths give false, and nothing blocks.
bool FileExistsStrict(const std::string& path, platform::FileSystem& fs);

// A folder is entered unless its attributes are exactly directory, system
// and hidden (22), with or without reparse point (1046); a root always is.
bool PassesFolderTest(const std::string& folder, platform::FileSystem& fs);

// Files a listing showed that cannot be used by their name: each path as a
// message shows it, and why.
using UnusableNames = std::vector<std::pair<std::string, std::string>>;

// The names of the folder's files matching the pattern that FileExistsStrict
// accepts, in listing order; empty when there are none or the folder is not
// there. Throws what any other failing listing throws. Names that cannot be
// used (on Windows: the system's code page cannot hold them, or they hold
// characters no Windows name may) are left out, and added to unusable when given.
std::vector<std::string> GetFilesInFolder(const std::string& folder, const std::string& pattern,
                                          platform::FileSystem& fs,
                                          UnusableNames* unusable = nullptr);

// The files of the folder's listing that GetFilesInFolder keeps, with what
// the listing showed of each.
std::vector<platform::ListedFile> UsableListedFiles(const std::string& folder,
                                                    std::vector<platform::ListedFile> listed,
                                                    platform::FileSystem& fs,
                                                    UnusableNames* unusable);

// The row a file found in a walked folder becomes, or empty when it is
// skipped: names starting with "~", files FileExistsStrict refuses, and
// files whose attributes are exactly hidden and archive (34).
std::optional<std::string> WalkedFileRow(const std::string& folder, const std::string& name,
                                         platform::FileSystem& fs);
// The same for a listed file: a plain one needs no further look.
std::optional<std::string> WalkedFileRow(const std::string& folder,
                                         const platform::ListedFile& file,
                                         platform::FileSystem& fs);

// IsFolder and the folder test from one look at the attributes.
struct FolderLook {
    bool isFolder = false;
    bool passes = false;
};
FolderLook LookAtFolder(const std::string& folder, platform::FileSystem& fs);

}  // namespace tessaline
