// Walks over what only a POSIX system makes: links, pipes, and names no
// Windows folder can have.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "filelist/folder_walk_fixture.h"

namespace tessaline {
namespace {

using test::FolderWalkTest;

// Each of the first four folder names is left out together with the file below it; only "fine é",
// with an ordinary space and accented letter, is walked.
TEST_F(FolderWalkTest, UnusableFolderNamesAreSkippedWithEverythingBelow) {
    for (const std::string& name :
         {std::string("tab\there"), std::string("bad\xff"), std::string("what?"),
          std::string("c1\xc2\x85"), std::string("fine é")}) {
        dir(name);
        file(name + "/f.txt");
    }
    EXPECT_EQ(walk(), std::vector<std::string>{"/fine é/f.txt"});
}

// The native listings, counted: a walk lists each folder once, from which
// come both its sub-folders and its files.
class CountingListings final : public test::FaultyFileSystem {
  public:
    // listFolder counts and then uses the native listing, while listFiles and forEachSubFolder
    // count and then use the base fake, so a call to any of the three shows up in listings.
    platform::FolderListing listFolder(const std::string& folder,
                                       const std::string& pattern) override {
        ++listings[folder];
        return platform::NativeFileSystem().listFolder(folder, pattern);
    }
    bool foldersMayBeSystem() const override {
        return platform::NativeFileSystem().foldersMayBeSystem();
    }
    std::vector<platform::ListedFile> listFiles(const std::string& folder,
                                                const std::string& pattern) override {
        ++listings[folder];
        return FaultyFileSystem::listFiles(folder, pattern);
    }
    void forEachSubFolder(const std::string& folder,
                          const std::function<void(const std::string&)>& onName) override {
        ++listings[folder];
        FaultyFileSystem::forEachSubFolder(folder, onName);
    }
    // Records each path whose attributes had to be fetched on their own.
    std::optional<std::uint32_t> strictFileAttributes(const std::string& path) override {
        probed.push_back(path);
        return FaultyFileSystem::strictFileAttributes(path);
    }
    std::map<std::string, int> listings;
    std::vector<std::string> probed;
};

// The four folders, the root, a, B and B/deep, are each listed once. Root files come before those
// in sub-folders, and only the file given override 34 needs its own attribute probe; "~lock.txt"
// and ".hidden.txt" stay out of the rows.
TEST_F(FolderWalkTest, EachFolderIsListedOnceAndPlainFilesNeedNoFurtherLook) {
    dir("B/deep");
    file("a/one.txt");
    file("a/.hidden.txt");
    file("a/~lock.txt");
    file("B/two.txt");
    file("B/deep/three.txt");
    file("b.txt");
    file("A.txt");
    CountingListings counting;
    // Hidden files are still looked at: they are left out only when exactly hidden and archive.
    counting.attributeOverrides[folder.file("a/.hidden.txt")] = 34;
    FolderWalk walk(WalkServices{counting, reporter, [] {}});
    GuardedRoutine routine(reporter, location::kAddAllFilesInFolder);
    std::vector<std::string> rows;
    walk.walkFiles(
        root(), "*.txt", [&](std::string row) { rows.push_back(row.substr(root().size())); },
        routine, 118);
    EXPECT_EQ(rows, (std::vector<std::string>{"/A.txt", "/b.txt", "/a/one.txt", "/B/two.txt",
                                              "/B/deep/three.txt"}));
    EXPECT_EQ(counting.listings.size(), 4u);
    for (const auto& [listed, times] : counting.listings) {
        EXPECT_EQ(times, 1) << listed;
    }
    EXPECT_EQ(counting.probed, std::vector<std::string>{folder.file("a/.hidden.txt")});
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(FolderWalkTest, LinksCannotLoopOrDoubleRows) {
    dir("a/b");
    file("a/f.txt");
    file("a/b/g.txt");
    std::filesystem::create_directory_symlink(folder.file("a"), folder.file("a/b/up"));
    std::filesystem::create_directory_symlink(folder.file("a/b"), folder.file("twin"));
    std::filesystem::create_symlink(folder.file("a/f.txt"), folder.file("link.txt"));
    ASSERT_EQ(::mkfifo(folder.file("a/pipe.txt").c_str(), 0600), 0);
    // The folder a/b is walked once, under the first path found to it.
    EXPECT_EQ(walk(), (std::vector<std::string>{"/link.txt", "/a/f.txt", "/twin/g.txt"}));
}

// Links that lead to the chosen folder or above it are passed with kLinkLeadsBack to the fifth
// service and are not entered. The link to sibling is not entered either, but it is not reported
// there.
TEST_F(FolderWalkTest, ALinkBackToTheChosenFolderOrAboveIsNotEntered) {
    file("outside.txt");
    file("sibling/s.txt");
    file("pick/p.txt");
    file("pick/deep/d.txt");
    std::filesystem::create_directory_symlink("..", folder.file("pick/up"));
    std::filesystem::create_directory_symlink("../..", folder.file("pick/deep/upper"));
    std::filesystem::create_directory_symlink(folder.file("pick"), folder.file("pick/deep/self"));
    std::filesystem::create_directory_symlink(folder.file("sibling"), folder.file("pick/aside"));
    std::vector<std::string> notEntered;
    FolderWalk walk(WalkServices{fs,
                                 reporter,
                                 [] {},
                                 {},
                                 [&](const std::string& link, const std::string& why) {
                                     EXPECT_EQ(why, kLinkLeadsBack);
                                     // root() is the temporary folder above pick, so these paths
                                     // begin with /pick.
                                     notEntered.push_back(link.substr(root().size()));
                                 }});
    GuardedRoutine routine(reporter, location::kAddAllFilesInFolder);
    std::vector<std::string> rows;
    walk.walkFiles(
        folder.file("pick"), "*.*",
        [&](std::string row) { rows.push_back(row.substr(folder.file("pick").size())); }, routine,
        118);
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"/deep/d.txt", "/p.txt"}))
        << "a link to a sibling leads outside";
    std::sort(notEntered.begin(), notEntered.end());
    EXPECT_EQ(notEntered,
              (std::vector<std::string>{"/pick/deep/self/", "/pick/deep/upper/", "/pick/up/"}));
}

