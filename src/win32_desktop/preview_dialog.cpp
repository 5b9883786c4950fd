/*
 * Shows a modal, read-only table of rows from a PreviewView. ShowPreviewDialog creates a centred
 * box of fixed size and stores a done flag from its own stack in the box's user data. It adds a
 * heading label, a report-mode list view filled from the view, a note label and a Close button,
 * then runs RunModal with focus on the list. PreviewProc sets the flag for WM_CLOSE or an IDCANCEL
 * command, which covers the Close button, Escape through dialog-message handling and the caption's
 * close box; every other message goes to DefWindowProc.
 */
#include "win32_desktop/preview_dialog.h"

#include <commctrl.h>

#include <string>

#include "platform/native_text.h"
#include "win32_desktop/last_error.h"
#include "win32_desktop/modal_loop.h"

namespace tessaline::win32 {

namespace {

constexpr wchar_t kClassName[] = L"TessalinePreview";
constexpr int kGridId = 100;
constexpr int kWidth = 760;
constexpr int kHeight = 420;

LRESULT CALLBACK PreviewProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null while the box is being created, before ShowPreviewDialog stores the flag; until then
    // even close requests get default handling.
    auto* done = reinterpret_cast<bool*>(::GetWindowLongPtrW(box, GWLP_USERDATA));
    const bool closing =
        message == WM_CLOSE || (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL);
    if (closing && done != nullptr) {
        *done = true;
        return 0;
    }
    return ::DefWindowProcW(box, message, wParam, lParam);
}

HWND Child(HWND box, const wchar_t* kind, const std::wstring& text, DWORD style, int id, RECT at) {
    // Only the list view gets the client-edge frame.
    return BoxChild(box, kind, text, style, id, at, kind == std::wstring(WC_LISTVIEWW),
                    "The preview's controls");
}

// A cell as a list shows it: one line, its breaks as spaces.
std::wstring CellText(const std::string& text, bool utf8) {
    // cellsUtf8 chooses how the bytes are read: as UTF-8 or through the code page.
    auto wide = utf8 ? platform::Utf8ToWide(text) : platform::CodePageToWide(text);
    for (auto& c : wide) {
        // E.g. "a\r\nb" shows as "a  b", with two spaces.
        c = c == L'\r' || c == L'\n' ? L' ' : c;
    }
    return wide;
}

void AddColumn(HWND grid, int index, const std::wstring& title, int width) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<wchar_t*>(title.c_str());
    column.cx = width;
    ::SendMessageW(grid, LVM_INSERTCOLUMNW, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(&column));
}

// Column 0 inserts a new row at index row, and other columns set text on that existing row, so
// column 0 must come first for each row.
void SetCell(HWND grid, int row, int column, const std::wstring& text) {
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.iSubItem = column;
    item.pszText = const_cast<wchar_t*>(text.c_str());
    ::SendMessageW(grid, column == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, static_cast<WPARAM>(row),
                   reinterpret_cast<LPARAM>(&item));
}

void Fill(HWND grid, const PreviewView& view) {
    ::SendMessageW(grid, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    // Column 0 holds the row labels; field c sits in list column c+1, titled with the number c+1.
    AddColumn(grid, 0, L"", 56);
    for (std::size_t c = 0; c < view.columns; ++c) {
        AddColumn(grid, static_cast<int>(c + 1), std::to_wstring(c + 1), 110);
    }
    for (std::size_t r = 0; r < view.rows.size(); ++r) {
        const int row = static_cast<int>(r);
        // With headerRow, row 0 carries kHeaderMark instead of a number; rows are otherwise
        // numbered from 1, so the second row shows 2.
        SetCell(grid, row, 0,
                view.headerRow && r == 0 ? platform::Utf8ToWide(PreviewView::kHeaderMark)
                                         : std::to_wstring(r + 1));
        // A row with fewer cells than view.columns leaves the remaining columns blank.
        for (std::size_t c = 0; c < view.rows[r].size(); ++c) {
            SetCell(grid, row, static_cast<int>(c + 1), CellText(view.rows[r][c], view.cellsUtf8));
        }
    }
}

HWND CreateBox(HWND owner, const PreviewView& view) {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    // Registered once per process; later previews reuse the class.
    RegisterBoxClass(kClassName, PreviewProc, "The preview");
    RECT frame{0, 0, kWidth, kHeight};
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    ::AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
    RECT around{};
    ::GetWindowRect(owner != nullptr ? owner : ::GetDesktopWindow(), &around);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    HWND box = ::CreateWindowExW(
        WS_EX_DLGMODALFRAME, kClassName, platform::Utf8ToWide(view.title).c_str(), style,
        (around.left + around.right - width) / 2, (around.top + around.bottom - height) / 2, width,
        height, owner, nullptr, instance, nullptr);
    if (box == nullptr) {
        FailWithLastError("The preview cannot be created");
    }
    return box;
}

}  // namespace

void ShowPreviewDialog(HWND owner, const PreviewView& view) {
    HWND box = CreateBox(owner, view);
    // Lives on this stack frame across RunModal, which destroys the box before returning, so the
    // pointer in the user data never outlives it.
    bool done = false;
    ::SetWindowLongPtrW(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&done));
    Child(box, L"STATIC", platform::Utf8ToWide(view.heading), SS_NOPREFIX, 0,
          RECT{10, 10, kWidth - 10, 30});
    // The list fills the space between heading and note: with kHeight 420 it runs from 34 to 344.
    HWND grid =
        Child(box, WC_LISTVIEWW, L"", WS_TABSTOP | LVS_REPORT | LVS_NOSORTHEADER | LVS_SINGLESEL,
              kGridId, RECT{10, 34, kWidth - 10, kHeight - 76});
    Fill(grid, view);
    Child(box, L"STATIC", platform::Utf8ToWide(view.note), SS_NOPREFIX, 0,
          RECT{10, kHeight - 70, kWidth - 10, kHeight - 42});
    Child(box, L"BUTTON", L"Close", WS_TABSTOP | BS_DEFPUSHBUTTON, IDCANCEL,
          RECT{kWidth - 100, kHeight - 36, kWidth - 10, kHeight - 10});
    // Returns only after a close request or the end of the program; no result is given back.
    RunModal(owner, box, grid, done);
}

}  // namespace tessaline::win32
