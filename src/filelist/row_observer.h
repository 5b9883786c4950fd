#pragma once

#include <cstddef>

namespace tessaline {

// What changed in the rows. Indexes are 0-based; every call comes after the
// rows already hold the change.
class RowObserver {
  public:
    virtual ~RowObserver() = default;
    virtual void rowsAppended(std::size_t /*first*/, std::size_t /*count*/) {}
    virtual void rowsRemoved(std::size_t /*first*/, std::size_t /*count*/) {}
    virtual void rowChanged(std::size_t /*index*/) {}
    virtual void selectionChanged() {}
};

}  // namespace tessaline
