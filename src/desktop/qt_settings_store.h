#pragma once

#include <QSettings>
#include <QString>
#include <memory>

#include "base/settings_store.h"

namespace tessaline::desktop {

// The per-user settings through QSettings: the registry on Windows, a file
// under the user's configuration folder elsewhere.
class QtSettingsStore final : public SettingsStore {
  public:
    // The user's own store of organisation "Marrowind", application "Tessaline".
    QtSettingsStore();
    // A store in the given INI file, for tests.
    explicit QtSettingsStore(const QString& iniFile);

    std::string read(std::string_view key, std::string_view fallback) const override;
    void write(std::string_view key, std::string_view text) override;
    // Makes sure everything written is on disk.
    void sync();

  private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace tessaline::desktop
