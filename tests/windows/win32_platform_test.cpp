// What only Windows shows: real attributes, drive roots, the Desktop, the
// open probe and replacement by MoveFileEx.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/path_helpers.h"
#include "convert/conversion_options.h"
#include "convert/html_writer.h"
#include "convert/output_path.h"
#include "filelist/folder_walk.h"
#include "form/sample_files.h"
#include "platform/file_queries.h"
#include "platform/path_limits.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace tessaline {
namespace {

using test::ReadBytes;
using test::RecordingProgress;
using test::RecordingReporter;
using test::TempFolder;

// ASSERT_TRUE in a void helper returns only from this helper on failure, so the calling test keeps
// running; callers that depend on the new attributes check them again with EXPECT_EQ.
void SetAttributes(const std::string& path, DWORD attrs) {
    ASSERT_TRUE(::SetFileAttributesA(path.c_str(), attrs)) << path;
}

TEST(Win32PlatformTest, PathsUseBackslashesAndKeepTheNetworkPrefix) {
    EXPECT_EQ(NativePathStyle(), PathStyle::Windows);
    // 260 is the classic Windows MAX_PATH limit; the long-folder test below depends on it.
    EXPECT_EQ(platform::MaxPathLength(), 260u);
    // Eight leading backslashes collapse to the two of the network prefix, and each doubled
    // separator after the host collapses to one.
    EXPECT_EQ(CollapseDoubledSeparators("\\\\\\\\host\\\\share\\x"), "\\\\host\\share\\x");
    EXPECT_EQ(FileNameOfPath("C:\\data\\report.final.txt"), "report.final.txt");
    // Only the last extension is swapped, and because "C:\\" already ends in a separator the join
    // adds none.
    EXPECT_EQ(OutputPathFor("C:\\data\\report.final.txt", SaveLocation::OutputFolder, "C:\\"),
              "C:\\report.final.htm")
        << "a drive root gets no doubled backslash";
    // BesideInput takes the input's own share folder, so the empty output folder is ignored.
    EXPECT_EQ(OutputPathFor("\\\\host\\share\\a.txt", SaveLocation::BesideInput, ""),
              "\\\\host\\share\\a.htm");
}

TEST(Win32PlatformTest, NamesInTheCodePageAreUsableButControlsAndQuestionMarksAreNot) {
    // Each of these names holds bytes above 0x7F, and each must still count as usable.
    for (const char* name : {"Caf\xe9", "R\xe9sum\xe9 2024", "na\xefve", "\xdcnter", "\xff"}) {
        EXPECT_FALSE(NameHasUnusableCharacters(name)) << name;
    }
    // The 0x7F and 0x80 to 0x9F bytes are rejected along with '?' and the tab.
    for (const char* name : {"a?b", "tab\there", "\x7f", "\x80uro", "\x9f"}) {
        EXPECT_TRUE(NameHasUnusableCharacters(name)) << name;
    }
}

TEST(Win32PlatformTest, DriveRootsPassTheFolderTestWhateverTheirAttributes) {
    auto& fs = platform::NativeFileSystem();
    EXPECT_TRUE(fs.isRootFolder("C:\\"));
    EXPECT_TRUE(fs.isRootFolder("C:"));
    EXPECT_FALSE(fs.isRootFolder("C:\\windows"));
    test::FaultyFileSystem pretend;
    // An override of 22 keeps an ordinary folder out of the walk below, yet the root still passes,
    // so the root check wins over the attributes.
    pretend.attributeOverrides["C:\\"] = 22;
    EXPECT_TRUE(PassesFolderTest("C:\\", pretend));
}

TEST(Win32PlatformTest, RealAttributesDecideWhatTheWalkEntersAndAdds) {
    TempFolder folder;
    auto& fs = platform::NativeFileSystem();
    for (const char* name : {"sys22", "hidden18", "plain"}) {
        std::filesystem::create_directories(folder.file(name));
        folder.write(std::string(name) + "/inside.txt", "x");
    }
    SetAttributes(folder.file("sys22"), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    // Only the exact value 22 keeps a folder out; hidden alone does not.
    SetAttributes(folder.file("hidden18"), FILE_ATTRIBUTE_HIDDEN);
    // 22 is DIRECTORY (16) plus HIDDEN (2) plus SYSTEM (4); 18 is DIRECTORY plus HIDDEN.
    EXPECT_EQ(fs.attributes(folder.file("sys22")), 22u);
    EXPECT_EQ(fs.attributes(folder.file("hidden18")), 18u);
    const auto hidden34 = folder.write("h34.txt", "x");
    const auto hidden35 = folder.write("h35.txt", "x");
    SetAttributes(hidden34, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
    SetAttributes(hidden35,
                  FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
    // 34 is HIDDEN (2) plus ARCHIVE (32); adding READONLY (1) gives 35.
    EXPECT_EQ(fs.attributes(hidden34), 34u);
    EXPECT_EQ(fs.attributes(hidden35), 35u);

    RecordingReporter reporter;
    FolderWalk walk(WalkServices{fs, reporter, [] {}});
    GuardedRoutine routine(reporter, location::kAddAllFilesInFolder);
    std::vector<std::string> rows;
    walk.walkFiles(
        folder.path().string(), "*.txt", [&](std::string row) { rows.push_back(row); }, routine,
        118);
    // h34.txt (34) is missing while h35.txt (35) is kept, so only the exact value 34 drops a file;
    // nothing under sys22 appears, and the top-level file comes before subfolder contents.
    EXPECT_EQ(rows, (std::vector<std::string>{hidden35, folder.file("hidden18/inside.txt"),
                                              folder.file("plain/inside.txt")}));
    EXPECT_TRUE(reporter.reports.empty());
    // Clears the read-only bit so the file is no longer read-only when the test ends.
    SetAttributes(hidden35, FILE_ATTRIBUTE_NORMAL);
}

TEST(Win32PlatformTest, OpenProbeRefusesFoldersAndDevices) {
    TempFolder folder;
    const auto file = folder.write("f.txt", "x");
    EXPECT_TRUE(FileExistsStrict(file, platform::NativeFileSystem()));
    EXPECT_FALSE(FileExistsStrict(folder.path().string(), platform::NativeFileSystem()));
    EXPECT_FALSE(FileExistsStrict(folder.file("missing.txt"), platform::NativeFileSystem()));
    // NUL is a device name that resolves on every Windows path, yet the probe must not count it as
    // a file.
    EXPECT_FALSE(FileExistsStrict("NUL", platform::NativeFileSystem()));
}

TEST(Win32PlatformTest, TooLongFolderPathsAreNotEntered) {
    TempFolder folder;
    // 240 characters plus the temporary folder path pass 260, so the walk must skip this folder
    // silently and still return short.txt.
    const std::string longName(240, 'n');
    std::filesystem::create_directories(folder.file("a/" + longName));
    folder.write("a/short.txt", "x");
    auto& fs = platform::NativeFileSystem();
    RecordingReporter reporter;
    FolderWalk walk(WalkServices{fs, reporter, [] {}});
    GuardedRoutine routine(reporter, location::kAddAllFilesInFolder);
    std::vector<std::string> rows;
    walk.walkFiles(
        folder.file("a"), "*.*", [&](std::string row) { rows.push_back(row); }, routine, 118);
    EXPECT_EQ(rows, std::vector<std::string>{folder.file("a/short.txt")});
}

TEST(Win32PlatformTest, DesktopEndsWithABackslash) {
    const auto desktop = GetDesktopFolder();
    ASSERT_FALSE(desktop.empty());
    EXPECT_EQ(desktop.back(), '\\');
    EXPECT_TRUE(IsFolder(desktop));
}

TEST(Win32PlatformTest, WriterWritesCrLfAndReplacesOnlyWhenComplete) {
    TempFolder folder;
    LiveFont options;
    RecordingProgress progress;
    RecordingReporter reporter;
    const WriterServices services{options, progress, reporter};
    const auto input = folder.write("in.txt", "a,b\r\nc\n");
    const auto output = folder.write("out.htm", "earlier");
    ASSERT_TRUE(ConvertFilesFSOHTM(input, output, RenderMode::Text, "", services));
    // Text mode drops the input's line breaks ("a,b" and "c" join into "a,bc") and writes CRLF
    // after each output line.
    EXPECT_EQ(ReadBytes(output),
              "<p><font size='3' face='Arial' color='000000'>\r\na,bc</font></p>\r\n");

    folder.write("out.htm", "earlier");
    EXPECT_FALSE(
        ConvertFilesFSOHTM(folder.file("missing.txt"), output, RenderMode::Table, ",", services));
    ASSERT_EQ(reporter.reports.size(), 1u);
    // A missing input is reported at step 104, the old output stays as it was, and no temporary
    // file is left beside it.
    EXPECT_EQ(reporter.reports[0].step, 104);
    EXPECT_EQ(ReadBytes(output), "earlier");
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"in.txt", "out.htm"}));

    reporter.reports.clear();
    // A read-only target makes the final replacement fail, reported at step 102, with the earlier
    // content still in place.
    SetAttributes(output, FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(ConvertFilesFSOHTM(input, output, RenderMode::Table, ",", services));
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_EQ(reporter.reports[0].step, 102);
    // Read-only is cleared before reading back so the file is no longer read-only when the test
    // ends.
    SetAttributes(output, FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadBytes(output), "earlier");
}

TEST(Win32PlatformTest, ScrambleKeepsCodePage1252Paths) {
    // "C:\Données\Ærø.txt" in code page 1252.
    const std::string path =
        "C:\\Donn\xe9"
        "es\\\xc6r\xf8.txt|C:\\a.txt";
    const auto none = [] {};
    EXPECT_EQ(UnscrambleText(ScrambleText(path, kScrambleKey, none), kScrambleKey, none), path);
}

}  // namespace
}  // namespace tessaline
