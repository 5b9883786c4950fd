/*
 * Provides the parts shared by the modal boxes: a class registration done once per process, a
 * child-control factory that tears the box down on failure, and a message loop that runs until the
 * caller's flag turns true. A box registers its class, creates its window and adds its children
 * through BoxChild. It then calls RunModal, which disables the owner, pumps messages with
 * dialog-key handling, and finally re-enables the owner and destroys the box.
 */
#include "win32_desktop/modal_loop.h"

#include <set>
#include <string>

#include "win32_desktop/last_error.h"

namespace tessaline::win32 {

void RegisterBoxClass(const wchar_t* className, WNDPROC proc, const char* what) {
    static std::set<std::wstring> registered;
    if (registered.contains(className)) {
        return;
    }
    WNDCLASSEXW kind{};
    kind.cbSize = sizeof kind;
    kind.lpfnWndProc = proc;
    kind.hInstance = ::GetModuleHandleW(nullptr);
    kind.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    kind.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    kind.lpszClassName = className;
    // A class already registered, for example by an earlier attempt, counts as success.
    if (::RegisterClassExW(&kind) == 0 && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        FailWithLastError(std::string(what) + "'s class cannot be registered");
    }
    registered.insert(className);
}

HWND BoxChild(HWND box, const wchar_t* kind, const std::wstring& text, DWORD style, int id, RECT at,
              bool framed, const std::string& what) {
    HWND child = ::CreateWindowExW(
        framed ? WS_EX_CLIENTEDGE : 0, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, at.left,
        at.top, at.right - at.left, at.bottom - at.top, box,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    if (child == nullptr) {
        // The error is saved before DestroyWindow can overwrite it.
        const DWORD error = ::GetLastError();
        ::DestroyWindow(box);
        ::SetLastError(error);
        FailWithLastError(what + " cannot be created");
    }
    ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)),
                   TRUE);
    return child;
}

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
        // IsDialogMessage handles Tab between controls and turns Return and Escape into IDOK and
        // IDCANCEL commands for the box.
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
