/*
 * Builds the main window and runs it for the program's life. create registers the class with a
 * white background brush and sizes the frame so the client area matches the layout, with the
 * options menu bar outside it. It centres the window in the work area and passes this as the
 * creation parameter, then makes the bold font and the controls. run calls create; on a
 * system_error it shows the message and returns 1. Otherwise it builds the MainForm over the
 * settings, ui_ and this window as observer. It loads the form, applies the caption, list column
 * and options, shows the window and pumps messages until the loop ends.
 */
#include "win32_desktop/main_window.h"

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <system_error>

#include "win32_desktop/control_ids.h"
#include "win32_desktop/last_error.h"
#include "win32_desktop/options_menu.h"
#include "win32_desktop/window_keys.h"

namespace tessaline::win32 {

namespace {

constexpr char kClassName[] = "TessalineForm1";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

}  // namespace

MainWindow::MainWindow(std::string programFolder) : programFolder_(std::move(programFolder)) {}

MainWindow::~MainWindow() = default;

void MainWindow::create() {
    const HINSTANCE instance = ::GetModuleHandleA(nullptr);
    // Kept in white_ because the class uses it as its background for as long as windows of the
    // class exist.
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
    // AdjustWindowRect adds the caption, the borders and, with TRUE, the menu bar, so the client
    // area keeps exactly the layout's size.
    RECT frame{0, 0, TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips)};
    ::AdjustWindowRect(&frame, kWindowStyle, TRUE);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    RECT work{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // this is passed as the creation parameter of the window.
    window_ = ::CreateWindowExA(0, kClassName, "", kWindowStyle,
                                work.left + (work.right - work.left - width) / 2,
                                work.top + (work.bottom - work.top - height) / 2, width, height,
                                nullptr, menu, instance, this);
    // The menu has no owner until the window exists, so it is destroyed here. The error code is
    // saved first because DestroyMenu may overwrite it before FailWithLastError reads it.
    if (window_ == nullptr) {
        const DWORD error = ::GetLastError();
        ::DestroyMenu(menu);
        ::SetLastError(error);
        FailWithLastError("The main window cannot be created");
    }
    // Dialogs opened through ui_ are owned by this window from here on.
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

int MainWindow::run(int show) {
    try {
        create();
    } catch (const std::system_error& failure) {
        // Nothing can be shown without the window: say why and end.
        ::MessageBoxA(nullptr, failure.what(), std::string(kProductName).c_str(),
                      MB_OK | MB_ICONERROR);
        // In this case the form is never made and no message loop runs.
        return 1;
    }
    // Built only once create has succeeded, so the window, its controls and ui_'s owner already
    // exist.
    form_ = std::make_unique<MainForm>(settings_, ui_, static_cast<FormObserver&>(*this),
                                       platform::NativeFileSystem(),
                                       MainFormSetup{programFolder_, nullptr, kWindowYieldEvery});
    form_->load();
    ::SetWindowTextA(window_, form_->state().caption.c_str());
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    // pszText needs a non-const pointer, so the caption is copied into a local string that lives
    // through the insert.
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
    // GetMessage returns 0 on WM_QUIT and -1 on error; either ends the loop.
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        // Messages that TranslateWindowKeys takes are neither translated nor dispatched.
        if (!TranslateWindowKeys(window_, message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
    }
    // The exit code carried by WM_QUIT.
    return static_cast<int>(message.wParam);
}

}  // namespace tessaline::win32
