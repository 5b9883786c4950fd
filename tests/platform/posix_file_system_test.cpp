/*
 * Tests the native file system on POSIX against real temporary folders. The tests cover how file
 * types and modes map onto attribute bits, and how a replacement stays unseen until commit and
 * keeps the earlier file's mode and group. They also cover how sameFile sees through links, where
 * the desktop is found, and the order in which listings come back. Tests that change process-wide
 * state, the umask or environment variables, put it back before they end.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/file_queries.h"
#include "platform/file_system.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace tessaline::platform {
namespace {

using test::ReadBytes;
using test::TempFolder;

// A plain file counts as archive, a leading dot adds hidden, a mode without write access adds
// read-only, and a symbolic link adds reparse point to its target's kind; a missing or empty path
// gives no attributes.
TEST(PosixFileSystemTest, AttributesMapFileTypesOntoWindowsBits) {
    TempFolder folder;
    auto& fs = NativeFileSystem();
    const auto file = folder.write("plain.txt", "x");
    const auto hidden = folder.write(".hidden", "x");
    const auto readOnly = folder.write("ro.txt", "x");
    ::chmod(readOnly.c_str(), 0444);
    std::filesystem::create_directory(folder.file("dir"));
    std::filesystem::create_directory_symlink(folder.file("dir"), folder.file("dirlink"));
    std::filesystem::create_symlink(file, folder.file("filelink"));

    EXPECT_EQ(fs.attributes(file), attribute::kArchive);
    EXPECT_EQ(fs.attributes(hidden), attribute::kArchive | attribute::kHidden);
    EXPECT_EQ(fs.attributes(readOnly), attribute::kArchive | attribute::kReadOnly);
    EXPECT_EQ(fs.attributes(folder.file("dir")), attribute::kDirectory);
    EXPECT_EQ(fs.attributes(folder.file("dirlink")),
              attribute::kDirectory | attribute::kReparsePoint);
    EXPECT_EQ(fs.attributes(folder.file("filelink")),
              attribute::kArchive | attribute::kReparsePoint);
    EXPECT_EQ(fs.attributes(folder.file("missing")), std::nullopt);
    EXPECT_EQ(fs.attributes(""), std::nullopt);
}

TEST(PosixFileSystemTest, ReplacementChangesTheTargetOnlyOnCommit) {
    TempFolder folder;
    auto& fs = NativeFileSystem();
    const auto target = folder.write("out.htm", "old");
    ::chmod(target.c_str(), 0640);
    {
        // The replacement is dropped unfinished when this scope ends; afterwards the target is
        // unchanged and no extra entry is left in the folder.
        auto abandoned = fs.openReplacement(target);
        abandoned->write("half of a new");
    }
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"out.htm"});

    auto replacement = fs.openReplacement(target);
    replacement->write("new ");
    replacement->write("content");
    EXPECT_EQ(ReadBytes(target), "old") << "nothing shows before the commit";
    replacement->commit();
    EXPECT_EQ(ReadBytes(target), "new content");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"out.htm"});
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "an existing output keeps its permissions";

    // A replacement also works where no target existed; commit then creates the file.
    const auto fresh = folder.file("fresh.htm");
    auto created = fs.openReplacement(fresh);
    created->write("x");
    created->commit();
    EXPECT_EQ(ReadBytes(fresh), "x");
}

// A new file in a folder that passes on its group gets that group; the
// earlier result's own group and mode still win, whatever the new file had.
TEST(PosixFileSystemTest, AReplacementKeepsTheEarlierGroupAndModeInASharedGroupFolder) {
    // Giving a file a group the user is not in needs root, so other users skip this test.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "giving files another group needs root";
    }
    struct Case {
        gid_t group;
        mode_t mode;
    };
    // umask can only be read by setting it, so it is set to 0 and at once put back; 0666 & ~mask
    // is the mode a freshly created file gets.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    for (const auto& c :
         {Case{0, static_cast<mode_t>(0666 & ~mask)}, Case{0, 0600},
          Case{test::kNobody, static_cast<mode_t>(0666 & ~mask)}, Case{test::kNobody, 0640}}) {
        TempFolder folder;
        // The folder gets group kNobody and the set-group-id bit, so a new file made in it takes
        // that group; the cases with group 0 show that the earlier file's group still wins.
        ASSERT_EQ(::chown(folder.path().c_str(), 0, test::kNobody), 0);
        ASSERT_EQ(::chmod(folder.path().c_str(), 02775), 0);
        const auto target = folder.write("out.htm", "old");
        ASSERT_EQ(::chown(target.c_str(), 0, c.group), 0);
        ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
        auto replacement = NativeFileSystem().openReplacement(target);
        replacement->write("new");
        replacement->commit();
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(ReadBytes(target), "new");
        EXPECT_EQ(st.st_gid, c.group) << "group " << c.group << ", mode " << c.mode;
        EXPECT_EQ(st.st_mode & 0777, c.mode) << "group " << c.group << ", mode " << c.mode;
    }
}

// Two paths count as one file when they spell the same path differently, share an inode through a
// hard link, or one is a symbolic link to the other; a missing path does not match.
TEST(PosixFileSystemTest, SameFileSeesThroughSpellingsAndLinks) {
    TempFolder folder;
    auto& fs = NativeFileSystem();
    const auto a = folder.write("a.txt", "x");
    const auto b = folder.write("b.txt", "x");
    ASSERT_EQ(::link(a.c_str(), folder.file("hard").c_str()), 0);
    std::filesystem::create_symlink(a, folder.file("soft"));
    EXPECT_TRUE(fs.sameFile(a, folder.file("./a.txt")));
    EXPECT_TRUE(fs.sameFile(a, folder.file("hard")));
    EXPECT_TRUE(fs.sameFile(a, folder.file("soft")));
    EXPECT_FALSE(fs.sameFile(a, b));
    EXPECT_FALSE(fs.sameFile(a, folder.file("missing")));
}

// Changes an environment variable for one test and puts it back.
class ScopedEnv {
  public:
    // Remembers the old value, or none if the variable was unset, so the destructor can restore it
    // exactly, unsetting it again where needed.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        set(value);
    }
    ~ScopedEnv() { set(old_); }

  private:
    void set(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // Kept as the pointer given, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// HOME points at a fresh folder and XDG_CONFIG_HOME is unset, so the user-dirs file is looked for
// under HOME/.config. The order of choice is a configured folder that exists, else HOME/Desktop,
// else HOME itself.
TEST(PosixFileSystemTest, DesktopIsTheXdgFolderElseDesktopElseHome) {
    TempFolder home;
    auto& fs = NativeFileSystem();
    const ScopedEnv homeEnv("HOME", home.path().string());
    const ScopedEnv configEnv("XDG_CONFIG_HOME", std::nullopt);

    EXPECT_EQ(fs.desktopFolder(), home.path().string());
    std::filesystem::create_directory(home.file("Desktop"));
    EXPECT_EQ(fs.desktopFolder(), home.file("Desktop"));

    std::filesystem::create_directories(home.file(".config"));
    home.write(".config/user-dirs.dirs",
               "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    EXPECT_EQ(fs.desktopFolder(), home.file("Desktop")) << "a configured folder must exist";
    std::filesystem::create_directory(home.file("Schreibtisch"));
    EXPECT_EQ(fs.desktopFolder(), home.file("Schreibtisch"));
}

TEST(PosixFileSystemTest, DesktopFolderEndsWithOneSeparatorWhateverTheHome) {
    TempFolder home;
    // Whether or not HOME ends in a slash, the result ends in exactly one, and a HOME of "/" gives
    // "/" rather than "//".
    for (const auto& given : {home.path().string(), home.path().string() + "/"}) {
        const ScopedEnv homeEnv("HOME", given);
        const ScopedEnv configEnv("XDG_CONFIG_HOME", std::nullopt);
        EXPECT_EQ(GetDesktopFolder(NativeFileSystem()), home.path().string() + "/") << given;
    }
    const ScopedEnv rootHome("HOME", "/");
    EXPECT_EQ(GetDesktopFolder(NativeFileSystem()), "/");
}

// Names sort without regard to case, with the upper-case spelling first where two differ only in
// case, and "_x.txt" comes after all the letters.
TEST(PosixFileSystemTest, ListingsComeInNameOrderWithLettersOfEitherCaseTogether) {
    TempFolder folder;
    for (const char* name : {"b.txt", "B.TXT", "a.txt", "C.txt", "_x.txt", "A.txt"}) {
        folder.write(std::string("in/") + name, "x");
    }
    std::vector<std::string> names;
    for (const auto& file : NativeFileSystem().listFiles(folder.file("in"), "*.*")) {
        names.push_back(file.name);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"A.txt", "a.txt", "B.TXT", "b.txt", "C.txt", "_x.txt"}));
}

}  // namespace
}  // namespace tessaline::platform
