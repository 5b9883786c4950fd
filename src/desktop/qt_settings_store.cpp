/*
 * Opens the settings file at a given path or at the desktop's default place.
 */
#include "desktop/qt_settings_store.h"

#include <QStandardPaths>

#include "desktop/qt_text.h"

namespace tessaline::desktop {

// Joins the config folder, an application folder and the section name with .conf.
QtSettingsStore::QtSettingsStore()
    : QtSettingsStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      QChar(u'/') + ToQt(kSettingsApplication) + QChar(u'/') +
                      ToQt(kSettingsSection) + QStringLiteral(".conf")) {}

QtSettingsStore::QtSettingsStore(const QString& file) : file_(FromQt(file)) {}

}  // namespace tessaline::desktop
