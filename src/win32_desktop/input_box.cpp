/*
 * Shows a modal text-entry box and returns what the user typed, or nothing. ShowInputBox registers
 * the box's class and centres a fixed-size frame over the owner, or over the desktop when there is
 * no owner. It stores an InputBoxState from its own stack in the window's user data, adds the
 * prompt, OK, Cancel and edit controls, then hands control to RunModal. InputBoxProc reads that
 * state back on each message: OK copies the edit's text into answer and sets done, while Cancel
 * and closing set only done. RunModal returns once done is true, and the state, still on
 * ShowInputBox's stack, yields the answer.
 */
#include "win32_desktop/input_box.h"

#include "platform/native_text.h"
#include "win32_desktop/last_error.h"
#include "win32_desktop/modal_loop.h"

#include <string>
#include <system_error>
#include <vector>

namespace tessaline::win32 {

namespace {

constexpr int kEditId = 100;
constexpr wchar_t kClassName[] = L"TessalineInputBox";

// Shared by ShowInputBox and InputBoxProc through GWLP_USERDATA; only OK sets answer, and done
// ends the modal loop.
struct InputBoxState {
    HWND edit = nullptr;
    std::optional<std::string> answer;
    bool done = false;
};

LRESULT CALLBACK InputBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until ShowInputBox stores the state, so a command or close that arrives before then
    // changes nothing.
    auto* state = reinterpret_cast<InputBoxState*>(::GetWindowLongPtrA(box, GWLP_USERDATA));
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK && state != nullptr) {
                // One extra byte for the terminating NUL. An empty edit gives a one-byte buffer
                // and an empty answer, which is still an answer rather than nothing.
                std::vector<char> text(::GetWindowTextLengthA(state->edit) + 1, '\0');
                ::GetWindowTextA(state->edit, text.data(), static_cast<int>(text.size()));
                state->answer = std::string(text.data());
                state->done = true;
            } else if (LOWORD(wParam) == IDCANCEL && state != nullptr) {
                state->done = true;
            }
            return 0;
        case WM_CLOSE:
            if (state != nullptr) {
                state->done = true;
            }
            // WM_CLOSE is not passed to DefWindowProc, so the window is not destroyed here;
            // RunModal destroys it after done is set.
            return 0;
        default:
            return ::DefWindowProcW(box, message, wParam, lParam);
    }
}

// Only EDIT controls get the client-edge frame.
HWND Child(HWND box, const wchar_t* kind, const std::string& text, DWORD style, int id, RECT at) {
    return BoxChild(box, kind, platform::CodePageToWide(text), style, id, at,
                    kind == std::wstring(L"EDIT"), "The input box's controls");
}

}  // namespace

std::optional<std::string> ShowInputBox(HWND owner, const std::string& prompt,
                                        const std::string& title, const std::string& proposal) {
    const HINSTANCE instance = ::GetModuleHandleA(nullptr);
    RegisterBoxClass(kClassName, InputBoxProc, "The input box");
    RECT frame{0, 0, 420, 150};
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    ::AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
    RECT ownerRect{};
    ::GetWindowRect(owner != nullptr ? owner : ::GetDesktopWindow(), &ownerRect);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    HWND box =
        ::CreateWindowExW(WS_EX_DLGMODALFRAME, kClassName, platform::CodePageToWide(title).c_str(),
                          style, (ownerRect.left + ownerRect.right - width) / 2,
                          (ownerRect.top + ownerRect.bottom - height) / 2, width, height, owner,
                          nullptr, instance, nullptr);
    if (box == nullptr) {
        FailWithLastError("The input box cannot be created");
    }
    InputBoxState state;
    ::SetWindowLongPtrA(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));
    // Carriage returns become line feeds, so "a\r\nb" is shown from "a\n\nb".
    std::string shown = prompt;
    for (auto& c : shown) {
        c = c == '\r' ? '\n' : c;
    }
    Child(box, L"STATIC", shown, 0, 0, RECT{10, 10, 320, 110});
    Child(box, L"BUTTON", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK, RECT{330, 10, 410, 34});
    Child(box, L"BUTTON", "Cancel", WS_TABSTOP, IDCANCEL, RECT{330, 40, 410, 64});
    // Created last, with its whole text then selected so typing replaces the proposal; its handle
    // is what OK reads and where focus starts.
    state.edit = Child(box, L"EDIT", proposal, WS_TABSTOP | ES_AUTOHSCROLL, kEditId,
                       RECT{10, 115, 410, 139});
    ::SendMessageA(state.edit, EM_SETSEL, 0, -1);
    RunModal(owner, box, state.edit, state.done);
    // Empty unless OK was pressed.
    return state.answer;
}

}  // namespace tessaline::win32
