// The settings file's codec on any text: setting one key gives back the value
// written for it, every other key keeps its value, and every line that was
// not that key's stays in the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "base/settings_text.h"

namespace {

// The pieces of the input: a key, a value and the file's text, NUL apart.
std::string_view Take(std::string_view& rest) {
    const auto end = rest.find('\0');
    const auto piece = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    return piece;
}

std::map<std::string, int> LineCounts(std::string_view text) {
    std::map<std::string, int> counts;
    tessaline::ScanSettingsLines(text, [&](const tessaline::SettingsLine& line) {
        auto content = std::string(text.substr(line.begin, line.end - line.begin));
        if (!content.empty() && content.back() == '\n') {
            content.pop_back();
        }
        ++counts[content];
    });
    return counts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::string key(Take(rest));
    const std::string value(Take(rest));
    const std::string_view text = rest;
    // Keys of sections read as "section/key": the program's keys hold no "/".
    if (key.empty() || key.find('/') != std::string::npos) {
        return 0;
    }
    const auto updated = tessaline::UpdateSettingsText(text, key, value);
    auto before = tessaline::ParseSettingsText(text);
    auto after = tessaline::ParseSettingsText(updated);
    if (after[key] != value) {
        std::abort();
    }
    before.erase(key);
    after.erase(key);
    if (before != after) {
        std::abort();
    }
    // Only a line of that key may go; every other line stays, as it was.
    auto kept = LineCounts(updated);
    int gone = 0;
    tessaline::ScanSettingsLines(text, [&](const tessaline::SettingsLine& line) {
        auto content = std::string(text.substr(line.begin, line.end - line.begin));
        if (!content.empty() && content.back() == '\n') {
            content.pop_back();
        }
        if (kept[content]-- <= 0) {
            const bool ours = line.kind == tessaline::SettingsLine::Kind::Entry && line.name == key;
            gone += ours ? 1 : 100;
        }
    });
    if (gone > 1) {
        std::abort();
    }
    return 0;
}
