#pragma once

#include <windows.h>

#include <string>

namespace tessaline::platform {

// Takes an exclusive lock on the whole of an open file, held while the
// handle stays open; false when someone holds it.
bool LockForLife(HANDLE file);

// Removes the "~" temporary files of ours in folder that no writer holds any
// more (a run ended while it replaced a result), once per folder and
// process: names of exactly the form our writers make, whose lock can be taken.
void RemoveStaleTemporaries(const std::string& folder);

}  // namespace tessaline::platform
