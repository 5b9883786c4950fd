#include <QApplication>
#include <QScreen>

#include "desktop/main_window.h"
#include "desktop/qt_settings_store.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Marrowind"));
    QApplication::setApplicationName(QStringLiteral("Tessaline"));

    using namespace tessaline::desktop;
    auto settings = std::make_unique<QtSettingsStore>();
    MainWindow window(std::move(settings));
    // Centred on the screen it opens on, before start-up may show a message over it.
    if (const auto* screen = QApplication::primaryScreen()) {
        auto frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.load();
    window.show();
    return QApplication::exec();
}
