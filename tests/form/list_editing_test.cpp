/*
 * Tests how the file list is edited through its mouse and keyboard events: Delete and double-click
 * remove the selected row, a drag swaps the dragged text with each row it passes over, and a drag
 * near the list's top or bottom scrolls. A drag is driven as mouse-down, click on the start row,
 * moves, then mouse-up. While a conversion runs, removals are refused but drags still reorder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/form_fixture.h"

namespace tessaline {
namespace {

class ListEditingTest : public test::FormFixture {
  protected:
    void fill(const std::vector<std::string>& texts) {
        for (const auto& t : texts) {
            form.rows().append(t);
        }
    }
    std::vector<std::string> texts() const { return form.rows().texts(); }
    // Drives a drag in the order the list expects: press, click on the starting row, one move per
    // row passed over, then release.
    void drag(std::size_t from, const std::vector<std::size_t>& over) {
        form.list().mouseDown();
        form.list().itemClick(from);
        for (const auto row : over) {
            form.list().mouseMove(row);
        }
        form.list().mouseUp();
    }
};

TEST_F(ListEditingTest, DeleteAndDoubleClickRemoveTheSelectedRow) {
    fill({"a", "b", "c", "d", "e"});
    form.rows().select(1);
    form.list().keyDown(kDeleteKey);
    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "c", "d", "e"}));
    // A key other than Delete removes nothing; the next removal leaves three rows, which confirms
    // it.
    form.list().keyDown(65);  // any other key
    form.rows().select(3);
    form.list().doubleClick();
    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "c", "d"}));
    form.rows().select(std::nullopt);
    form.list().doubleClick();
    form.list().keyDown(kDeleteKey);
    EXPECT_EQ(texts().size(), 3u) << "nothing selected, nothing removed";
    form.clearList();
    EXPECT_TRUE(texts().empty());
    form.list().keyDown(kDeleteKey);
    form.list().doubleClick();
    form.clearList();
    // Removing from an empty list, or clearing it twice, shows no message.
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ListEditingTest, DraggingSwapsTextsPairwise) {
    const std::vector<std::string> start = {"A", "B", "C", "D"};
    fill(start);
    drag(0, {1});
    EXPECT_EQ(texts(), (std::vector<std::string>{"B", "A", "C", "D"}));
    form.rows().clear();
    fill(start);
    // Passing over row 1 and then row 2 swaps twice, carrying A to the last row passed over.
    drag(0, {1, 2});
    EXPECT_EQ(texts(), (std::vector<std::string>{"B", "C", "A", "D"}));
    form.rows().clear();
    fill(start);
    drag(0, {3});
    // Moving straight to row 3 swaps only rows 0 and 3, leaving B and C where they were.
    EXPECT_EQ(texts(), (std::vector<std::string>{"D", "B", "C", "A"})) << "a swap, not a shift";
    // The selection follows the dragged text to its new row.
    EXPECT_EQ(form.rows().selected(), 3u);
    // After mouse-up, a move no longer drags.
    form.list().mouseMove(0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"D", "B", "C", "A"})) << "released: no swap";
}

TEST_F(ListEditingTest, SameTextsAndRemovedRowsAreNeverSwapped) {
    fill({"same", "same", "x"});
    drag(0, {1});
    // Swapping two equal texts is skipped, so the observer sees no change.
    EXPECT_EQ(observer.changed, 0);
    form.list().mouseDown();
    form.list().itemClick(2);
    form.list().doubleClick();  // removes the dragged row
    // A move after the dragged row was removed swaps nothing.
    form.list().mouseMove(0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"same", "same"}));
}

TEST_F(ListEditingTest, DragScrollsOnlyOutsideTheMiddleBand) {
    struct Case {
        // y is the pointer's position during the drag; scrolled lists the rows the list is asked
        // to scroll to.
        int y;
        std::size_t from;
        std::size_t over;
        std::vector<std::size_t> scrolled;
    };
    // At y 304 the drag scrolls to the row before the one passed over, and at 365 to the row after
    // it; at 305 and 364 it does not scroll. Row 0 has no row before it and row 4 none after, so
    // those cases scroll nothing.
    const std::vector<Case> cases = {
        {304, 1, 0, {}}, {304, 0, 2, {1}}, {305, 0, 2, {}},
        {364, 0, 2, {}}, {365, 0, 2, {3}}, {365, 0, 4, {}},
    };
    for (const auto& c : cases) {
        form.rows().clear();
        fill({"0", "1", "2", "3", "4"});
        observer.scrolledTo.clear();
        ui.pointerY = c.y;
        drag(c.from, {c.over});
        EXPECT_EQ(observer.scrolledTo, c.scrolled) << "y " << c.y << " over " << c.over;
    }
}

TEST_F(ListEditingTest, BusyWindowRefusesRemovalsButNotDrags) {
    fill({"a", "b", "c"});
    // An output folder is set so that the run can start.
    form.optionHandlers().changeOutputFolder(folder.path().string());
    form.rows().select(0);
    // Inside the run's yield the hourglass shows.
    ui.onYield.push_back([&] {
        // Inside the yield the removals are ignored but the drag applies, so a, b, c becomes c, b,
        // a, a single swap of rows 0 and 2.
        form.list().keyDown(kDeleteKey);
        form.list().doubleClick();
        form.clearList();
        drag(0, {2});
    });
    form.startConverting();
    EXPECT_EQ(texts(), (std::vector<std::string>{"c", "b", "a"}));
}

// Pressing on a row switches the list pointer to the custom shape, and releasing restores the
// arrow.
TEST_F(ListEditingTest, ClickAndReleaseSetTheListPointer) {
    fill({"a"});
    form.list().mouseDown();
    form.list().itemClick(0);
    EXPECT_EQ(form.state().listPointer, PointerShape::Custom);
    form.list().mouseUp();
    EXPECT_EQ(form.state().listPointer, PointerShape::Arrow);
}

}  // namespace
}  // namespace tessaline
