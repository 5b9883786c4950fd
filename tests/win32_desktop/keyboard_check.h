#pragma once

#include <windows.h>

#include "form/window_layout.h"

namespace tessaline::driver {

// The first control of the tab order has the keyboard at start-up.
void CheckFirstFocus(HWND window);
// After a dialog the keyboard is back on the control that had it.
void CheckFocusIsOn(HWND window, Control control, const char* when);
// The arrow keys move the choice within the mode pair and store it.
void CheckArrowsWithinPair(HWND window);

}  // namespace tessaline::driver
