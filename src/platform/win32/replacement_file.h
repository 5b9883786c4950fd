#pragma once

#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/file_system.h"
#include "platform/path_parts.h"
#include "platform/win32/handles.h"

namespace tessaline::platform {

// Writes a "~" file beside the target and moves it over the target on commit.
class Win32ReplacementFile final : public ReplacementFile {
  public:
    explicit Win32ReplacementFile(const std::string& target) : target_(target) {
        const DWORD attrs = ::GetFileAttributesA(target.c_str());
        if (attrs != INVALID_FILE_ATTRIBUTES) {
            if (attrs & FILE_ATTRIBUTE_DIRECTORY) {
                throw std::system_error(std::make_error_code(std::errc::is_a_directory));
            }
            // A read-only output is not replaced.
            if (attrs & FILE_ATTRIBUTE_READONLY) {
                throw std::system_error(ERROR_ACCESS_DENIED, std::system_category(), target);
            }
        }
        for (int attempt = 0; attempt < 100 && !handle_.valid(); ++attempt) {
            // "~" keeps the file out of folder walks.
            temp_ = TemporaryNameBeside(target, '~', ::GetCurrentProcessId());
            handle_.reset(::CreateFileA(temp_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
            if (!handle_.valid() && ::GetLastError() != ERROR_FILE_EXISTS) {
                temp_.clear();
                ThrowLastError(target);
            }
        }
        if (!handle_.valid()) {
            temp_.clear();
            ThrowLastError(target);
        }
    }

    ~Win32ReplacementFile() override {
        handle_.reset();
        if (!temp_.empty()) {
            ::DeleteFileA(temp_.c_str());
        }
    }

    void write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
            DWORD written = 0;
            if (!::WriteFile(handle_.get(), bytes.data(), chunk, &written, nullptr)) {
                ThrowLastError("write");
            }
            bytes.remove_prefix(written);
        }
    }

    void commit() override {
        handle_.closeChecked("close");
        if (!::MoveFileExA(temp_.c_str(), target_.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            ThrowLastError(target_);
        }
        temp_.clear();
    }

  private:
    std::string target_;
    std::string temp_;
    UniqueHandle handle_;
};

}  // namespace tessaline::platform
