#pragma once

#include <QString>
#include <optional>

#include "base/settings_store.h"
#include "desktop/settings_text.h"

namespace tessaline::desktop {

// The per-user settings, in a text file of our own format that keeps every
// value exactly and every line it does not own (comments, blank lines, other
// sections, unknown keys) in its place. A value written as it already is
// leaves the file untouched; a changed one is written at once, under the
// lock that two running copies share, to a new file that replaces the old
// one whole. A file that is not a regular file (a pipe, a device, a folder)
// is never opened, and one over 1 MiB is left as it is: the store then
// keeps nothing and says so through failure().
class QtSettingsStore final : public SettingsStore {
  public:
    static constexpr qint64 kLargestFile = qint64{1} << 20;

    // The user's own store of organisation "Marrowind", application
    // "Tessaline": ~/.config/Marrowind/Tessaline.conf.
    QtSettingsStore();
    // A store in the given file, for tests.
    explicit QtSettingsStore(const QString& file);

    std::string read(std::string_view key, std::string_view fallback) const override;
    void write(std::string_view key, std::string_view text) override;
    std::optional<SettingsFailure> failure() const override { return failure_; }
    // Every write is on disk when it returns; kept for callers that ask.
    void sync() {}

  private:
    // The file's text now; nothing when it cannot be read.
    std::optional<std::string> currentText();

    QString file_;
    bool usable_ = true;
    SettingsValues values_;
    std::optional<SettingsFailure> failure_;
};

}  // namespace tessaline::desktop
