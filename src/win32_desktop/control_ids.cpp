#include "win32_desktop/control_ids.h"

namespace tessaline::win32 {

std::optional<Control> ControlOf(HWND window, HWND main) {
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
    // Each level in pixels, as the Qt window places its children.
    const auto& placement = PlacementOf(control);
    int x = TwipsToPixels(placement.left);
    int y = TwipsToPixels(placement.top);
    for (auto container = placement.container; container;
         container = PlacementOf(*container).container) {
        x += TwipsToPixels(PlacementOf(*container).left);
        y += TwipsToPixels(PlacementOf(*container).top);
    }
    return RECT{x, y, x + TwipsToPixels(placement.width), y + TwipsToPixels(placement.height)};
}

}  // namespace tessaline::win32
