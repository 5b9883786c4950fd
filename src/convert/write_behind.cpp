/*
 * One background thread, started on the first submit, writes one block at a time; submit and
 * finish wait under the mutex until busy_ clears, then rethrow any stored failure. The destructor
 * sets stopping_ and joins.
 */
#include "convert/write_behind.h"

namespace tessaline {

WriteBehind::~WriteBehind() {
    if (!thread_.joinable()) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void WriteBehind::submit(std::string_view block) {
    std::unique_lock lock(mutex_);
    waitForIdle(lock);
    pending_ = block;
    busy_ = true;
    if (!thread_.joinable()) {
        thread_ = std::thread([this] { run(); });
    }
    lock.unlock();
    changed_.notify_all();
}

void WriteBehind::finish() {
    std::unique_lock lock(mutex_);
    waitForIdle(lock);
}

void WriteBehind::waitForIdle(std::unique_lock<std::mutex>& lock) {
    changed_.wait(lock, [this] { return !busy_; });
    if (failure_) {
        std::rethrow_exception(failure_);
    }
}

void WriteBehind::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return busy_ || stopping_; });
        // Stopping while a block is pending writes that block first; only an idle thread ends.
        if (!busy_) {
            return;
        }
        const auto block = pending_;
        // The lock is let go during the write so callers waiting for idle and the destructor can
        // take it.
        lock.unlock();
        std::exception_ptr failure;
        try {
            file_.write(block);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        // A later successful write never clears an earlier failure.
        failure_ = failure ? failure : failure_;
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace tessaline
