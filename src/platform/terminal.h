#pragma once

namespace tessaline::platform {

// Whether standard error is shown on a terminal, where a progress line makes sense.
bool StandardErrorIsTerminal() noexcept;

}  // namespace tessaline::platform
