#pragma once

#include <QRect>
#include <array>

#include "form/window_layout.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace tessaline::desktop {

class CaptionProgressBar;
class FileListView;

// A twip rectangle of the layout in pixels.
inline QRect PixelRect(const ControlPlacement& p) {
    return {TwipsToPixels(p.left), TwipsToPixels(p.top), TwipsToPixels(p.width),
            TwipsToPixels(p.height)};
}

// The main window's widgets, made from the form's layout table and owned by
// the window.
struct WindowWidgets {
    // Makes every control of the table inside window, list included.
    WindowWidgets(QWidget* window, FileListView* list);

    QWidget* at(Control id) const { return all[static_cast<std::size_t>(id)]; }

    std::array<QWidget*, kWindowLayout.size()> all{};
    FileListView* list = nullptr;
    CaptionProgressBar* progress = nullptr;
    QRadioButton* textMode = nullptr;
    QRadioButton* tableMode = nullptr;
    QLineEdit* separator = nullptr;
    QComboBox* fontFace = nullptr;
    QComboBox* fontSize = nullptr;
    QLabel* swatch = nullptr;
    QRadioButton* saveToFolder = nullptr;
    QRadioButton* saveBeside = nullptr;
    QGroupBox* folderFrame = nullptr;
    QLineEdit* outputFolder = nullptr;

  private:
    QWidget* make(const ControlPlacement& placement, QWidget* window);
    template <class Widget>
    Widget* as(Control id) const;
};

}  // namespace tessaline::desktop
