/*
 * Checks FolderWalk and the file-list helpers on real temporary trees seen through
 * FaultyFileSystem, whose attribute overrides and listing failures set what the walk sees for
 * chosen paths. Rows are compared relative to the tree, with "/" separators. The last test checks
 * which names NameHasUnusableCharacters flags, and runs only where names are UTF-8.
 */
#include "filelist/folder_walk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filelist/folder_walk_fixture.h"
#include "platform/path_limits.h"

namespace tessaline {
namespace {

using test::FolderWalkTest;

// A folder's files come before its subfolders, taken a then b although b was made first, and
// matching ignores case; "~skipped.txt" is never listed, so "*.*" finds 5 of the 6 files.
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
    // 34 is hidden (2) with archive (32), and 35 adds read-only (1): hidden with archive is
    // skipped, the other two pass.
    fs.attributeOverrides[hiddenArchive] = 34;
    fs.attributeOverrides[hiddenReadOnly] = 35;
    fs.attributeOverrides[hiddenOnly] = 2;
    EXPECT_EQ(walk(), (std::vector<std::string>{"/h.txt", "/hr.txt"}));
}

TEST_F(FolderWalkTest, HiddenSystemFoldersAreNotEnteredOthersAre) {
    // Folders with attributes 22 and 1046 are not entered, so none of their files appear, while
    // the one with 54 is walked in full.
    for (const char* name : {"sys22", "sys1046", "arch54"}) {
        dir(std::string(name) + "/below");
        file(std::string(name) + "/f.txt");
        file(std::string(name) + "/below/g.txt");
    }
    // Keys take the trailing separator, as the walk forms folder paths.
    fs.attributeOverrides[folderEntry("sys22")] = 22;
    fs.attributeOverrides[folderEntry("sys1046")] = 1046;
    fs.attributeOverrides[folderEntry("arch54")] = 54;
    EXPECT_EQ(walk(), (std::vector<std::string>{"/arch54/f.txt", "/arch54/below/g.txt"}));
}

TEST_F(FolderWalkTest, FolderThatCannotBeListedIsDroppedSilently) {
    dir("locked/inner");
    dir("open");
    file("locked/f.txt");
    file("locked/inner/g.txt");
    file("open/h.txt");
    // EACCES on a subfolder drops it and all below it without a report.
    fs.failSubFolderListing[folderEntry("locked")] = EACCES;
    EXPECT_EQ(walk(), std::vector<std::string>{"/open/h.txt"});

    // Any other failure keeps the folder's own files.
    fs.failSubFolderListing[folderEntry("locked")] = EIO;
    // Only the folder's own file stays; its inner folder is still left out.
    EXPECT_EQ(walk(), (std::vector<std::string>{"/locked/f.txt", "/open/h.txt"}));

    fs.failSubFolderListing[root() + test::Native("/")] = EACCES;
    EXPECT_TRUE(walk().empty()) << "the chosen folder itself";
    EXPECT_TRUE(reporter.reports.empty());
}

TEST_F(FolderWalkTest, GetFilesInFolderListsEveryMatchOrNothing) {
    for (int i = 0; i < 130; ++i) {
        file(std::to_string(i) + "f.txt");
    }
    file("other.log");
    dir("sub.txt");
    // All 130 matches come back with or without a trailing separator; sub.txt is a folder, so it
    // is not counted, and a missing folder gives an empty list.
    EXPECT_EQ(GetFilesInFolder(root(), "*.txt", fs).size(), 130u);
    EXPECT_EQ(GetFilesInFolder(root() + test::Native("/"), "*.txt", fs).size(), 130u);
    EXPECT_TRUE(GetFilesInFolder(root(), "*.doc", fs).empty());
    EXPECT_TRUE(GetFilesInFolder(folder.file("missing"), "*.*", fs).empty());
}

TEST(NameHasUnusableCharactersTest, ControlCharactersQuestionMarksAndBrokenText) {
    if (!platform::kNamesAreUtf8) {
        GTEST_SKIP() << "names come in the code page here; the Windows suite covers them";
    }
    // Question marks, control characters and byte sequences that do not form usable text are
    // flagged; plain names, spaces and letters from other scripts are not.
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
