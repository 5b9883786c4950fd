#include "desktop/qt_settings_store.h"

#include <QFileInfo>
#include <QIODevice>
#include <QStandardPaths>
#include <cerrno>
#include <system_error>

#include "desktop/qt_text.h"
#include "desktop/settings_text.h"

namespace tessaline::desktop {

namespace {

bool ReadText(QIODevice& device, QSettings::SettingsMap& map) {
    const auto bytes = device.readAll();
    for (const auto& [key, value] : ParseSettingsText(
             std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        map.insert(ToQt(key), ToQt(value));
    }
    return true;
}

bool WriteText(QIODevice& device, const QSettings::SettingsMap& map) {
    SettingsValues values;
    for (auto it = map.begin(); it != map.end(); ++it) {
        values.emplace(FromQt(it.key()), FromQt(it.value().toString()));
    }
    const auto text = RenderSettingsText(values);
    return device.write(text.data(), static_cast<qint64>(text.size())) ==
           static_cast<qint64>(text.size());
}

// The same ".conf" file earlier versions kept, read and written by our own rules.
QSettings::Format TextFormat() {
    static const auto format =
        QSettings::registerFormat(QStringLiteral("conf"), ReadText, WriteText);
    return format;
}

std::string Reason(std::errc code) {
    return std::make_error_code(code).message();
}

}  // namespace

QtSettingsStore::QtSettingsStore()
    : QtSettingsStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      QChar(u'/') + ToQt(kSettingsApplication) + QChar(u'/') +
                      ToQt(kSettingsSection) + QStringLiteral(".conf")) {}

QtSettingsStore::QtSettingsStore(const QString& file) {
    // Looked at before QSettings reads it, which it does at once: reading a
    // pipe would block for ever.
    const QFileInfo info(file);
    if (info.exists() && !info.isFile()) {
        failure_ = SettingsFailure{FromQt(file), info.isDir() ? Reason(std::errc::is_a_directory)
                                                              : std::string("Not a regular file")};
        return;
    }
    settings_ = std::make_unique<QSettings>(file, TextFormat());
    noteStatus();
}

void QtSettingsStore::noteStatus() const {
    if (failure_ || settings_->status() == QSettings::NoError) {
        return;
    }
    std::string reason = settings_->status() == QSettings::FormatError
                             ? "The file cannot be read as settings"
                             : Reason(std::errc::permission_denied);
    failure_ = SettingsFailure{FromQt(settings_->fileName()), reason};
}

std::string QtSettingsStore::read(std::string_view key, std::string_view fallback) const {
    if (!settings_) {
        return std::string(fallback);
    }
    const auto name = ToQt(key);
    const bool present = settings_->contains(name);
    noteStatus();
    if (!present) {
        return std::string(fallback);
    }
    return FromQt(settings_->value(name).toString());
}

void QtSettingsStore::write(std::string_view key, std::string_view text) {
    if (!settings_) {
        return;
    }
    settings_->setValue(ToQt(key), ToQt(text));
    // Written at once, so that nothing is lost whenever the program ends.
    settings_->sync();
    noteStatus();
}

void QtSettingsStore::sync() {
    if (settings_) {
        settings_->sync();
        noteStatus();
    }
}

}  // namespace tessaline::desktop
