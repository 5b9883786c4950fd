#include "win32_desktop/main_window.h"

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <system_error>

#include "win32_desktop/control_ids.h"
#include "win32_desktop/options_menu.h"
#include "win32_desktop/window_keys.h"

namespace tessaline::win32 {

namespace {

constexpr char kClassName[] = "TessalineForm1";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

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
            return {WC_LISTVIEWA,
                    WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDATA |
                        LVS_NOSORTHEADER,
                    WS_EX_CLIENTEDGE};
        case ControlKind::Swatch:
            return {"STATIC", SS_NOTIFY, WS_EX_STATICEDGE};
        case ControlKind::ProgressBar:
            return {PROGRESS_CLASSA, PBS_SMOOTH, 0};
    }
    return {"STATIC", 0, 0};
}

[[noreturn]] void FailWithLastError(const std::string& what) {
    throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(), what);
}

}  // namespace

MainWindow::MainWindow(std::string programFolder) : programFolder_(std::move(programFolder)) {}

MainWindow::~MainWindow() = default;

void MainWindow::create() {
    const HINSTANCE instance = ::GetModuleHandleA(nullptr);
    white_.reset(::CreateSolidBrush(RGB(255, 255, 255)));
    if (!white_) {
        FailWithLastError("The window's background brush cannot be made");
    }
    WNDCLASSEXA kind{};
    kind.cbSize = sizeof kind;
    kind.lpfnWndProc = Proc;
    kind.hInstance = instance;
    kind.hIcon = ::LoadIconA(instance, MAKEINTRESOURCEA(1));
    kind.hIconSm = kind.hIcon;
    kind.hCursor = nullptr;  // WM_SETCURSOR decides
    kind.hbrBackground = white_.get();
    kind.lpszClassName = kClassName;
    if (::RegisterClassExA(&kind) == 0) {
        FailWithLastError("The main window's class cannot be registered");
    }
    // The client area of the layout, centred on the screen; the menu bar is
    // the frame's, outside it.
    HMENU menu = CreateOptionsMenuBar();
    RECT frame{0, 0, TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips)};
    ::AdjustWindowRect(&frame, kWindowStyle, TRUE);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    RECT work{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    window_ = ::CreateWindowExA(0, kClassName, "", kWindowStyle,
                                work.left + (work.right - work.left - width) / 2,
                                work.top + (work.bottom - work.top - height) / 2, width, height,
                                nullptr, menu, instance, this);
    if (window_ == nullptr) {
        const DWORD error = ::GetLastError();
        ::DestroyMenu(menu);
        ::SetLastError(error);
        FailWithLastError("The main window cannot be created");
    }
    ui_.setOwner(window_);
    // Arial 9 bold: 12 pixels at 96 dots per inch.
    font_.reset(::CreateFontA(-12, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                              DEFAULT_PITCH | FF_SWISS, "Arial"));
    if (!font_) {
        FailWithLastError("The window's font cannot be made");
    }
    createControls();
}

void MainWindow::createControls() {
    const HINSTANCE instance = ::GetModuleHandleA(nullptr);
    // Frames first go to the back: the controls they hold stay clickable.
    for (const auto& placement : kWindowLayout) {
        const auto kind = ClassFor(placement.kind);
        const RECT at = ClientRectOf(placement.id);
        const std::string caption(placement.caption);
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
        if (placement.kind == ControlKind::Label) {
            widenToCaption(control, at);
        }
        if (placement.kind == ControlKind::Frame) {
            ::SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        }
        controls_[static_cast<std::size_t>(placement.id)] = control;
    }
    HWND list = at(Control::ListView1);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP);
    if (!::SetWindowSubclass(list, ListProc, 1, reinterpret_cast<DWORD_PTR>(this))) {
        FailWithLastError("The list's keys and drops cannot be bound");
    }
    ::DragAcceptFiles(list, TRUE);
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
    static std::string tooltip(kListTooltip);
    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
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
    const int length = ::GetWindowTextA(label, caption, sizeof caption);
    const HDC dc = ::GetDC(label);
    const auto previous = ::SelectObject(dc, font_.get());
    SIZE text{};
    ::GetTextExtentPoint32A(dc, caption, length, &text);
    ::SelectObject(dc, previous);
    ::ReleaseDC(label, dc);
    if (text.cx > at.right - at.left) {
        ::SetWindowPos(label, nullptr, 0, 0, text.cx, at.bottom - at.top,
                       SWP_NOMOVE | SWP_NOZORDER);
    }
}

