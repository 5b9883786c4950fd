/*
 * Uses the executable's folder when it has a Samples folder, otherwise ../share/tessaline next to
 * it when that exists, and otherwise the executable's folder.
 */
#include "desktop/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tessaline::desktop {

QString ProgramFolder() {
    const QDir beside(QCoreApplication::applicationDirPath());
    if (QFileInfo(beside.filePath(QStringLiteral("Samples"))).isDir()) {
        return beside.path();
    }
    const QString installed = beside.filePath(QStringLiteral("../share/tessaline"));
    // cleanPath removes the "..", so the returned path names the share folder directly.
    return QFileInfo(installed).isDir() ? QDir::cleanPath(installed) : beside.path();
}

}  // namespace tessaline::desktop
