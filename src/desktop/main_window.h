#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "desktop/file_list_model.h"
#include "desktop/options_menu.h"
#include "desktop/window_widgets.h"
#include "form/form_observer.h"
#include "form/main_form.h"

namespace tessaline::desktop {

class QtInteraction;
class QtSettingsStore;

// Form1: the widgets of the main window, bound to the form. Every rule lives
// in the form; this class only shows its state and hands it the user's events.
class MainWindow final : public QWidget, private FormObserver, private ProgressSurface {
    Q_OBJECT
  public:
    // Makes the dialogs the window uses; tests script them.
    using InteractionFactory = std::function<std::unique_ptr<QtInteraction>(QWidget* owner)>;

    // The window keeps the settings store it is given. The program's own
    // files (samples, pictures, skin) are looked for in programFolder, by
    // default where ProgramFolder() finds them.
    explicit MainWindow(std::unique_ptr<QtSettingsStore> settings,
                        const InteractionFactory& makeInteraction = {},
                        const QString& programFolder = {});
    ~MainWindow() override;

    // Runs the start-up sequence; call before the window is first shown.
    void load();
    MainForm& form() { return *form_; }
    QtInteraction& interaction() { return *interaction_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    // The client area's own background turns the pointer into the arrow.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void dressWindow();
    // Each control of the layout calls the form's action for it.
    void bindControls();
    void refreshOptions();
    void refreshPointers();

    // FormObserver
    void rowsAppended(std::size_t first, std::size_t count) override;
    void rowsRemoved(std::size_t first, std::size_t count) override;
    void rowChanged(std::size_t index) override;
    void selectionChanged() override;
    void scrollToRow(std::size_t index) override;
    void optionsChanged() override;
    void progressChanged() override;
    void pointerChanged() override;
    void repaint() override;

    // ProgressSurface
    void drawProgress() override;
    void drawProgressAfter(std::chrono::milliseconds delay) override;

    std::unique_ptr<QtSettingsStore> settings_;
    std::unique_ptr<QtInteraction> interaction_;
    std::unique_ptr<MainForm> form_;
    FileListModel* model_ = nullptr;
    OptionsMenu* menu_ = nullptr;
    // The described client area, below the menu bar, holding every control.
    QWidget* client_ = nullptr;
    std::unique_ptr<WindowWidgets> widgets_;
    bool refreshing_ = false;
};

}  // namespace tessaline::desktop
