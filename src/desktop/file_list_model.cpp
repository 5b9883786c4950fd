/*
 * Presents rows_ as a one-column Qt list but tells the view only of its first shown_ rows. Appends
 * are batched by a zero-delay timer, so many rowsAppended calls in one event-loop turn become one
 * insert.
 */
#include "desktop/file_list_model.h"

#include <QTimer>
#include <algorithm>

#include "desktop/qt_text.h"

namespace tessaline::desktop {

int FileListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_;
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
    if (rows_ == nullptr || !index.isValid() || role != Qt::DisplayRole ||
        static_cast<std::size_t>(index.row()) >= rows_->count()) {
        return {};
    }
    return ToQt(rows_->text(static_cast<std::size_t>(index.row())));
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        return header_;
    }
    return {};
}

void FileListModel::setHeader(const QString& caption) {
    header_ = caption;
    emit headerDataChanged(Qt::Horizontal, 0, 0);
}

void FileListModel::detach() {
    beginResetModel();
    rows_ = nullptr;
    shown_ = 0;
    endResetModel();
}

void FileListModel::rowsAppended() {
    if (!flushScheduled_) {
        flushScheduled_ = true;
        QTimer::singleShot(0, this, [this] { flushAppends(); });
    }
}

void FileListModel::flushAppends() {
    flushScheduled_ = false;
    // After detach rows_ is null, so a pending flush inserts nothing.
    const auto total = rows_ == nullptr ? 0 : static_cast<int>(rows_->count());
    if (total > shown_) {
        beginInsertRows({}, shown_, total - 1);
        shown_ = total;
        endInsertRows();
    }
}

void FileListModel::rowsRemoved(std::size_t first, std::size_t count) {
    // Rows the view never saw vanish without telling it.
    const auto from = static_cast<int>(first);
    if (from >= shown_) {
        return;
    }
    // With shown_ 5, removing 4 rows from 3 gives last 4: rows 3 and 4 go and shown_ becomes 3.
    const int last = std::min(shown_, static_cast<int>(first + count)) - 1;
    beginRemoveRows({}, from, last);
    shown_ -= last - from + 1;
    endRemoveRows();
    // Unseen rows that moved down into the shown range are inserted by the flush; with 10 rows and
    // 5 shown, shown_ ends at 3 and the flush adds rows 3 to 5.
    rowsAppended();
}

void FileListModel::rowChanged(std::size_t index) {
    if (static_cast<int>(index) < shown_) {
        const auto at = createIndex(static_cast<int>(index), 0);
        emit dataChanged(at, at, {Qt::DisplayRole});
    }
}

}  // namespace tessaline::desktop
