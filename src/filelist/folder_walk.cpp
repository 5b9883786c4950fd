/*
 * Walks a folder tree level by level while keeping inside the folders it was given.
 * GetSubDirectories2016 takes the given folders as roots, marks them seen, and marks them and
 * their ancestors as bounds. It then lists one level after another, caching the looks of listed
 * folders in looks_, and appends every sub-folder that passes. walkFiles runs that walk with
 * pattern_ set, so each listing also keeps its files in files_, then visits the kept folders in
 * order and hands each accepted file to onRow.
 */
#include "filelist/folder_walk.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "base/failure.h"
#include "base/guarded_routine.h"
#include "base/path_helpers.h"
#include "filelist/walk_rules.h"
#include "platform/path_limits.h"

namespace tessaline {

namespace {

// The steps of a walk, by the labels its error reports show; the files of
// each folder are walked under the caller's label.
enum : int {
    kLookAtFolder = 104,
    kYieldBeforeListing = 108,
    kKeepFolder = 144,
};

char Separator() {
    return PathSeparator(NativePathStyle());
}

// Only these generic errors make the caller drop the folder from its list; any other failure is
// reported and the folder stays.
bool ListingWasRefused(const std::system_error& e) {
    const auto code = e.code().value();
    return e.code().category() == std::generic_category() &&
           (code == EACCES || code == EPERM || code == ENOENT || code == ENOTDIR);
}

}  // namespace

// A folder with no identity always counts as a first visit.
bool FolderWalk::firstVisit(const std::string& folder) {
    const auto id = services_.fs.identity(folder);
    return !id || seen_.insert(*id).second;
}

void FolderWalk::bound(const std::string& folder) {
    // Up by "..", to the root, whose ".." is itself.
    std::string up = folder;
    // folder must end with a separator. For /home/u/ this bounds /home/u/, /home/u/../ and
    // /home/u/../../; the next step gives the root again, which is already bounded, and stops.
    for (int level = 0; level < 4096; ++level) {
        const auto id = services_.fs.identity(up);
        if (!id || !bounds_.insert(*id).second) {
            return;
        }
        up += std::string("..") + Separator();
    }
}

void FolderWalk::root(const std::vector<std::string>& folders) {
    roots_.clear();
    for (const auto& folder : folders) {
        auto given = folder;
        // Trailing separators go, yet "/" stays as it is.
        while (given.size() > 1 && given.back() == Separator()) {
            given.pop_back();
        }
        if (auto resolved = services_.fs.resolvedPath(given)) {
            roots_.push_back({std::move(given), std::move(*resolved)});
        }
    }
}

bool FolderWalk::leadsOutside(const std::string& path, const std::string& shown) {
    if (roots_.empty() || !services_.fs.isLink(path)) {
        return false;
    }
    // A link that leads nowhere is left to the rules for what is not there.
    const auto target = services_.fs.resolvedPath(path);
    if (!target || std::any_of(roots_.begin(), roots_.end(), [&](const Root& r) {
            return PathLiesWithin(*target, r.resolved);
        })) {
        return false;
    }
    if (services_.onLinkLeadsOutside) {
        // Only the first root's given path is told, even when there are several roots.
        services_.onLinkLeadsOutside(shown, roots_.front().given);
    }
    return true;
}

void FolderWalk::GetSubDirectories2016(std::vector<std::string>& folders, bool recurse) {
    // The roots_ set here stay for walkFiles, which checks its file links against them after this
    // returns.
    root(folders);
    for (const auto& folder : folders) {
        // Given folders count as seen, so no link below leads back into them.
        firstVisit(folder);
        bound(folder);
    }
    GuardedRoutine routine(services_.reporter, location::kFolderWalk);
    // One level after the other, without recursion, so that a tree of any
    // depth costs no stack. Listing a level removes its refused entries.
    std::vector<std::vector<std::string>> levels;
    // Level 0 holds the given folders' sub-folders; listing it from folders itself drops refused
    // given folders from the caller's list.
    levels.push_back(listLevel(folders, false, routine));
    while (recurse && !levels.back().empty()) {
        auto next = listLevel(levels.back(), true, routine);
        levels.push_back(std::move(next));
    }
    for (const auto& level : levels) {
        for (const auto& sub : level) {
            // folders grows breadth first. A look cached while listing is reused; with recurse
            // false, level 0 was never looked at, so its looks are taken here.
            routine.step(kKeepFolder, [&] {
                const auto known = looks_.find(sub);
                const auto look =
                    known != looks_.end() ? known->second : LookAtFolder(sub, services_.fs);
                if (look.isFolder) {
                    services_.yield();
                    if (look.passes) {
                        folders.push_back(sub);
                    }
                }
            });
        }
    }
    looks_.clear();
}

FolderLook FolderWalk::lookAtListed(const std::string& folder) {
    // Without system folders to tell apart, a listed folder is taken as a folder that passes, with
    // no look at the disk.
    if (services_.fs.foldersMayBeSystem()) {
        return LookAtFolder(folder, services_.fs);
    }
    return FolderLook{true, true};
}

std::vector<std::string> FolderWalk::listLevel(std::vector<std::string>& level, bool listed,
                                               GuardedRoutine& routine) {
    std::vector<std::string> found;
    // A copy is walked, since listSubFolders may erase from level meanwhile.
    const auto given = level;
    for (const auto& folder : given) {
        FolderLook look;
        routine.step(kLookAtFolder, [&] {
            look = listed ? lookAtListed(folder) : LookAtFolder(folder, services_.fs);
        });
        if (listed) {
            looks_.insert_or_assign(folder, look);
        }
        if (!look.isFolder) {
            continue;
        }
        // Too long to list: it is reported and not listed, but it is not erased from level.
        if (folder.size() >= platform::MaxPathLength()) {
            leaveOut(folder, std::make_error_code(std::errc::filename_too_long).message());
            continue;
        }
        routine.step(kYieldBeforeListing, [&] { services_.yield(); });
        // A folder that fails the test is not listed, so the walk does not descend through it.
        if (look.passes) {
            listSubFolders(folder, found, level);
        }
    }
    return found;
}

void FolderWalk::listSubFolders(const std::string& folder, std::vector<std::string>& found,
                                std::vector<std::string>& folders) {
    // folder ends with a separator, so sub is the sub-folder's path in the form folders keep.
    const auto take = [&](const std::string& name) {
        services_.yield();
        if (name.size() >= platform::MaxPathLength()) {
            leaveOut(folder + name, std::make_error_code(std::errc::filename_too_long).message());
        } else if (NameHasUnusableCharacters(name)) {
            leaveOut(folder + name, "Its name holds characters that cannot be used");
        } else if (name != "." && name != "..") {
            auto sub = folder + name + Separator();
            const auto id = services_.fs.identity(sub);
            // Checked before the roots, so a link back to a given folder or an ancestor is told as
            // leading back.
            if (id && bounds_.contains(*id)) {
                if (services_.onLinkNotEntered) {
                    services_.onLinkNotEntered(sub, std::string(kLinkLeadsBack));
                }
            } else if (leadsOutside(folder + name, sub)) {
                // Neither entered nor counted as seen: a link inside may lead there.
            } else if (!id || seen_.insert(*id).second) {
                // A folder reached again, by a link or otherwise, is not found twice.
                found.push_back(std::move(sub));
            }
        }
    };
    try {
        // While files are walked, one listing gives both sub-folders and files, and the files wait
        // in files_ for filesOf.
        if (pattern_) {
            auto listing = services_.fs.listFolder(folder, *pattern_);
            files_.insert_or_assign(folder, std::move(listing.files));
            std::for_each(listing.subFolders.begin(), listing.subFolders.end(), take);
        } else {
            services_.fs.forEachSubFolder(folder, take);
        }
    } catch (const std::system_error& e) {
        // A folder that cannot be listed is dropped from the walk.
        leaveOut(folder, e.code().message());
        // Names taken before the failure stay in found; only a refused listing erases the folder
        // from the level being listed.
        if (ListingWasRefused(e)) {
            if (const auto it = std::find(folders.begin(), folders.end(), folder);
                it != folders.end()) {
                folders.erase(it);
            }
        }
    } catch (...) {
        // Any other listing failure ends this folder's listing.
        leaveOut(folder, DescribeFailure(std::current_exception()));
    }
}

void FolderWalk::leaveOut(const std::string& folder, const std::string& why) const {
    if (services_.onFolderLeftOut) {
        services_.onFolderLeftOut(folder, why);
    }
}

void FolderWalk::walkFiles(const std::string& folder, const std::string& pattern,
                           const std::function<void(std::string)>& onRow, GuardedRoutine& routine,
                           int label) {
    // The given folder comes first in folders, with the trailing separator the walk expects, so
    // its own files are walked first.
    std::vector<std::string> folders{folder + Separator()};
    // Set only for this walk, so that listings keep their files.
    pattern_ = pattern;
    GetSubDirectories2016(folders, true);
    pattern_.reset();
    for (const auto& entry : folders) {
        routine.step(label, [&] {
            // Each entry ends with one separator; walked is the folder without it.
            const auto walked = entry.substr(0, entry.size() - 1);
            UnusableNames unusable;
            for (const auto& file : filesOf(entry, walked, pattern, unusable)) {
                // Only a name the listing could not call plain may be a link.
                if (file.maybeLink && !file.plain) {
                    const auto path = walked + Separator() + file.name;
                    if (leadsOutside(path, CollapseDoubledSeparators(path))) {
                        continue;
                    }
                }
                if (auto row = WalkedFileRow(walked, file, services_.fs)) {
                    onRow(std::move(*row));
                }
            }
        });
    }
    // Listings that filesOf did not take are dropped, so the next walk starts with none.
    files_.clear();
}

std::vector<platform::ListedFile> FolderWalk::filesOf(const std::string& entry,
                                                      const std::string& walked,
                                                      const std::string& pattern,
                                                      UnusableNames& unusable) {
    std::vector<platform::ListedFile> files;
    // A kept listing is used once and then erased.
    if (const auto listed = files_.find(entry); listed != files_.end()) {
        files = UsableListedFiles(walked, std::move(listed->second), services_.fs, &unusable);
        files_.erase(listed);
    } else {
        // Otherwise the folder is listed now, and each file gets only its name.
        for (auto& name : GetFilesInFolder(walked, pattern, services_.fs, &unusable)) {
            platform::ListedFile file;
            file.name = std::move(name);
            files.push_back(std::move(file));
        }
    }
    for (const auto& [left, why] : unusable) {
        leaveOut(left, why);
    }
    return files;
}

}  // namespace tessaline
