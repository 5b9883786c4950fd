#pragma once

#include <windows.h>

#include <string>
#include <system_error>
#include <utility>

#include "base/failure.h"

namespace tessaline::platform {

// Throws the last Windows error as a failure about path.
[[noreturn]] inline void ThrowLastError(const std::string& path) {
    throw FileError(std::error_code(static_cast<int>(::GetLastError()), std::system_category()),
                    path);
}

class UniqueHandle {
  public:
    explicit UniqueHandle(HANDLE handle = INVALID_HANDLE_VALUE) noexcept : handle_(handle) {}
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { reset(); }

    HANDLE get() const noexcept { return handle_; }
    bool valid() const noexcept { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    void reset(HANDLE handle = INVALID_HANDLE_VALUE) noexcept {
        if (valid()) {
            ::CloseHandle(handle_);
        }
        handle_ = handle;
    }
    // Closes and reports what closing says.
    void closeChecked(const std::string& what) {
        const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
        if (!::CloseHandle(handle)) {
            ThrowLastError(what);
        }
    }

  private:
    HANDLE handle_;
};

// A folder listing through the wide API: names come exactly as the file
// system holds them, for the caller to put into the code page without ever
// fitting a character into a look-alike.
class WideFindHandle {
  public:
    WideFindHandle(const std::wstring& pattern, WIN32_FIND_DATAW& data)
        : handle_(::FindFirstFileW(pattern.c_str(), &data)) {}
    WideFindHandle(const WideFindHandle&) = delete;
    WideFindHandle& operator=(const WideFindHandle&) = delete;
    ~WideFindHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            ::FindClose(handle_);
        }
    }
    bool found() const { return handle_ != INVALID_HANDLE_VALUE; }
    bool next(WIN32_FIND_DATAW& data) { return ::FindNextFileW(handle_, &data) != 0; }

  private:
    HANDLE handle_;
};

class FindHandle {
  public:
    FindHandle(const std::string& pattern, WIN32_FIND_DATAA& data)
        : handle_(::FindFirstFileA(pattern.c_str(), &data)) {}
    FindHandle(const FindHandle&) = delete;
    FindHandle& operator=(const FindHandle&) = delete;
    ~FindHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            ::FindClose(handle_);
        }
    }
    bool found() const { return handle_ != INVALID_HANDLE_VALUE; }
    bool next(WIN32_FIND_DATAA& data) { return ::FindNextFileA(handle_, &data) != 0; }

  private:
    HANDLE handle_;
};

}  // namespace tessaline::platform
