// Ways to make many small results durable before their names point at them,
// each timed on the same files in one process: results written in groups of
// 128 unnamed files, flushed one of these ways, then linked under their names
// and the folder flushed.
//   none       no flush at all (the floor)
//   syncfs     one syncfs per group (what the converter does)
//   fdatasync  one fdatasync per file, one after the other
//   threads:N  one fdatasync per file, from N threads at once
//   range      sync_file_range(WRITE) on each file, then fdatasync on each
//
//   flush_strategies FOLDER FILES RUNS STRATEGY...
// Prints, per strategy, the best of RUNS in seconds and the ratio to none.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kGroup = 128;

void Check(bool ok, const char* what) {
    if (!ok) {
        std::perror(what);
        std::exit(1);
    }
}

void FlushEach(const std::vector<int>& fds, unsigned threads) {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i; (i = next++) < fds.size();) {
            Check(::fdatasync(fds[i]) == 0, "fdatasync");
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) {
        pool.emplace_back(work);
    }
    work();
    for (auto& t : pool) {
        t.join();
    }
}

void Flush(const std::string& strategy, const std::vector<int>& fds) {
    if (strategy == "syncfs") {
        Check(::syncfs(fds.front()) == 0, "syncfs");
    } else if (strategy == "fdatasync") {
        FlushEach(fds, 1);
    } else if (strategy.rfind("threads:", 0) == 0) {
        FlushEach(fds, static_cast<unsigned>(std::atoi(strategy.c_str() + 8)));
    } else if (strategy == "range") {
        for (const int fd : fds) {
            Check(::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE) == 0, "sync_file_range");
        }
        FlushEach(fds, 1);
    }
}

double Run(const std::string& folder, std::size_t files, const std::string& strategy) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ::sync();
    const std::string data(2000, 'x');
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t first = 0; first < files; first += kGroup) {
        std::vector<int> fds;
        for (std::size_t i = first; i < std::min(files, first + kGroup); ++i) {
            const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
            Check(fd >= 0 &&
                      ::write(fd, data.data(), data.size()) == static_cast<ssize_t>(data.size()),
                  "write");
            fds.push_back(fd);
        }
        if (strategy != "none") {
            Flush(strategy, fds);
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            const auto proc = "/proc/self/fd/" + std::to_string(fds[i]);
            const auto name = folder + "/f" + std::to_string(first + i) + ".htm";
            Check(::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0,
                  "linkat");
            ::close(fds[i]);
        }
        if (strategy != "none") {
            const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            Check(dir >= 0 && ::fsync(dir) == 0, "fsync folder");
            ::close(dir);
        }
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fputs("usage: flush_strategies FOLDER FILES RUNS STRATEGY...\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    const auto files = static_cast<std::size_t>(std::atol(argv[2]));
    const int runs = std::atoi(argv[3]);
    std::vector<std::string> strategies{"none"};
    strategies.insert(strategies.end(), argv + 4, argv + argc);
    std::vector<double> best(strategies.size(), 1e9);
    // Paired: each round runs every strategy once, so that a disk's slow
    // moment is shared among them.
    for (int round = 0; round < runs; ++round) {
        for (std::size_t s = 0; s < strategies.size(); ++s) {
            best[s] = std::min(best[s], Run(folder, files, strategies[s]));
        }
    }
    for (std::size_t s = 0; s < strategies.size(); ++s) {
        std::printf("%-12s %8.3f s  %5.2fx\n", strategies[s].c_str(), best[s], best[s] / best[0]);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
