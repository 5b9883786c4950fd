#pragma once

#include <optional>

#include "form/form_context.h"

namespace tessaline {

inline constexpr int kDeleteKey = 46;
inline constexpr std::string_view kListTooltip =
    "Drag and drop files here. Double-click item to remove it. Move | line to right and out of "
    "window to reveal full names.";

// Removing, clearing and reordering rows; all refused while the window is busy,
// except reordering.
class ListEditing {
  public:
    explicit ListEditing(FormContext& form) : form_(form) {}

    void keyDown(int keyCode);
    void doubleClick();
    // "Clear List".
    void clearList();

    // Reordering by dragging: a press, a click on a row, moves with the row
    // under the pointer (or none), and the release.
    void mouseDown();
    void itemClick(std::size_t index);
    void mouseMove(std::optional<std::size_t> rowUnderPointer);
    void mouseUp();

  private:
    void removeSelected();
    void scrollAfterSwap(std::size_t hover);

    FormContext& form_;
    bool pressed_ = false;
    std::optional<FileList::RowId> dragged_;
};

}  // namespace tessaline
