/*
 * Tells whether standard error is a console, through the C runtime.
 */
#include "platform/terminal.h"

#include <io.h>

#include <cstdio>

namespace tessaline::platform {

bool StandardErrorIsTerminal() noexcept {
    return ::_isatty(::_fileno(stderr)) != 0;
}

}  // namespace tessaline::platform
