#include "desktop/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdlib>

#include "desktop/caption_progress_bar.h"
#include "desktop/file_list_view.h"
#include "desktop/hover_watcher.h"
#include "desktop/option_pair_keys.h"
#include "desktop/packed_color.h"
#include "desktop/pointer_cursor.h"
#include "desktop/program_folder.h"
#include "desktop/program_icon.h"
#include "desktop/qt_interaction.h"
#include "desktop/qt_settings_store.h"
#include "desktop/qt_text.h"
#include "platform/temporary_files.h"

namespace tessaline::desktop {

namespace {

void SetTextIfDifferent(QLineEdit* edit, const std::string& text) {
    const auto wanted = ToQt(text);
    if (edit->text() != wanted) {
        edit->setText(wanted);
    }
}

void SetComboItems(QComboBox* combo, const std::vector<std::string>& items) {
    if (combo->count() == static_cast<int>(items.size())) {
        return;
    }
    const auto text = combo->currentText();
    combo->clear();
    for (const auto& item : items) {
        combo->addItem(ToQt(item));
    }
    combo->setEditText(text);
}

void SetComboText(QComboBox* combo, const std::string& text) {
    const auto wanted = ToQt(text);
    if (combo->currentText() != wanted) {
        combo->setEditText(wanted);
    }
}

}  // namespace

MainWindow::MainWindow(std::unique_ptr<QtSettingsStore> settings,
                       const InteractionFactory& makeInteraction, const QString& programFolder)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      settings_(std::move(settings)),
      interaction_(makeInteraction ? makeInteraction(this)
                                   : std::make_unique<QtInteraction>(this)) {
    FormObserver& observer = *this;
    const auto folder = programFolder.isEmpty() ? ProgramFolder() : programFolder;
    form_ = std::make_unique<MainForm>(*settings_, *interaction_, observer,
                                       platform::NativeFileSystem(),
                                       MainFormSetup{FromQt(QDir::toNativeSeparators(folder))});
    dressWindow();
    model_ = new FileListModel(this);
    model_->setRows(&form_->rows());
    widgets_ = std::make_unique<WindowWidgets>(this, new FileListView(*form_, *model_));
    connectButtons();
    connectOptions();
    setMouseTracking(true);
    new HoverWatcher(*form_, *widgets_, this);
    new OptionPairKeys(widgets_->tableMode, widgets_->textMode, this);
    new OptionPairKeys(widgets_->saveToFolder, widgets_->saveBeside, this);
    refreshOptions();
    refreshProgress();
}

MainWindow::~MainWindow() {
    // The form goes before the widgets, which must not read its rows then.
    model_->detach();
}

void MainWindow::dressWindow() {
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    setWindowIcon(ProgramIcon());
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(true);
    setFont(font);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
}

void MainWindow::connectButtons() {
    const auto& w = *widgets_;
    const auto bind = [this](QPushButton* button, void (MainForm::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { (form_.get()->*handler)(); });
    };
    bind(w.addFiles, &MainForm::addTextFiles);
    bind(w.addFolder, &MainForm::addFolder);
    bind(w.loadSamples, &MainForm::loadSamples);
    bind(w.start, &MainForm::startConverting);
    bind(w.clearList, &MainForm::clearList);
    bind(w.changeColor, &MainForm::changeColor);
    bind(w.browse, &MainForm::browseOutputFolder);
}

void MainWindow::connectOptions() {
    const auto& w = *widgets_;
    auto& options = form_->optionHandlers();
    connect(w.textMode, &QRadioButton::clicked, this, [&options] { options.clickMode(true); });
    connect(w.tableMode, &QRadioButton::clicked, this, [&options] { options.clickMode(false); });
    connect(w.saveToFolder, &QRadioButton::clicked, this,
            [&options] { options.clickSaveLocation(true); });
    connect(w.saveBeside, &QRadioButton::clicked, this,
            [&options] { options.clickSaveLocation(false); });
    const auto unlessRefreshing = [this](void (OptionHandlers::*handler)(std::string)) {
        return [this, handler](const QString& text) {
            if (!refreshing_) {
                (form_->optionHandlers().*handler)(FromQt(text));
            }
        };
    };
    connect(w.fontFace, &QComboBox::editTextChanged, this,
            unlessRefreshing(&OptionHandlers::changeFontFace));
    connect(w.fontSize, &QComboBox::editTextChanged, this,
            unlessRefreshing(&OptionHandlers::changeFontSize));
    connect(w.separator, &QLineEdit::textChanged, this,
            unlessRefreshing(&OptionHandlers::changeSeparator));
    connect(w.outputFolder, &QLineEdit::textChanged, this,
            unlessRefreshing(&OptionHandlers::changeOutputFolder));
    connect(w.list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!refreshing_) {
                    form_->rows().select(current.isValid()
                                             ? std::optional<std::size_t>(current.row())
                                             : std::nullopt);
                }
            });
}

