#pragma once

#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/file_system.h"
#include "platform/path_parts.h"
#include "platform/temporary_files.h"
#include "platform/win32/handles.h"
#include "platform/win32/stale_temporaries.h"

namespace tessaline::platform {

// Writes a "~" file beside the target and moves it over the target on commit.
class Win32ReplacementFile final : public ReplacementFile {
  public:
    explicit Win32ReplacementFile(const std::string& target) : target_(target) {
        PrepareForReplacements();
        const DWORD attrs = ::GetFileAttributesA(target.c_str());
        if (attrs != INVALID_FILE_ATTRIBUTES) {
            if (attrs & FILE_ATTRIBUTE_DIRECTORY) {
                throw FileError(std::make_error_code(std::errc::is_a_directory), target);
            }
            // A read-only output is not replaced.
            if (attrs & FILE_ATTRIBUTE_READONLY) {
                throw FileError(std::error_code(ERROR_ACCESS_DENIED, std::system_category()),
                                target);
            }
        }
        RemoveStaleTemporaries(ContainingFolder(target));
        for (int attempt = 0; attempt < 100 && !handle_.valid(); ++attempt) {
            // "~" keeps the file out of folder walks.
            temp_ = TemporaryNameBeside(target, '~', ::GetCurrentProcessId());
            RegisterTemporary(temp_);
            // Delete sharing lets an ending console remove it while it is open.
            handle_.reset(::CreateFileA(temp_.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
            if (!handle_.valid()) {
                const DWORD error = ::GetLastError();
                forgetTemporary();
                if (error != ERROR_FILE_EXISTS) {
                    ::SetLastError(error);
                    ThrowLastError(FolderRefusing(error) ? ContainingFolder(target) : target);
                }
            }
        }
        if (!handle_.valid()) {
            ThrowLastError(ContainingFolder(target));
        }
        // Held while the file lives: a clean-up by another run leaves it be.
        LockForLife(handle_.get());
    }

    ~Win32ReplacementFile() override {
        handle_.reset();
        if (!temp_.empty()) {
            ::DeleteFileA(temp_.c_str());
            forgetTemporary();
        }
    }

    void write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
            DWORD written = 0;
            if (!::WriteFile(handle_.get(), bytes.data(), chunk, &written, nullptr)) {
                ThrowLastError(target_);
            }
            bytes.remove_prefix(written);
        }
    }

    void commit() override {
        flush(false);
        publish();
    }

    // Windows flushes one file at a time.
    bool flush(bool) override {
        if (!::FlushFileBuffers(handle_.get())) {
            ThrowLastError(target_);
        }
        return false;
    }

    // The move is written through, so the folder needs no flush of its own.
    // It happens while the file is still open (its sharing allows it): the
    // lock keeps another run's clean-up from taking it until it has its name.
    void publish() override {
        if (!::MoveFileExA(temp_.c_str(), target_.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            ThrowLastError(target_);
        }
        forgetTemporary();
        handle_.closeChecked(target_);
    }

  private:
    // Whether a failure to create the temporary file is the folder's doing
    // (it takes no new files) rather than the result name's.
    static bool FolderRefusing(DWORD error) {
        return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT ||
               error == ERROR_PATH_NOT_FOUND || error == ERROR_DISK_FULL;
    }

    void forgetTemporary() {
        UnregisterTemporary(temp_);
        temp_.clear();
    }

    std::string target_;
    std::string temp_;
    UniqueHandle handle_;
};

}  // namespace tessaline::platform
