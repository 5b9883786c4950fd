/*
 * Turns the driver's steps into real input and reads back what the program left: clicks move the
 * cursor and send button events, keys go through SendInput, windows and focus are found by
 * polling, and settings come from the registry. Check adds to one counter that Failures reports at
 * the end; most helpers sleep after acting so the program can respond before the next step.
 */
#include "win32_desktop/real_input.h"

#include <cstdio>

namespace tessaline::driver {

namespace {

// Counts failed checks from every file of the driver; main's exit code is taken from it.
int failures = 0;

void SendMouse(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    ::SendInput(1, &input, sizeof input);
}

}  // namespace

void Check(bool ok, const std::string& what) {
    if (!ok) {
        ++failures;
        std::printf("FAILED: %s\n", what.c_str());
    }
}

int Failures() {
    return failures;
}

HWND WaitForWindow(const char* title, HWND besides, DWORD ms) {
    // Polls every 100 ms, so the default of 20000 gives up to 200 rounds, each walking every
    // top-level window with this title.
    for (DWORD waited = 0; waited < ms; waited += 100) {
        for (HWND w = ::FindWindowExA(nullptr, nullptr, nullptr, title); w != nullptr;
             w = ::FindWindowExA(nullptr, w, nullptr, title)) {
            // besides skips the main window, whose title matches the program's message boxes.
            if (w != besides && ::IsWindowVisible(w)) {
                return w;
            }
        }
        ::Sleep(100);
    }
    return nullptr;
}

void ClickAt(POINT at) {
    ::SetCursorPos(at.x, at.y);
    ::Sleep(150);
    // The events carry no coordinates, so the press lands wherever SetCursorPos put the cursor.
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    ::Sleep(50);
    SendMouse(MOUSEEVENTF_LEFTUP);
    ::Sleep(300);
}

// Integer midpoint: a rect from 10 to 21 gives 15.
POINT CentreOf(const RECT& screen) {
    return POINT{(screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2};
}

POINT CentreOf(HWND window) {
    RECT r{};
    ::GetWindowRect(window, &r);
    return CentreOf(r);
}

bool AnswerBox(HWND box, const char* caption) {
    HWND button = ::FindWindowExA(box, nullptr, "Button", caption);
    if (button == nullptr) {
        return false;
    }
    ClickAt(CentreOf(button));
    // Waits up to 50 rounds of 100 ms for the box to close after the click.
    for (int i = 0; i < 50 && ::IsWindow(box); ++i) {
        ::Sleep(100);
    }
    return !::IsWindow(box);
}

void Type(const std::string& text) {
    for (const char c : text) {
        INPUT keys[2] = {};
        for (auto& key : keys) {
            key.type = INPUT_KEYBOARD;
            // With KEYEVENTF_UNICODE the character itself travels in wScan, so no keyboard layout
            // is involved.
            key.ki.wScan = static_cast<unsigned char>(c);
            key.ki.dwFlags = KEYEVENTF_UNICODE;
        }
        keys[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        ::SendInput(2, keys, sizeof keys[0]);
        ::Sleep(10);
    }
}

void PressReturn() {
    PressKey(VK_RETURN);
    ::Sleep(200);  // a dialog takes a moment to act on it
}

void PressKey(WORD key) {
    INPUT keys[2] = {};
    for (auto& input : keys) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
    }
    // Only the second event is a release; the first, without flags, is the press.
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, keys, sizeof keys[0]);
    ::Sleep(300);
}

// Asks the thread that owns window for its focus, which works across processes where GetFocus
// would not.
HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

// A handshake through files: any old answer is removed, an ask file is created, then the answer
// file is polled for up to 10 seconds; its first line, without line ends, is the result.
std::string ShownPointer(const std::string& folder, const std::string& name) {
    const auto answer = folder + "\\answer-" + name;
    ::DeleteFileA(answer.c_str());
    const auto ask = folder + "\\ask-" + name;
    std::fclose(std::fopen(ask.c_str(), "w"));
    for (int i = 0; i < 100; ++i) {
        if (FILE* file = std::fopen(answer.c_str(), "r")) {
            char line[256] = {};
            const bool read = std::fgets(line, sizeof line, file) != nullptr;
            std::fclose(file);
            std::string shown = read ? std::string(line) : std::string();
            while (!shown.empty() && (shown.back() == '\n' || shown.back() == '\r')) {
                shown.pop_back();
            }
            return shown;
        }
        ::Sleep(100);
    }
    // Tells a timeout apart from an empty answer.
    return "<no answer>";
}

void SetRegistry(const char* name, const std::string& value) {
    ::RegSetKeyValueA(HKEY_CURRENT_USER, "Software\\Marrowind\\Tessaline", name, REG_SZ,
                      value.c_str(), static_cast<DWORD>(value.size() + 1));
}

std::string Registry(const char* name) {
    char value[8192] = {};
    // size is in bytes; RRF_RT_REG_SZ makes the call fail for a value of any other type.
    DWORD size = sizeof value;
    if (::RegGetValueA(HKEY_CURRENT_USER, "Software\\Marrowind\\Tessaline", name, RRF_RT_REG_SZ,
                       nullptr, value, &size) != ERROR_SUCCESS) {
        // Every failure, a missing value or too small a buffer alike, reads as <absent>, the text
        // checks compare against.
        return "<absent>";
    }
    return value;
}

}  // namespace tessaline::driver
