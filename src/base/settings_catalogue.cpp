#include "base/settings_catalogue.h"

#include <algorithm>
#include <stdexcept>

namespace tessaline {

std::string SettingDefault(std::string_view key) {
    const auto it = std::find_if(kSettingsCatalogue.begin(), kSettingsCatalogue.end(),
                                 [&](const Setting& s) { return s.key == key; });
    if (it == kSettingsCatalogue.end() || it->computedDefault) {
        throw std::invalid_argument("no fixed default for setting: " + std::string(key));
    }
    return std::string(it->fallback);
}

std::string ReadSetting(const SettingsStore& store, const Setting& setting,
                        std::string_view computedDefault) {
    return store.read(setting.key, setting.computedDefault ? computedDefault : setting.fallback);
}

}  // namespace tessaline
