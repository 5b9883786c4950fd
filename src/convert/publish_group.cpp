#include "convert/publish_group.h"

#include <algorithm>
#include <set>

#include "base/guarded_routine.h"

namespace tessaline {

namespace {

// The writer's closing step: where a result's own commit would have failed.
constexpr int kCloseStep = 166;

}  // namespace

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
           (entries_.size() >= kMostFiles || Clock::now() - first_ >= kMostAge);
}

void PublishGroup::publish(ErrorReporter& reporter,
                           const std::function<void(const std::string&)>& onPublished) {
    auto entries = std::move(entries_);
    entries_.clear();
    GuardedRoutine routine(reporter, location::kConvertFile);
    // The data first: where one flush covers a whole file system, once per folder.
    std::set<std::string> flushedWhole;
    std::vector<bool> ready(entries.size(), false);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto& e = entries[i];
        ready[i] = flushedWhole.contains(e.folder) || routine.step(kCloseStep, [&] {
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
        if (ready[i] && routine.step(kCloseStep, [&] { e.file->publish(); })) {
            unsettled_.insert(e.folder);
            onPublished(e.output);
        }
        e.file.reset();  // an unpublished one takes its temporary file with it
    }
}

void PublishGroup::settle(ErrorReporter& reporter) {
    GuardedRoutine routine(reporter, location::kConvertFile);
    for (const auto& folder : unsettled_) {
        routine.step(kCloseStep, [&] { platform::FlushFolder(folder); });
    }
    unsettled_.clear();
}

}  // namespace tessaline
