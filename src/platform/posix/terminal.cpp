/*
 * Asks isatty whether standard error's descriptor is a terminal.
 */
#include "platform/terminal.h"

#include <unistd.h>

namespace tessaline::platform {

bool StandardErrorIsTerminal() noexcept {
    return ::isatty(STDERR_FILENO) == 1;
}

}  // namespace tessaline::platform
