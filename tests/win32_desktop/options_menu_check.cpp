#include "win32_desktop/options_menu_check.h"

#include <commctrl.h>

#include <initializer_list>
#include <string>

#include "win32_desktop/real_input.h"

namespace tessaline::driver {

namespace {

void Key(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    ::SendInput(1, &input, sizeof input);
    ::Sleep(60);
}

// Alt+O opens "Options" with its first item selected; the keys given follow
// (arrows, or access keys that choose at once), all on the real keyboard.
void OpenTheMenu(HWND window, std::initializer_list<WORD> keys) {
    ::SetForegroundWindow(window);
    ::Sleep(200);
    Key(VK_MENU, false);
    Key('O', false);
    Key('O', true);
    Key(VK_MENU, true);
    ::Sleep(300);
    for (const WORD key : keys) {
        Key(key, false);
        Key(key, true);
    }
    ::Sleep(300);
}

// The same, Return choosing the item the arrows reached.
void ThroughTheMenu(HWND window, std::initializer_list<WORD> keys) {
    OpenTheMenu(window, keys);
    Key(VK_RETURN, false);
    Key(VK_RETURN, true);
    ::Sleep(300);
}

// The preview's window, once it shows; its class is the program's own.
HWND WaitForPreview() {
    for (int waited = 0; waited < 100; ++waited) {
        HWND box = ::FindWindowExW(nullptr, nullptr, L"TessalinePreview", nullptr);
        if (box != nullptr && ::IsWindowVisible(box)) {
            return box;
        }
        ::Sleep(100);
    }
    return nullptr;
}

// "Preview…" by its access key: the dialog shows the first row's file in a
// list, and Esc shuts it.
void CheckPreview(HWND window) {
    OpenTheMenu(window, {'P'});
    HWND box = WaitForPreview();
    Check(box != nullptr, "Preview... opened its dialog");
    if (box == nullptr) {
        return;
    }
    char title[256] = {};
    ::GetWindowTextA(box, title, sizeof title);
    Check(std::string(title).rfind("Preview: ", 0) == 0, "the preview is titled with the file");
    HWND grid = ::GetDlgItem(box, 100);
    Check(grid != nullptr && ::SendMessageW(grid, LVM_GETITEMCOUNT, 0, 0) > 0,
          "the preview lists the file's records");
    HWND header =
        grid ? reinterpret_cast<HWND>(::SendMessageW(grid, LVM_GETHEADER, 0, 0)) : nullptr;
    Check(header != nullptr && ::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0) >= 2,
          "a column for the row's mark and one for each field");
    ::SetForegroundWindow(box);
    ::Sleep(200);
    PressKey(VK_ESCAPE);
    for (int waited = 0; waited < 30 && ::IsWindow(box); ++waited) {
        ::Sleep(100);
    }
    Check(!::IsWindow(box), "Esc shut the preview");
    Check(::IsWindowEnabled(window) != FALSE, "the main window takes input again");
}

}  // namespace

void CheckOptionsMenu(HWND window) {
    RECT frame{};
    RECT client{};
    ::GetWindowRect(window, &frame);
    ::GetClientRect(window, &client);
    Check(client.right == 1064 && client.bottom == 427, "the client area keeps its size");
    Check(frame.bottom - frame.top - client.bottom >=
              ::GetSystemMetrics(SM_CYCAPTION) + ::GetSystemMetrics(SM_CYMENU),
          "a menu bar between the title and the client area");

    ThroughTheMenu(window, {});                                           // Quoted fields (CSV)
    ThroughTheMenu(window, {VK_DOWN, VK_DOWN, VK_DOWN});                  // Whole HTML document
    ThroughTheMenu(window, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN,  // Input encoding
                            VK_RIGHT, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN});  // UTF-16
    Check(Registry("Quoted Fields") == "True", "Quoted Fields stored as True");
    Check(Registry("Whole Document") == "True", "Whole Document stored as True");
    Check(Registry("Input Encoding") == "utf-16", "Input Encoding stored as utf-16");
    Check(Registry("Header Row") == "<absent>", "Header Row, never chosen, not stored");
    ThroughTheMenu(window, {});  // and off again
    Check(Registry("Quoted Fields") == "False", "a second choice turns Quoted Fields off");
    OpenTheMenu(window, {'I', '8'});  // access keys: Input encoding, UTF-8
    Check(Registry("Input Encoding") == "utf-8", "Alt+O I 8 chose UTF-8");
    CheckPreview(window);
}

}  // namespace tessaline::driver
