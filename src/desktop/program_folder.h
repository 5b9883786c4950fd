#pragma once

#include <QString>

namespace tessaline::desktop {

// Where the program's own files are (samples, pictures, skin): beside the
// executable, as a build or a copied folder has them, else in
// ../share/tessaline, as an installed program has them.
QString ProgramFolder();

}  // namespace tessaline::desktop
