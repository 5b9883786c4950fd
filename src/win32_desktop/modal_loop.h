#pragma once

#include <windows.h>

#include <string>

namespace tessaline::win32 {

// Registers the window class of a modal box once, a Unicode class on the
// dialog's own ground; what names the box in the failure. A registration
// that failed is tried again by the next box.
void RegisterBoxClass(const wchar_t* className, WNDPROC proc, const char* what);

// A control of a box, in the dialog font, at a place of its client area;
// framed when framed. On failure the box goes and the failure names what.
HWND BoxChild(HWND box, const wchar_t* kind, const std::wstring& text, DWORD style, int id, RECT at,
              bool framed, const std::string& what);

// Shows box modal over owner, with focus on focus, and runs its messages
// until done turns true (its window procedure sets it) or the program is
// asked to end; then enables the owner again and destroys the box.
void RunModal(HWND owner, HWND box, HWND focus, const bool& done);

}  // namespace tessaline::win32
