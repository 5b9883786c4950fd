// The form's state shown on the controls.
#include <windows.h>

#include <commctrl.h>

#include <vector>

#include "win32_desktop/control_ids.h"
#include "win32_desktop/main_window.h"
#include "win32_desktop/options_menu.h"

namespace tessaline::win32 {

// Text is written only when it differs from what is shown, so an unchanged value raises no
// EN_CHANGE for onCommand to hand back.
void MainWindow::setText(Control control, const std::string& text) {
    HWND edit = at(control);
    std::vector<char> shown(static_cast<std::size_t>(::GetWindowTextLengthA(edit)) + 1, '\0');
    ::GetWindowTextA(edit, shown.data(), static_cast<int>(shown.size()));
    if (text != shown.data()) {
        ::SetWindowTextA(edit, text.c_str());
    }
}

void MainWindow::fillCombo(Control control, const std::vector<std::string>& items) {
    HWND combo = at(control);
    // An equal item count is taken as an unchanged list, and nothing is rebuilt; otherwise the
    // combo is cleared and refilled in the form's order.
    if (::SendMessageA(combo, CB_GETCOUNT, 0, 0) == static_cast<LRESULT>(items.size())) {
        return;
    }
    ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (const auto& item : items) {
        ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
}

// Draws what the form says one control shows. Any text drawn is the form's,
// and handing it back changes nothing.
void MainWindow::draw(const ControlView& view) {
    // Each part of the view is applied only when set, and the enabled state changes only when it
    // differs from the control's current state.
    HWND control = at(view.id);
    if ((::IsWindowEnabled(control) != FALSE) != view.enabled) {
        ::EnableWindow(control, view.enabled ? TRUE : FALSE);
    }
    if (view.checked) {
        ::SendMessageA(control, BM_SETCHECK, *view.checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    if (view.items != nullptr) {
        fillCombo(view.id, *view.items);
    }
    if (view.text) {
        setText(view.id, *view.text);
    }
    if (view.swatch) {
        // Only the low 24 bits are kept; for example, 0x12FFAA33 becomes 0x00FFAA33. Invalidating
        // makes the control repaint and ask backgroundFor for the new brush.
        swatch_.reset(::CreateSolidBrush(static_cast<COLORREF>(*view.swatch) & 0xFFFFFF));
        ::InvalidateRect(control, nullptr, TRUE);
    }
}

// Every control view is drawn first, then the menu's choices are shown from the same form.
void MainWindow::refreshOptions() {
    for (const auto& view : form_->controlViews()) {
        draw(view);
    }
    ShowMenuChoices(::GetMenu(window_), *form_);
}

// After the position is set, the whole bar is invalidated so that ProgressProc repaints the
// caption over it.
void MainWindow::drawProgress() {
    HWND bar = at(Control::ProgressBar1);
    ::SendMessageA(bar, PBM_SETPOS, static_cast<WPARAM>(form_->state().progressValue), 0);
    ::InvalidateRect(bar, nullptr, TRUE);
}

// Without a form nothing is drawn. The caption goes on a DC from GetDC with the window's font, and
// the previous font is selected back before release.
void MainWindow::paintProgressCaption(HWND bar) {
    if (!form_) {
        return;
    }
    RECT area{};
    ::GetClientRect(bar, &area);
    const HDC dc = ::GetDC(bar);
    const auto previous = ::SelectObject(dc, font_.get());
    ::SetBkMode(dc, TRANSPARENT);
    // Shown as it is: no prefix character, no placeholders.
    ::DrawTextA(dc, form_->state().progressCaption.c_str(), -1, &area,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    ::SelectObject(dc, previous);
    ::ReleaseDC(bar, dc);
}

// Only the count changes. LVSICF_NOINVALIDATEALL keeps the existing rows from being redrawn,
// LVSICF_NOSCROLL keeps the scroll position, and the new rows' text arrives through
// LVN_GETDISPINFOA.
void MainWindow::rowsAppended(std::size_t, std::size_t) {
    ListView_SetItemCountEx(at(Control::ListView1), static_cast<int>(form_->rows().count()),
                            LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
}

// refreshing_ keeps the item-change notices caused by the shrinking count from reaching the form
// as selections. The whole list is invalidated because row indexes after the removed ones shift.
void MainWindow::rowsRemoved(std::size_t, std::size_t) {
    refreshing_ = true;
    HWND list = at(Control::ListView1);
    ListView_SetItemCountEx(list, static_cast<int>(form_->rows().count()), LVSICF_NOSCROLL);
    ::InvalidateRect(list, nullptr, TRUE);
    refreshing_ = false;
}

void MainWindow::rowChanged(std::size_t index) {
    ListView_RedrawItems(at(Control::ListView1), static_cast<int>(index), static_cast<int>(index));
}

// Index -1 clears the selection and focus from every item, then the form's selected row, if any,
// gets both; refreshing_ keeps these changes from echoing back through onNotify.
void MainWindow::selectionChanged() {
    refreshing_ = true;
    HWND list = at(Control::ListView1);
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (const auto selected = form_->rows().selected()) {
        const int row = static_cast<int>(*selected);
        ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED,
                              LVIS_SELECTED | LVIS_FOCUSED);
    }
    refreshing_ = false;
}

void MainWindow::scrollToRow(std::size_t index) {
    // FALSE asks for the row to be shown in full rather than partly.
    ListView_EnsureVisible(at(Control::ListView1), static_cast<int>(index), FALSE);
}

void MainWindow::optionsChanged() {
    refreshOptions();
}

void MainWindow::progressChanged() {
    form_->progressPacing().show(form_->state(), *this);
}

// The timer id is fixed, so a second call before it fires replaces the pending timer instead of
// adding one.
void MainWindow::drawProgressAfter(std::chrono::milliseconds delay) {
    ::SetTimer(window_, kProgressTimer, static_cast<UINT>(delay.count()), nullptr);
}

// A busy state shows the wait pointer at once. Otherwise, when the pointer is over this window or
// one of its children, the cursor message a mouse move would cause is sent, so the new shape
// appears without a move.
void MainWindow::pointerChanged() {
    // The hourglass shows at once over everything.
    if (form_->state().busy()) {
        ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
        return;
    }
    // Any other shape shows at once too where the mouse is over the window,
    // as a move would set it: nothing waits for the mouse to move.
    POINT at{};
    ::GetCursorPos(&at);
    HWND over = ::WindowFromPoint(at);
    if (over == window_ || (over != nullptr && ::IsChild(window_, over))) {
        // The hit-test code and WM_MOUSEMOVE are packed into lParam in the same form Windows uses
        // for a real WM_SETCURSOR.
        const auto hit = ::SendMessageA(over, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y));
        ::SendMessageA(over, WM_SETCURSOR, reinterpret_cast<WPARAM>(over),
                       MAKELPARAM(static_cast<WORD>(hit), WM_MOUSEMOVE));
    }
}

// UpdateWindow paints any invalid areas now instead of waiting for the message loop.
void MainWindow::repaint() {
    ::UpdateWindow(window_);
}

}  // namespace tessaline::win32
