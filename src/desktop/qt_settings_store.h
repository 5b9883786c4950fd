#pragma once

#include <QSettings>
#include <QString>
#include <memory>
#include <optional>

#include "base/settings_store.h"

namespace tessaline::desktop {

// The per-user settings through QSettings, in a file of our own text format
// that keeps every value exactly. A file that is not a regular file (a pipe,
// a device, a folder) is never opened: the store then keeps nothing and says
// so through failure().
class QtSettingsStore final : public SettingsStore {
  public:
    // The user's own store of organisation "Marrowind", application
    // "Tessaline": ~/.config/Marrowind/Tessaline.conf.
    QtSettingsStore();
    // A store in the given file, for tests.
    explicit QtSettingsStore(const QString& file);

    std::string read(std::string_view key, std::string_view fallback) const override;
    void write(std::string_view key, std::string_view text) override;
    std::optional<SettingsFailure> failure() const override { return failure_; }
    // Makes sure everything written is on disk.
    void sync();

  private:
    void noteStatus() const;

    // Null when the file is no regular file.
    std::unique_ptr<QSettings> settings_;
    mutable std::optional<SettingsFailure> failure_;
};

}  // namespace tessaline::desktop
