/*
 * Wraps a settings store so that each read and write passes straight through. After each one it
 * checks whether the store reports a failure, and warns the user the first time it does.
 */
#include "form/watched_settings.h"

namespace tessaline {

std::string SettingsUnavailableMessage(const SettingsFailure& failure) {
    return "Settings cannot be saved to " + failure.where + ": " + failure.reason +
           ". Choices made now will not be remembered.";
}

std::string WatchedSettings::read(std::string_view key, std::string_view fallback) const {
    auto text = store_.read(key, fallback);
    tellOnce();
    return text;
}

void WatchedSettings::write(std::string_view key, std::string_view text) {
    store_.write(key, text);
    tellOnce();
}

void WatchedSettings::tellOnce() const {
    // Once told_ is set, later failures, even different ones, bring no further message.
    if (told_) {
        return;
    }
    if (const auto failure = store_.failure()) {
        told_ = true;
        ui_.showMessage(SettingsUnavailableMessage(*failure), title_, MessageIcon::Exclamation);
    }
}

}  // namespace tessaline
