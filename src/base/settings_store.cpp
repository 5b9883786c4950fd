/*
 * Keeps settings in an in-memory ordered map: a read returns the stored text or the fallback, and
 * a write replaces any earlier value.
 */
#include "base/settings_store.h"

namespace tessaline {

std::string MemorySettingsStore::read(std::string_view key, std::string_view fallback) const {
    const auto it = values_.find(key);
    return std::string(it == values_.end() ? fallback : std::string_view(it->second));
}

void MemorySettingsStore::write(std::string_view key, std::string_view text) {
    values_.insert_or_assign(std::string(key), std::string(text));
}

}  // namespace tessaline
