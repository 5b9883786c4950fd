#include "desktop/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <algorithm>
#include <cstdlib>

#include "desktop/program_icon.h"
#include "desktop/qt_interaction.h"
#include "desktop/qt_settings_store.h"
#include "desktop/qt_text.h"
#include "desktop/twips.h"
#include "form/list_editing.h"

namespace tessaline::desktop {

namespace {

constexpr int kClientWidthTwips = 15960;
constexpr int kClientHeightTwips = 6405;

template <class Widget, class... Args>
Widget* Place(QWidget* parent, const char* name, QRect geometry, Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QColor SwatchColor(std::int32_t packed) {
    const auto bits = static_cast<std::uint32_t>(packed);
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

// A progress bar shows its format text with % as a placeholder sign.
QString ProgressFormat(const std::string& caption) {
    return ToQt(caption).replace(QChar('%'), QStringLiteral("%%"));
}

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
    const auto folder =
        programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
    form_ = std::make_unique<MainForm>(*settings_, *interaction_, observer,
                                       platform::NativeFileSystem(),
                                       MainFormSetup{FromQt(QDir::toNativeSeparators(folder))});
    buildControls();
    connectControls();
    watchHover();
}

MainWindow::~MainWindow() {
    // The engine goes before the widgets, which must not read its rows then.
    model_->detach();
}

void MainWindow::buildControls() {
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

    model_ = new FileListModel(this);
    model_->setRows(&form_->rows());
    list_ = Place<QTreeView>(this, "ListView1", TwipRect(120, 120, 7800, 5160));
    list_->setModel(model_);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setItemsExpandable(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setDragEnabled(false);
    list_->setAcceptDrops(true);
    list_->header()->setStretchLastSection(false);
    list_->setToolTip(ToQt(kListTooltip));
    list_->viewport()->installEventFilter(this);
    list_->installEventFilter(this);

    buildOptionFrames();
    buildButtons();
    // A label a little narrower than its caption in this font would cut it off.
    for (auto* label : findChildren<QLabel*>()) {
        if (label != swatch_ && label->sizeHint().width() > label->width()) {
            label->resize(label->sizeHint().width(), label->height());
        }
    }
}

void MainWindow::buildOptionFrames() {
    auto* options =
        Place<QGroupBox>(this, "Frame1", TwipRect(8040, 50, 7800, 2025), QStringLiteral("Options"));
    tableMode_ = Place<QRadioButton>(options, "Option2", TwipRect(240, 300, 2655, 255),
                                     QStringLiteral("Convert text to HTML table"));
    auto* table = Place<QGroupBox>(options, "Frame2", TwipRect(480, 650, 6855, 820),
                                   QStringLiteral("HTML Table Option"));
    Place<QLabel>(table, "Label1", TwipRect(240, 345, 4320, 255),
                  QStringLiteral("Separating character(s) used to divide columns:"));
    separator_ = Place<QLineEdit>(table, "Text3", TwipRect(4560, 300, 2055, 330));
    separator_->setText(QStringLiteral(","));
    textMode_ = Place<QRadioButton>(options, "Option1", TwipRect(240, 1600, 2655, 255),
                                    QStringLiteral("Convert text to HTML text"));

    auto* fonts = Place<QGroupBox>(this, "Frame3", TwipRect(8040, 2130, 7800, 1260),
                                   QStringLiteral("Font Options"));
    Place<QLabel>(fonts, "Label4", TwipRect(240, 345, 870, 225), QStringLiteral("Font Style:"));
    fontFace_ = Place<QComboBox>(fonts, "Combo1", TwipRect(1200, 300, 6375, 345));
    Place<QLabel>(fonts, "Label2", TwipRect(240, 825, 810, 225), QStringLiteral("Font Size:"));
    fontSize_ = Place<QComboBox>(fonts, "Combo2", TwipRect(1200, 750, 1695, 345));
    Place<QLabel>(fonts, "Label3", TwipRect(3360, 825, 900, 225), QStringLiteral("Font Color:"));
    swatch_ = Place<QLabel>(fonts, "Picture1", TwipRect(4440, 750, 405, 405));
    swatch_->setFrameStyle(QFrame::Box | QFrame::Plain);
    swatch_->setAutoFillBackground(true);
    changeColor_ = Place<QPushButton>(fonts, "PushButton4", TwipRect(5040, 750, 2530, 405),
                                      QStringLiteral("Change Color"));
    for (auto* combo : {fontFace_, fontSize_}) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
    }

    auto* save = Place<QGroupBox>(this, "Frame5", TwipRect(8040, 3440, 7800, 1815),
                                  QStringLiteral("Save Option"));
    saveToFolder_ = Place<QRadioButton>(save, "Option3", TwipRect(240, 300, 2655, 285),
                                        QStringLiteral("Save results to this folder:"));
    folderFrame_ = Place<QGroupBox>(save, "Frame6", TwipRect(480, 510, 6840, 810), QString());
    outputFolder_ = Place<QLineEdit>(folderFrame_, "Text1", TwipRect(240, 300, 5670, 345));
    browse_ = Place<QPushButton>(folderFrame_, "PushButton6", TwipRect(6000, 300, 600, 345),
                                 QStringLiteral("..."));
    saveBeside_ = Place<QRadioButton>(save, "Option4", TwipRect(240, 1410, 4935, 285),
                                      QStringLiteral("Save results in folder of original file"));
    // The engine keeps each pair exclusive; either pair may have neither selected.
    for (auto* option : {tableMode_, textMode_, saveToFolder_, saveBeside_}) {
        option->setAutoExclusive(false);
    }
    tableMode_->setChecked(true);
    saveToFolder_->setChecked(true);
}

void MainWindow::buildButtons() {
    addFiles_ = Place<QPushButton>(this, "PushButton2", TwipRect(120, 5370, 3840, 405),
                                   QStringLiteral("Add Text File(s)"));
    addFolder_ = Place<QPushButton>(this, "PushButton1", TwipRect(4080, 5370, 3840, 405),
                                    QStringLiteral("Add All File(s) In Folder"));
    start_ = Place<QPushButton>(this, "PushButton7", TwipRect(8040, 5370, 7800, 405),
                                QStringLiteral("Start Converting To HTML"));
    clearList_ = Place<QPushButton>(this, "PushButton3", TwipRect(120, 5890, 3840, 405),
                                    QStringLiteral("Clear List"));
    loadSamples_ = Place<QPushButton>(this, "PushButton5", TwipRect(4080, 5890, 3840, 405),
                                      QStringLiteral("Load Sample/Example Files"));
    progress_ = Place<QProgressBar>(this, "ProgressBar1", TwipRect(8040, 5890, 7800, 405));
    progress_->setRange(0, 100);
    progress_->setAlignment(Qt::AlignCenter);
    progress_->setTextVisible(true);
    refreshProgress();
}

void MainWindow::connectControls() {
    auto& options = form_->optionHandlers();
    connect(addFiles_, &QPushButton::clicked, this, [this] { form_->addTextFiles(); });
    connect(addFolder_, &QPushButton::clicked, this, [this] { form_->addFolder(); });
    connect(loadSamples_, &QPushButton::clicked, this, [this] { form_->loadSamples(); });
    connect(start_, &QPushButton::clicked, this, [this] { form_->startConverting(); });
    connect(clearList_, &QPushButton::clicked, this, [this] { form_->clearList(); });
    connect(changeColor_, &QPushButton::clicked, this, [this] { form_->changeColor(); });
    connect(browse_, &QPushButton::clicked, this, [this] { form_->browseOutputFolder(); });
    connect(textMode_, &QRadioButton::clicked, this, [&options] { options.clickMode(true); });
    connect(tableMode_, &QRadioButton::clicked, this, [&options] { options.clickMode(false); });
    connect(saveToFolder_, &QRadioButton::clicked, this,
            [&options] { options.clickSaveLocation(true); });
    connect(saveBeside_, &QRadioButton::clicked, this,
            [&options] { options.clickSaveLocation(false); });
    const auto unlessRefreshing = [this](auto handler) {
        return [this, handler](const QString& text) {
            if (!refreshing_) {
                handler(FromQt(text));
            }
        };
    };
    connect(fontFace_, &QComboBox::editTextChanged, this,
            unlessRefreshing([&options](std::string t) { options.changeFontFace(std::move(t)); }));
    connect(fontSize_, &QComboBox::editTextChanged, this,
            unlessRefreshing([&options](std::string t) { options.changeFontSize(std::move(t)); }));
    connect(separator_, &QLineEdit::textChanged, this,
            unlessRefreshing([&options](std::string t) { options.changeSeparator(std::move(t)); }));
    connect(
        outputFolder_, &QLineEdit::textChanged, this,
        unlessRefreshing([&options](std::string t) { options.changeOutputFolder(std::move(t)); }));
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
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
    list_->header()->resizeSection(0, TwipsToPixels(form_->state().listColumnWidthTwips));
    refreshOptions();
}

void MainWindow::refreshOptions() {
    refreshing_ = true;
    const auto& options = form_->options();
    const auto& state = form_->state();
    textMode_->setChecked(options.textMode);
    tableMode_->setChecked(options.tableMode);
    saveToFolder_->setChecked(options.saveToFolder);
    saveBeside_->setChecked(options.saveBesideInput);
    SetComboItems(fontFace_, state.fontFaces);
    SetComboItems(fontSize_, state.fontSizes);
    const auto font = options.font();
    SetComboText(fontFace_, font.face);
    SetComboText(fontSize_, font.size);
    QPalette swatch = swatch_->palette();
    swatch.setColor(QPalette::Window, SwatchColor(font.color));
    swatch_->setPalette(swatch);
    SetTextIfDifferent(separator_, options.separator);
    SetTextIfDifferent(outputFolder_, options.outputFolder);
    folderFrame_->setEnabled(state.outputFolderEnabled);
    refreshing_ = false;
}

void MainWindow::refreshProgress() {
    progressPending_ = false;
    progressShown_.start();
    progress_->setValue(form_->state().progressValue);
    progress_->setFormat(ProgressFormat(form_->state().progressCaption));
}

namespace {

// A pointer picture from the program's folder, or the given shape without one.
QCursor PictureOr(const std::string& file, Qt::CursorShape fallback) {
    if (!file.empty()) {
        if (const QPixmap picture(ToQt(file)); !picture.isNull()) {
            return QCursor(picture);
        }
    }
    return QCursor(fallback);
}

}  // namespace

void MainWindow::refreshPointers() {
    const auto& state = form_->state();
    switch (state.pointer) {
        case pointer::kHourglass:
            setCursor(Qt::WaitCursor);
            break;
        case pointer::kCustom:
            setCursor(PictureOr(state.handCursorFile, Qt::PointingHandCursor));
            break;
        default:
            unsetCursor();
    }
    list_->viewport()->setCursor(state.listPointer == pointer::kCustom
                                     ? PictureOr(state.dragCursorFile, Qt::ArrowCursor)
                                     : QCursor(Qt::ArrowCursor));
}

void MainWindow::watchHover() {
    for (auto* button : findChildren<QPushButton*>()) {
        button->setMouseTracking(true);
        button->installEventFilter(this);
    }
    setMouseTracking(true);
    for (const char* name :
         {"Frame1", "Frame2", "Frame3", "Frame5", "Frame6", "Label1", "Text1", "Text3"}) {
        auto* widget = findChild<QWidget*>(QString::fromLatin1(name));
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport() || watched == list_) {
        return listDragEvent(event) || listEvent(event);
    }
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (qobject_cast<QPushButton*>(watched) != nullptr) {
            form_->hoverPushButton();
        } else if (event->type() == QEvent::MouseMove) {
            form_->hoverPlainArea();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    form_->hoverPlainArea();
    QWidget::mouseMoveEvent(event);
}

bool MainWindow::listDragEvent(QEvent* event) {
    const auto offersFiles = [](const QMimeData* data) {
        if (data == nullptr || !data->hasUrls() || data->urls().isEmpty()) {
            return false;
        }
        const auto urls = data->urls();
        return std::all_of(urls.begin(), urls.end(), [](const QUrl& u) { return u.isLocalFile(); });
    };
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            // Anything but a list of files shows the no-drop pointer.
            if (offersFiles(drag->mimeData())) {
                drag->acceptProposedAction();
            } else {
                drag->ignore();
            }
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!offersFiles(drop->mimeData())) {
                drop->ignore();
                return true;
            }
            std::vector<std::string> paths;
            for (const auto& url : drop->mimeData()->urls()) {
                paths.push_back(FromQt(QDir::toNativeSeparators(url.toLocalFile())));
            }
            drop->acceptProposedAction();
            form_->drop(paths);
            return true;
        }
        default:
            return false;
    }
}

bool MainWindow::listEvent(QEvent* event) {
    auto& list = form_->list();
    const auto rowAt = [this](QEvent* e) -> std::optional<std::size_t> {
        const auto index = list_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        return index.isValid() ? std::optional<std::size_t>(index.row()) : std::nullopt;
    };
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            list.mouseDown();
            if (const auto row = rowAt(event)) {
                list.itemClick(*row);
            }
            return false;
        case QEvent::MouseMove: {
            model_->flushAppends();
            list.mouseMove(rowAt(event));
            // While a row is dragged the engine, not the view, moves the selection.
            return static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
        }
        case QEvent::MouseButtonRelease:
            list.mouseUp();
            return false;
        case QEvent::MouseButtonDblClick:
            list.doubleClick();
            return true;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
                list.keyDown(kDeleteKey);
                return true;
            }
            return false;
        default:
            return false;
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    settings_->sync();
    if (form_->converting() || form_->walking()) {
        // Closing ends the program at once, a run or walk included. A run's
        // current output is still only a temporary file, which vanishes with
        // the process.
        std::_Exit(0);
    }
    event->accept();
}

void MainWindow::rowsAppended(std::size_t, std::size_t) {
    model_->rowsAppended();
}

void MainWindow::rowsRemoved(std::size_t first, std::size_t count) {
    model_->rowsRemoved(first, count);
}

void MainWindow::rowChanged(std::size_t index) {
    model_->flushAppends();
    model_->rowChanged(index);
}

void MainWindow::selectionChanged() {
    model_->flushAppends();
    refreshing_ = true;
    const auto selected = form_->rows().selected();
    if (selected) {
        list_->setCurrentIndex(model_->index(static_cast<int>(*selected), 0));
    } else {
        list_->selectionModel()->clear();
    }
    refreshing_ = false;
}

void MainWindow::scrollToRow(std::size_t index) {
    model_->flushAppends();
    list_->scrollTo(model_->index(static_cast<int>(index), 0));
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
