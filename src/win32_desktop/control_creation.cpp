// The main window's controls, made from the layout table.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <string>

#include "win32_desktop/control_ids.h"
#include "win32_desktop/last_error.h"
#include "win32_desktop/main_window.h"

namespace tessaline::win32 {

namespace {

// A window class name with the style and extended style that one kind of control is created with.
struct ControlClass {
    const char* name;
    DWORD style;
    DWORD extended;
};

ControlClass ClassFor(ControlKind kind) {
    switch (kind) {
        case ControlKind::Frame:
            return {"BUTTON", BS_GROUPBOX, 0};
        case ControlKind::Label:
            return {"STATIC", SS_LEFT | SS_NOTIFY, 0};
        case ControlKind::TextBox:
            return {"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case ControlKind::ComboBox:
            return {"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0};
        case ControlKind::OptionButton:
            return {"BUTTON", WS_TABSTOP | BS_RADIOBUTTON, 0};
        case ControlKind::PushButton:
            return {"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0};
        case ControlKind::List:
            // An owner-data report list keeps no items itself and asks its owner for each row's
            // text.
            return {WC_LISTVIEWA,
                    WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDATA |
                        LVS_NOSORTHEADER,
                    WS_EX_CLIENTEDGE};
        case ControlKind::Swatch:
            return {"STATIC", SS_NOTIFY, WS_EX_STATICEDGE};
        case ControlKind::ProgressBar:
            return {PROGRESS_CLASSA, PBS_SMOOTH, 0};
    }
    // A kind outside the switch gets a plain static control with no style.
    return {"STATIC", 0, 0};
}

}  // namespace

void MainWindow::createControls() {
    const HINSTANCE instance = ::GetModuleHandleA(nullptr);
    // Frames first go to the back: the controls they hold stay clickable.
    for (const auto& placement : kWindowLayout) {
        const auto kind = ClassFor(placement.kind);
        const RECT at = ClientRectOf(placement.id);
        const std::string caption(placement.caption);
        // A combo box's height includes its drop-down list, so 300 pixels gives that list room,
        // while every other control takes the layout's height. Each child id comes from ControlId,
        // so ControlOf can map it back.
        HWND control = ::CreateWindowExA(
            kind.extended, kind.name, caption.c_str(), WS_CHILD | WS_VISIBLE | kind.style, at.left,
            at.top, at.right - at.left,
            placement.kind == ControlKind::ComboBox ? 300 : at.bottom - at.top, window_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(placement.id))), instance,
            nullptr);
        if (control == nullptr) {
            FailWithLastError("The control " + std::string(placement.name) + " cannot be created");
        }
        ::SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
        // Labels are widened after WM_SETFONT, since the caption is measured in that font.
        if (placement.kind == ControlKind::Label) {
            widenToCaption(control, at);
        }
        if (placement.kind == ControlKind::Frame) {
            ::SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        }
        // Stored at the control's own index, the same index that ControlId offsets from.
        controls_[static_cast<std::size_t>(placement.id)] = control;
    }
    // Full-row selection and info tips on the list; the subclass sends its keys and dropped files
    // to ListProc, with this window as reference data.
    HWND list = at(Control::ListView1);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP);
    if (!::SetWindowSubclass(list, ListProc, 1, reinterpret_cast<DWORD_PTR>(this))) {
        FailWithLastError("The list's keys and drops cannot be bound");
    }
    ::DragAcceptFiles(list, TRUE);
    // The bar runs from 0 to 100, and ProgressProc takes over its painting.
    HWND bar = at(Control::ProgressBar1);
    ::SendMessageA(bar, PBM_SETRANGE32, 0, 100);
    if (!::SetWindowSubclass(bar, ProgressProc, 1, reinterpret_cast<DWORD_PTR>(this))) {
        FailWithLastError("The progress bar's painting cannot be bound");
    }
    // The list's tooltip: a tooltip control over the whole list.
    HWND tip = ::CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                 window_, nullptr, instance, nullptr);
    if (tip == nullptr) {
        FailWithLastError("The list's tooltip cannot be created");
    }
    // Static, so the text the tool points at lasts as long as the program.
    static std::string tooltip(kListTooltip);
    TOOLINFOA tool{};
    // The first version's structure size, with no later fields.
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    // TTF_IDISHWND makes uId the list's handle, so the tip covers the whole list; TTF_SUBCLASS
    // lets the tooltip watch the list's mouse messages itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(list);
    tool.lpszText = tooltip.data();
    ::SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    ::SendMessageA(tip, TTM_SETMAXTIPWIDTH, 0, 400);
}

void MainWindow::widenToCaption(HWND label, RECT at) {
    // A label a little narrower than its caption in this font would cut it off.
    char caption[256] = {};
    // Captions past 255 characters are cut to fit the buffer; length is what was copied.
    const int length = ::GetWindowTextA(label, caption, sizeof caption);
    const HDC dc = ::GetDC(label);
    // Selecting our font and then restoring the previous object leaves the label's DC as it was.
    const auto previous = ::SelectObject(dc, font_.get());
    SIZE text{};
    ::GetTextExtentPoint32A(dc, caption, length, &text);
    ::SelectObject(dc, previous);
    ::ReleaseDC(label, dc);
    // Only widens: a 120-pixel caption in a 100-pixel label makes it 120 wide, and a shorter
    // caption keeps the layout width.
    if (text.cx > at.right - at.left) {
        ::SetWindowPos(label, nullptr, 0, 0, text.cx, at.bottom - at.top,
                       SWP_NOMOVE | SWP_NOZORDER);
    }
}

}  // namespace tessaline::win32
