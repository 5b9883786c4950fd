#include "platform/temporary_files.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

namespace tessaline::platform {

namespace {

// Fixed storage, so that the signal handler reads no memory that could be
// freed under it. A process writes one file at a time; a few slots spare.
constexpr std::size_t kSlots = 8;
constexpr std::size_t kLongestPath = 4096;

struct Slot {
    std::atomic<bool> taken{false};
    std::atomic<bool> ready{false};
    char path[kLongestPath]{};
};

std::array<Slot, kSlots>& Slots() {
    static std::array<Slot, kSlots> slots;
    return slots;
}

}  // namespace

bool FirstLookInFolder(const std::string& folder) {
    static std::mutex mutex;
    static std::set<std::string> seen;
    const std::lock_guard lock(mutex);
    return seen.insert(folder).second;
}

void RegisterTemporary(const std::string& path) {
    if (path.size() >= kLongestPath) {
        return;
    }
    for (auto& slot : Slots()) {
        bool expected = false;
        if (slot.taken.compare_exchange_strong(expected, true)) {
            std::memcpy(slot.path, path.c_str(), path.size() + 1);
            slot.ready.store(true);
            return;
        }
    }
}

void UnregisterTemporary(const std::string& path) {
    for (auto& slot : Slots()) {
        if (slot.ready.load() && path == slot.path) {
            slot.ready.store(false);
            slot.taken.store(false);
            return;
        }
    }
}

void RemoveRegisteredTemporaries() noexcept {
    for (auto& slot : Slots()) {
        if (slot.ready.load()) {
            std::remove(slot.path);
        }
    }
}

}  // namespace tessaline::platform
