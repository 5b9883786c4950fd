#pragma once

#include <string>

namespace tessaline::platform {

// Removes the temporary files of ours in folder whose process is gone (a run
// killed while it replaced a result), once per folder and process. Only files
// of the current user are touched; a failure leaves them be.
void RemoveStaleTemporaries(const std::string& folder);

}  // namespace tessaline::platform
