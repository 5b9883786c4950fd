#pragma once

#include "desktop/window_widgets.h"
#include "form/control_view.h"

namespace tessaline::desktop {

// Draws what the form says one control shows. Only a combo box's own
// rebuilding is kept from echoing back: any other text drawn is the form's,
// and handing it back changes nothing.
void DrawControl(const WindowWidgets& widgets, const ControlView& view);

}  // namespace tessaline::desktop
