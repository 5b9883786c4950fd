/*
 * Maps child windows to layout controls by their ids and turns layout boxes into client
 * rectangles.
 */
#include "win32_desktop/control_ids.h"

namespace tessaline::win32 {

std::optional<Control> ControlOf(HWND window, HWND main) {
    // Climbs to the direct child of main, so a combo box's inner edit counts as the combo box; a
    // window outside main climbs to null.
    while (window != nullptr && ::GetParent(window) != main) {
        window = ::GetParent(window);
    }
    if (window == nullptr) {
        return std::nullopt;
    }
    const int index = ::GetDlgCtrlID(window) - kFirstControlId;
    if (index < 0 || index >= static_cast<int>(kWindowLayout.size())) {
        return std::nullopt;
    }
    return static_cast<Control>(index);
}

RECT ClientRectOf(Control control) {
    const auto box = ClientPixelBox(control);
    return RECT{box.left, box.top, box.right, box.bottom};
}

}  // namespace tessaline::win32
