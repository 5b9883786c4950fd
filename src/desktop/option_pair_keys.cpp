/*
 * Filters key presses on two radio buttons so that any arrow key on either one focuses and clicks
 * the other.
 */
#include "desktop/option_pair_keys.h"

#include <QKeyEvent>

namespace tessaline::desktop {

OptionPairKeys::OptionPairKeys(QRadioButton* first, QRadioButton* second, QObject* parent)
    : QObject(parent), first_(first), second_(second) {
    first_->installEventFilter(this);
    second_->installEventFilter(this);
}

bool OptionPairKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right: {
            // The direction of the arrow does not matter. click() emits clicked, so the form hears
            // the change as it would a mouse click, and the key is consumed so the button's own
            // arrow handling never runs.
            auto* other = watched == first_ ? second_ : first_;
            other->setFocus(Qt::TabFocusReason);
            other->click();
            return true;
        }
        default:
            return false;
    }
}

}  // namespace tessaline::desktop
