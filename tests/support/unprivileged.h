#pragma once

#include <functional>

namespace tessaline::test {

// Runs body in a child process as a user without special rights (root drops
// to "nobody", whom file permissions bind) and returns what body returned,
// or -1 when the child did not end normally.
int RunWithoutPrivileges(const std::function<int()>& body);

}  // namespace tessaline::test
