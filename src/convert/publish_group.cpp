#include "convert/publish_group.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "base/failure.h"
#include "base/guarded_routine.h"
#include "convert/writer_steps.h"

namespace tessaline {

namespace {

// An input of the run came to stand under a result's name while it was written.
class ResultWouldReplaceInput : public std::runtime_error, public FailureSubject {
  public:
    explicit ResultWouldReplaceInput(const std::string& output)
        : std::runtime_error("Not written: an input of this run is now under this name"),
          FailureSubject(output) {}
};

}  // namespace

PublishGroup::PublishGroup(std::size_t spareHandles)
    : mostFiles_(std::clamp(spareHandles > kOtherOpenFiles ? spareHandles - kOtherOpenFiles : 0,
                            std::size_t{1}, kMostFiles)) {}

void PublishGroup::add(Entry entry) {
    if (entries_.empty()) {
        first_ = Clock::now();
    }
    entries_.push_back(std::move(entry));
}

bool PublishGroup::holds(const std::string& path) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.output == path; });
}

bool PublishGroup::due() const {
    return !entries_.empty() &&
           (entries_.size() >= mostFiles_ || Clock::now() - first_ >= kMostAge);
}

void PublishGroup::publish(ErrorReporter& reporter,
                           const std::function<void(const std::string&)>& onPublished,
                           const std::function<bool(const std::string&)>& replacesInput) {
    auto entries = std::move(entries_);
    entries_.clear();
    GuardedRoutine routine(reporter, location::kConvertFile);
    // The data first: where one flush covers a whole file system, once per folder.
    std::set<std::string> flushedWhole;
    std::vector<bool> ready(entries.size(), false);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto& e = entries[i];
        ready[i] =
            flushedWhole.contains(e.folder) || routine.step(writer_step::kPublishResult, [&] {
                if (e.file->flush(true)) {
                    flushedWhole.insert(e.folder);
                }
            });
    }
    // That flush made the names of the group before durable as well.
    for (const auto& folder : flushedWhole) {
        unsettled_.erase(folder);
    }
    // Then the names.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto& e = entries[i];
        const bool published = ready[i] && routine.step(writer_step::kPublishResult, [&] {
            // Where nothing stands under the name, no input can.
            if (e.file->publishIfNew()) {
                return;
            }
            if (replacesInput && replacesInput(e.output)) {
                throw ResultWouldReplaceInput(e.output);
            }
            e.file->publish();
        });
        if (published) {
            unsettled_.insert(e.folder);
            onPublished(e.output);
        }
        e.file.reset();  // an unpublished one takes its temporary file with it
    }
}

void PublishGroup::settle(ErrorReporter& reporter) {
    GuardedRoutine routine(reporter, location::kConvertFile);
    for (const auto& folder : unsettled_) {
        routine.step(writer_step::kPublishResult, [&] { platform::FlushFolder(folder); });
    }
    unsettled_.clear();
}

}  // namespace tessaline
