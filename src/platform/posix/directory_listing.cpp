/*
 * Lists a folder's entries on POSIX: the constructor opens the folder and the destructor closes
 * it. entries reads it once through readdir, marking folders (links followed through stat),
 * regular files and possible links. For the Windows order it sorts by a case-folded key, with the
 * exact name breaking ties. Any other order keeps readdir's order and leaves the key empty.
 */
#include "platform/posix/directory_listing.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "platform/posix/unique_fd.h"

namespace tessaline::platform {

// folder_ gets a trailing "/" so that isFolder can append names. A folder that cannot be opened
// throws.
DirectoryListing::DirectoryListing(const std::string& folder)
    : folder_(folder.empty() || folder.back() == '/' ? folder : folder + "/"),
      dir_(::opendir(folder.c_str())) {
    if (dir_ == nullptr) {
        ThrowErrno(folder);
    }
}

namespace {

// Folded to capitals, as NTFS compares names; once a name, not once a comparison.
std::string Folded(const std::string& name) {
    std::string folded(name);
    for (auto& c : folded) {
        // Folds one byte at a time, so "a" and "B" get keys "A" and "B" and sort a before B,
        // unlike plain byte order.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return folded;
}

}  // namespace

bool DirectoryListing::Entry::operator<(const Entry& other) const {
    // Names equal but for case keep a fixed order between them.
    return key < other.key || (key == other.key && name < other.name);
}

DirectoryListing::~DirectoryListing() {
    ::closedir(dir_);
}

std::vector<DirectoryListing::Entry> DirectoryListing::entries(Order order) {
    std::vector<Entry> found;
    for (;;) {
        // Cleared so that a null from readdir can be told apart as end or failure.
        errno = 0;
        const dirent* entry = ::readdir(dir_);
        if (entry == nullptr) {
            if (errno != 0) {
                ThrowErrno(folder_);
            }
            break;
        }
        std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        const bool maybeLink = entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN;
        found.push_back(
            {std::move(name), isFolder(*entry), entry->d_type == DT_REG, maybeLink, {}});
    }
    if (order == Order::AsWindowsLists) {
        for (auto& entry : found) {
            entry.key = Folded(entry.name);
        }
        std::sort(found.begin(), found.end());
    }
    return found;
}

bool DirectoryListing::isFolder(const dirent& entry) const {
    if (entry.d_type == DT_DIR) {
        return true;
    }
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) {
        return false;
    }
    struct stat st {};
    return ::stat((folder_ + entry.d_name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace tessaline::platform
