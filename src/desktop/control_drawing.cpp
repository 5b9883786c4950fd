#include "desktop/control_drawing.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "desktop/packed_color.h"
#include "desktop/qt_text.h"

namespace tessaline::desktop {

namespace {

void SetTextIfDifferent(QLineEdit* edit, const QString& wanted) {
    if (edit->text() != wanted) {
        edit->setText(wanted);
    }
}

// The entry that holds the text becomes current too, so that the opened
// list shows it highlighted, not the first entry. What the user is typing
// (the text already shown) is left alone.
void SetComboText(QComboBox* combo, const QString& wanted) {
    if (combo->currentText() == wanted) {
        return;
    }
    const int entry = combo->findText(wanted, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(entry);
    if (combo->currentText() != wanted) {
        combo->setEditText(wanted);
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
    SetComboText(combo, text);
}

void DrawCombo(QComboBox* combo, const ControlView& view) {
    // Its texts while entries come and go are no one's choice.
    const QSignalBlocker quiet(combo);
    if (view.items != nullptr) {
        SetComboItems(combo, *view.items);
    }
    if (view.text) {
        SetComboText(combo, ToQt(*view.text));
    }
}

}  // namespace

void DrawControl(const WindowWidgets& widgets, const ControlView& view) {
    QWidget* widget = widgets.at(view.id);
    if (widget->isEnabled() != view.enabled) {
        widget->setEnabled(view.enabled);
    }
    if (view.checked) {
        static_cast<QAbstractButton*>(widget)->setChecked(*view.checked);
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        DrawCombo(combo, view);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && view.text) {
        SetTextIfDifferent(edit, ToQt(*view.text));
    }
    if (view.swatch) {
        QPalette swatch = widget->palette();
        swatch.setColor(QPalette::Window, ColorFromPacked(*view.swatch));
        widget->setPalette(swatch);
    }
}

}  // namespace tessaline::desktop
