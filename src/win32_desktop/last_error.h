#pragma once

#include <windows.h>

#include <string>
#include <system_error>

namespace tessaline::win32 {

// Throws the thread's last error as a failure to do what.
[[noreturn]] inline void FailWithLastError(const std::string& what) {
    throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(), what);
}

}  // namespace tessaline::win32
