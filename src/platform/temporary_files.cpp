#include "platform/temporary_files.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace tessaline::platform {

namespace {

// Slots in chunks that are added as needed and never freed, so that a signal
// handler walking them reads no memory that could be freed under it, however
// many temporaries a publishing group holds at once.
constexpr std::size_t kSlotsPerChunk = 32;
constexpr std::size_t kLongestPath = 4096;

struct Slot {
    std::atomic<bool> taken{false};
    std::atomic<bool> ready{false};
    char path[kLongestPath]{};
};

struct Chunk {
    std::array<Slot, kSlotsPerChunk> slots;
    std::atomic<Chunk*> next{nullptr};
};

Chunk& FirstChunk() {
    static Chunk first;
    return first;
}

// The chunk after chunk, added when there is none yet.
Chunk& NextChunk(Chunk& chunk) {
    if (Chunk* next = chunk.next.load()) {
        return *next;
    }
    static std::mutex growing;
    static std::vector<std::unique_ptr<Chunk>> added;
    const std::lock_guard lock(growing);
    if (Chunk* next = chunk.next.load()) {
        return *next;
    }
    added.push_back(std::make_unique<Chunk>());
    chunk.next.store(added.back().get());
    return *added.back();
}

template <class Visit>
void ForEachSlot(Visit&& visit) {
    for (Chunk* chunk = &FirstChunk(); chunk != nullptr; chunk = chunk->next.load()) {
        for (auto& slot : chunk->slots) {
            if (visit(slot)) {
                return;
            }
        }
    }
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
        return;  // no such path can be opened
    }
    for (Chunk* chunk = &FirstChunk();; chunk = &NextChunk(*chunk)) {
        for (auto& slot : chunk->slots) {
            bool expected = false;
            if (slot.taken.compare_exchange_strong(expected, true)) {
                std::memcpy(slot.path, path.c_str(), path.size() + 1);
                slot.ready.store(true);
                return;
            }
        }
    }
}

void UnregisterTemporary(const std::string& path) {
    ForEachSlot([&](Slot& slot) {
        if (!slot.ready.load() || path != slot.path) {
            return false;
        }
        slot.ready.store(false);
        slot.taken.store(false);
        return true;
    });
}

void RemoveRegisteredTemporaries() noexcept {
    ForEachSlot([](Slot& slot) {
        if (slot.ready.load()) {
            std::remove(slot.path);
        }
        return false;
    });
}

}  // namespace tessaline::platform
