#pragma once

#include <windows.h>

#include <optional>

#include "form/main_form.h"
#include "form/menu_layout.h"

namespace tessaline::win32 {

// Menu item ids: one per item of the form's menu table, apart from the
// controls' ids.
inline constexpr int kFirstMenuId = 2000;

constexpr int MenuId(MenuAction action) {
    return kFirstMenuId + static_cast<int>(action);
}

// The item a WM_COMMAND id stands for; nothing for another id.
std::optional<MenuAction> MenuActionOf(int id);

// The menu bar with its one menu, "Options", made from the form's menu
// table. It lies outside the client area, which keeps the layout's size. The
// window it is given to destroys it with itself.
HMENU CreateOptionsMenuBar();

// Shows the form's choices as check and radio marks.
void ShowMenuChoices(HMENU bar, const MainForm& form);

}  // namespace tessaline::win32
