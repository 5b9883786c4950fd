#include "desktop/qt_settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <system_error>

#include "desktop/qt_text.h"

namespace tessaline::desktop {

namespace {

std::string Reason(std::errc code) {
    return std::make_error_code(code).message();
}

}  // namespace

QtSettingsStore::QtSettingsStore()
    : QtSettingsStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      QChar(u'/') + ToQt(kSettingsApplication) + QChar(u'/') +
                      ToQt(kSettingsSection) + QStringLiteral(".conf")) {}

QtSettingsStore::QtSettingsStore(const QString& file) : file_(file) {
    // Looked at before it is read: reading a pipe would block for ever.
    const QFileInfo info(file);
    if (info.exists() && !info.isFile()) {
        usable_ = false;
        failure_ = SettingsFailure{FromQt(file), info.isDir() ? Reason(std::errc::is_a_directory)
                                                              : std::string("Not a regular file")};
        return;
    }
    if (info.exists() && info.size() > kLargestFile) {
        usable_ = false;
        failure_ = SettingsFailure{
            FromQt(file),
            "it is larger than 1 MiB, so it was left as it is and the defaults are used"};
        return;
    }
    if (const auto text = currentText()) {
        values_ = ParseSettingsText(*text);
    }
}

std::optional<std::string> QtSettingsStore::currentText() {
    QFile in(file_);
    if (!in.exists()) {
        return std::string();
    }
    if (!in.open(QIODevice::ReadOnly)) {
        failure_ = SettingsFailure{FromQt(file_), Reason(std::errc::permission_denied)};
        return std::nullopt;
    }
    const auto bytes = in.read(kLargestFile + 1);
    if (bytes.size() > kLargestFile) {
        return std::nullopt;  // grown meanwhile: left as it is
    }
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string QtSettingsStore::read(std::string_view key, std::string_view fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? std::string(fallback) : it->second;
}

void QtSettingsStore::write(std::string_view key, std::string_view text) {
    if (!usable_) {
        return;
    }
    if (const auto it = values_.find(key); it != values_.end() && it->second == text) {
        return;  // nothing changes, so the file is not touched
    }
    values_.insert_or_assign(std::string(key), std::string(text));
    QDir().mkpath(QFileInfo(file_).absolutePath());
    // Another running copy may have written since: its lines are kept too.
    QLockFile lock(file_ + QStringLiteral(".lock"));
    lock.tryLock(5000);
    const auto current = currentText();
    if (!current) {
        return;
    }
    const auto updated = UpdateSettingsText(*current, key, text);
    QSaveFile out(file_);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(updated.data(), static_cast<qint64>(updated.size())) !=
            static_cast<qint64>(updated.size()) ||
        !out.commit()) {
        failure_ = SettingsFailure{FromQt(file_), Reason(std::errc::permission_denied)};
        return;
    }
    values_ = ParseSettingsText(updated);
}

}  // namespace tessaline::desktop
