/*
 * Builds and runs the modal preview dialog from a PreviewView: a heading, a read-only table made
 * by Grid, an optional wrapped note and a Close button. Grid takes its size from the row count and
 * view.columns, fills each row's cells, and when the view has a header row it sets that row in
 * bold with kHeaderMark as its vertical header. The dialog lives on the stack and its widgets are
 * its children, so all of them are deleted when exec() returns.
 */
#include "desktop/preview_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "desktop/qt_text.h"

namespace tessaline::desktop {

namespace {

QTableWidget* Grid(const PreviewView& view, QWidget* parent) {
    // The column count comes from view.columns, not from the longest row; a shorter row leaves its
    // last cells empty.
    auto* grid = new QTableWidget(static_cast<int>(view.rows.size()),
                                  static_cast<int>(view.columns), parent);
    grid->setObjectName(QStringLiteral("PreviewGrid"));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont bold = grid->font();
    bold.setBold(true);
    for (std::size_t r = 0; r < view.rows.size(); ++r) {
        const bool header = view.headerRow && r == 0;
        const auto& row = view.rows[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            const auto& text = row[c];
            // Cells are read as UTF-8 when cellsUtf8 is set, and otherwise in the local 8-bit
            // encoding. Both take the string's own length, so embedded zero bytes are kept.
            auto* item = new QTableWidgetItem(
                view.cellsUtf8
                    ? ToQt(text)
                    : QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())));
            if (header) {
                item->setFont(bold);
            }
            grid->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    if (view.headerRow) {
        grid->setVerticalHeaderItem(0, new QTableWidgetItem(ToQt(PreviewView::kHeaderMark)));
    }
    // Each column as wide as its cells, up to a third of the dialog.
    grid->horizontalHeader()->setMaximumSectionSize(260);
    grid->resizeColumnsToContents();
    return grid;
}

}  // namespace

void ShowPreviewDialog(QWidget* owner, const PreviewView& view) {
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("PreviewDialog"));
    dialog.setWindowTitle(ToQt(view.title));
    auto* layout = new QVBoxLayout(&dialog);
    auto* heading = new QLabel(ToQt(view.heading), &dialog);
    heading->setObjectName(QStringLiteral("PreviewHeading"));
    layout->addWidget(heading);
    layout->addWidget(Grid(view, &dialog));
    if (!view.note.empty()) {
        auto* note = new QLabel(ToQt(view.note), &dialog);
        note->setObjectName(QStringLiteral("PreviewNote"));
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // Close has the reject role, so clicking it emits rejected, which closes the dialog.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(760, 420);
    dialog.exec();
}

}  // namespace tessaline::desktop
