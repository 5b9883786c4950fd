#include "win32_desktop/modal_loop.h"

namespace tessaline::win32 {

void RunModal(HWND owner, HWND box, HWND focus, const bool& done) {
    ::EnableWindow(owner, FALSE);
    ::ShowWindow(box, SW_SHOW);
    ::SetFocus(focus);
    MSG message{};
    while (!done) {
        const BOOL got = ::GetMessageA(&message, nullptr, 0, 0);
        if (got == 0) {
            // The program is asked to end: the box goes, and so does the
            // request, to the loop that owns it.
            ::PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (got < 0) {
            break;
        }
        if (!::IsDialogMessageA(box, &message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
    }
    ::EnableWindow(owner, TRUE);
    ::DestroyWindow(box);
    if (owner != nullptr) {
        ::SetActiveWindow(owner);
    }
}

}  // namespace tessaline::win32
