#pragma once

#include <windows.h>

namespace tessaline::win32 {

// Shows box modal over owner, with focus on focus, and runs its messages
// until done turns true (its window procedure sets it) or the program is
// asked to end; then enables the owner again and destroys the box.
void RunModal(HWND owner, HWND box, HWND focus, const bool& done);

}  // namespace tessaline::win32
