/*
 * Reads and writes remembered choices by catalogue row, enforcing which default each row may use:
 * the row's own fallback, a default supplied by the reader for the computed row, or the later
 * fallback for the two-reader row. Reading with the wrong kind of default throws invalid_argument
 * rather than falling back to an empty string.
 */
#include "base/settings_catalogue.h"

#include <algorithm>
#include <stdexcept>

#include "base/value_readers.h"

namespace tessaline {

namespace {

[[noreturn]] void NoSuchDefault(std::string_view key, std::string_view which) {
    throw std::invalid_argument("no " + std::string(which) +
                                " default for setting: " + std::string(key));
}

}  // namespace

std::string SettingDefault(std::string_view key) {
    const auto it = std::find_if(kSettingsCatalogue.begin(), kSettingsCatalogue.end(),
                                 [&](const Setting& s) { return s.key == key; });
    // TwoReaders rows pass this check and give their start-up fallback, e.g. "" for Snapshot
    // rather than "False".
    if (it == kSettingsCatalogue.end() || it->rule == DefaultRule::Computed) {
        NoSuchDefault(key, "fixed");
    }
    return std::string(it->fallback);
}

std::string ReadSetting(const SettingsStore& store, const Setting& setting) {
    if (setting.rule == DefaultRule::Computed) {
        NoSuchDefault(setting.key, "fixed");
    }
    return store.read(setting.key, setting.fallback);
}

std::string ReadSetting(const SettingsStore& store, const Setting& setting,
                        std::string_view computedDefault) {
    // Only a Computed row accepts a supplied default; a fixed row called this way throws even
    // though its key exists.
    if (setting.rule != DefaultRule::Computed) {
        NoSuchDefault(setting.key, "computed");
    }
    return store.read(setting.key, computedDefault);
}

std::string ReadSettingLater(const SettingsStore& store, const Setting& setting) {
    // kSampleSnapshot is the only TwoReaders row, so a never-written snapshot reads here as
    // "False".
    if (setting.rule != DefaultRule::TwoReaders) {
        NoSuchDefault(setting.key, "later");
    }
    return store.read(setting.key, setting.laterFallback);
}

bool ReadBooleanSetting(const SettingsStore& store, const Setting& setting) {
    // A computed row throws inside ReadSetting before any parsing.
    return ReadBoolean(ReadSetting(store, setting));
}

std::int32_t ReadIntegerSetting(const SettingsStore& store, const Setting& setting) {
    return ReadInteger(ReadSetting(store, setting));
}

// Writes ignore the rule, so the computed row can be written like any other.
void WriteSetting(SettingsStore& store, const Setting& setting, std::string_view text) {
    store.write(setting.key, text);
}

void WriteBooleanSetting(SettingsStore& store, const Setting& setting, bool value) {
    store.write(setting.key, BooleanText(value));
}

void WriteIntegerSetting(SettingsStore& store, const Setting& setting, std::int32_t value) {
    // std::to_string gives plain decimal, e.g. -5 as "-5".
    store.write(setting.key, std::to_string(value));
}

}  // namespace tessaline
