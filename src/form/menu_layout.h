#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "convert/conversion_extras.h"

namespace tessaline {

// The window's one menu, "Options", on a menu bar outside the described
// client area: four choices for real-world files and a submenu of input
// encodings, each a remembered setting.
inline constexpr std::string_view kOptionsMenuCaption = "&Options";
inline constexpr std::string_view kEncodingMenuCaption = "Input encoding";

enum class MenuAction {
    QuotedFields,
    HeaderRow,
    EscapeHtml,
    WholeDocument,
    EncodingAsIs,
    EncodingUtf8,
    EncodingWindows1252,
    EncodingIso8859_1,
    EncodingUtf16,
};

struct MenuItem {
    MenuAction action;
    std::string_view caption;
    // Set for the radio items of the encoding submenu; the others are check items.
    std::optional<InputEncoding> encoding;
};

// In the order they are shown; the encodings make the submenu.
inline constexpr std::array<MenuItem, 9> kMenuItems{{
    {MenuAction::QuotedFields, "Quoted fields (CSV)", std::nullopt},
    {MenuAction::HeaderRow, "First line is a header", std::nullopt},
    {MenuAction::EscapeHtml, "Escape HTML characters", std::nullopt},
    {MenuAction::WholeDocument, "Whole HTML document", std::nullopt},
    {MenuAction::EncodingAsIs, "As is (bytes unchanged)", InputEncoding::AsIs},
    {MenuAction::EncodingUtf8, "UTF-8", InputEncoding::Utf8},
    {MenuAction::EncodingWindows1252, "Windows-1252", InputEncoding::Windows1252},
    {MenuAction::EncodingIso8859_1, "ISO-8859-1", InputEncoding::Iso8859_1},
    {MenuAction::EncodingUtf16, "UTF-16", InputEncoding::Utf16},
}};

constexpr const MenuItem& MenuItemOf(MenuAction action) {
    return kMenuItems[static_cast<std::size_t>(action)];
}

}  // namespace tessaline
