#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_report.h"
#include "base/guarded_routine.h"
#include "filelist/walk_rules.h"
#include "platform/file_system.h"

namespace tessaline {

struct WalkServices {
    platform::FileSystem& fs;
    ErrorReporter& reporter;
    std::function<void()> yield;
    // Told of each folder the walk leaves out because it cannot be listed or
    // its path is too long, with the reason; the walk itself stays silent.
    std::function<void(const std::string& folder, const std::string& why)> onFolderLeftOut = {};
    // Told of each linked folder not entered because it leads back to a
    // given folder or above it; not a failure.
    std::function<void(const std::string& folder, const std::string& why)> onLinkNotEntered = {};
    // Told of each link neither entered nor listed because what it finally
    // leads to lies outside every folder given (shown as given); not a failure.
    std::function<void(const std::string& link, const std::string& folder)> onLinkLeadsOutside = {};
};

// The label each folder's files are walked under, as "Add All File(s) In
// Folder" numbers that step; the converter's walk reports under it too.
inline constexpr int kWalkedFolderStep = 118;

inline constexpr std::string_view kLinkLeadsBack =
    "links back to the chosen folder or above it, not entered";

// One walk of a folder tree, level by level. A folder is entered at most
// once per walk, however many links lead to it, so links cannot make it
// loop or list a folder's files twice; a link that leads to a given folder or
// to one of its ancestors is not entered; and a link, to a folder or to a
// file, is followed only where its fully resolved target lies inside one of
// the given folders. So the walk never leaves the folders it was given.
class FolderWalk {
  public:
    explicit FolderWalk(const WalkServices& services) : services_(services) {}

    // Extends folders (each ending with a separator) by every sub-folder that
    // passes the folder test, one level after the other, and removes the
    // entries whose sub-folders cannot be listed for lack of permission or
    // because they are gone. With recurse false only the direct sub-folders.
    void GetSubDirectories2016(std::vector<std::string>& folders, bool recurse);

    // Calls onRow for every file of the tree below folder (given without a
    // trailing separator) whose name matches pattern and that the walked-file
    // rule accepts, folder by folder. A folder whose files cannot be listed
    // is reported by routine under label and the walk goes on.
    void walkFiles(const std::string& folder, const std::string& pattern,
                   const std::function<void(std::string)>& onRow, GuardedRoutine& routine,
                   int label);

  private:
    // The sub-folders of one level's folders; removes the entries whose
    // sub-folders cannot be listed for lack of permission or being gone.
    // listed: the level's folders come from their parents' listings.
    std::vector<std::string> listLevel(std::vector<std::string>& level, bool listed,
                                       GuardedRoutine& routine);
    // The folder look of a folder its parent's listing showed.
    FolderLook lookAtListed(const std::string& folder);
    void listSubFolders(const std::string& folder, std::vector<std::string>& found,
                        std::vector<std::string>& folders);
    // The files of one walked folder, from its listing where the walk kept it.
    std::vector<platform::ListedFile> filesOf(const std::string& entry, const std::string& walked,
                                              const std::string& pattern, UnusableNames& unusable);
    // Records the folder as seen; false when this walk has seen it already.
    bool firstVisit(const std::string& folder);
    // Marks a given folder and its ancestors as the walk's bounds.
    void bound(const std::string& folder);
    void leaveOut(const std::string& folder, const std::string& why) const;
    // Takes the given folders as the walk's roots, as they resolve.
    void root(const std::vector<std::string>& folders);
    // True, and told, when path (without a trailing separator) is a link
    // whose target lies outside every root; shown is the name to tell.
    bool leadsOutside(const std::string& path, const std::string& shown);

    WalkServices services_;
    std::set<platform::FileIdentity> seen_;
    // The given folders and every folder above them.
    std::set<platform::FileIdentity> bounds_;
    // The given folders as given, and as every link on their way resolves.
    struct Root {
        std::string given;
        std::string resolved;
    };
    std::vector<Root> roots_;
    // While files are walked: their pattern, and the files of each folder
    // from the listing that gave its sub-folders, so that no folder is
    // listed twice.
    std::optional<std::string> pattern_;
    std::map<std::string, std::vector<platform::ListedFile>> files_;
    // The folder looks taken while listing, asked again for the result.
    std::map<std::string, FolderLook> looks_;
};

}  // namespace tessaline
