// The guarantees at their edges, through the real converter process: links
// planted in a walked tree, private inputs, a low open-file limit, ending
// signals with many temporaries in flight, two runs into one folder, and a
// file-size limit on standard output.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cli/run_convert.h"
#include "support/linked_tree.h"
#include "support/temp_folder.h"

extern char** environ;

namespace tessaline::cli {
namespace {

using tessaline::test::ReadBytes;
using tessaline::test::TempFolder;
using test::Convert;
using test::Mentions;

namespace sfs = std::filesystem;

// How the converter process is started.
struct Launch {
    std::vector<std::string> args;
    std::string err;
    std::string in = {};
    std::string out = {};
    std::vector<std::pair<int, rlim_t>> limits = {};
    std::vector<std::string> environment = {};
    bool closedOut = false;  // standard output closed, as ">&-" leaves it
};

pid_t Start(const Launch& launch) {
    const pid_t child = ::fork();
    if (child != 0) {
        return child;
    }
    const auto redirect = [](const std::string& file, int flags, int to) {
        if (!file.empty()) {
            const int fd = ::open(file.c_str(), flags, 0600);
            ::dup2(fd, to);
            ::close(fd);
        }
    };
    redirect(launch.err, O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
    redirect(launch.in.empty() ? "/dev/null" : launch.in, O_RDONLY, STDIN_FILENO);
    redirect(launch.out, O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
    if (launch.closedOut) {
        ::close(STDOUT_FILENO);
    }
    // Only the standard streams, whatever the test runner holds open, so
    // that an open-file limit leaves the same room every time.
    ::close_range(3, ~0U, 0);
    for (const auto& [resource, value] : launch.limits) {
        const rlimit limit{value, value};
        ::setrlimit(resource, &limit);
    }
    std::vector<char*> argv{const_cast<char*>(TESSALINE_CONVERT_EXE)};
    for (const auto& arg : launch.args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e) {
        env.push_back(*e);
    }
    for (const auto& e : launch.environment) {
        env.push_back(const_cast<char*>(e.c_str()));
    }
    env.push_back(nullptr);
    ::execve(argv[0], argv.data(), env.data());
    ::_exit(127);
}

int WaitFor(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

bool ExitedWith(int status, int code) {
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

// Names in folder whose name holds part.
std::size_t CountNames(const std::string& folder, const std::string& part) {
    std::size_t count = 0;
    std::error_code error;
    for (const auto& entry : sfs::directory_iterator(folder, error)) {
        count += entry.path().filename().string().find(part) != std::string::npos ? 1 : 0;
    }
    return count;
}

// prefix followed by a number (GCC 12 warns wrongly of "x" + std::to_string).
std::string Numbered(std::string prefix, unsigned long number) {
    prefix += std::to_string(number);
    return prefix;
}

// inputs files in.../fNNNN.txt, a few lines each.
void WriteInputs(const TempFolder& folder, const std::string& in, int inputs) {
    for (int i = 0; i < inputs; ++i) {
        folder.write(Numbered(in + "/f", static_cast<unsigned long>(10000 + i)) + ".txt",
                     Numbered("a,b\nc,", static_cast<unsigned long>(i)));
    }
}

mode_t CurrentMask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// A link to a file or a folder outside the walked folder is neither
// converted nor entered, even a file the user could not otherwise publish;
// links inside are followed, a folder once; a link named directly is the
// user's choice.
TEST(PosixEdgesTest, AWalkFollowsALinkOnlyWhereItsTargetLiesInsideTheGivenFolder) {
    TempFolder folder;
    const auto top = tessaline::test::PlantLinkedTree(folder);
    folder.write("top/own.txt", "O,1\n");
    sfs::create_directory(folder.file("o"));
    const auto run = Convert({"--ext", "txt", "-o", folder.file("o"), top});
    EXPECT_EQ(run.status, kExitAllConverted) << run.err;
    EXPECT_EQ(folder.entries("o"), (std::vector<std::string>{"inside.htm", "own.htm", "r.htm"}));
    for (const auto& link : {top + "/sidelink/", top + "/outside.txt"}) {
        EXPECT_TRUE(Mentions(
            run.err, "tessaline-convert: " + link + ": link leads outside " + top + ", skipped\n"))
            << run.err;
    }
    const auto named = Convert({"-o", folder.file("o"), top + "/outside.txt"});
    EXPECT_EQ(named.status, kExitAllConverted) << named.err;
    EXPECT_TRUE(sfs::exists(folder.file("o/outside.htm")));
}

TEST(PosixEdgesTest, ANewResultIsReadableByNoMoreUsersThanItsInput) {
    const mode_t mask = CurrentMask();
    TempFolder folder;
    sfs::create_directory(folder.file("o"));
    for (const mode_t mode : {0600u, 0640u, 0644u, 0660u, 0444u, 0755u, 04755u}) {
        const auto name = Numbered("m", mode);
        const auto input = folder.write(name + ".txt", "x\n");
        ASSERT_EQ(::chmod(input.c_str(), mode), 0);
        // Through a link the target's bits count.
        const auto link = folder.file(name + "-link.txt");
        sfs::create_symlink(input, link);
        const auto run = Convert({"-o", folder.file("o"), input, link});
        ASSERT_EQ(run.status, kExitAllConverted) << run.err;
        const mode_t expected = ((mode & 0666) | 0600) & ~mask;
        for (const auto& result :
             {folder.file("o/" + name + ".htm"), folder.file("o/" + name + "-link.htm")}) {
            struct stat st {};
            ASSERT_EQ(::stat(result.c_str(), &st), 0) << result;
            EXPECT_EQ(st.st_mode & 07777, expected) << result;
        }
    }
    // A second run replaces a result of a read-only input: its owner may.
    const auto again = Convert({"-o", folder.file("o"), folder.file("m292.txt")});
    EXPECT_EQ(again.status, kExitAllConverted) << again.err;
}

TEST(PosixEdgesTest, EveryFileConvertsUnderALowOpenFileLimit) {
    TempFolder folder;
    WriteInputs(folder, "in", 400);
    for (const rlim_t files : {48, 12}) {
        const auto out = folder.file(Numbered("o", files));
        sfs::create_directory(out);
        const auto err = folder.file("err");
        const int status =
            WaitFor(Start({{"-o", out, folder.file("in")}, err, {}, {}, {{RLIMIT_NOFILE, files}}}));
        EXPECT_TRUE(ExitedWith(status, 0)) << files << ": " << ReadBytes(err);
        EXPECT_EQ(CountNames(out, ".htm"), 400u) << files;
        EXPECT_EQ(ReadBytes(err), "") << files;
    }
}

TEST(PosixEdgesTest, StandardOutputPastAFileSizeLimitIsReported) {
    TempFolder folder;
    const auto input = folder.write("big.txt", std::string(300000, 'x') + "\n");
    const auto err = folder.file("err");
    const int status =
        WaitFor(Start({{"-"}, err, input, folder.file("out.htm"), {{RLIMIT_FSIZE, 100 * 1024}}}));
    EXPECT_TRUE(ExitedWith(status, 1)) << "not killed by SIGXFSZ: " << status;
    EXPECT_EQ(ReadBytes(err), "tessaline-convert: standard output: File too large\n");
}

// --help and --version whose text cannot be written say so and fail, as
// coreutils does: a full device, a closed standard output.
TEST(PosixEdgesTest, HelpAndVersionReportAWriteError) {
    TempFolder folder;
    const auto err = folder.file("err");
    struct Case {
        std::string option;
        std::string out;
        bool closed;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"--help", "/dev/full", false, "tessaline-convert: write error: No space left on device\n"},
        {"--version", "/dev/full", false,
         "tessaline-convert: write error: No space left on device\n"},
        {"--version", "", true, "tessaline-convert: write error: Bad file descriptor\n"},
        {"--help", folder.file("help.txt"), false, ""},
    };
    for (const auto& c : cases) {
        Launch launch{{c.option}, err, {}, c.out};
        launch.closedOut = c.closed;
        const int status = WaitFor(Start(launch));
        EXPECT_TRUE(ExitedWith(status, c.expected.empty() ? 0 : 1)) << c.option << " " << c.out;
        EXPECT_EQ(ReadBytes(err), c.expected) << c.option << " " << c.out;
    }
}

#ifdef TESSALINE_TEST_PRELOAD
// Published results in folder: names ending in .htm that are no temporary's.
std::size_t CountResults(const std::string& folder) {
    std::size_t count = 0;
    std::error_code error;
    for (const auto& entry : sfs::directory_iterator(folder, error)) {
        const auto name = entry.path().filename().string();
        count += name.ends_with(".htm") && name.find(".tessaline-") == std::string::npos ? 1 : 0;
    }
    return count;
}

// The converter on a disk without unnamed temporary files, and slower where
// asked.
std::vector<std::string> SlowDisk(std::vector<std::string> settings) {
    settings.push_back("LD_PRELOAD=" TESSALINE_TEST_PRELOAD);
    settings.push_back("TESSALINE_TEST_NO_TMPFILE=1");
    return settings;
}

// Waits until ready() or a while has passed; true when ready.
template <class Ready>
bool WaitUntil(Ready&& ready) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A group's flush is made slow, so that its named temporaries are all in
// flight when the signal comes.
TEST(PosixEdgesTest, AnEndingSignalRemovesEveryNamedTemporaryInFlight) {
    const struct {
        int signal;
        std::size_t temporaries;  // in flight when the signal is sent
        std::size_t results;      // already published then
    } cases[] = {
        {SIGTERM, 100, 0}, {SIGINT, 100, 0}, {SIGHUP, 100, 0}, {SIGTERM, 1, 0}, {SIGTERM, 0, 1},
    };
    TempFolder folder;
    WriteInputs(folder, "in", 600);
    int round = 0;
    for (const auto& c : cases) {
        const auto out = folder.file(Numbered("o", static_cast<unsigned long>(++round)));
        sfs::create_directory(out);
        const pid_t child = Start({{"-o", out, folder.file("in")},
                                   folder.file("err"),
                                   {},
                                   {},
                                   {},
                                   SlowDisk({"TESSALINE_TEST_SLOW_SYNC_MS=1500"})});
        const bool ready = WaitUntil([&] {
            return CountNames(out, ".tessaline-") >= c.temporaries &&
                   CountResults(out) >= c.results;
        });
        ::kill(child, c.signal);
        const int status = WaitFor(child);
        ASSERT_TRUE(ready) << round;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << round;
        EXPECT_EQ(CountNames(out, ".tessaline-"), 0u)
            << round << ": " << ReadBytes(folder.file("err"));
        // What was published is whole.
        for (const auto& entry : sfs::directory_iterator(out)) {
            EXPECT_TRUE(ReadBytes(entry.path().string()).ends_with("</table>\r\n")) << entry.path();
        }
    }
}

// Out of open files, the result's side is named when its temporary cannot be
// made, the input's when the input cannot be opened.
TEST(PosixEdgesTest, OutOfOpenFilesTheSideThatFailedIsNamed) {
    TempFolder folder;
    const auto input = folder.write("in/a.txt", "x\n");
    sfs::create_directory(folder.file("o"));
    const auto err = folder.file("err");
    const int temporary = WaitFor(Start({{"-o", folder.file("o"), input},
                                         err,
                                         {},
                                         {},
                                         {},
                                         {"LD_PRELOAD=" TESSALINE_TEST_PRELOAD,
                                          Numbered("TESSALINE_TEST_TMPFILE_ERRNO=", EMFILE)}}));
    EXPECT_TRUE(ExitedWith(temporary, 1));
    EXPECT_EQ(ReadBytes(err),
              "tessaline-convert: " + folder.file("o/a.htm") + ": Too many open files\n");
    // The standard streams, the library loader's last, and one more: the
    // temporary takes it, and the input finds none.
    const int reading =
        WaitFor(Start({{"-o", folder.file("o"), input}, err, {}, {}, {{RLIMIT_NOFILE, 4}}}));
    EXPECT_TRUE(ExitedWith(reading, 1));
    EXPECT_EQ(ReadBytes(err), "tessaline-convert: " + input + ": Too many open files\n");
}

// Short runs clear abandoned temporaries in the folder a long run writes
// into; renames are slowed so that a temporary unlocked before its rename
// would be taken.
TEST(PosixEdgesTest, TwoRunsIntoOneFolderNeverTakeEachOthersTemporaries) {
    TempFolder folder;
    WriteInputs(folder, "long", 400);
    const auto out = folder.file("out");
    sfs::create_directory(out);
    const auto slow = SlowDisk({"TESSALINE_TEST_SLOW_RENAME_US=3000"});
    const pid_t longRun =
        Start({{"-o", out, folder.file("long")}, folder.file("err"), {}, {}, {}, slow});
    int shortRuns = 0;
    int shortFailures = 0;
    for (;;) {
        int status = 0;
        if (::waitpid(longRun, &status, WNOHANG) == longRun) {
            EXPECT_TRUE(ExitedWith(status, 0)) << ReadBytes(folder.file("err"));
            break;
        }
        const auto input = folder.write(
            Numbered("short/s", static_cast<unsigned long>(shortRuns)) + ".txt", "s\n");
        const int shortStatus =
            WaitFor(Start({{"-o", out, input}, folder.file("short.err"), {}, {}, {}, slow}));
        shortFailures += ExitedWith(shortStatus, 0) ? 0 : 1;
        ++shortRuns;
    }
    EXPECT_EQ(ReadBytes(folder.file("err")), "");
    EXPECT_EQ(shortFailures, 0);
    EXPECT_GT(shortRuns, 10) << "the runs overlapped";
    EXPECT_EQ(CountNames(out, ".htm"), 400u + static_cast<std::size_t>(shortRuns));
}
#endif

}  // namespace
}  // namespace tessaline::cli
