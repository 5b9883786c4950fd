/*
 * Handles the list's keyboard and mouse editing. Removal and clearing are refused while the window
 * is busy. Dragging moves a row's text one place at a time as the pointer passes other rows. The
 * dragged row is tracked by its id, so its current index is found again on each move.
 */
#include "form/list_editing.h"

#include "base/guarded_routine.h"

namespace tessaline {

namespace {
// Screen heights, in pixels, above and below which a drag scrolls the list.
constexpr int kScrollUpAbove = 305;
// A swap with the pointer between these heights does not scroll.
constexpr int kScrollDownBelow = 364;
}  // namespace

void ListEditing::keyDown(int keyCode) {
    if (keyCode == kDeleteKey) {
        removeSelected();
    }
}

void ListEditing::doubleClick() {
    removeSelected();
}

void ListEditing::removeSelected() {
    // Refused while busy or when the list is empty. Having no selection is also a no-op.
    if (form_.state.busy() || form_.rows.count() == 0) {
        return;
    }
    if (const auto selected = form_.rows.selected()) {
        form_.rows.removeAt(*selected);
    }
}

// The one step of "Clear List", by the label its error reports show.
enum ClearListStep : int { kClear = 100 };

void ListEditing::clearList() {
    // Any failure while clearing is reported with this routine's location and step label 100.
    GuardedRoutine routine(form_.services.reporter, location::kClearList);
    routine.step(kClear, [&] {
        if (!form_.state.busy()) {
            form_.rows.clear();
        }
    });
}

void ListEditing::mouseDown() {
    pressed_ = true;
}

void ListEditing::itemClick(std::size_t index) {
    if (index >= form_.rows.count()) {
        return;
    }
    // Shows the drag picture on the list while a row is held.
    form_.state.listPointer = PointerShape::Custom;
    form_.services.observer.pointerChanged();
    // Stores the id rather than the index, so indexOf can tell later whether the row still exists.
    dragged_ = form_.rows.rowId(index);
    form_.rows.select(index);
}

void ListEditing::mouseMove(std::optional<std::size_t> rowUnderPointer) {
    if (!form_.state.busy()) {
        form_.setPointer(PointerShape::Default);
    }
    // Moves are ignored unless the button is down, a row was clicked and the pointer is over an
    // existing row.
    if (!pressed_ || !rowUnderPointer || !dragged_ || *rowUnderPointer >= form_.rows.count()) {
        return;
    }
    // The dragged row may have been removed since it was clicked.
    const auto from = form_.rows.indexOf(*dragged_);
    const auto hover = *rowUnderPointer;
    // Rows with equal text have nothing to swap, which also covers hovering over the dragged row
    // itself.
    if (!from || form_.rows.text(*from) == form_.rows.text(hover)) {
        return;
    }
    form_.rows.swapTexts(*from, hover);
    form_.rows.select(hover);
    // The dragged id follows the hover row, so the next move swaps from here.
    dragged_ = form_.rows.rowId(hover);
    scrollAfterSwap(hover);
}

void ListEditing::scrollAfterSwap(std::size_t hover) {
    // For example, y = 300 with hover 4 scrolls to row 3, and y = 370 scrolls to row 5 when it
    // exists.
    const int y = form_.services.ui.pointerScreenY();
    if (y < kScrollUpAbove && hover > 0) {
        form_.services.observer.scrollToRow(hover - 1);
    } else if (y > kScrollDownBelow && hover + 1 < form_.rows.count()) {
        form_.services.observer.scrollToRow(hover + 1);
    }
}

// Ends the drag and restores the arrow pointer on the list.
void ListEditing::mouseUp() {
    pressed_ = false;
    form_.state.listPointer = PointerShape::Arrow;
    form_.services.observer.pointerChanged();
}

}  // namespace tessaline
