// Messages from the controls, handed to the form.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <vector>

#include "win32_desktop/control_ids.h"
#include "win32_desktop/main_window.h"
#include "win32_desktop/options_menu.h"

namespace tessaline::win32 {

namespace {

// The buffer is sized from the reported length plus one for the terminator, so GetWindowTextA has
// room for the whole text; an empty control gets a one-byte buffer and yields "".
std::string TextOf(HWND control) {
    std::vector<char> text(static_cast<std::size_t>(::GetWindowTextLengthA(control)) + 1, '\0');
    ::GetWindowTextA(control, text.data(), static_cast<int>(text.size()));
    return text.data();
}

// The text a combo box shows, from its list when the choice just changed.
std::string ComboText(HWND combo, int code) {
    // On a selection change the text is read from the list at the new index rather than from the
    // edit part, so the form gets the item just chosen.
    if (code == CBN_SELCHANGE) {
        const auto index = ::SendMessageA(combo, CB_GETCURSEL, 0, 0);
        // With no current item (CB_ERR) it falls back to the control's window text, as it does for
        // CBN_EDITCHANGE.
        if (index != CB_ERR) {
            std::vector<char> text(
                static_cast<std::size_t>(::SendMessageA(combo, CB_GETLBTEXTLEN, index, 0)) + 1);
            ::SendMessageA(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
            return text.data();
        }
    }
    return TextOf(combo);
}

}  // namespace

// Menu items are tried first and only with notification code 0; after that, ids outside the
// control range are ignored. For a control, only the notification that matters for its kind
// reaches the form: BN_CLICKED for buttons, EN_CHANGE with the full text for text boxes, and an
// edit or selection change with the shown text for combo boxes.
void MainWindow::onCommand(int id, int code) {
    if (const auto item = MenuActionOf(id); item && code == 0) {
        form_->perform(*item);
        return;
    }
    // Control ids run from kFirstControlId for kWindowLayout.size() ids; for example, with a base
    // of 100 and five placements only ids 100 to 104 pass.
    if (id < kFirstControlId || id >= kFirstControlId + static_cast<int>(kWindowLayout.size())) {
        return;
    }
    // Subtracting the base turns the id back into the Control value that PlacementOf and at look
    // up.
    const auto& placement = PlacementOf(static_cast<Control>(id - kFirstControlId));
    HWND control = at(placement.id);
    switch (placement.kind) {
        case ControlKind::PushButton:
        case ControlKind::OptionButton:
            if (code == BN_CLICKED) {
                form_->perform(placement.action);
            }
            return;
        case ControlKind::TextBox:
            if (code == EN_CHANGE) {
                // SetWindowTextA in setText also raises EN_CHANGE, which is why setText writes
                // only text that differs from what is shown.
                form_->perform(placement.action, TextOf(control));
            }
            return;
        case ControlKind::ComboBox:
            if (code == CBN_EDITCHANGE || code == CBN_SELCHANGE) {
                form_->perform(placement.action, ComboText(control, code));
            }
            return;
        default:
            return;
    }
}

// Only the list view's notifications are handled. On LVN_GETDISPINFOA the row text is copied from
// the form's rows into the list's buffer, cut to cchTextMax by lstrcpynA. Selection changes go to
// the form, except those the window makes itself while refreshing_ is set.
LRESULT MainWindow::onNotify(const NMHDR& header) {
    if (header.hwndFrom != at(Control::ListView1)) {
        return 0;
    }
    if (header.code == LVN_GETDISPINFOA) {
        auto& item = reinterpret_cast<NMLVDISPINFOA&>(const_cast<NMHDR&>(header)).item;
        const auto index = static_cast<std::size_t>(item.iItem);
        // The index is checked against the form's current count, so a request for a row that no
        // longer exists copies nothing.
        if ((item.mask & LVIF_TEXT) != 0 && index < form_->rows().count()) {
            ::lstrcpynA(item.pszText, form_->rows().text(index).c_str(), item.cchTextMax);
        }
    } else if (header.code == LVN_ITEMCHANGED && !refreshing_) {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        // Only a change into the selected state for a real row counts; deselections and notices
        // for iItem -1 are skipped.
        if ((change.uNewState & LVIS_SELECTED) != 0 && change.iItem >= 0) {
            form_->rows().select(static_cast<std::size_t>(change.iItem));
        }
    }
    return 0;
}

// Returns true when it set the pointer itself and false to let default processing choose. A child
// not found in the layout returns false without telling the form. The form hears the hover rule
// before the busy check, so it is told even when the hourglass wins.
bool MainWindow::onSetCursor(HWND over) {
    const auto control = over == window_ ? std::nullopt : ControlOf(over, window_);
    if (over != window_ && !control) {
        return false;
    }
    const auto rule = control ? PlacementOf(*control).hover : Hover::Arrow;
    form_->hover(rule);
    const auto& state = form_->state();
    if (state.busy()) {
        ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
        return true;
    }
    if (rule == Hover::Unchanged) {
        return false;  // the control shows its own pointer
    }
    // A picture loaded by loadPointerPicture takes precedence over the system hand. The Custom
    // shape shows the hand, and any other shape shows the arrow.
    const HCURSOR hand =
        ui_.handCursor() != nullptr ? ui_.handCursor() : ::LoadCursorA(nullptr, IDC_HAND);
    ::SetCursor(state.pointer == PointerShape::Custom ? hand : ::LoadCursorA(nullptr, IDC_ARROW));
    return true;
}

// A nonzero result from onListMessage means the message was taken, and 0 is returned; otherwise
// the list's own procedure runs.
LRESULT CALLBACK MainWindow::ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR self) {
    const LRESULT handled =
        reinterpret_cast<MainWindow*>(self)->onListMessage(message, wParam, lParam);
    return handled != 0 ? 0 : ::DefSubclassProc(list, message, wParam, lParam);
}

LRESULT MainWindow::onListMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND list = at(Control::ListView1);
    const auto rowAt = [&]() -> std::optional<std::size_t> {
        LVHITTESTINFO hit{};
        // The coordinates go through short so that positions left of or above the list keep their
        // sign; for example, x = -5 arrives as LOWORD 0xFFFB and becomes -5, not 65531.
        hit.pt = POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        const int row = ListView_HitTest(list, &hit);
        return row >= 0 ? std::optional<std::size_t>(row) : std::nullopt;
    };
    auto& editing = form_->list();
    switch (message) {
        // The press is reported before the row click. Focus is set here because the list's default
        // handling, which would take it, never runs.
        case WM_LBUTTONDOWN:
            editing.mouseDown();
            if (const auto row = rowAt()) {
                editing.itemClick(*row);
            }
            ::SetFocus(list);
            return 1;  // the form selects; the list would start its own drag
        case WM_MOUSEMOVE:
            editing.mouseMove(rowAt());
            // While the left button is held the move is swallowed, so the list runs no drag
            // selection of its own; plain hovering goes on to the list.
            return (wParam & MK_LBUTTON) != 0 ? 1 : 0;
        case WM_LBUTTONUP:
            editing.mouseUp();
            return 0;
        case WM_LBUTTONDBLCLK:
            editing.doubleClick();
            return 1;
        case WM_KEYDOWN:
            if (wParam == VK_DELETE) {
                editing.keyDown(kDeleteKey);
                return 1;
            }
            return 0;
        case WM_DROPFILES: {
            const auto drop = reinterpret_cast<HDROP>(wParam);
            std::vector<std::string> paths;
            // An index of 0xFFFFFFFF asks DragQueryFileA for the file count; each name's length
            // comes from a call with a null buffer, plus one for the terminator.
            const UINT count = ::DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
            for (UINT i = 0; i < count; ++i) {
                std::vector<char> path(::DragQueryFileA(drop, i, nullptr, 0) + 1, '\0');
                ::DragQueryFileA(drop, i, path.data(), static_cast<UINT>(path.size()));
                paths.emplace_back(path.data());
            }
            ::DragFinish(drop);
            // The drop handle is already released when the form gets the paths.
            form_->drop(paths);
            return 1;
        }
        default:
            return 0;
    }
}

