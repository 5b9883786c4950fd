#include "desktop/qt_interaction.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPixmap>
#include <QRandomGenerator>
#include <QSet>
#include <QUrl>
#include <cerrno>
#include <system_error>

#include "desktop/qt_text.h"

namespace tessaline::desktop {

namespace {

// Qt only warns about a style sheet it cannot parse, when a widget first
// uses it: try it on a widget of its own and listen for that warning.
QtMessageHandler gEarlierHandler = nullptr;
bool gParseFailed = false;

void NoteParseFailure(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.contains(QStringLiteral("Could not parse"))) {
        gParseFailed = true;
        return;
    }
    gEarlierHandler(type, context, text);
}

bool StyleSheetParses(const QString& sheet) {
    gParseFailed = false;
    gEarlierHandler = qInstallMessageHandler(NoteParseFailure);
    {
        QWidget probe;
        probe.setStyleSheet(sheet);
        probe.ensurePolished();
    }
    qInstallMessageHandler(gEarlierHandler);
    return !gParseFailed;
}

}  // namespace

void QtInteraction::openAddress(const std::string& address) {
    QDesktopServices::openUrl(QUrl(ToQt(address)));
}

void QtInteraction::openFolder(const std::string& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(ToQt(path)));
}

std::vector<std::string> QtInteraction::screenFonts() {
    std::vector<std::string> fonts;
    QSet<QString> seen;
    for (const auto& listed : QFontDatabase::families()) {
        // A family several foundries make is listed as "Family [foundry]";
        // a page names the family alone.
        const auto bracket = listed.lastIndexOf(QStringLiteral(" ["));
        const auto family =
            bracket > 0 && listed.endsWith(QChar(u']')) ? listed.left(bracket) : listed;
        if (!seen.contains(family)) {
            seen.insert(family);
            fonts.push_back(FromQt(family));
        }
    }
    return fonts;
}

void QtInteraction::applySkin(const std::string& skinFile) {
    QFile file(ToQt(skinFile));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        throw std::system_error(EACCES, std::generic_category(), skinFile);
    }
    const auto sheet = QString::fromUtf8(file.readAll());
    // The window, frames, labels and option buttons take the button face,
    // and the theme's text for it.
    QPalette face = owner_->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    face.setColor(QPalette::WindowText, face.color(QPalette::ButtonText));
    owner_->setPalette(face);
    if (!StyleSheetParses(sheet)) {
        throw std::runtime_error("The skin file is not a style sheet that can be read");
    }
    owner_->setStyleSheet(sheet);
}

void QtInteraction::loadPointerPicture(const std::string& file) {
    if (QPixmap(ToQt(file)).isNull()) {
        throw InvalidPicture();
    }
}

int QtInteraction::pointerScreenY() {
    return QCursor::pos().y();
}

double QtInteraction::randomFraction() {
    return QRandomGenerator::global()->generateDouble();
}

// The form paces how often this runs.
void QtInteraction::yieldToEventLoop() {
    QCoreApplication::processEvents();
}

}  // namespace tessaline::desktop
