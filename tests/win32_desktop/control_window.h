#pragma once

#include <windows.h>

#include "form/window_layout.h"
#include "win32_desktop/control_ids.h"

namespace tessaline::driver {

// The child window that stands for a control of the layout.
inline HWND ControlWindow(HWND window, Control control) {
    return ::GetDlgItem(window, win32::ControlId(control));
}

}  // namespace tessaline::driver
