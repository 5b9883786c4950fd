// Whole batches through the real converter process where POSIX can take a
// run apart: kills at random moments, owners and modes kept, a file-size
// limit, folders that cannot be read, and the ending signals.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "cli/run_convert.h"
#include "filelist/folder_walk.h"
#include "platform/posix/stale_temporaries.h"
#include "platform/temporary_files.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace tessaline::cli {
namespace {

using tessaline::test::kNobody;
using tessaline::test::ReadBytes;
using tessaline::test::RunWithoutPrivileges;
using tessaline::test::TempFolder;
using test::Convert;
using test::Mentions;

// Starts the converter with args, with standard error into errFile.
pid_t StartConverter(const std::vector<std::string>& args, const std::string& errFile,
                     rlim_t fileSizeLimit = RLIM_INFINITY) {
    // fork so the converter runs as its own process that signals and resource limits act on alone.
    const pid_t child = ::fork();
    // The child branch never returns: execv replaces it, and if that fails _exit(127) ends it
    // without running the test framework's exit handlers in the copy.
    if (child == 0) {
        if (fileSizeLimit != RLIM_INFINITY) {
            // Soft and hard limit alike, so the converter cannot raise its own limit back.
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        // The error file is truncated at each start, so it holds only the latest run's messages.
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(err, STDERR_FILENO);
        // TESSALINE_CONVERT_EXE is the converter's path and argv[0]; the list ends with the null
        // pointer execv requires.
        std::vector<char*> argv{const_cast<char*>(TESSALINE_CONVERT_EXE)};
        for (const auto& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return child;
}

// Returns the raw wait status, so 0 means the child exited normally with code 0; other tests
// unpack it with WIFEXITED and WTERMSIG.
int WaitFor(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// Anything of ours left in the folder besides the results.
std::vector<std::string> Leftovers(const std::string& folder) {
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto name = entry.path().filename().string();
        // Temporary names carry .tessaline-, as the names in the tests below show, while results
        // do not.
        if (name.find(".tessaline-") != std::string::npos) {
            left.push_back(name);
        }
    }
    return left;
}

TEST(PosixBatchTest, RunsKilledAtRandomMomentsLeaveNothingTheNextRunDoesNotClear) {
    TempFolder folder;
    std::vector<std::string> args{"--output-dir", folder.file("out")};
    // 400 inputs of 4000 letters each, the letter cycling so neighbouring results differ.
    for (int i = 0; i < 400; ++i) {
        args.push_back(folder.write("in/f" + std::to_string(i) + ".txt",
                                    std::string(4000, 'a' + static_cast<char>(i % 26)) + "\n"));
    }
    std::filesystem::create_directory(folder.file("out"));
    // A first whole run, so that later runs replace results.
    ASSERT_EQ(WaitFor(StartConverter(args, folder.file("err"))), 0);
    // A fixed seed repeats the same kill delays every time the test runs.
    std::mt19937 random(20261213);
    // SIGKILL cannot be caught, so only after the catchable SIGTERM, SIGINT and SIGHUP must no
    // temporary be left behind.
    for (const int signal : {SIGKILL, SIGKILL, SIGKILL, SIGKILL, SIGTERM, SIGINT, SIGHUP}) {
        const pid_t child = StartConverter(args, folder.file("err"));
        // A delay below 60 ms, so each kill can strike at a different point of the run.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 60000));
        ::kill(child, signal);
        // Reaping each child before the next start keeps two runs from writing the same folder at
        // once.
        WaitFor(child);
        if (signal != SIGKILL) {
            EXPECT_TRUE(Leftovers(folder.file("out")).empty()) << "removed on signal " << signal;
        }
    }
    // A final whole run must clear whatever the killed runs left and end with exactly one result
    // per input.
    const int status = WaitFor(StartConverter(args, folder.file("err")));
    EXPECT_EQ(status, 0) << ReadBytes(folder.file("err"));
    EXPECT_TRUE(Leftovers(folder.file("out")).empty());
    EXPECT_EQ(folder.entries("out").size(), 400u);
}

TEST(PosixBatchTest, EveryNameTheFileSystemTakesConverts) {
    TempFolder folder;
    std::filesystem::create_directory(folder.file("out"));
    std::vector<std::string> args{"--output-dir", folder.file("out")};
    std::vector<std::string> expected;
    // Names of up to 255 bytes, so a temporary name built from a result's name plus more text has
    // to be shortened to fit.
    for (const std::size_t length : {200, 219, 220, 240, 251, 254, 255}) {
        // length - 4 leaves room for .txt, so each input name is exactly length bytes, and its
        // .htm result the same.
        const std::string stem(length - 4, 'n');
        args.push_back(folder.write(stem + ".txt", "x\n"));
        expected.push_back(stem + ".htm");
    }
    // Two-byte letters, so that the temporary name is cut between characters.
    std::string accented;
    // Stops at 250 bytes, the largest even count not over 251, giving a 254-byte input name.
    while (accented.size() + 2 <= 251) {
        accented += "\xc3\xa9";
    }
    args.push_back(folder.write(accented + ".txt", "x\n"));
    expected.push_back(accented + ".htm");
    std::sort(expected.begin(), expected.end());
    const auto run = Convert(args);
    EXPECT_EQ(run.status, kExitAllConverted) << run.err;
    EXPECT_EQ(folder.entries("out"), expected) << "every result, and nothing else";
    // Replacing results of those lengths goes through temporary names too.
    EXPECT_EQ(Convert(args).status, kExitAllConverted);
    EXPECT_EQ(folder.entries("out"), expected);
}

TEST(PosixBatchTest, ANameHoldingControlCharactersConvertsAndIsShownEscaped) {
    TempFolder folder;
    const auto odd = folder.write("two\nlines\x1b[31m.txt", "x\n");
    // A file inside a folder named like the result makes writing the result fail, producing
    // exactly one message.
    folder.write("two\nlines\x1b[31m.htm/blocker", "");
    const auto run = Convert({"--beside-input", odd});
    EXPECT_EQ(run.status, kExitSomeFailed);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // The newline and escape byte in the name appear as \n and \x1B, keeping the message on one
    // line.
    EXPECT_TRUE(Mentions(run.err, folder.file("two\\nlines\\x1B[31m.htm") + ": ")) << run.err;
}

TEST(PosixBatchTest, OnlyTemporaryFilesNoWriterHoldsAreCleared) {
    TempFolder folder;
    const auto input = folder.write("a.txt", "x\n");
    // Whatever process number it carries (another namespace's, a reused
    // one), a temporary is a writer's while the writer holds its lock.
    const auto stale = ".a.htm.tessaline-1-0.tmp";
    const auto held = ".b.htm.tessaline-999999-0.tmp";
    const auto usersOwn = ".draft.tessaline-99999-1.tmp";  // looks alike, is no result's
    const auto lookalike = ".c.htm.tessaline-x-0.tmp";
    // stale is unlocked and named like a result's temporary, so it must go; the others are locked,
    // name no result, or have no number where the process number goes.
    for (const auto* name : {stale, held, usersOwn, lookalike}) {
        folder.write(std::string("out/") + name, "left behind");
    }
    // A writer still at work: another open of the file, locked.
    const int writer = ::open(folder.file(std::string("out/") + held).c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    ASSERT_TRUE(platform::LockForLife(writer));
    const auto run = Convert({"--output-dir", folder.file("out"), input});
    ::close(writer);
    ASSERT_EQ(run.status, kExitAllConverted) << run.err;
    // stale is the only name missing afterward.
    EXPECT_EQ(folder.entries("out"),
              (std::vector<std::string>{held, lookalike, usersOwn, "a.htm"}));
}

TEST(PosixBatchTest, EndingSignalsRemoveNamedTemporaryFiles) {
    TempFolder folder;
    const auto temporary = folder.write(".r.htm.tessaline-9-9.tmp", "half");
    const pid_t child = ::fork();
    // In a child, so the signal ends only the copy; _exit(0) is reached only if SIGTERM does not
    // end the process.
    if (child == 0) {
        platform::PrepareForReplacements();
        platform::RegisterTemporary(temporary);
        ::raise(SIGTERM);
        ::_exit(0);
    }
    const int status = WaitFor(child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "the signal still ends it";
    // The process must die from SIGTERM itself rather than exit normally, and the registered
    // temporary must be gone.
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

TEST(PosixBatchTest, OurOwnEarlierResultKeepsItsModeButNoSpecialBits) {
    TempFolder folder;
    const auto input = folder.write("a.txt", "x\n");
    const auto result = folder.write("a.htm", "earlier\n");
    // 07640 adds setuid, setgid and sticky to rw-r-----; after replacing, only 0640 may remain,
    // still owned by the effective user.
    ASSERT_EQ(::chmod(result.c_str(), 07640), 0);
    ASSERT_EQ(Convert({"--beside-input", input}).status, kExitAllConverted);
    struct stat st {};
    ASSERT_EQ(::stat(result.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_NE(ReadBytes(result), "earlier\n");
}

// In a shared folder another user plants a file, or a link to a file of
// theirs, where a result will go: the result must not become theirs, nor
// readable through their mode, and their file must stay as it was.
TEST(PosixBatchTest, AResultPlantedByAnotherUserGivesTheResultNothing) {
    // Only root can chown files to kNobody, so other users skip the test.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "planting as another user needs root";
    }
    TempFolder folder;
    // 01777 makes the folder world-writable with the sticky bit, like a shared /tmp.
    ASSERT_EQ(::chmod(folder.path().c_str(), 01777), 0);
    const auto secret = folder.write("in/secret.txt", "the secret\n");
    ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    const auto victim = folder.write("theirs.txt", "theirs\n");
    ASSERT_EQ(::chown(victim.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(victim.c_str(), 0666), 0);
    const auto planted = folder.write("planted.htm", "planted\n");
    ASSERT_EQ(::chown(planted.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(planted.c_str(), 0666), 0);
    const auto plantedInput = folder.write("in/planted.txt", "p\n");
    ASSERT_EQ(::chmod(plantedInput.c_str(), 0644), 0);
    // umask can only be read by setting it, so it is set to 0 and at once restored.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const std::string protection = "/proc/sys/fs/protected_symlinks";
    const auto before = ReadBytes(protection);
    // Runs once with protected_symlinks off and once on, so the result must not follow the planted
    // link under either setting.
    for (const char* value : {"0\n", "1\n"}) {
        std::ofstream(protection) << value;
        // set records whether the value read back is the one written.
        const bool set = ReadBytes(protection) == value;
        const auto link = folder.file("secret.htm");
        // Each pass plants the link afresh, since the previous run left a regular file in its
        // place.
        std::filesystem::remove(link);
        std::filesystem::create_symlink(victim, link);
        // lchown changes the link itself, not the file it points to, so the link belongs to the
        // other user.
        ASSERT_EQ(::lchown(link.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(Convert({"--output-dir", folder.path().string(), secret, plantedInput}).status,
                  kExitAllConverted);
        EXPECT_EQ(ReadBytes(victim), "theirs\n") << "their file is untouched";
        // A new file's mode: its input's read and write bits.
        for (const auto& [result, mode] : {std::pair{link, 0600u}, std::pair{planted, 0644u}}) {
            struct stat st {};
            ASSERT_EQ(::lstat(result.c_str(), &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode)) << result;
            EXPECT_EQ(st.st_uid, 0u) << result << " stays ours";
            EXPECT_EQ(st.st_mode & 0777, mode & ~mask) << result << ": a new file's mode";
        }
        // If the setting cannot be changed, one pass under its current value is all that can be
        // tested.
        if (!set) {
            std::cout << "fs.protected_symlinks cannot be set here; tried as it is\n";
            break;
        }
    }
    // The setting is put back as it was before the test.
    std::ofstream(protection) << before;
}

TEST(PosixBatchTest, AFolderWalkNeverLeavesTheChosenFolderThroughALink) {
    TempFolder folder;
    folder.write("pick/p.txt", "p\n");
    folder.write("other/o.txt", "o\n");
    folder.write("top.txt", "t\n");
    // pick/up points to the parent folder, so following it would reach other and top.txt.
    std::filesystem::create_directory_symlink("..", folder.file("pick/up"));
    const auto run = Convert({"--ext", "txt", "--beside-input", folder.file("pick")});
    EXPECT_EQ(run.status, kExitAllConverted) << "a note, not a failure: " << run.err;
    EXPECT_TRUE(Mentions(run.err, folder.file("pick/up") + "/: " + std::string(kLinkLeadsBack)))
        << run.err;
    EXPECT_TRUE(std::filesystem::exists(folder.file("pick/p.htm")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("other/o.htm")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("top.htm")));
}

TEST(PosixBatchTest, AFileSizeLimitFailsOneFileAndTheRunGoesOn) {
    TempFolder folder;
    const auto big = folder.write("big.txt", std::string(100000, 'x') + "\n");
    const auto small = folder.write("small.txt", "x\n");
    folder.write("out/big.htm", "earlier\n");
    // 20000 bytes lies below the size of big's result, made from 100000 bytes of input, and well
    // above small's.
    const int status = WaitFor(StartConverter({"--output-dir", folder.file("out"), big, small},
                                              folder.file("err"), 20000));
    // Exceeding RLIMIT_FSIZE sends SIGXFSZ, whose default action ends the process; the converter
    // must see a write error instead.
    ASSERT_TRUE(WIFEXITED(status)) << "not killed by SIGXFSZ";
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const auto err = ReadBytes(folder.file("err"));
    // File too large is the system's text for that write error, reported against the result path.
    EXPECT_TRUE(Mentions(err, folder.file("out/big.htm") + ": File too large")) << err;
    // The earlier result survives and no temporary is left, so the failed write never touched it.
    EXPECT_EQ(ReadBytes(folder.file("out/big.htm")), "earlier\n");
    EXPECT_TRUE(std::filesystem::exists(folder.file("out/small.htm")));
    EXPECT_TRUE(Leftovers(folder.file("out")).empty());
}

TEST(PosixBatchTest, FoldersThatCannotBeWalkedAreReportedAndFailTheRun) {
    TempFolder folder;
    folder.write("tree/a.txt", "a\n");
    folder.write("tree/locked/b.txt", "b\n");
    folder.write("shut/c.txt", "c\n");
    std::filesystem::create_directory(folder.file("empty"));
    std::filesystem::create_directory(folder.file("out"));
    ::chmod(folder.file("tree/locked").c_str(), 0);
    ::chmod(folder.file("shut").c_str(), 0);
    ::chmod(folder.file("out").c_str(), 0777);
    ::chmod(folder.path().c_str(), 0755);
    ::chmod(folder.file("tree").c_str(), 0755);
    // Runs as an unprivileged user, since root could read the mode-0 folders anyway; the folders
    // above are opened so that user can reach the tree and write to out.
    const int result = RunWithoutPrivileges([&] {
        const auto run =
            Convert({"--output-dir", folder.file("out"), folder.file("tree"), folder.file("shut")});
        // An empty folder is a note, not a failure.
        const auto empty = Convert({"--output-dir", folder.file("out"), folder.file("empty")});
        const bool told = Mentions(run.err, folder.file("tree/locked") + "/: Permission denied") &&
                          Mentions(run.err, folder.file("shut") + "/: Permission denied") &&
                          Mentions(empty.err, folder.file("empty") + ": no file");
        // All conditions fold into one code so they can be checked after the closure returns.
        return run.status == kExitSomeFailed && empty.status == kExitAllConverted && told ? 0 : 1;
    });
    ::chmod(folder.file("tree/locked").c_str(), 0755);
    ::chmod(folder.file("shut").c_str(), 0755);
    // Only a.htm exists: b.txt and c.txt sat in unreadable folders.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(folder.entries("out"), std::vector<std::string>{"a.htm"});
}

TEST(PosixBatchTest, AFolderThatTakesNoNewFilesIsNamedAsTheCause) {
    TempFolder folder;
    const auto input = folder.write("in/r.txt", "x\n");
    // r.htm itself is writable at 0666 but out takes no new entries at 0555, so a replacement that
    // needs a new file in out must fail.
    folder.write("out/r.htm", "earlier\n");
    ::chmod(folder.file("out/r.htm").c_str(), 0666);
    ::chmod(folder.file("out").c_str(), 0555);
    ::chmod(folder.path().c_str(), 0755);
    ::chmod(folder.file("in").c_str(), 0755);
    const int result = RunWithoutPrivileges([&] {
        const auto run = Convert({"--output-dir", folder.file("out"), input});
        // The message must name out as the cause and not mention the input at all.
        return run.status == kExitSomeFailed &&
                       Mentions(run.err, folder.file("out") + "/: Permission denied\n") &&
                       !Mentions(run.err, input)
                   ? 0
                   : 1;
    });
    ::chmod(folder.file("out").c_str(), 0755);
    EXPECT_EQ(result, 0);
    // The earlier result is kept byte for byte.
    EXPECT_EQ(ReadBytes(folder.file("out/r.htm")), "earlier\n");
}

}  // namespace
}  // namespace tessaline::cli
