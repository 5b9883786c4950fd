#include "filelist/folder_walk.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/fakes.h"
#include "support/temp_folder.h"

namespace tessaline {
namespace {

using test::FaultyFileSystem;
using test::RecordingReporter;
using test::TempFolder;

class FolderWalkTest : public ::testing::Test {
  protected:
    void dir(const std::string& relative) {
        std::filesystem::create_directories(folder.file(relative));
    }
    std::string file(const std::string& relative) { return folder.write(relative, "x"); }
    std::string root() const { return folder.path().string(); }

    // The rows a walk of the whole tree adds, relative to the tree.
    std::vector<std::string> walk(const std::string& pattern = "*.*") {
        FolderWalk folderWalk(WalkServices{fs, reporter, [this] { ++yields; }});
        GuardedRoutine routine(reporter, location::kAddAllFilesInFolder);
        std::vector<std::string> rows;
        folderWalk.walkFiles(
            root(), pattern, [&](std::string row) { rows.push_back(row.substr(root().size())); },
            routine, 118);
        return rows;
    }

    TempFolder folder;
    FaultyFileSystem fs;
    RecordingReporter reporter;
    int yields = 0;
};

TEST_F(FolderWalkTest, FilesComeLevelByLevelUnderTheWalkedFileRule) {
    dir("b/deep");
    dir("a");
    file("top.txt");
    file("~skipped.txt");
    file("a/one.txt");
    file("a/one.log");
    file("b/two.TXT");
    file("b/deep/three.txt");
    EXPECT_EQ(walk("*.txt"), (std::vector<std::string>{"/top.txt", "/a/one.txt", "/b/two.TXT",
                                                       "/b/deep/three.txt"}));
    EXPECT_EQ(walk().size(), 5u);
    EXPECT_GT(yields, 0) << "the walk lets the window breathe";
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(FolderWalkTest, HiddenArchiveFilesAreSkippedButReadOnlyOnesPass) {
    const auto hiddenArchive = file("ha.txt");
    const auto hiddenReadOnly = file("hr.txt");
    const auto hiddenOnly = file("h.txt");
    fs.attributeOverrides[hiddenArchive] = 34;
    fs.attributeOverrides[hiddenReadOnly] = 35;
    fs.attributeOverrides[hiddenOnly] = 2;
    EXPECT_EQ(walk(), (std::vector<std::string>{"/h.txt", "/hr.txt"}));

    // The POSIX mapping: a writable dot-file is hidden and archive.
    const auto dotFile = file(".profile.txt");
    EXPECT_EQ(platform::NativeFileSystem().attributes(dotFile), 34u);
}

TEST_F(FolderWalkTest, HiddenSystemFoldersAreNotEnteredOthersAre) {
    for (const char* name : {"sys22", "sys1046", "arch54"}) {
        dir(std::string(name) + "/below");
        file(std::string(name) + "/f.txt");
        file(std::string(name) + "/below/g.txt");
    }
    fs.attributeOverrides[folder.file("sys22/")] = 22;
    fs.attributeOverrides[folder.file("sys1046/")] = 1046;
    fs.attributeOverrides[folder.file("arch54/")] = 54;
    EXPECT_EQ(walk(), (std::vector<std::string>{"/arch54/f.txt", "/arch54/below/g.txt"}));
}

TEST_F(FolderWalkTest, FolderThatCannotBeListedIsDroppedSilently) {
    dir("locked/inner");
    dir("open");
    file("locked/f.txt");
    file("locked/inner/g.txt");
    file("open/h.txt");
    fs.failSubFolderListing[folder.file("locked/")] = EACCES;
    EXPECT_EQ(walk(), std::vector<std::string>{"/open/h.txt"});

    // Any other failure keeps the folder's own files.
    fs.failSubFolderListing[folder.file("locked/")] = EIO;
    EXPECT_EQ(walk(), (std::vector<std::string>{"/locked/f.txt", "/open/h.txt"}));

    fs.failSubFolderListing[root() + "/"] = EACCES;
    EXPECT_TRUE(walk().empty()) << "the chosen folder itself";
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(FolderWalkTest, UnusableFolderNamesAreSkippedWithEverythingBelow) {
    for (const std::string& name :
         {std::string("tab\there"), std::string("bad\xff"), std::string("what?"),
          std::string("c1\xc2\x85"), std::string("fine é")}) {
        dir(name);
        file(name + "/f.txt");
    }
    EXPECT_EQ(walk(), std::vector<std::string>{"/fine é/f.txt"});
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

TEST_F(FolderWalkTest, GetFilesInFolderListsEveryMatchOrNothing) {
    for (int i = 0; i < 130; ++i) {
        file(std::to_string(i) + "f.txt");
    }
    file("other.log");
    dir("sub.txt");
    EXPECT_EQ(GetFilesInFolder(root(), "*.txt", fs).size(), 130u);
    EXPECT_EQ(GetFilesInFolder(root() + "/", "*.txt", fs).size(), 130u);
    EXPECT_TRUE(GetFilesInFolder(root(), "*.doc", fs).empty());
    EXPECT_TRUE(GetFilesInFolder(folder.file("missing"), "*.*", fs).empty());
}

TEST(NameHasUnusableCharactersTest, ControlCharactersQuestionMarksAndBrokenText) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"plain", false},       {"with space", false}, {"Łódź", false}, {"東京", false},
        {"a?b", true},          {"a\x1f", true},       {"\x7f", true},  {"\xc2\x80", true},
        {"\xc2\x9f", true},     {"\xc2\xa0", false},   {"\xff", true},  {"\xc3", true},
        {"\xe0\x80\x80", true},
    };
    for (const auto& [name, unusable] : cases) {
        EXPECT_EQ(NameHasUnusableCharacters(name), unusable) << name;
    }
}

}  // namespace
}  // namespace tessaline
