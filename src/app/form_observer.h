#pragma once

#include <cstddef>

namespace tessaline {

// What the window shows changed. Indexes are 0-based; every call comes after
// the engine's state already holds the change.
class FormObserver {
  public:
    virtual ~FormObserver() = default;
    virtual void rowsAppended(std::size_t /*first*/, std::size_t /*count*/) {}
    virtual void rowsRemoved(std::size_t /*first*/, std::size_t /*count*/) {}
    virtual void rowChanged(std::size_t /*index*/) {}
    virtual void selectionChanged() {}
    virtual void scrollToRow(std::size_t /*index*/) {}
    virtual void optionsChanged() {}
    virtual void progressChanged() {}
    virtual void pointerChanged() {}
    virtual void repaint() {}
};

}  // namespace tessaline
