#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/settings_store.h"
#include "convert/conversion_options.h"

namespace tessaline {

// A remembered choice: its stored name, which earlier versions wrote and so
// never changes, and its default, read and written as T (bool, a whole
// number, or text).
template <class T>
struct Setting {
    std::string_view key;
    T fallback;
};
// One whose default its reader computes (the Desktop folder, which only the
// platform can tell).
struct ComputedSetting {
    std::string_view key;
};
// One with a default at start-up and another for its later reader.
struct TwoReaderSetting {
    std::string_view key;
    std::string_view startUp;
    std::string_view later;
};

// Every remembered choice, one row each; the conversion's own defaults come
// from the conversion.
namespace setting {
inline constexpr Setting<bool> kTextMode{"Option1", kDefaultRenderMode == RenderMode::Text};
inline constexpr Setting<bool> kTableMode{"Option2", kDefaultRenderMode == RenderMode::Table};
inline constexpr Setting<bool> kSaveToFolder{"Option3", true};  // "Save results to this folder:"
inline constexpr Setting<bool> kSaveBesideInput{"Option4", false};  // "... of original file"
inline constexpr Setting<std::string_view> kFontFace{"Font Style", kDefaultFontFace};
inline constexpr Setting<std::string_view> kFontSize{"Font Size", kDefaultFontSize};
inline constexpr Setting<std::int32_t> kFontColor{"Font Color", kDefaultFontColor};
inline constexpr Setting<std::string_view> kSeparator{"Text3", kDefaultSeparator};
inline constexpr ComputedSetting kOutputFolder{"Output Folder"};
inline constexpr Setting<std::string_view> kLastOutputFolder{"LastFolderDot", ""};  // last "..."
inline constexpr Setting<std::string_view> kWalkExtension{"Extension", "txt"};
inline constexpr Setting<std::string_view> kLastWalkedFolder{"LastFolder", ""};
// At start-up an absent list means "record one"; when loading it means none.
inline constexpr TwoReaderSetting kSampleSnapshot{"Snapshot", "", "False"};
// The "Options" menu's choices for real-world files, each off by default.
inline constexpr Setting<bool> kQuotedFields{"Quoted Fields", false};
inline constexpr Setting<bool> kHeaderRow{"Header Row", false};
inline constexpr Setting<bool> kEscapeHtml{"Escape HTML", false};
inline constexpr Setting<bool> kWholeDocument{"Whole Document", false};
inline constexpr Setting<bool> kDetectSeparator{"Detect Separator", false};
inline constexpr Setting<std::string_view> kInputEncoding{"Input Encoding", "as-is"};
}  // namespace setting

// Every stored name, for what must look at them all.
inline constexpr std::array kSettingKeys{
    setting::kTextMode.key,         setting::kTableMode.key,     setting::kSaveToFolder.key,
    setting::kSaveBesideInput.key,  setting::kFontFace.key,      setting::kFontSize.key,
    setting::kFontColor.key,        setting::kSeparator.key,     setting::kOutputFolder.key,
    setting::kLastOutputFolder.key, setting::kWalkExtension.key, setting::kLastWalkedFolder.key,
    setting::kSampleSnapshot.key,   setting::kQuotedFields.key,  setting::kHeaderRow.key,
    setting::kEscapeHtml.key,       setting::kWholeDocument.key, setting::kInputEncoding.key,
    setting::kDetectSeparator.key,
};

// The stored value, or the row's default when the key was never written.
// Booleans and whole numbers that do not read throw TypeMismatch or Overflow.
std::string ReadSetting(const SettingsStore& store, const Setting<std::string_view>& setting);
bool ReadSetting(const SettingsStore& store, const Setting<bool>& setting);
std::int32_t ReadSetting(const SettingsStore& store, const Setting<std::int32_t>& setting);
std::string ReadSetting(const SettingsStore& store, const ComputedSetting& setting,
                        std::string_view computedDefault);
std::string ReadSettingAtStartUp(const SettingsStore& store, const TwoReaderSetting& setting);
std::string ReadSettingLater(const SettingsStore& store, const TwoReaderSetting& setting);

// Each in the form earlier versions stored it.
void WriteSetting(SettingsStore& store, const Setting<std::string_view>& setting,
                  std::string_view text);
void WriteSetting(SettingsStore& store, const Setting<bool>& setting, bool value);
void WriteSetting(SettingsStore& store, const Setting<std::int32_t>& setting, std::int32_t value);
void WriteSetting(SettingsStore& store, const ComputedSetting& setting, std::string_view text);
void WriteSetting(SettingsStore& store, const TwoReaderSetting& setting, std::string_view text);

}  // namespace tessaline
