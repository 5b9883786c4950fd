/*
 * Keeps the effective user, process id and whether /proc/self/fd is usable, learned once under a
 * mutex and published through an atomic flag, and caches per folder the group and mode a new file
 * would get. A fork handler, registered on the first Facts() call, clears both flags in the child,
 * so the child learns its own facts again and empties the folder cache on its next lookup. The
 * creation mask is read from /proc/self/status only once.
 */
#include "platform/posix/process_facts.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <pthread.h>

#include <atomic>
#include <charconv>
#include <fstream>
#include <map>
#include <mutex>

namespace tessaline::platform {

namespace {

// The creation mask from /proc: asking umask() itself would change it for a
// moment under every other thread.
std::optional<mode_t> CreationMask() {
    static const std::optional<mode_t> mask = []() -> std::optional<mode_t> {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.starts_with("Umask:")) {
                // Searching from index 6 skips "Umask:"; the value is octal, so "Umask:\t0022"
                // gives 022, that is 18.
                const auto digits = line.find_first_not_of(" \t", 6);
                unsigned value = 0;
                const char* end = line.data() + line.size();
                if (digits != std::string::npos &&
                    std::from_chars(line.data() + digits, end, value, 8).ec == std::errc()) {
                    return static_cast<mode_t>(value);
                }
                return std::nullopt;
            }
        }
        return std::nullopt;
    }();
    return mask;
}

struct ProcessFacts {
    uid_t user = 0;
    pid_t id = 0;
    bool procFd = false;
};

std::atomic<bool> gKnown{false};
std::atomic<bool> gFoldersKnown{true};
ProcessFacts gFacts;
std::mutex gLearning;

// A forked child (a test dropping its privileges) learns its own facts.
void Forget() {
    gKnown.store(false, std::memory_order_relaxed);
    gFoldersKnown.store(false, std::memory_order_relaxed);
}

const ProcessFacts& Facts() {
    if (!gKnown.load(std::memory_order_acquire)) {
        const std::scoped_lock held(gLearning);
        // As a function-local static, the fork handler is registered only once, even when a fork
        // later makes the facts be learned again.
        static const int registered = ::pthread_atfork(nullptr, nullptr, Forget);
        (void)registered;
        gFacts = ProcessFacts{::geteuid(), ::getpid(), ::access("/proc/self/fd", X_OK) == 0};
        gKnown.store(true, std::memory_order_release);
    }
    return gFacts;
}

std::optional<NewFileFacts> LookAtFolder(const std::string& folder) {
    const auto mask = CreationMask();
    struct stat st {};
    if (!mask || ::stat(folder.c_str(), &st) != 0 ||
        ::getxattr(folder.c_str(), "system.posix_acl_default", nullptr, 0) >= 0) {
        return std::nullopt;
    }
    // A set-group-id folder hands its own group to new files; otherwise they get the process's
    // effective group.
    const gid_t group = (st.st_mode & S_ISGID) != 0 ? st.st_gid : ::getegid();
    // With mask 022 this gives 0644.
    return NewFileFacts{group, static_cast<mode_t>(0666 & ~*mask)};
}

}  // namespace

uid_t EffectiveUser() {
    return Facts().user;
}

pid_t ProcessId() {
    return Facts().id;
}

bool ProcFdUsable() {
    return Facts().procFd;
}

std::optional<NewFileFacts> NewFileFactsIn(const std::string& folder) {
    static std::mutex lock;
    static std::map<std::string, std::optional<NewFileFacts>> folders;
    const std::scoped_lock held(lock);
    // exchange returns false only after a fork cleared the flag, so the cache is emptied once in
    // the child and kept otherwise.
    if (!gFoldersKnown.exchange(true)) {
        folders.clear();
    }
    const auto [it, added] = folders.try_emplace(folder);
    if (added) {
        it->second = LookAtFolder(folder);
    }
    return it->second;
}

}  // namespace tessaline::platform
