#pragma once

#include <sys/types.h>

#include <functional>

namespace tessaline::test {

// The user and group "nobody".
constexpr uid_t kNobody = 65534;

// Runs body in a child process as a user without special rights (root drops
// to "nobody", whom file permissions bind) and returns what body returned,
// or -1 when the child did not end normally.
int RunWithoutPrivileges(const std::function<int()>& body);

}  // namespace tessaline::test