int MainWindow::run(int show) {
    try {
        create();
    } catch (const std::system_error& failure) {
        // Nothing can be shown without the window: say why and end.
        ::MessageBoxA(nullptr, failure.what(), std::string(kProductName).c_str(),
                      MB_OK | MB_ICONERROR);
        return 1;
    }
    form_ = std::make_unique<MainForm>(settings_, ui_, static_cast<FormObserver&>(*this),
                                       platform::NativeFileSystem(), MainFormSetup{programFolder_});
    form_->load();
    ::SetWindowTextA(window_, form_->state().caption.c_str());
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    std::string caption = form_->state().listColumnCaption;
    column.pszText = caption.data();
    column.cx = TwipsToPixels(form_->state().listColumnWidthTwips);
    ListView_InsertColumn(at(Control::ListView1), 0, &column);
    refreshOptions();
    form_->progressPacing().show(form_->state(), *this);
    ::ShowWindow(window_, show);
    ::UpdateWindow(window_);
    // The keyboard starts on the first control of the tab order.
    focused_ = ::GetNextDlgTabItem(window_, nullptr, FALSE);
    ::SetFocus(focused_);
    MSG message{};
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (!TranslateWindowKeys(window_, message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

LRESULT CALLBACK MainWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        ::SetWindowLongPtrA(window, GWLP_USERDATA,
                            reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        static_cast<MainWindow*>(create->lpCreateParams)->window_ = window;
    }
    auto* self = reinterpret_cast<MainWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    return self != nullptr ? self->handle(message, wParam, lParam)
                           : ::DefWindowProcA(window, message, wParam, lParam);
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (form_) {
                onCommand(LOWORD(wParam), HIWORD(wParam));
            }
            return 0;
        case WM_NOTIFY:
            return form_ ? onNotify(*reinterpret_cast<const NMHDR*>(lParam)) : 0;
        case WM_SETCURSOR:
            if (form_ && onSetCursor(reinterpret_cast<HWND>(wParam))) {
                return TRUE;
            }
            break;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return reinterpret_cast<LRESULT>(
                backgroundFor(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)));
        case WM_ERASEBKGND:
            if (ui_.skinned()) {
                RECT client{};
                ::GetClientRect(window_, &client);
                ::FillRect(reinterpret_cast<HDC>(wParam), &client,
                           ::GetSysColorBrush(COLOR_BTNFACE));
                return TRUE;
            }
            break;
        case WM_TIMER:
            if (wParam == kProgressTimer) {
                ::KillTimer(window_, kProgressTimer);
                form_->progressPacing().progressTimerRanOut(*this);
                return 0;
            }
            break;
        case WM_ACTIVATE:
            // A dialog or another program took the keyboard: it comes back
            // to the control that had it.
            if (LOWORD(wParam) == WA_INACTIVE) {
                if (HWND had = ::GetFocus(); had != nullptr && ::IsChild(window_, had)) {
                    focused_ = had;
                }
            } else if (focused_ != nullptr && ::IsWindow(focused_)) {
                ::SetFocus(focused_);
                return 0;
            }
            break;
        case WM_CLOSE:
            onClose();
            return 0;
        case WM_DESTROY:
            ::PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return ::DefWindowProcA(window_, message, wParam, lParam);
}

}  // namespace tessaline::win32
