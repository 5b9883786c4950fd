#pragma once

#include <QCursor>
#include <string>

#include "form/form_state.h"

namespace tessaline::desktop {

// The cursor that shows a pointer shape: the hourglass as the wait cursor, a
// custom shape as the picture file (the given fallback when it is missing or
// does not load), anything else as the arrow.
QCursor CursorFor(PointerShape shape, const std::string& pictureFile,
                  Qt::CursorShape customFallback = Qt::PointingHandCursor);

}  // namespace tessaline::desktop
