// The form's state shown on the Qt window, and its answers to the form.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include "desktop/caption_progress_bar.h"
#include "desktop/control_drawing.h"
#include "desktop/file_list_model.h"
#include "desktop/file_list_view.h"
#include "desktop/main_window.h"
#include "desktop/options_menu.h"
#include "desktop/pointer_cursor.h"
#include "desktop/qt_text.h"

namespace tessaline::desktop {

void MainWindow::refreshOptions() {
    for (const auto& view : form_->controlViews()) {
        DrawControl(*widgets_, view);
    }
    menu_->refresh();
}

void MainWindow::drawProgress() {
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
        CursorFor(state.listPointerShown(), state.dragCursorFile, Qt::ArrowCursor));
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
    form_->progressPacing().show(form_->state(), *this);
}

void MainWindow::drawProgressAfter(std::chrono::milliseconds delay) {
    QTimer::singleShot(delay, this, [this] { form_->progressPacing().progressTimerRanOut(*this); });
}

void MainWindow::pointerChanged() {
    refreshPointers();
}

// Draws what waits to be drawn (the progress bar, as a rule), not the whole
// window again: a whole window costs milliseconds to draw.
void MainWindow::repaint() {
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

}  // namespace tessaline::desktop
