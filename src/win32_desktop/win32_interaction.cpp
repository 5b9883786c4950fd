#include "win32_desktop/win32_interaction.h"

#include <windows.h>

#include <cderr.h>
#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <set>

#include "form/open_file_buffer.h"
#include "win32_desktop/input_box.h"
#include "win32_desktop/window_keys.h"

namespace tessaline::win32 {

void Win32Interaction::openAddress(const std::string& address) {
    // An address for the shell to open, never a command line.
    ::ShellExecuteA(owner_, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void Win32Interaction::openFolder(const std::string& path) {
    ::ShellExecuteA(owner_, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

namespace {

int CALLBACK CollectFamily(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM families) {
    // Fonts for vertical writing carry an "@" before their family.
    if (font->lfFaceName[0] != '@') {
        reinterpret_cast<std::set<std::string>*>(families)->insert(font->lfFaceName);
    }
    return 1;
}

}  // namespace

std::vector<std::string> Win32Interaction::screenFonts() {
    std::set<std::string> families;
    LOGFONTA wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    const HDC screen = ::GetDC(nullptr);
    ::EnumFontFamiliesExA(screen, &wanted, CollectFamily, reinterpret_cast<LPARAM>(&families), 0);
    ::ReleaseDC(nullptr, screen);
    return {families.begin(), families.end()};
}

void Win32Interaction::applySkin(const std::string& /*skinFile*/) {
    // Without the skin framework the file's content is not read: the window,
    // frames, labels and option buttons take the button face.
    skinned_ = true;
    if (owner_ != nullptr) {
        ::InvalidateRect(owner_, nullptr, TRUE);
    }
}

void Win32Interaction::loadPointerPicture(const std::string& file) {
    hand_.reset(::LoadCursorFromFileA(file.c_str()));
    if (!hand_) {
        throw InvalidPicture();
    }
}

int Win32Interaction::pointerScreenY() {
    POINT at{};
    ::GetCursorPos(&at);
    return at.y;
}

double Win32Interaction::randomFraction() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}

// The form paces how often this runs.
void Win32Interaction::yieldToEventLoop() {
    MSG message{};
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        // The keyboard works during a run or walk as it does otherwise.
        if (TranslateWindowKeys(owner_, message)) {
            continue;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}

}  // namespace tessaline::win32
