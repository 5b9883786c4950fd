/*
 * Reads a regular disk file, checked as it opens: a missing path and other failures throw the
 * Windows error, a folder throws is_a_directory and a device throws NotRegularFile. The size at
 * opening caps what read returns, so the stream ends there even if the file grows. A zero or
 * unreadable size leaves reads uncapped until ReadFile returns zero.
 */
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/file_system.h"
#include "platform/not_regular_file.h"
#include "platform/win32/handles.h"

namespace tessaline::platform {

// A file on disk opened for reading; folders and devices are refused.
class Win32ReadStream final : public ReadStream {
  public:
    explicit Win32ReadStream(const std::string& path) : path_(path) {
        const DWORD attrs = ::GetFileAttributesA(path.c_str());
        if (attrs == INVALID_FILE_ATTRIBUTES) {
            ThrowLastError(path);
        }
        if (attrs & FILE_ATTRIBUTE_DIRECTORY) {
            throw FileError(std::make_error_code(std::errc::is_a_directory), path);
        }
        // Sharing read and write lets other programs keep the file open, even writing to it, while
        // it is read.
        handle_.reset(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
        if (!handle_.valid()) {
            ThrowLastError(path);
        }
        // Devices such as NUL or COM1 open like files but are none.
        if (::GetFileType(handle_.get()) != FILE_TYPE_DISK) {
            throw NotRegularFile(path);
        }
        // What is appended while the file converts is not read.
        LARGE_INTEGER size{};
        if (::GetFileSizeEx(handle_.get(), &size) && size.QuadPart > 0) {
            remaining_ = static_cast<std::uint64_t>(size.QuadPart);
        }
    }

    std::optional<std::uint64_t> sizeHint() const override { return remaining_; }

    std::size_t read(std::span<char> buffer) override {
        DWORD got = 0;
        // ReadFile takes a DWORD count, so one read asks for at most 1 GiB; with 10 bytes left, a
        // 64 KiB buffer asks for 10.
        std::uint64_t wanted = std::min<std::size_t>(buffer.size(), 1u << 30);
        if (remaining_) {
            wanted = std::min(wanted, *remaining_);
            if (wanted == 0) {
                return 0;
            }
        }
        if (!::ReadFile(handle_.get(), buffer.data(), static_cast<DWORD>(wanted), &got, nullptr)) {
            ThrowLastError(path_);
        }
        if (remaining_) {
            *remaining_ -= got;
        }
        return got;
    }

  private:
    std::string path_;
    UniqueHandle handle_;
    std::optional<std::uint64_t> remaining_;
};

}  // namespace tessaline::platform
