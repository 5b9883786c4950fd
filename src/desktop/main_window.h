#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "desktop/file_list_model.h"
#include "form/form_observer.h"
#include "form/main_form.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeView;

namespace tessaline::desktop {

class QtInteraction;
class QtSettingsStore;

// Form1: the widgets of the main window, bound to the engine's MainForm.
// Every rule lives in the engine; this class only shows its state and hands
// it the user's events.
class MainWindow final : public QWidget, private FormObserver {
    Q_OBJECT
  public:
    // Makes the dialogs the window uses; tests script them.
    using InteractionFactory = std::function<std::unique_ptr<QtInteraction>(QWidget* owner)>;

    // The window keeps the settings store it is given. The program's own
    // files (samples, pictures, skin) are looked for in programFolder, by
    // default the executable's folder.
    explicit MainWindow(std::unique_ptr<QtSettingsStore> settings,
                        const InteractionFactory& makeInteraction = {},
                        const QString& programFolder = {});
    ~MainWindow() override;

    // Runs the start-up sequence; call before the window is first shown.
    void load();
    MainForm& form() { return *form_; }
    QtInteraction& interaction() { return *interaction_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void buildControls();
    void buildOptionFrames();
    void buildButtons();
    void connectControls();
    void refreshOptions();
    void refreshProgress();
    void refreshPointers();
    bool listEvent(QEvent* event);
    bool listDragEvent(QEvent* event);
    void watchHover();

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

    std::unique_ptr<QtSettingsStore> settings_;
    std::unique_ptr<QtInteraction> interaction_;
    std::unique_ptr<MainForm> form_;
    FileListModel* model_ = nullptr;
    bool refreshing_ = false;
    // The bar is redrawn at most once a frame, however fast rows go by.
    QElapsedTimer progressShown_;
    bool progressPending_ = false;

    QTreeView* list_ = nullptr;
    QPushButton* addFiles_ = nullptr;
    QPushButton* addFolder_ = nullptr;
    QPushButton* loadSamples_ = nullptr;
    QPushButton* clearList_ = nullptr;
    QPushButton* start_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QRadioButton* textMode_ = nullptr;
    QRadioButton* tableMode_ = nullptr;
    QLineEdit* separator_ = nullptr;
    QComboBox* fontFace_ = nullptr;
    QComboBox* fontSize_ = nullptr;
    QLabel* swatch_ = nullptr;
    QPushButton* changeColor_ = nullptr;
    QRadioButton* saveToFolder_ = nullptr;
    QRadioButton* saveBeside_ = nullptr;
    QGroupBox* folderFrame_ = nullptr;
    QLineEdit* outputFolder_ = nullptr;
    QPushButton* browse_ = nullptr;
};

}  // namespace tessaline::desktop
