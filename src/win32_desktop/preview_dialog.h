#pragma once

#include <windows.h>

#include "form/preview_view.h"

namespace tessaline::win32 {

// The "Preview…" dialog, modal over owner: the heading, a read-only list in
// report mode (one column for each field, the first saying which row is the
// header), what was cut, and Close; Esc closes it too.
void ShowPreviewDialog(HWND owner, const PreviewView& view);

}  // namespace tessaline::win32
