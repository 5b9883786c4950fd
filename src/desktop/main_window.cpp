/*
 * Builds the main window around a MainForm. The constructor makes the form, the options menu, the
 * client area, the list model and view, and the helpers for hover and arrow keys, then binds each
 * layout control to a form action. load() runs the form's start-up and copies its caption, column
 * header and column width into the widgets. User events go into form_->perform or the form's list
 * handlers, and the form reports back through the FormObserver and ProgressSurface overrides.
 * While refreshing_ is set, changes of the list's current row are not handed back to the form.
 */
#include "desktop/main_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdlib>

#include "desktop/caption_progress_bar.h"
#include "desktop/control_drawing.h"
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

namespace tessaline::desktop {

MainWindow::MainWindow(std::unique_ptr<QtSettingsStore> settings,
                       const InteractionFactory& makeInteraction, const QString& programFolder)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      settings_(std::move(settings)),
      interaction_(makeInteraction ? makeInteraction(this)
                                   : std::make_unique<QtInteraction>(this)) {
    // The window is the form's observer through a private base, which only code inside the class
    // can convert to.
    FormObserver& observer = *this;
    // An empty programFolder falls back to ProgramFolder(); the form gets the folder with native
    // separators.
    const auto folder = programFolder.isEmpty() ? ProgramFolder() : programFolder;
    form_ = std::make_unique<MainForm>(
        *settings_, *interaction_, observer, platform::NativeFileSystem(),
        MainFormSetup{FromQt(QDir::toNativeSeparators(folder)), nullptr, kWindowYieldEvery});
    // The menu must exist before dressWindow, which reads the bar's height to place the client
    // area.
    menu_ = new OptionsMenu(*form_, this);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    dressWindow();
    model_ = new FileListModel(this);
    model_->setRows(&form_->rows());
    // The list view is made here because it needs both the form and the model.
    widgets_ = std::make_unique<WindowWidgets>(client_, new FileListView(*form_, *model_));
    bindControls();
    // Tracking sends moves with no button held to eventFilter, which turns them into the arrow
    // pointer.
    client_->setMouseTracking(true);
    client_->installEventFilter(this);
    // These helpers are parented to the window, so Qt deletes them with it and no pointer to them
    // is kept.
    new HoverWatcher(*form_, *widgets_, this);
    new OptionPairKeys(widgets_->tableMode, widgets_->textMode, this);
    new OptionPairKeys(widgets_->saveToFolder, widgets_->saveBeside, this);
    refreshOptions();
    form_->progressPacing().show(form_->state(), *this);
}

MainWindow::~MainWindow() {
    // The form goes before the widgets, which must not read its rows then.
    model_->detach();
}

void MainWindow::dressWindow() {
    setObjectName(QStringLiteral("Form1"));
    // The menu bar lies above the described client area, which keeps its size.
    const QSize client(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    const int bar = menu_->bar()->sizeHint().height();
    menu_->bar()->setGeometry(0, 0, client.width(), bar);
    client_->setGeometry(0, bar, client.width(), client.height());
    setFixedSize(client.width(), bar + client.height());
    setWindowIcon(ProgramIcon());
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(true);
    setFont(font);
    // Black text on the white ground, whatever the desktop theme: a dark
    // theme's light text would vanish on it.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);
    // The menu bar lies on that white ground too; styles draw its titles in
    // the button text colour, which a dark theme makes light.
    QPalette titles = menu_->bar()->palette();
    titles.setColor(QPalette::Window, Qt::white);
    titles.setColor(QPalette::Button, Qt::white);
    titles.setColor(QPalette::WindowText, Qt::black);
    titles.setColor(QPalette::ButtonText, Qt::black);
    menu_->bar()->setPalette(titles);
}

void MainWindow::bindControls() {
    for (const auto& placement : kWindowLayout) {
        const auto action = placement.action;
        QWidget* widget = widgets_->at(placement.id);
        const auto withText = [this, action](const QString& text) {
            form_->perform(action, FromQt(text));
        };
        // Controls with no action are skipped. A widget that is not a button, a line edit or a
        // combo box stays unbound.
        if (action == ControlAction::None) {
            continue;
        }
        // Buttons report clicks without text. Line edits and editable combo boxes pass the new
        // text on every change, including changes made by code.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            connect(button, &QAbstractButton::clicked, this,
                    [this, action] { form_->perform(action); });
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            connect(edit, &QLineEdit::textChanged, this, withText);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            connect(combo, &QComboBox::editTextChanged, this, withText);
        }
    }
    // The form hears of the list's current row, not its selection; an invalid index tells it that
    // no row is chosen.
    connect(widgets_->list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!refreshing_) {
                    form_->rows().select(current.isValid()
                                             ? std::optional<std::size_t>(current.row())
                                             : std::nullopt);
                }
            });
}

void MainWindow::load() {
    // The form's start-up runs first, so the caption, header and column width are read from the
    // state load() leaves.
    form_->load();
    setWindowTitle(ToQt(form_->state().caption));
    model_->setHeader(ToQt(form_->state().listColumnCaption));
    widgets_->list->header()->resizeSection(0, TwipsToPixels(form_->state().listColumnWidthTwips));
    refreshOptions();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only moves over the bare client area, with no child under the pointer, set the arrow; moves
    // over a control are left to that control.
    if (watched == client_ && event->type() == QEvent::MouseMove &&
        client_->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()) == nullptr) {
        form_->hover(Hover::Arrow);
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Settings are written first because std::_Exit ends the process at once when closeRequested()
    // answers true, running no destructors and no exit handlers.
    settings_->sync();
    if (form_->closeRequested()) {
        std::_Exit(0);
    }
    event->accept();
}

}  // namespace tessaline::desktop
