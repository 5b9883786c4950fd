// The main window's messages, each handed to what answers it.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include "win32_desktop/control_ids.h"
#include "win32_desktop/main_window.h"
#include "win32_desktop/options_menu.h"
#include "win32_desktop/window_keys.h"

namespace tessaline::win32 {

// WM_NCCREATE carries the create parameters, so there the MainWindow pointer is stored in the
// window's user data and window_ is set. Messages arriving before it find null user data and go to
// DefWindowProcA.
LRESULT CALLBACK MainWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        ::SetWindowLongPtrA(window, GWLP_USERDATA,
                            reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        static_cast<MainWindow*>(create->lpCreateParams)->window_ = window;
    }
    auto* self = reinterpret_cast<MainWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    return self != nullptr ? self->handle(message, wParam, lParam)
                           : ::DefWindowProcA(window, message, wParam, lParam);
}

// Handlers that need the form run only once form_ is set. Cases that break rather than return fall
// through to DefWindowProcA.
LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (form_) {
                onCommand(LOWORD(wParam), HIWORD(wParam));
            }
            return 0;
        case WM_NOTIFY:
            return form_ ? onNotify(*reinterpret_cast<const NMHDR*>(lParam)) : 0;
        case WM_SETCURSOR:
            // Returning TRUE stops further cursor processing; on false, default handling sets the
            // class cursor.
            if (form_ && onSetCursor(reinterpret_cast<HWND>(wParam))) {
                return TRUE;
            }
            break;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return reinterpret_cast<LRESULT>(
                backgroundFor(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)));
        case WM_ERASEBKGND:
            // When skinned, the whole client area is filled with the button face, and TRUE tells
            // Windows the background is erased.
            if (ui_.skinned()) {
                RECT client{};
                ::GetClientRect(window_, &client);
                ::FillRect(reinterpret_cast<HDC>(wParam), &client,
                           ::GetSysColorBrush(COLOR_BTNFACE));
                return TRUE;
            }
            break;
        case WM_TIMER:
            // The timer is killed before the pacing is told, so it fires once per
            // drawProgressAfter call.
            if (wParam == kProgressTimer) {
                ::KillTimer(window_, kProgressTimer);
                form_->progressPacing().progressTimerRanOut(*this);
                return 0;
            }
            break;
        case WM_ACTIVATE:
            // A dialog or another program took the keyboard: it comes back
            // to the control that had it.
            if (LOWORD(wParam) == WA_INACTIVE) {
                // Only a child of this window is remembered, so focus is never sent back to
                // another program's window.
                if (HWND had = ::GetFocus(); had != nullptr && ::IsChild(window_, had)) {
                    focused_ = had;
                }
            } else if (focused_ != nullptr && ::IsWindow(focused_)) {
                ::SetFocus(focused_);
                // Returning 0 after setting focus skips the default activation handling, which
                // would move the focus to the main window.
                return 0;
            }
            break;
        case WM_CLOSE:
            // Returning 0 keeps DefWindowProcA from destroying the window after onClose has
            // decided what happens.
            onClose();
            return 0;
        case WM_DESTROY:
            ::PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return ::DefWindowProcA(window_, message, wParam, lParam);
}

}  // namespace tessaline::win32
