#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <string_view>
#include <thread>

#include "platform/file_system.h"

namespace tessaline {

// Writes handed-over blocks on a background thread, so that building the next
// block overlaps with the system copying the last one to the file. Blocks
// reach the file in order; a failed write is thrown by the next call.
class WriteBehind {
  public:
    explicit WriteBehind(platform::ReplacementFile& file) : file_(file) {}
    ~WriteBehind();
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    // Waits for the block handed over before, then starts writing this one.
    // The bytes must stay as they are until the next call returns.
    void submit(std::string_view block);
    // Waits until every block handed over is written.
    void finish();

  private:
    void waitForIdle(std::unique_lock<std::mutex>& lock);
    void run();

    platform::ReplacementFile& file_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string_view pending_;
    bool busy_ = false;
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::thread thread_;  // started with the first block
};

}  // namespace tessaline
