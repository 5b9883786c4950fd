#pragma once

#include <QAbstractListModel>

#include "filelist/file_list.h"

namespace tessaline::desktop {

// Shows the engine's rows in the list view. Appended rows reach the view in
// batches, when the event loop next runs, so that adding a whole folder tree
// costs one view update per yield rather than one per row.
class FileListModel final : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit FileListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    void setRows(const FileList* rows) { rows_ = rows; }
    // Shows no rows from here on; for rows that are about to go away.
    void detach();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void setHeader(const QString& caption);

    // Engine notifications, after the engine's rows changed.
    void rowsAppended();
    void rowsRemoved(std::size_t first, std::size_t count);
    void rowChanged(std::size_t index);
    // Shows every appended row now.
    void flushAppends();

  private:
    const FileList* rows_ = nullptr;
    int shown_ = 0;
    bool flushScheduled_ = false;
    QString header_;
};

}  // namespace tessaline::desktop
