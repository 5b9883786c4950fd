#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/settings_store.h"

namespace tessaline {

// The stored names of the remembered choices; they are what earlier versions
// wrote, so they never change.
namespace key {
inline constexpr std::string_view kTextMode = "Option1";         // "Convert text to HTML text"
inline constexpr std::string_view kTableMode = "Option2";        // "Convert text to HTML table"
inline constexpr std::string_view kSaveToFolder = "Option3";     // "Save results to this folder:"
inline constexpr std::string_view kSaveBesideInput = "Option4";  // "... of original file"
inline constexpr std::string_view kFontFace = "Font Style";
inline constexpr std::string_view kFontSize = "Font Size";
inline constexpr std::string_view kFontColor = "Font Color";
inline constexpr std::string_view kSeparator = "Text3";
inline constexpr std::string_view kOutputFolder = "Output Folder";
inline constexpr std::string_view kLastOutputFolder = "LastFolderDot";  // last "..." choice
inline constexpr std::string_view kWalkExtension = "Extension";
inline constexpr std::string_view kLastWalkedFolder = "LastFolder";
inline constexpr std::string_view kSampleSnapshot = "Snapshot";
}  // namespace key

// One way a key is read: its key and the default it reads as when it was
// never written. A computed default is not known here: the reader supplies it
// (the Desktop folder, which only the platform can tell).
struct Setting {
    std::string_view key;
    std::string_view fallback;
    bool computedDefault = false;
};

// Every reader of every key, with its default. The sample snapshot has two:
// at start-up an absent list means "record one", when loading it means none.
namespace setting {
inline constexpr Setting kTextMode{key::kTextMode, "0"};
inline constexpr Setting kTableMode{key::kTableMode, "1"};
inline constexpr Setting kSaveToFolder{key::kSaveToFolder, "1"};
inline constexpr Setting kSaveBesideInput{key::kSaveBesideInput, "0"};
inline constexpr Setting kFontFace{key::kFontFace, "Arial"};
inline constexpr Setting kFontSize{key::kFontSize, "3"};
inline constexpr Setting kFontColor{key::kFontColor, "0"};
inline constexpr Setting kSeparator{key::kSeparator, ","};
inline constexpr Setting kOutputFolder{key::kOutputFolder, "", true};
inline constexpr Setting kLastOutputFolder{key::kLastOutputFolder, ""};
inline constexpr Setting kWalkExtension{key::kWalkExtension, "txt"};
inline constexpr Setting kLastWalkedFolder{key::kLastWalkedFolder, ""};
inline constexpr Setting kSnapshotAtStartUp{key::kSampleSnapshot, ""};
inline constexpr Setting kSnapshotWhenLoading{key::kSampleSnapshot, "False"};
}  // namespace setting

// Each key once, with the default it reads as at start-up.
inline constexpr std::array<Setting, 13> kSettingsCatalogue{{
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
    setting::kSnapshotAtStartUp,
}};

// The start-up default of a key with a fixed default. Throws an
// invalid-argument error for an unknown key or one whose default is computed.
std::string SettingDefault(std::string_view key);

// The stored text, or the setting's default when the key was never written.
// A computed default is the one given.
std::string ReadSetting(const SettingsStore& store, const Setting& setting,
                        std::string_view computedDefault = {});

}  // namespace tessaline
