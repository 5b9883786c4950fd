#pragma once

#include <QWidget>

#include "form/preview_view.h"

namespace tessaline::desktop {

// The "Preview…" dialog, modal over owner: the heading, the read-only grid,
// what was cut, and Close (Esc closes it too).
void ShowPreviewDialog(QWidget* owner, const PreviewView& view);

}  // namespace tessaline::desktop
