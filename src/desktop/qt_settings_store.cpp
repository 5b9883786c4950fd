#include "desktop/qt_settings_store.h"

namespace tessaline::desktop {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(std::make_unique<QSettings>(Text(kSettingsApplication), Text(kSettingsSection))) {}

QtSettingsStore::QtSettingsStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

std::string QtSettingsStore::read(std::string_view key, std::string_view fallback) const {
    const auto name = Text(key);
    if (!settings_->contains(name)) {
        return std::string(fallback);
    }
    return settings_->value(name).toString().toStdString();
}

void QtSettingsStore::write(std::string_view key, std::string_view text) {
    settings_->setValue(Text(key), Text(text));
    // Written at once, so that nothing is lost whenever the program ends.
    settings_->sync();
}

void QtSettingsStore::sync() {
    settings_->sync();
}

}  // namespace tessaline::desktop
