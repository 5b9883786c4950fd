#pragma once

#include <string>

namespace tessaline::platform {

// Removes the "~" temporary files of ours in folder whose process is gone (a
// run ended while it replaced a result), once per folder and process.
void RemoveStaleTemporaries(const std::string& folder);

}  // namespace tessaline::platform
