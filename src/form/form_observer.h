#pragma once

#include <cstddef>

#include "filelist/row_observer.h"

namespace tessaline {

// What the window shows changed: the rows, and everything around them. Every
// call comes after the form's state already holds the change.
class FormObserver : public RowObserver {
  public:
    virtual void scrollToRow(std::size_t /*index*/) {}
    virtual void optionsChanged() {}
    virtual void progressChanged() {}
    virtual void pointerChanged() {}
    virtual void repaint() {}
};

}  // namespace tessaline
