#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/settings_store.h"

namespace tessaline {

// How a remembered choice reads when it was never written.
enum class DefaultRule {
    Fixed,       // the row's default, for every reader
    Computed,    // the reader supplies it (the Desktop folder, which only the platform can tell)
    TwoReaders,  // the row's default at start-up, the later default for its other reader
};

// One remembered choice: its stored name, which earlier versions wrote and so
// never changes, and its default.
struct Setting {
    std::string_view key;
    std::string_view fallback;
    DefaultRule rule = DefaultRule::Fixed;
    std::string_view laterFallback = {};
};

// Every remembered choice, one row each.
namespace setting {
inline constexpr Setting kTextMode{"Option1", "0"};         // "Convert text to HTML text"
inline constexpr Setting kTableMode{"Option2", "1"};        // "Convert text to HTML table"
inline constexpr Setting kSaveToFolder{"Option3", "1"};     // "Save results to this folder:"
inline constexpr Setting kSaveBesideInput{"Option4", "0"};  // "... of original file"
inline constexpr Setting kFontFace{"Font Style", "Arial"};
inline constexpr Setting kFontSize{"Font Size", "3"};
inline constexpr Setting kFontColor{"Font Color", "0"};
inline constexpr Setting kSeparator{"Text3", ","};
inline constexpr Setting kOutputFolder{"Output Folder", "", DefaultRule::Computed};
inline constexpr Setting kLastOutputFolder{"LastFolderDot", ""};  // last "..." choice
inline constexpr Setting kWalkExtension{"Extension", "txt"};
inline constexpr Setting kLastWalkedFolder{"LastFolder", ""};
// At start-up an absent list means "record one"; when loading it means none.
inline constexpr Setting kSampleSnapshot{"Snapshot", "", DefaultRule::TwoReaders, "False"};
// The "Options" menu's choices for real-world files, each off by default.
inline constexpr Setting kQuotedFields{"Quoted Fields", "False"};
inline constexpr Setting kHeaderRow{"Header Row", "False"};
inline constexpr Setting kEscapeHtml{"Escape HTML", "False"};
inline constexpr Setting kWholeDocument{"Whole Document", "False"};
inline constexpr Setting kInputEncoding{"Input Encoding", "as-is"};
}  // namespace setting

inline constexpr std::array<Setting, 18> kSettingsCatalogue{{
    setting::kTextMode,
    setting::kTableMode,
    setting::kSaveToFolder,
    setting::kSaveBesideInput,
    setting::kFontFace,
    setting::kFontSize,
    setting::kFontColor,
    setting::kSeparator,
    setting::kOutputFolder,
    setting::kLastOutputFolder,
    setting::kWalkExtension,
    setting::kLastWalkedFolder,
    setting::kSampleSnapshot,
    setting::kQuotedFields,
    setting::kHeaderRow,
    setting::kEscapeHtml,
    setting::kWholeDocument,
    setting::kInputEncoding,
}};

// The start-up default of a key with a fixed default. Throws an
// invalid-argument error for an unknown key or one whose default is computed.
std::string SettingDefault(std::string_view key);

// The stored text, or the row's (start-up) default when the key was never
// written. Throws an invalid-argument error for a computed default.
std::string ReadSetting(const SettingsStore& store, const Setting& setting);
// The same for a row whose default the reader supplies.
std::string ReadSetting(const SettingsStore& store, const Setting& setting,
                        std::string_view computedDefault);
// The same for the later reader of a row with two defaults.
std::string ReadSettingLater(const SettingsStore& store, const Setting& setting);

// Typed readers: TypeMismatch or Overflow when the stored text does not read.
bool ReadBooleanSetting(const SettingsStore& store, const Setting& setting);
std::int32_t ReadIntegerSetting(const SettingsStore& store, const Setting& setting);

void WriteSetting(SettingsStore& store, const Setting& setting, std::string_view text);
void WriteBooleanSetting(SettingsStore& store, const Setting& setting, bool value);
void WriteIntegerSetting(SettingsStore& store, const Setting& setting, std::int32_t value);

}  // namespace tessaline
