/*
 * Builds the Options menu bar from the form's menu table and shows the form's state through the
 * menu's marks. Each table item gets the command id kFirstMenuId plus its action's index, and
 * MenuActionOf maps such an id back. Encoding items go into a submenu appended into Options just
 * before the first command item, followed by a separator, or at the end if no command item
 * follows. ShowMenuChoices enables or greys every item, checks the plain toggles, and puts one
 * radio mark on the chosen encoding.
 */
#include "win32_desktop/options_menu.h"

#include <memory>
#include <string>
#include <system_error>
#include <type_traits>

#include "platform/native_text.h"

namespace tessaline::win32 {

namespace {

// Lets unique_ptr destroy a menu that no window or parent menu has taken yet.
struct MenuDeleter {
    void operator()(HMENU menu) const noexcept { ::DestroyMenu(menu); }
};
// A menu of ours until a window or another menu takes it.
using OwnedMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDeleter>;

// On failure, menus already made are still destroyed by their own OwnedMenu.
OwnedMenu NewMenu(bool popup) {
    OwnedMenu menu(popup ? ::CreatePopupMenu() : ::CreateMenu());
    if (!menu) {
        throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(),
                                "The Options menu cannot be made");
    }
    return menu;
}

// Captions are UTF-8, as the form writes them.
void Append(HMENU menu, UINT flags, UINT_PTR id, std::string_view caption) {
    const std::wstring text = platform::Utf8ToWide(caption);
    // A separator takes no text, so null is passed.
    if (!::AppendMenuW(menu, flags, id, flags & MF_SEPARATOR ? nullptr : text.c_str())) {
        throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(),
                                "The Options menu cannot be made");
    }
}

// Options' first submenu is the encoding menu, the only one CreateOptionsMenuBar adds; nullptr
// when there is none.
HMENU EncodingMenuOf(HMENU bar) {
    HMENU options = ::GetSubMenu(bar, 0);
    for (int i = 0; i < ::GetMenuItemCount(options); ++i) {
        if (HMENU sub = ::GetSubMenu(options, i)) {
            return sub;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<MenuAction> MenuActionOf(int id) {
    // E.g. with kFirstMenuId 2000, id 2003 gives action index 3; ids below 2000 or past the table
    // give nothing.
    const int index = id - kFirstMenuId;
    if (index < 0 || index >= static_cast<int>(kMenuItems.size())) {
        return std::nullopt;
    }
    return static_cast<MenuAction>(index);
}

HMENU CreateOptionsMenuBar() {
    auto bar = NewMenu(false);
    auto options = NewMenu(true);
    auto encodings = NewMenu(true);
    // Each menu is the owner's from the moment it is appended.
    const auto appendEncodings = [&] {
        if (encodings) {
            Append(options.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(encodings.get()),
                   kEncodingMenuCaption);
            // Released only after the append succeeded; if Append throws, encodings is still
            // destroyed here.
            encodings.release();
        }
    };
    for (const auto& item : kMenuItems) {
        if (item.command && encodings) {
            appendEncodings();
            Append(options.get(), MF_SEPARATOR, 0, {});
        }
        Append(item.encoding ? encodings.get() : options.get(), MF_STRING,
               static_cast<UINT_PTR>(MenuId(item.action)), item.caption);
    }
    appendEncodings();
    // From here the bar owns the whole tree, and destroying it destroys every submenu.
    Append(bar.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(options.get()), kOptionsMenuCaption);
    options.release();
    return bar.release();
}

void ShowMenuChoices(HMENU bar, const MainForm& form) {
    // Starts at the first encoding, so the radio call names a valid item even when no encoding is
    // checked.
    int chosen = MenuId(kFirstEncodingItem);
    for (const auto& item : kMenuItems) {
        const bool on = form.menuChecked(item.action);
        ::EnableMenuItem(bar, static_cast<UINT>(MenuId(item.action)),
                         MF_BYCOMMAND | (form.menuEnabled(item.action) ? MF_ENABLED : MF_GRAYED));
        if (item.encoding) {
            // The last checked encoding in table order wins.
            chosen = on ? MenuId(item.action) : chosen;
        } else if (!item.command) {
            ::CheckMenuItem(bar, static_cast<UINT>(MenuId(item.action)),
                            MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
        }
    }
    ::CheckMenuRadioItem(EncodingMenuOf(bar), static_cast<UINT>(MenuId(kFirstEncodingItem)),
                         static_cast<UINT>(MenuId(kLastEncodingItem)), static_cast<UINT>(chosen),
                         MF_BYCOMMAND);
}

}  // namespace tessaline::win32
