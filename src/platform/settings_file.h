#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/settings_store.h"
#include "base/settings_text.h"

namespace tessaline::platform {

// The per-user settings in a text file of our own format (see
// settings_text.h) that keeps every value exactly and every line it does not
// own (comments, blank lines, other sections, unknown keys) in its place. A
// value written as it already is leaves the file untouched; a changed one is
// written at once, under a lock that running copies share, to a new file
// that replaces the old one whole and durably. A file that is not a regular
// file (a pipe, a device, a folder) is never read, and one over 1 MiB is left
// as it is: the store then keeps nothing and says so through failure(),
// with the system's own reason wherever the system gave one.
class SettingsFile final : public SettingsStore {
  public:
    static constexpr std::uint64_t kLargestFile = std::uint64_t{1} << 20;

    explicit SettingsFile(std::string path);

    std::string read(std::string_view key, std::string_view fallback) const override;
    void write(std::string_view key, std::string_view text) override;
    std::optional<SettingsFailure> failure() const override { return failure_; }
    const std::string& path() const { return path_; }

  private:
    // The file's text now; nothing when it cannot be read (failure() says why).
    std::optional<std::string> currentText();
    void fail(std::string reason);

    std::string path_;
    bool usable_ = true;
    SettingsValues values_;
    std::optional<SettingsFailure> failure_;
};

}  // namespace tessaline::platform
