#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "convert/conversion_extras.h"

namespace tessaline {

// The window's one menu, "Options", on a menu bar outside the described
// client area: five choices for real-world files, a submenu of input
// encodings, each a remembered setting, and "Preview…". Every caption marks
// its access key with "&", none repeated within a menu.
inline constexpr std::string_view kOptionsMenuCaption = "&Options";
inline constexpr std::string_view kEncodingMenuCaption = "&Input encoding";

enum class MenuAction {
    QuotedFields,
    HeaderRow,
    EscapeHtml,
    WholeDocument,
    DetectSeparator,
    EncodingAuto,
    EncodingAsIs,
    EncodingUtf8,
    EncodingWindows1252,
    EncodingIso8859_1,
    EncodingUtf16,
    EncodingUtf16Le,
    EncodingUtf16Be,
    Preview,
};

struct MenuItem {
    MenuAction action;
    std::string_view caption;
    // Set for the radio items of the encoding submenu; the others are check items.
    std::optional<InputEncoding> encoding;
    // An item that opens a dialog: no mark, below the submenu.
    bool command = false;
};

// In the order they are shown; the encodings make the submenu, and the
// commands follow it.
inline constexpr std::array<MenuItem, 14> kMenuItems{{
    {MenuAction::QuotedFields, "&Quoted fields (CSV)", std::nullopt},
    {MenuAction::HeaderRow, "First line is a &header", std::nullopt},
    {MenuAction::EscapeHtml, "&Escape HTML characters", std::nullopt},
    {MenuAction::WholeDocument, "&Whole HTML document", std::nullopt},
    {MenuAction::DetectSeparator, "&Detect separator", std::nullopt},
    {MenuAction::EncodingAuto, "&Automatic", InputEncoding::Auto},
    {MenuAction::EncodingAsIs, "As &is (bytes unchanged)", InputEncoding::AsIs},
    {MenuAction::EncodingUtf8, "UTF-&8", InputEncoding::Utf8},
    {MenuAction::EncodingWindows1252, "&Windows-1252", InputEncoding::Windows1252},
    {MenuAction::EncodingIso8859_1, "ISO-8859-&1", InputEncoding::Iso8859_1},
    {MenuAction::EncodingUtf16, "&UTF-16", InputEncoding::Utf16},
    {MenuAction::EncodingUtf16Le, "UTF-16&LE", InputEncoding::Utf16Le},
    {MenuAction::EncodingUtf16Be, "UTF-16&BE", InputEncoding::Utf16Be},
    {MenuAction::Preview, "&Preview\u2026", std::nullopt, true},
}};

// The encodings' radio items, first and last, one range of the submenu.
inline constexpr MenuAction kFirstEncodingItem = MenuAction::EncodingAuto;
inline constexpr MenuAction kLastEncodingItem = MenuAction::EncodingUtf16Be;

constexpr const MenuItem& MenuItemOf(MenuAction action) {
    return kMenuItems[static_cast<std::size_t>(action)];
}

}  // namespace tessaline
