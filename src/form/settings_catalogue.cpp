/*
 * Reads and writes remembered choices through the settings store as text. Defaults are turned into
 * the same text a stored value would have, so one parser handles both the stored case and the
 * absent one, and writes turn values into that text.
 */
#include "form/settings_catalogue.h"

#include "base/value_readers.h"

namespace tessaline {

std::string ReadSetting(const SettingsStore& store, const Setting<std::string_view>& setting) {
    return store.read(setting.key, setting.fallback);
}

bool ReadSetting(const SettingsStore& store, const Setting<bool>& setting) {
    // A never-written key yields BooleanText of the default, which ReadBoolean then parses like
    // any stored value.
    return ReadBoolean(store.read(setting.key, BooleanText(setting.fallback)));
}

std::int32_t ReadSetting(const SettingsStore& store, const Setting<std::int32_t>& setting) {
    return ReadInteger(store.read(setting.key, std::to_string(setting.fallback)));
}

std::string ReadSetting(const SettingsStore& store, const ComputedSetting& setting,
                        std::string_view computedDefault) {
    // The caller computes the default before the read, whether or not the key exists.
    return store.read(setting.key, computedDefault);
}

std::string ReadSettingAtStartUp(const SettingsStore& store, const TwoReaderSetting& setting) {
    // The two readers differ only in the default an absent key gives.
    return store.read(setting.key, setting.startUp);
}

std::string ReadSettingLater(const SettingsStore& store, const TwoReaderSetting& setting) {
    return store.read(setting.key, setting.later);
}

void WriteSetting(SettingsStore& store, const Setting<std::string_view>& setting,
                  std::string_view text) {
    store.write(setting.key, text);
}

void WriteSetting(SettingsStore& store, const Setting<bool>& setting, bool value) {
    store.write(setting.key, BooleanText(value));
}

void WriteSetting(SettingsStore& store, const Setting<std::int32_t>& setting, std::int32_t value) {
    store.write(setting.key, std::to_string(value));
}

void WriteSetting(SettingsStore& store, const ComputedSetting& setting, std::string_view text) {
    store.write(setting.key, text);
}

void WriteSetting(SettingsStore& store, const TwoReaderSetting& setting, std::string_view text) {
    store.write(setting.key, text);
}

}  // namespace tessaline
