#pragma once

#include <string>

#include "base/settings_store.h"
#include "win32_desktop/gdi_handles.h"

namespace tessaline::win32 {

// The settings as string values in the registry, under the key
// HKEY_CURRENT_USER\Software\Marrowind\Tessaline, each written the moment it changes.
class RegistryStore final : public SettingsStore {
  public:
    RegistryStore();
    std::string read(std::string_view key, std::string_view fallback) const override;
    void write(std::string_view key, std::string_view text) override;
    std::optional<SettingsFailure> failure() const override { return failure_; }

  private:
    void fail(LONG error) const;

    OwnedKey key_;
    mutable std::optional<SettingsFailure> failure_;
};

}  // namespace tessaline::win32
