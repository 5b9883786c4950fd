// How the window looks whatever the desktop around it: readable under a dark
// theme, the current font size highlighted, message titles shown whole.
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "desktop/window_fixture.h"

namespace tessaline::desktop {
namespace {

// Each channel, from 0 to 1, is made linear by a straight line near black and a power curve above
// it, then weighted toward green. Black gives 0 and white gives 1.
double Luminance(const QColor& color) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

// The result does not depend on argument order: white on black gives 1.05 / 0.05 = 21, and any
// colour on itself gives 1.
double Contrast(const QColor& a, const QColor& b) {
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The colour a widget's text lies on: the nearest widget that fills its ground.
QColor Ground(const QWidget* widget) {
    // Walks up the parents to the first widget that fills its background or is a window. White is
    // returned only when the walk runs out, as for a null widget.
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (widget->autoFillBackground() || widget->isWindow()) {
            return widget->palette().color(widget->backgroundRole());
        }
    }
    return Qt::white;
}

// A theme of light text on dark grounds, as a dark desktop gives.
QPalette DarkTheme() {
    // Only six roles are set; every other role keeps the default palette's colour.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2a, 0x2e, 0x32));
    dark.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
    dark.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
    dark.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
    return dark;
}

class AppearanceTest : public MainWindowTest {};

TEST_F(AppearanceTest, UnderADarkThemeEveryLabelAndOptionReadsAtLeastFourAndAHalfToOne) {
    // The application palette is shared by every test in the process, so it is saved here and put
    // back at the end.
    const QPalette before = QApplication::palette();
    QApplication::setPalette(DarkTheme());
    auto window = start();
    const QImage shot = window->grab().toImage();
    int checked = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Only radio buttons, check boxes, group boxes and non-empty labels count as text.
        const bool text = qobject_cast<QRadioButton*>(widget) != nullptr ||
                          qobject_cast<QCheckBox*>(widget) != nullptr ||
                          qobject_cast<QGroupBox*>(widget) != nullptr ||
                          (qobject_cast<QLabel*>(widget) != nullptr &&
                           !static_cast<QLabel*>(widget)->text().isEmpty());
        if (!text || !widget->isVisible()) {
            continue;
        }
        ++checked;
        const QColor ink = widget->palette().color(widget->foregroundRole());
        const QColor ground = Ground(widget);
        // The palette colours must contrast, and the grabbed pixels below must show that contrast
        // too.
        EXPECT_GE(Contrast(ink, ground), 4.5)
            << widget->objectName().toStdString() << ": " << ink.name().toStdString() << " on "
            << ground.name().toStdString();
        // And on the screen: some of the widget's pixels stand out from its ground.
        const QRect area(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
        int inked = 0;
        for (int y = area.top(); y <= area.bottom() && y < shot.height(); ++y) {
            for (int x = area.left(); x <= area.right() && x < shot.width(); ++x) {
                inked += Contrast(shot.pixelColor(x, y), ground) >= 4.5 ? 1 : 0;
            }
        }
        EXPECT_GT(inked, 5) << widget->objectName().toStdString() << " shows no readable text";
    }
    // Requiring ten checked widgets keeps the test from passing when no text widget is visible.
    EXPECT_GE(checked, 10) << "the labels, frames and options";
    // The window is destroyed before the palette is restored, so it never repaints with the old
    // palette.
    window.reset();
    QApplication::setPalette(before);
}

// The menu bar under a dark theme, with Fusion as qt6ct sets it: the
// "Options" title reads against the bar around it, on the screen.
TEST_F(AppearanceTest, UnderADarkThemeTheMenuTitleReadsAtLeastFourAndAHalfToOne) {
    const QPalette before = QApplication::palette();
    const QString style = QApplication::style()->name();
    // The previous style's name was kept so it can be set again after the check.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(DarkTheme());
    auto window = start();
    auto* bar = window->findChild<QMenuBar*>(QStringLiteral("MenuBar"));
    auto* options = window->findChild<QMenu*>(QStringLiteral("OptionsMenu"));
    ASSERT_TRUE(bar && options);
    const QImage shot = bar->grab().toImage();
    const QRect title = bar->actionGeometry(options->menuAction());
    // The bar's own ground: beside the title, where nothing is drawn.
    const QColor ground = shot.pixelColor(shot.width() - 2, shot.height() / 2);
    int inked = 0;
    for (int y = title.top(); y <= title.bottom(); ++y) {
        for (int x = title.left(); x <= title.right(); ++x) {
            inked += Contrast(shot.pixelColor(x, y), ground) >= 4.5 ? 1 : 0;
        }
    }
    // More than 15 pixels inside the title's rectangle must contrast at least 4.5 with the bar's
    // ground.
    EXPECT_GT(inked, 15) << "\"Options\" on " << ground.name().toStdString();
    window.reset();
    QApplication::setPalette(before);
    QApplication::setStyle(style);
}

TEST_F(AppearanceTest, TheOpenedSizeListHighlightsTheCurrentSize) {
    auto window = start();
    auto* size = child<QComboBox>(*window, "Combo2");
    ASSERT_EQ(size->currentText(), QStringLiteral("3"));
    size->showPopup();
    QApplication::processEvents();
    // With the popup open, the view's current index is the row it highlights.
    const auto current = size->view()->currentIndex();
    EXPECT_EQ(current.data().toString(), QStringLiteral("3"));
    size->hidePopup();
    auto* face = child<QComboBox>(*window, "Combo1");
    // findText returns the first item with that text, so the current index must be that item.
    EXPECT_EQ(face->currentIndex(), face->findText(face->currentText())) << "the face too";
}

TEST_F(AppearanceTest, AMessageBoxIsWideEnoughForItsTitle) {
    QWidget owner;
    QtInteraction interaction(&owner);
    const std::string title = "Tessaline Text to HTML Converter, a title of some length";
    int width = 0;
    // A zero timer fires once the modal box runs its own event loop. It records the box's width
    // and accepts it so showMessage can return. The ASSERT_NE in it leaves only the lambda.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        box->accept();
    });
    interaction.showMessage("No files added.", title, MessageIcon::None);
    const int titleWidth = QFontMetrics(QApplication::font("QWidget"))
                               .horizontalAdvance(QString::fromStdString(title));
    // The box must exceed the title's text width in the QWidget font by more than 100 pixels.
    EXPECT_GT(width, titleWidth + 100);
}

}  // namespace
}  // namespace tessaline::desktop
