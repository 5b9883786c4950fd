/*
 * Makes a Qt tree view behave as a one-column, single-selection list whose user events go to the
 * form's list handlers. Presses, moves and releases reach the form first and then QTreeView,
 * except moves with a button held, which only the form handles. selectionCommand narrows the
 * selection changes the base class would make by itself. A drag from outside is accepted only when
 * every offered URL is a local file, and dropped paths reach the form with native separators.
 */
#include "desktop/file_list_view.h"

#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <algorithm>

#include "desktop/file_list_model.h"
#include "desktop/qt_text.h"

namespace tessaline::desktop {

namespace {

// False for null data, for data without URLs and for an empty URL list, so a drag of plain text is
// refused.
bool OffersFiles(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().isEmpty()) {
        return false;
    }
    // urls() returns a new list on each call, so it is read once and begin and end belong to the
    // same list. A single remote link among local files refuses the whole drag.
    const auto urls = data->urls();
    return std::all_of(urls.begin(), urls.end(), [](const QUrl& u) { return u.isLocalFile(); });
}

}  // namespace

FileListView::FileListView(MainForm& form, FileListModel& model) : form_(form), model_(model) {
    setModel(&model_);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setAcceptDrops(true);
    header()->setStretchLastSection(false);
    setToolTip(ToQt(kListTooltip));
}

// A point off every row, such as below the last one, gives no row; mouseMoveEvent hands that empty
// value to the form.
std::optional<std::size_t> FileListView::rowAt(const QMouseEvent* event) const {
    const auto index = indexAt(event->position().toPoint());
    return index.isValid() ? std::optional<std::size_t>(index.row()) : std::nullopt;
}

// A click or key selects the row it lands on; nothing the view does by
// itself (Ctrl+click, Ctrl+Space, a click below the rows) leaves no row shown
// selected while the form still has one.
QItemSelectionModel::SelectionFlags FileListView::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* event) const {
    const auto flags = QTreeView::selectionCommand(index, event);
    // An invalid index, such as a click below the rows, leaves the selection as it is instead of
    // clearing it.
    if (!index.isValid()) {
        return QItemSelectionModel::NoUpdate;
    }
    // Ctrl+click or Ctrl+Space would deselect or toggle the row, so either becomes a plain select
    // of that one row.
    if (flags.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }
    return flags;
}

void FileListView::mousePressEvent(QMouseEvent* event) {
    // The form hears of the press, and of the row it landed on, before the base class moves the
    // selection and current index.
    form_.list().mouseDown();
    if (const auto row = rowAt(event)) {
        form_.list().itemClick(*row);
    }
    QTreeView::mousePressEvent(event);
}

void FileListView::mouseMoveEvent(QMouseEvent* event) {
    // Batched rows are shown first, so that indexAt inside rowAt can find every row the engine
    // holds and not only those shown so far.
    model_.flushAppends();
    form_.list().mouseMove(rowAt(event));
    // While a row is dragged the form, not the view, moves the selection.
    if (event->buttons() == Qt::NoButton) {
        QTreeView::mouseMoveEvent(event);
    }
}

void FileListView::mouseReleaseEvent(QMouseEvent* event) {
    form_.list().mouseUp();
    QTreeView::mouseReleaseEvent(event);
}

// QTreeView is not called, so only the form acts on a double-click.
void FileListView::mouseDoubleClickEvent(QMouseEvent* /*event*/) {
    form_.list().doubleClick();
}

void FileListView::keyPressEvent(QKeyEvent* event) {
    // Delete goes only to the form and is consumed; every other key keeps the view's own
    // navigation.
    if (event->key() == Qt::Key_Delete) {
        form_.list().keyDown(kDeleteKey);
        return;
    }
    QTreeView::keyPressEvent(event);
}

void FileListView::dragEnterEvent(QDragEnterEvent* event) {
    // Enter and move share one check, so a drag that offers no files shows the no-drop pointer
    // from the moment it arrives.
    dragMoveEvent(event);
}

void FileListView::dragMoveEvent(QDragMoveEvent* event) {
    if (OffersFiles(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void FileListView::dropEvent(QDropEvent* event) {
    if (!OffersFiles(event->mimeData())) {
        event->ignore();
        return;
    }
    std::vector<std::string> paths;
    for (const auto& url : event->mimeData()->urls()) {
        // Each URL becomes a native-separator path, in the order the drag offers them.
        paths.push_back(FromQt(QDir::toNativeSeparators(url.toLocalFile())));
    }
    event->acceptProposedAction();
    form_.drop(paths);
}

}  // namespace tessaline::desktop
