// Faults only a POSIX system can set up: files and folders closed to an
// ordinary user, trees deeper than any path, and memory measured in a child.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/path_style.h"
#include "convert/html_writer.h"
#include "faults/fault_fixture.h"
#include "filelist/folder_walk.h"
#include "platform/path_limits.h"
#include "support/fakes.h"
#include "support/unprivileged.h"

namespace tessaline {
namespace {

using test::FaultTableTest;
using test::ReadBytes;
using test::RecordingProgress;
using test::RecordingReporter;
using test::TempFolder;

// A removed input and one with mode 0000 are each reported with its path and the system's reason,
// in list order; neither the locked input nor the older out/gone.htm changes, and only fine.htm is
// new.
TEST_F(FaultTableTest, InputGoneOrUnreadableAfterListingIsReportedAndSkipped) {
    const auto gone = folder.write("gone.txt", "x\n");
    const auto locked = folder.write("locked.txt", "secret\n");
    const auto fine = folder.write("fine.txt", "y\n");
    folder.write("out/gone.htm", "earlier\n");
    for (const auto& path : {gone, locked, fine}) {
        form.rows().append(path);
    }
    std::filesystem::remove(gone);
    ::chmod(locked.c_str(), 0000);
    ::chmod(folder.path().c_str(), 0777);
    ::chmod(folder.file("out").c_str(), 0777);
    ::chmod(folder.file("out/gone.htm").c_str(), 0666);
    // Root reads anything, so the run happens as a user bound by permissions.
    const int reports = test::RunWithoutPrivileges([&] {
        // The lambda runs without privileges and its int is the result: 2 when both reports match,
        // otherwise 100 plus the count, so three reports come back as 103.
        form.startConverting();
        const auto shown = errorReports();
        const bool both = shown.size() == 2 &&
                          shown[0].text.find(gone + ": " + std::strerror(ENOENT) + "\r\n") == 0 &&
                          shown[1].text.find(locked + ": " + std::strerror(EACCES) + "\r\n") == 0 &&
                          shown[1].text.find("ConvertFilesFSOHTM at line 104") != std::string::npos;
        return both ? 2 : 100 + static_cast<int>(shown.size());
    });
    EXPECT_EQ(reports, 2);
    ::chmod(locked.c_str(), 0600);
    // The mode was set back to 0600 just above so the test itself can read the file.
    EXPECT_EQ(ReadBytes(locked), "secret\n");
    EXPECT_EQ(ReadBytes(folder.file("out/gone.htm")), "earlier\n");
    EXPECT_EQ(outputs(), (std::vector<std::string>{"fine.htm", "gone.htm"}));
}

// Ten thousand nested folders must end the walk quietly, with no report and no row whose path is
// too long.
TEST(FaultWalkTest, TenThousandLevelsEndWithoutExhaustingTheStack) {
    TempFolder folder;
    const auto top = folder.file("deep");
    std::filesystem::create_directory(top);
    // Deeper than any path can name, so build it one level at a time.
    int dir = ::open(top.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(dir, 0);
    // Each level is made and opened relative to the last folder's descriptor and the old one is
    // closed, so no full path is ever formed and at most two descriptors are open.
    for (int level = 0; level < 10000; ++level) {
        ASSERT_EQ(::mkdirat(dir, "d", 0755), 0);
        const int next = ::openat(dir, "d", O_RDONLY | O_DIRECTORY);
        ::close(dir);
        ASSERT_GE(next, 0);
        dir = next;
        // A file at levels 0, 1000, ..., 9000 makes ten in all.
        if (level % 1000 == 0) {
            ::close(::openat(dir, "f.txt", O_CREAT | O_WRONLY, 0644));
        }
    }
    ::close(dir);
    RecordingReporter reporter;
    test::FaultyFileSystem fs;
    FolderWalk walk(WalkServices{fs, reporter, [] {}});
    GuardedRoutine routine(reporter, location::kAddAllFilesInFolder);
    std::vector<std::string> rows;
    walk.walkFiles(
        top, "*.txt", [&](std::string row) { rows.push_back(row); }, routine, 118);
    // Files stand every thousand levels; the walk stops where paths grow too long.
    EXPECT_FALSE(rows.empty());
    // Ten files exist, so fewer than ten rows proves the walk stopped before the deepest.
    EXPECT_LT(rows.size(), 10u);
    for (const auto& row : rows) {
        EXPECT_LT(row.size(), platform::MaxPathLength());
    }
    EXPECT_TRUE(reporter.reports.empty());
    // Removing it needs the same care: remove_all would hit the path limit.
    const auto rm = "rm -rf '" + top + "'";
    EXPECT_EQ(std::system(rm.c_str()), 0);
}

// A folder with mode 0000 and everything under it is left out without a report, while the open
// sibling is listed.
TEST(FaultWalkTest, FolderTheUserMayNotListIsDroppedSilently) {
    TempFolder folder;
    std::filesystem::create_directories(folder.file("tree/closed/inner"));
    std::filesystem::create_directories(folder.file("tree/open"));
    folder.write("tree/closed/hidden-from-user.txt", "x");
    folder.write("tree/closed/inner/deeper.txt", "x");
    folder.write("tree/open/seen.txt", "x");
    ::chmod(folder.path().c_str(), 0755);
    ::chmod(folder.file("tree").c_str(), 0755);
    ::chmod(folder.file("tree/open").c_str(), 0755);
    ::chmod(folder.file("tree/closed").c_str(), 0000);
    const int result = test::RunWithoutPrivileges([&] {
        RecordingReporter reporter;
        FolderWalk walk(WalkServices{platform::NativeFileSystem(), reporter, [] {}});
        GuardedRoutine routine(reporter, location::kAddAllFilesInFolder);
        std::vector<std::string> rows;
        walk.walkFiles(
            folder.file("tree"), "*.*", [&](std::string row) { rows.push_back(row); }, routine,
            118);
        // Returns 0 only for exactly the open file and no reports; any other outcome is 1.
        const bool onlyOpen = rows == std::vector<std::string>{folder.file("tree/open/seen.txt")};
        return onlyOpen && reporter.reports.empty() ? 0 : 1;
    });
    ::chmod(folder.file("tree/closed").c_str(), 0755);
    // The closed folder is set back to 0755 before this check, whatever the result.
    EXPECT_EQ(result, 0);
}

// The peak memory of a child that converts one line of the given size.
long PeakKibConvertingOneLine(const std::string& input, const std::string& output) {
    // The conversion runs in a forked child so its peak resident size, which wait4 returns in
    // ru_maxrss (kibibytes on Linux), belongs to this one conversion alone; the child leaves by
    // _exit with 0 only when the output was written.
    const pid_t child = ::fork();
    if (child == 0) {
        RecordingReporter reporter;
        RecordingProgress progress;
        LiveFont options;
        const bool ok = ConvertFilesFSOHTM(input, output, RenderMode::Table, ",",
                                           WriterServices{options, progress, reporter})
                            .written;
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    rusage usage{};
    // -1 covers a failed wait, a child that did not exit normally, and a failed conversion.
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1;
    }
    return usage.ru_maxrss;
}

// Converting one 96 MiB line must stay within about two and a half times its size plus 48 MiB.
TEST(FaultMemoryTest, OneHugeLineCostsAboutItsOwnSize) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's shadow and quarantine dwarf the figure; the release "
                    "build checks it";
#endif
    TempFolder folder;
    constexpr long kLineMiB = 96;
    const auto input = folder.file("line.txt");
    {
        // The inner scope closes the stream, flushing the file before the child reads it.
        std::ofstream out(input, std::ios::binary);
        const std::string chunk(1 << 20, 'x');
        for (long i = 0; i < kLineMiB; ++i) {
            // A comma follows chunks 0, 7, ..., 91, fourteen in all, so the line has fifteen
            // cells; no newline is written, so the file is one line.
            out << chunk << (i % 7 == 0 ? "," : "");
        }
    }
    const long peakKib = PeakKibConvertingOneLine(input, folder.file("line.htm"));
    ASSERT_GT(peakKib, 0);
    // (96 * 5 / 2 + 48) * 1024 = 288 * 1024 = 294912 KiB.
    EXPECT_LT(peakKib, (kLineMiB * 5 / 2 + 48) * 1024) << "the line, its growth and buffers";
    EXPECT_GT(std::filesystem::file_size(folder.file("line.htm")),
              std::filesystem::file_size(input))
        << "the whole line was written";
}

// A link named up that points to the parent of pick must not be followed: only pick's own file is
// listed and nothing is shown.
TEST_F(FaultTableTest, ADroppedFolderWithALinkUpListsOnlyItsOwnTree) {
    folder.write("pick/p.txt", "p\n");
    folder.write("other/o.txt", "o\n");
    folder.write("top.txt", "t\n");
    std::filesystem::create_directory_symlink("..", folder.file("pick/up"));
    form.drop({folder.file("pick")});
    EXPECT_EQ(form.rows().texts(), std::vector<std::string>{folder.file("pick/p.txt")});
    EXPECT_TRUE(ui.messages.empty()) << "nothing to tell";
}

}  // namespace
}  // namespace tessaline
