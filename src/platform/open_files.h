#pragma once

#include <cstddef>

namespace tessaline::platform {

// How many more files the process may open now: its soft limit on open
// files less those it holds. Very large where the system sets no such limit.
std::size_t SpareFileHandles();

}  // namespace tessaline::platform
