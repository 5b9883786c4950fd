#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace tessaline {

namespace key {
inline constexpr std::string_view kOption1 = "Option1";  // "Convert text to HTML text"
inline constexpr std::string_view kOption2 = "Option2";  // "Convert text to HTML table"
inline constexpr std::string_view kOption3 = "Option3";  // "Save results to this folder:"
inline constexpr std::string_view kOption4 =
    "Option4";  // "Save results in folder of original file"
inline constexpr std::string_view kFontStyle = "Font Style";
inline constexpr std::string_view kFontSize = "Font Size";
inline constexpr std::string_view kFontColor = "Font Color";
inline constexpr std::string_view kSeparator = "Text3";
inline constexpr std::string_view kOutputFolder = "Output Folder";
inline constexpr std::string_view kLastFolderDot = "LastFolderDot";
inline constexpr std::string_view kExtension = "Extension";
inline constexpr std::string_view kLastFolder = "LastFolder";
inline constexpr std::string_view kSnapshot = "Snapshot";
}  // namespace key

struct SettingDefinition {
    std::string_view key;
    // Empty for "Output Folder", whose default is the user's Desktop folder.
    std::optional<std::string_view> fallback;
};

inline constexpr std::array<SettingDefinition, 13> kSettingsCatalogue{{
    {key::kOption1, "0"},
    {key::kOption2, "1"},
    {key::kOption3, "1"},
    {key::kOption4, "0"},
    {key::kFontStyle, "Arial"},
    {key::kFontSize, "3"},
    {key::kFontColor, "0"},
    {key::kSeparator, ","},
    {key::kOutputFolder, std::nullopt},
    {key::kLastFolderDot, ""},
    {key::kExtension, "txt"},
    {key::kLastFolder, ""},
    {key::kSnapshot, ""},
}};

// The default a key reads as when it was never written. Throws for an unknown
// key, and as GetDesktopFolder does for "Output Folder" without a Desktop.
std::string SettingDefault(std::string_view key,
                           platform::FileSystem& fs = platform::NativeFileSystem());

}  // namespace tessaline
