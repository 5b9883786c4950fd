#pragma once

#include <string>

namespace tessaline::platform {

// Takes an exclusive lock on an open file for as long as it stays open (an
// open-file-description lock, which another process or another open of ours
// cannot take meanwhile); false when someone holds it.
bool LockForLife(int fd);

// Removes the temporary files of ours in folder that no writer holds any
// more (a run killed while it replaced a result), once per folder and
// process: names of exactly the form our writers make, whose lock can be
// taken. Only files of the current user are touched; a failure leaves them be.
void RemoveStaleTemporaries(const std::string& folder);

}  // namespace tessaline::platform
