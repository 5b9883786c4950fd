#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/error_report.h"
#include "platform/file_system.h"

namespace tessaline {

// Where the writer hands a finished result instead of committing it itself.
class ResultPublisher {
  public:
    virtual ~ResultPublisher() = default;
    virtual void take(std::unique_ptr<platform::ReplacementFile> file,
                      const std::string& output) = 0;
};

// Finished results waiting for their names, published together: their data
// flushed with one flush of each file system they lie on, then each put in
// place in the order they came. Many small files stay fast this way, and
// none is ever named before its data is durable. The folders' new names are
// made durable by the next group's flush of the same folder, or by settle()
// at the end of a run. A group is published once it holds 128 results (fewer
// where the limit on open files would not leave room for them) or its first
// is a second old, and whenever the run asks.
class PublishGroup {
  public:
    static constexpr std::size_t kMostFiles = 128;
    // Files a run holds open besides the group's: the input being read, a
    // folder being flushed or listed, and a few the program keeps.
    static constexpr std::size_t kOtherOpenFiles = 8;
    static constexpr std::chrono::milliseconds kMostAge{1000};
    using Clock = std::chrono::steady_clock;

    struct Entry {
        std::unique_ptr<platform::ReplacementFile> file;
        std::string output;
        std::string folder;
    };

    // Each result holds its temporary file open until it is published, so
    // the group holds no more than the files the process may still open
    // allow (spareHandles), and at least one.
    explicit PublishGroup(std::size_t spareHandles);

    void add(Entry entry);
    std::size_t mostFiles() const { return mostFiles_; }
    bool empty() const { return entries_.empty(); }
    // Whether a result waits under this name.
    bool holds(const std::string& path) const;
    bool due() const;

    // Publishes every result; onPublished(output) follows each one put in
    // place. A failure is reported under the writer's closing step, naming
    // its result, and the rest are still published. Right before a name is
    // put in place, replacesInput(output) is asked again: what an input of
    // the run now stands under is never replaced.
    void publish(ErrorReporter& reporter,
                 const std::function<void(const std::string&)>& onPublished,
                 const std::function<bool(const std::string&)>& replacesInput = {});
    // Makes every name published so far durable.
    void settle(ErrorReporter& reporter);

  private:
    std::size_t mostFiles_;
    std::vector<Entry> entries_;
    // Folders whose newest names no flush has covered yet.
    std::set<std::string> unsettled_;
    Clock::time_point first_{};
};

}  // namespace tessaline
