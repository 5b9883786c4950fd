#pragma once

#include <QIcon>

namespace tessaline::desktop {

// The program's icon: a small table grid on a page.
QIcon ProgramIcon();

}  // namespace tessaline::desktop
