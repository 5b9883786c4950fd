#pragma once

#include <string>

#include "platform/file_system.h"
#include "platform/posix/unique_fd.h"

namespace tessaline::platform {

// Writes an unnamed file in the target's folder where the system offers one,
// else a hidden named one, and renames it over the target on commit.
class PosixReplacementFile final : public ReplacementFile {
  public:
    explicit PosixReplacementFile(const std::string& target);
    ~PosixReplacementFile() override;
    PosixReplacementFile(const PosixReplacementFile&) = delete;
    PosixReplacementFile& operator=(const PosixReplacementFile&) = delete;

    void write(std::string_view bytes) override;
    void commit() override;

  private:
    void openUnnamed();
    void openNamed();
    void linkUnnamed();

    std::string target_;
    std::string tempName_;
    UniqueFd fd_;
};

}  // namespace tessaline::platform
