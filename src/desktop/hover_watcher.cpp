/*
 * Sets mouse tracking and installs itself as event filter on each layout control whose hover rule
 * is not Unchanged, so moves arrive with no button held. On a move or an Enter it finds the
 * watched widget's layout entry and hands that entry's hover rule to the form. Every event still
 * reaches the widget.
 */
#include "desktop/hover_watcher.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace tessaline::desktop {

HoverWatcher::HoverWatcher(MainForm& form, const WindowWidgets& widgets, QObject* parent)
    : QObject(parent), form_(form), widgets_(widgets.all) {
    for (const auto& placement : kWindowLayout) {
        if (placement.hover != Hover::Unchanged) {
            auto* widget = widgets_[static_cast<std::size_t>(placement.id)];
            widget->setMouseTracking(true);
            widget->installEventFilter(this);
        }
    }
}

bool HoverWatcher::eventFilter(QObject* watched, QEvent* event) {
    const bool moved = event->type() == QEvent::MouseMove;
    if (!moved && event->type() != QEvent::Enter) {
        return false;
    }
    // The layout is searched for the watched widget; the first matching entry decides and the loop
    // stops there.
    for (const auto& placement : kWindowLayout) {
        auto* widget = widgets_[static_cast<std::size_t>(placement.id)];
        if (widget != watched) {
            continue;
        }
        // A pointer that enters without moving (a dialog closing under it)
        // still turns into the hand.
        const bool own =
            moved
                ? widget->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()) == nullptr
                : placement.hover == Hover::Hand;
        // A move counts only when no child widget lies under the pointer, so a container never
        // overrides its inner control. An Enter carries no position to test and counts only for
        // the Hand rule.
        if (own) {
            form_.hover(placement.hover);
        }
        break;
    }
    return false;
}

}  // namespace tessaline::desktop
