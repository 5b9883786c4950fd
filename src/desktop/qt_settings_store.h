#pragma once

#include <QString>
#include <optional>

#include "base/settings_store.h"
#include "platform/settings_file.h"

namespace tessaline::desktop {

// The Qt program's settings: the platform's settings file, in the place the
// desktop gives it (see platform::SettingsFile for what it keeps and how).
class QtSettingsStore final : public SettingsStore {
  public:
    // The user's own store of organisation "Marrowind", application
    // "Tessaline": ~/.config/Marrowind/Tessaline.conf.
    QtSettingsStore();
    // A store in the given file, for tests.
    explicit QtSettingsStore(const QString& file);

    std::string read(std::string_view key, std::string_view fallback) const override {
        return file_.read(key, fallback);
    }
    void write(std::string_view key, std::string_view text) override { file_.write(key, text); }
    std::optional<SettingsFailure> failure() const override { return file_.failure(); }
    // Every write is on disk when it returns; kept for callers that ask.
    void sync() {}

  private:
    platform::SettingsFile file_;
};

}  // namespace tessaline::desktop
