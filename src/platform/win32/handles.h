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

// A folder listing, in the code page (A) or, through the wide API (W), with
// names exactly as the file system holds them, for the caller to put into
// the code page without fitting a character into a look-alike.
inline HANDLE FindFirst(const std::string& pattern, WIN32_FIND_DATAA& data) {
    return ::FindFirstFileA(pattern.c_str(), &data);
}
inline HANDLE FindFirst(const std::wstring& pattern, WIN32_FIND_DATAW& data) {
    return ::FindFirstFileW(pattern.c_str(), &data);
}
inline bool FindNext(HANDLE find, WIN32_FIND_DATAA& data) {
    return ::FindNextFileA(find, &data) != 0;
}
inline bool FindNext(HANDLE find, WIN32_FIND_DATAW& data) {
    return ::FindNextFileW(find, &data) != 0;
}

template <class Text, class Data>
class BasicFindHandle {
  public:
    BasicFindHandle(const Text& pattern, Data& data) : handle_(FindFirst(pattern, data)) {}
    BasicFindHandle(const BasicFindHandle&) = delete;
    BasicFindHandle& operator=(const BasicFindHandle&) = delete;
    ~BasicFindHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            ::FindClose(handle_);
        }
    }
    bool found() const { return handle_ != INVALID_HANDLE_VALUE; }
    bool next(Data& data) { return FindNext(handle_, data); }

  private:
    HANDLE handle_;
};

using FindHandle = BasicFindHandle<std::string, WIN32_FIND_DATAA>;
using WideFindHandle = BasicFindHandle<std::wstring, WIN32_FIND_DATAW>;

}  // namespace tessaline::platform
