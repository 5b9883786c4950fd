#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "filelist/row_observer.h"

namespace tessaline {

// The input files to convert: one path text per row, in the order added.
// Indexes are 0-based; the same path may stand in several rows. Each row also
// has an id that outlives moves of other rows, so work that spans a yield can
// tell whether its row was removed meanwhile.
class FileList {
  public:
    explicit FileList(RowObserver& observer) : observer_(observer) {}

    void append(std::string path);
    std::size_t count() const { return rows_.size(); }
    const std::string& text(std::size_t index) const { return rows_.at(index); }
    const std::vector<std::string>& texts() const { return rows_; }

    using RowId = std::uint64_t;
    RowId rowId(std::size_t index) const { return ids_.at(index); }
    // Where the row is now; nothing when it was removed.
    std::optional<std::size_t> indexOf(RowId id) const;

    std::optional<std::size_t> selected() const { return selected_; }
    void select(std::optional<std::size_t> index);

    void removeAt(std::size_t index);
    void clear();
    void swapTexts(std::size_t a, std::size_t b);

  private:
    RowObserver& observer_;
    std::vector<std::string> rows_;
    // Ascending along the list: rows are only appended at the end, and a
    // swap exchanges texts, never rows.
    std::vector<RowId> ids_;
    RowId nextId_ = 1;
    std::optional<std::size_t> selected_;
};

}  // namespace tessaline
