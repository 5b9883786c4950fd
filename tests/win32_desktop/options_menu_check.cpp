#include "win32_desktop/options_menu_check.h"

#include <initializer_list>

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

// Alt+O opens "Options" with its first item selected; the arrows move, Right
// opens the encoding submenu, Return chooses, all on the real keyboard.
void ThroughTheMenu(HWND window, std::initializer_list<WORD> keys) {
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
    Key(VK_RETURN, false);
    Key(VK_RETURN, true);
    ::Sleep(300);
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

    ThroughTheMenu(window, {});                                              // Quoted fields (CSV)
    ThroughTheMenu(window, {VK_DOWN, VK_DOWN, VK_DOWN});                     // Whole HTML document
    ThroughTheMenu(window, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN,              // Input encoding
                            VK_RIGHT, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN});  // UTF-16
    Check(Registry("Quoted Fields") == "True", "Quoted Fields stored as True");
    Check(Registry("Whole Document") == "True", "Whole Document stored as True");
    Check(Registry("Input Encoding") == "utf-16", "Input Encoding stored as utf-16");
    Check(Registry("Header Row") == "<absent>", "Header Row, never chosen, not stored");
    ThroughTheMenu(window, {});  // and off again
    Check(Registry("Quoted Fields") == "False", "a second choice turns Quoted Fields off");
}

}  // namespace tessaline::driver
