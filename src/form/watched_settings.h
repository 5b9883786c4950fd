#pragma once

#include <string>
#include <utility>

#include "base/settings_store.h"
#include "form/user_interaction.h"

namespace tessaline {

// The store's words when it cannot keep the user's choices.
std::string SettingsUnavailableMessage(const SettingsFailure& failure);

// The settings store as the form uses it: the first time the store finds it
// cannot be read or written (at start-up, or at a failing write), the user
// is told once, in a warning with the application title; losing every choice
// in silence would be worse than any message.
class WatchedSettings final : public SettingsStore {
  public:
    WatchedSettings(SettingsStore& store, UserInteraction& ui, std::string title)
        : store_(store), ui_(ui), title_(std::move(title)) {}

    std::string read(std::string_view key, std::string_view fallback) const override;
    void write(std::string_view key, std::string_view text) override;
    std::optional<SettingsFailure> failure() const override { return store_.failure(); }

  private:
    void tellOnce() const;

    SettingsStore& store_;
    UserInteraction& ui_;
    const std::string title_;
    mutable bool told_ = false;
};

}  // namespace tessaline