LRESULT CALLBACK MainWindow::ProgressProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR, DWORD_PTR self) {
    // The bar paints itself first through the default procedure, then the caption is drawn on top,
    // so the text lies over the filled part.
    const LRESULT result = ::DefSubclassProc(bar, message, wParam, lParam);
    if (message == WM_PAINT) {
        reinterpret_cast<MainWindow*>(self)->paintProgressCaption(bar);
    }
    return result;
}

// Picture1 takes the colour swatch and text boxes take the window colour. Every other static or
// button draws its text transparently, over the button face when skinned and over white_
// otherwise.
HBRUSH MainWindow::backgroundFor(HWND control, HDC dc) {
    const auto which = ControlOf(control, window_);
    if (which == Control::Picture1) {
        return swatch_.get();
    }
    if (which && PlacementOf(*which).kind == ControlKind::TextBox) {
        return ::GetSysColorBrush(COLOR_WINDOW);
    }
    ::SetBkMode(dc, TRANSPARENT);
    return ui_.skinned() ? ::GetSysColorBrush(COLOR_BTNFACE) : white_.get();
}

// When the form agrees, the process ends at once with code 0 without destroying the window;
// without a form, or when it declines, the window is destroyed and WM_DESTROY posts the quit
// message.
void MainWindow::onClose() {
    if (form_ && form_->closeRequested()) {
        ::ExitProcess(0);
    }
    ::DestroyWindow(window_);
}

}  // namespace tessaline::win32
