#pragma once

#include <windows.h>

namespace tessaline::driver {

// The "Options" menu, gone through on the real keyboard (the program's menus
// are its own, out of another process's reach): choices made and read back
// from the registry.
void CheckOptionsMenu(HWND window);

}  // namespace tessaline::driver
