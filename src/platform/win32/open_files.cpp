#include "platform/open_files.h"

#include <limits>

namespace tessaline::platform {

// Windows sets no small limit on the handles a process holds.
std::size_t SpareFileHandles() {
    return std::numeric_limits<std::size_t>::max();
}

}  // namespace tessaline::platform
