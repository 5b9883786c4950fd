#include "win32_desktop/window_keys.h"

#include "form/window_layout.h"
#include "win32_desktop/control_ids.h"

namespace tessaline::win32 {

namespace {

bool IsArrow(WPARAM key) {
    return key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT;
}

// The pairs are not dialog groups: their buttons are not neighbours in the
// tab order, which the layout keeps.
bool MoveWithinPair(HWND window, const MSG& message) {
    const auto control = ControlOf(message.hwnd, window);
    const auto partner = control ? OptionPartner(*control) : std::nullopt;
    if (!partner) {
        return false;
    }
    HWND other = ::GetDlgItem(window, ControlId(*partner));
    ::SetFocus(other);
    if (::SendMessageA(other, BM_GETCHECK, 0, 0) != BST_CHECKED) {
        ::SendMessageA(other, BM_CLICK, 0, 0);
    }
    return true;
}

}  // namespace

bool TranslateWindowKeys(HWND window, MSG& message) {
    if (window == nullptr) {
        return false;
    }
    if (message.message == WM_KEYDOWN && IsArrow(message.wParam) &&
        MoveWithinPair(window, message)) {
        return true;
    }
    return ::IsDialogMessageA(window, &message) != FALSE;
}

}  // namespace tessaline::win32
