#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string>

#include "form/form_observer.h"
#include "form/main_form.h"
#include "win32_desktop/gdi_handles.h"
#include "win32_desktop/registry_store.h"
#include "win32_desktop/win32_interaction.h"

namespace tessaline::win32 {

// Form1 on Windows: the standard controls placed from the form's layout and
// bound to the form. Every rule lives in the form; this class shows its
// state and hands it the user's messages.
class MainWindow final : private FormObserver, private ProgressSurface {
  public:
    explicit MainWindow(std::string programFolder);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Creates and shows the window, runs start-up and the message loop.
    int run(int show);

  private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR self);
    static LRESULT CALLBACK ProgressProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR, DWORD_PTR self);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    // main_window.cpp: the window and its controls.
    void create();
    void createControls();
    void widenToCaption(HWND label, RECT at);
    HWND at(Control control) const { return controls_[static_cast<std::size_t>(control)]; }

    // window_binding.cpp: messages into the form.
    void onCommand(int id, int code);
    LRESULT onNotify(const NMHDR& header);
    bool onSetCursor(HWND over);
    LRESULT onListMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void onClose();
    HBRUSH backgroundFor(HWND control, HDC dc);

    // window_view.cpp: the form's state onto the controls.
    void refreshOptions();
    void draw(const ControlView& view);
    void paintProgressCaption(HWND bar);
    void setText(Control control, const std::string& text);
    void fillCombo(Control control, const std::vector<std::string>& items);
    void rowsAppended(std::size_t first, std::size_t count) override;
    void rowsRemoved(std::size_t first, std::size_t count) override;
    void rowChanged(std::size_t index) override;
    void selectionChanged() override;
    void scrollToRow(std::size_t index) override;
    void optionsChanged() override;
    void progressChanged() override;
    // ProgressSurface
    void drawProgress() override;
    void drawProgressAfter(std::chrono::milliseconds delay) override;
    void pointerChanged() override;
    void repaint() override;

    std::string programFolder_;
    HWND window_ = nullptr;
    std::array<HWND, kWindowLayout.size()> controls_{};
    RegistryStore settings_;
    Win32Interaction ui_;
    std::unique_ptr<MainForm> form_;
    OwnedFont font_;
    OwnedBrush white_;
    OwnedBrush swatch_;
    bool refreshing_ = false;
    // The control that has the keyboard, given back after a dialog.
    HWND focused_ = nullptr;
    // When the progress bar was last drawn, and whether a newer state waits.
    static constexpr UINT_PTR kProgressTimer = 1;
};

}  // namespace tessaline::win32
