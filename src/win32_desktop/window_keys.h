#pragma once

#include <windows.h>

namespace tessaline::win32 {

// The window's keyboard, in every message loop that runs while it shows
// (its own, and the one that runs while work yields): the arrow keys move
// the choice within an option pair, and the dialog keys move the focus
// (Tab), press buttons (Space, Return) and so on. True when the message was
// taken; otherwise it is to be dispatched as usual.
bool TranslateWindowKeys(HWND window, MSG& message);

}  // namespace tessaline::win32
