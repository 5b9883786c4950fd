/*
 * Creates the main window's widgets from the layout table, one per placement in table order, and
 * keeps each in all by its control id. Each widget is placed by its twip rectangle converted to
 * pixels. The list view is made by the caller and is only given its parent and place here. Typed
 * pointers to the widgets the window reads and writes are taken once all of them exist.
 */
#include "desktop/window_widgets.h"

#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "desktop/caption_progress_bar.h"
#include "desktop/file_list_view.h"
#include "desktop/qt_text.h"

namespace tessaline::desktop {

WindowWidgets::WindowWidgets(QWidget* window, FileListView* listView) : list(listView) {
    // A container must come before what it holds in the table: at() gives null for a control not
    // made yet, and the widget would then have no parent.
    for (const auto& placement : kWindowLayout) {
        all[static_cast<std::size_t>(placement.id)] = make(placement, window);
    }
    // The casts are unchecked, so each of these controls must have the matching kind in the table,
    // such as Option1 an option button and ProgressBar1 a progress bar.
    progress = as<CaptionProgressBar>(Control::ProgressBar1);
    textMode = as<QRadioButton>(Control::Option1);
    tableMode = as<QRadioButton>(Control::Option2);
    separator = as<QLineEdit>(Control::Text3);
    fontFace = as<QComboBox>(Control::Combo1);
    fontSize = as<QComboBox>(Control::Combo2);
    swatch = as<QLabel>(Control::Picture1);
    saveToFolder = as<QRadioButton>(Control::Option3);
    saveBeside = as<QRadioButton>(Control::Option4);
    folderFrame = as<QGroupBox>(Control::Frame6);
    outputFolder = as<QLineEdit>(Control::Text1);
}

template <class Widget>
Widget* WindowWidgets::as(Control id) const {
    return static_cast<Widget*>(at(id));
}

QWidget* WindowWidgets::make(const ControlPlacement& placement, QWidget* window) {
    QWidget* parent = placement.container ? at(*placement.container) : window;
    const auto caption = ToQt(placement.caption);
    QWidget* widget = nullptr;
    switch (placement.kind) {
        case ControlKind::List:
            // The list view comes from the caller; only its parent is set here, and its name and
            // geometry below, as for any other control.
            widget = list;
            widget->setParent(parent);
            break;
        case ControlKind::Frame:
            widget = new QGroupBox(caption, parent);
            break;
        case ControlKind::Label:
            widget = new QLabel(caption, parent);
            break;
        case ControlKind::Swatch: {
            auto* picture = new QLabel(parent);
            picture->setFrameStyle(QFrame::Box | QFrame::Plain);
            picture->setAutoFillBackground(true);
            widget = picture;
            break;
        }
        case ControlKind::TextBox:
            widget = new QLineEdit(parent);
            break;
        case ControlKind::ComboBox: {
            auto* combo = new QComboBox(parent);
            // Editable, but text typed in is never added as an item.
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            // A name typed exactly is kept exactly, not completed in another case.
            combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
            widget = combo;
            break;
        }
        case ControlKind::OptionButton: {
            // The form keeps each pair exclusive; either pair may have neither selected.
            auto* option = new QRadioButton(caption, parent);
            option->setAutoExclusive(false);
            widget = option;
            break;
        }
        case ControlKind::PushButton:
            widget = new QPushButton(caption, parent);
            break;
        case ControlKind::ProgressBar: {
            auto* bar = new CaptionProgressBar(parent);
            bar->setRange(0, 100);
            bar->setAlignment(Qt::AlignCenter);
            bar->setTextVisible(true);
            widget = bar;
            break;
        }
    }
    widget->setObjectName(ToQt(placement.name));
    // PixelRect divides each twip value by 15 with rounding, so a left of 1440 twips becomes (1440
    // + 7) / 15 = 96 pixels.
    widget->setGeometry(PixelRect(placement));
    // A label a little narrower than its caption in this font would cut it off.
    if (placement.kind == ControlKind::Label && widget->sizeHint().width() > widget->width()) {
        // Only the width grows; the height stays as laid out.
        widget->resize(widget->sizeHint().width(), widget->height());
    }
    return widget;
}

}  // namespace tessaline::desktop
