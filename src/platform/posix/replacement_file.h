#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

#include "platform/file_system.h"
#include "platform/posix/unique_fd.h"

namespace tessaline::platform {

// Writes an unnamed file in the target's folder where the system offers one,
// else a hidden named one. On commit a new result is linked into place, and
// an earlier one is replaced by a rename. An earlier result of the running
// user keeps its group where the process may set it, and its permissions
// without the set-user-id, set-group-id and sticky bits; anything else there
// (a link, another user's file) gives the result nothing: it gets the
// permissions of a new file, which are its source's read and write bits
// (always readable and writable by its owner), so that a result is never
// readable by more users than its input. The data is flushed before a name
// points at it, and the folder after.
class PosixReplacementFile final : public ReplacementFile {
  public:
    PosixReplacementFile(const std::string& target, const FileLook* seen,
                         const FileLook* source = nullptr);
    ~PosixReplacementFile() override;
    PosixReplacementFile(const PosixReplacementFile&) = delete;
    PosixReplacementFile& operator=(const PosixReplacementFile&) = delete;

    void write(std::string_view bytes) override;
    void commit() override;
    bool flush(bool wholeFileSystem) override;
    void publish() override;
    bool publishIfNew() override;

  private:
    void openUnnamed();
    void openNamed();
    void takeOverEarlier();
    // Links the unnamed file to the target itself; false when one appeared meanwhile.
    bool linkAsTarget();
    void linkUnnamed();
    template <class Make>
    std::string takeTemporaryName(Make&& make);
    void forgetTemporary();

    std::string target_;
    std::string folder_;
    std::optional<FileLook> earlier_;
    bool keepOwnerAndMode_ = false;
    // The permissions a new file is made with, before the process's mask.
    mode_t createMode_ = 0666;
    std::string tempName_;
    UniqueFd fd_;
};

}  // namespace tessaline::platform
