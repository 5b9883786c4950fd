/*
 * Checks keyboard focus and the arrow keys on the main window, finding focus through FocusOf and
 * reading each mode choice back from the registry the program writes.
 */
#include "win32_desktop/keyboard_check.h"

#include <string>

#include "win32_desktop/control_window.h"
#include "win32_desktop/real_input.h"

namespace tessaline::driver {

void CheckFirstFocus(HWND window) {
    // With no start control and FALSE, GetNextDlgTabItem returns the first control of the tab
    // order.
    const HWND first = ::GetNextDlgTabItem(window, nullptr, FALSE);
    Check(first != nullptr && FocusOf(window) == first,
          "the first control of the tab order has the keyboard at start-up");
}

void CheckFocusIsOn(HWND window, Control control, const char* when) {
    std::string what = "the keyboard is on ";
    what.append(PlacementOf(control).name).append(" ").append(when);
    Check(FocusOf(window) == ControlWindow(window, control), what);
}

void CheckArrowsWithinPair(HWND window) {
    ::SetForegroundWindow(window);
    ClickAt(CentreOf(ControlWindow(window, Control::Option1)));
    Check(Registry("Option1") == "True", "a click chooses text mode");
    // Down must both move the choice and store it, so the registry shows the pair's two values
    // swapped.
    PressKey(VK_DOWN);
    Check(Registry("Option2") == "True" && Registry("Option1") == "False",
          "Down moves the choice to the table mode");
    CheckFocusIsOn(window, Control::Option2, "after Down");
    PressKey(VK_UP);
    Check(Registry("Option1") == "True", "Up moves it back");
    PressKey(VK_RIGHT);
    Check(Registry("Option2") == "True", "Right moves it again");
}

}  // namespace tessaline::driver