void MainWindow::load() {
    form_->load();
    setWindowTitle(ToQt(form_->state().caption));
    model_->setHeader(ToQt(form_->state().listColumnCaption));
    widgets_->list->header()->resizeSection(0, TwipsToPixels(form_->state().listColumnWidthTwips));
    refreshOptions();
}

void MainWindow::refreshOptions() {
    const auto& w = *widgets_;
    refreshing_ = true;
    const auto& options = form_->options();
    const auto& state = form_->state();
    w.textMode->setChecked(options.textMode);
    w.tableMode->setChecked(options.tableMode);
    w.saveToFolder->setChecked(options.saveToFolder);
    w.saveBeside->setChecked(options.saveBesideInput);
    SetComboItems(w.fontFace, state.fontFaces);
    SetComboItems(w.fontSize, state.fontSizes);
    const auto font = options.font();
    SetComboText(w.fontFace, font.face);
    SetComboText(w.fontSize, font.size);
    QPalette swatch = w.swatch->palette();
    swatch.setColor(QPalette::Window, ColorFromPacked(font.color));
    w.swatch->setPalette(swatch);
    SetTextIfDifferent(w.separator, options.separator);
    SetTextIfDifferent(w.outputFolder, options.outputFolder);
    w.folderFrame->setEnabled(state.outputFolderEnabled);
    refreshing_ = false;
}

void MainWindow::refreshProgress() {
    progressPending_ = false;
    progressShown_.start();
    widgets_->progress->setValue(form_->state().progressValue);
    widgets_->progress->setCaption(ToQt(form_->state().progressCaption));
}

void MainWindow::refreshPointers() {
    const auto& state = form_->state();
    if (state.pointer == PointerShape::Default) {
        unsetCursor();
    } else {
        setCursor(CursorFor(state.pointer, state.handCursorFile));
    }
    widgets_->list->viewport()->setCursor(
        state.listPointer == PointerShape::Custom
            ? CursorFor(PointerShape::Custom, state.dragCursorFile, Qt::ArrowCursor)
            : QCursor(Qt::ArrowCursor));
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    if (childAt(event->position().toPoint()) == nullptr) {
        form_->hover(Hover::Arrow);
    }
    QWidget::mouseMoveEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    settings_->sync();
    if (form_->converting() || form_->walking()) {
        // Closing ends the program at once, a run or walk included. A run's
        // current output is still only a temporary file: an unnamed one
        // vanishes with the process, a named one is removed first.
        platform::RemoveRegisteredTemporaries();
        std::_Exit(0);
    }
    event->accept();
}

void MainWindow::rowsAppended(std::size_t, std::size_t) {
    model_->rowsAppended();
}

void MainWindow::rowsRemoved(std::size_t first, std::size_t count) {
    // The view moves its current row by its own rule while rows go; the
    // form's selection, shown right after, is the one that counts.
    refreshing_ = true;
    model_->rowsRemoved(first, count);
    refreshing_ = false;
}

void MainWindow::rowChanged(std::size_t index) {
    model_->flushAppends();
    model_->rowChanged(index);
}

void MainWindow::selectionChanged() {
    model_->flushAppends();
    refreshing_ = true;
    auto* list = widgets_->list;
    if (const auto selected = form_->rows().selected()) {
        list->setCurrentIndex(model_->index(static_cast<int>(*selected), 0));
    } else {
        list->selectionModel()->clear();
    }
    refreshing_ = false;
}

void MainWindow::scrollToRow(std::size_t index) {
    model_->flushAppends();
    widgets_->list->scrollTo(model_->index(static_cast<int>(index), 0));
}

void MainWindow::optionsChanged() {
    refreshOptions();
}

void MainWindow::progressChanged() {
    constexpr int kFrameMs = 25;
    // The idle bar shows at once: it is what the user sees after a run.
    const bool idle =
        form_->state().progressValue == 0 && form_->state().progressCaption == kIdleProgressCaption;
    if (idle || !progressShown_.isValid() || progressShown_.elapsed() >= kFrameMs) {
        refreshProgress();
    } else if (!progressPending_) {
        progressPending_ = true;
        QTimer::singleShot(kFrameMs, this, [this] {
            if (progressPending_) {
                refreshProgress();
            }
        });
    }
}

void MainWindow::pointerChanged() {
    refreshPointers();
}

void MainWindow::repaint() {
    QWidget::repaint();
}

}  // namespace tessaline::desktop
