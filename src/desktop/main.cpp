#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "desktop/main_window.h"
#include "desktop/qt_settings_store.h"
#include "desktop/qt_text.h"

namespace {

// Puts the window, frame and title bar included, in the middle of its screen.
void Centre(QWidget& window) {
    if (const auto* screen = QApplication::primaryScreen()) {
        auto frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    using namespace tessaline::desktop;
    QApplication::setOrganizationName(ToQt(tessaline::kSettingsApplication));
    QApplication::setApplicationName(ToQt(tessaline::kSettingsSection));

    auto settings = std::make_unique<QtSettingsStore>();
    MainWindow window(std::move(settings));
    // Centred before start-up, so that its messages show in the middle, and
    // again once the window manager has put its frame around it.
    Centre(window);
    window.load();
    window.show();
    QTimer::singleShot(100, &window, [&window] { Centre(window); });
    return QApplication::exec();
}
