/*
 * Keeps the file rows, their ids and the selection, and tells the observer after each change.
 */
#include "filelist/file_list.h"

#include <algorithm>
#include <utility>

namespace tessaline {

void FileList::append(std::string path) {
    rows_.push_back(std::move(path));
    // Ids start at 1 and only grow, so ids_ stays ascending for indexOf's binary search.
    ids_.push_back(nextId_++);
    observer_.rowsAppended(rows_.size() - 1, 1);
}

std::optional<std::size_t> FileList::indexOf(RowId id) const {
    const auto it = std::lower_bound(ids_.begin(), ids_.end(), id);
    if (it == ids_.end() || *it != id) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(it - ids_.begin());
}

void FileList::select(std::optional<std::size_t> index) {
    // An index past the end means no selection; the observer hears only of a real change.
    if (index && *index >= rows_.size()) {
        index.reset();
    }
    if (index != selected_) {
        selected_ = index;
        observer_.selectionChanged();
    }
}

void FileList::removeAt(std::size_t index) {
    if (index >= rows_.size()) {
        return;
    }
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
    ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(index));
    // The selection stays on the same row, or on the row that moved up into
    // the removed one's place, as a list control keeps it.
    if (selected_ && (*selected_ > index || *selected_ >= rows_.size())) {
        selected_ = rows_.empty() || *selected_ == 0 ? std::nullopt
                                                     : std::optional<std::size_t>(*selected_ - 1);
    }
    observer_.rowsRemoved(index, 1);
    // Told every time, even when the selected index did not change.
    observer_.selectionChanged();
}

void FileList::clear() {
    const auto removed = rows_.size();
    rows_.clear();
    ids_.clear();
    selected_.reset();
    if (removed > 0) {
        observer_.rowsRemoved(0, removed);
        observer_.selectionChanged();
    }
}

void FileList::swapTexts(std::size_t a, std::size_t b) {
    // at() throws on a bad index before anyone is told; the ids stay with their rows.
    std::swap(rows_.at(a), rows_.at(b));
    observer_.rowChanged(a);
    observer_.rowChanged(b);
}

}  // namespace tessaline