// Links to a file and a folder outside the chosen folder are neither listed
// nor entered, however they get there (a chain of links, a relative one);
// links whose final target is inside are followed, a folder once.
TEST_F(FolderWalkTest, ALinkIsFollowedOnlyWhereItsTargetLiesInsideTheChosenFolder) {
    namespace sfs = std::filesystem;
    file("side/s.txt");
    file("topside/t.txt");  // begins like the chosen folder's name
    file("top/real/r.txt");
    file("top/own.txt");
    sfs::create_directory_symlink("../side", folder.file("top/sidelink"));
    // prefix leads to topside, whose path begins with top's path, so a check on the text prefix
    // alone would take it for inside.
    sfs::create_directory_symlink("../topside", folder.file("top/prefix"));
    sfs::create_symlink(folder.file("side/s.txt"), folder.file("top/out.txt"));
    sfs::create_symlink("side/s.txt", folder.file("hop.txt"));
    // chain.txt leads through hop.txt to side/s.txt, so only the final target decides, and that
    // lies outside.
    sfs::create_symlink("../hop.txt", folder.file("top/chain.txt"));
    sfs::create_directory_symlink("real", folder.file("top/inlink"));
    sfs::create_symlink("real/r.txt", folder.file("top/in.txt"));
    // A dangling link becomes neither a row nor a call to the outside-link service.
    sfs::create_symlink("/nowhere/at/all", folder.file("top/dangling.txt"));
    std::vector<std::pair<std::string, std::string>> skipped;
    // The sixth service receives each link whose target lies outside, with the chosen folder as
    // its second argument.
    FolderWalk walk(WalkServices{fs,
                                 reporter,
                                 [] {},
                                 {},
                                 {},
                                 [&](const std::string& link, const std::string& given) {
                                     skipped.emplace_back(link, given);
                                 }});
    GuardedRoutine routine(reporter, location::kAddAllFilesInFolder);
    std::vector<std::string> rows;
    const auto top = folder.file("top");
    walk.walkFiles(
        top, "*.txt", [&](std::string row) { rows.push_back(row.substr(top.size())); }, routine,
        118);
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"/in.txt", "/inlink/r.txt", "/own.txt"}))
        << "the folder inside is entered once, under the first path to it";
    std::sort(skipped.begin(), skipped.end());
    EXPECT_EQ(skipped,
              (std::vector<std::pair<std::string, std::string>>{{top + "/chain.txt", top},
                                                                {top + "/out.txt", top},
                                                                {top + "/prefix/", top},
                                                                {top + "/sidelink/", top}}));
    EXPECT_TRUE(reporter.reports.empty());
}

// A writable dot file reports 34, the value the earlier test gave .hidden.txt by override, and the
// walk leaves it out, so nothing is found here.
TEST_F(FolderWalkTest, WritableDotFilesCountAsHiddenAndArchive) {
    const auto dotFile = file(".profile.txt");
    EXPECT_EQ(platform::NativeFileSystem().attributes(dotFile), 34u);
    EXPECT_TRUE(walk().empty());
}

}  // namespace
}  // namespace tessaline
