#pragma once

#include <windows.h>

#include <optional>

#include "form/window_layout.h"

namespace tessaline::win32 {

// Child window ids: one per control of the layout table.
inline constexpr int kFirstControlId = 1000;

constexpr int ControlId(Control control) {
    return kFirstControlId + static_cast<int>(control);
}

// The control a child window (or a window inside one, as a combo box's edit)
// stands for; nothing for the main window and windows of no control.
std::optional<Control> ControlOf(HWND window, HWND main);

// The layout's rectangle in client pixels of the main window: controls that a
// frame holds are placed from the frame's corner, as the layout measures them.
RECT ClientRectOf(Control control);

}  // namespace tessaline::win32
