/*
 * Looks a key up in the catalogue and gives its default, computing the Desktop folder for the
 * single row that has no fixed default.
 */
#include "app/settings_catalogue.h"

#include <algorithm>
#include <stdexcept>

#include "app/path_helpers.h"

namespace tessaline {

std::string SettingDefault(std::string_view key, platform::FileSystem& fs) {
    const auto it = std::find_if(kSettingsCatalogue.begin(), kSettingsCatalogue.end(),
                                 [&](const SettingDefinition& d) { return d.key == key; });
    if (it == kSettingsCatalogue.end()) {
        throw std::invalid_argument("unknown setting: " + std::string(key));
    }
    // A present but empty fallback, such as LastFolder's, returns an empty string; only
    // std::nullopt reaches GetDesktopFolder.
    return it->fallback ? std::string(*it->fallback) : GetDesktopFolder(fs);
}

}  // namespace tessaline
