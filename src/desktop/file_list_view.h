#pragma once

#include <QTreeView>
#include <optional>

#include "form/main_form.h"

namespace tessaline::desktop {

class FileListModel;

// "ListView1": the rows, bound to the form's list handlers. A press picks the
// row to drag, moves with a button down drag it, Delete and a double-click
// remove the selected row, and files and folders dropped from outside are
// added; anything else offered shows the no-drop pointer.
class FileListView final : public QTreeView {
    Q_OBJECT
  public:
    FileListView(MainForm& form, FileListModel& model);

  protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    std::optional<std::size_t> rowAt(const QMouseEvent* event) const;

    MainForm& form_;
    FileListModel& model_;
};

}  // namespace tessaline::desktop
