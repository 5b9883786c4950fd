#include "desktop/qt_interaction.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QRandomGenerator>
#include <QSet>
#include <QSpacerItem>
#include <QUrl>
#include <cerrno>
#include <system_error>

#include "desktop/packed_color.h"
#include "desktop/qt_text.h"
#include "form/open_file_buffer.h"

namespace tessaline::desktop {

namespace {

// Room the title bar needs beside the title: icon and window buttons.
constexpr int kTitleBarExtras = 160;

// A short message's box is as narrow as its text, and the window manager
// shortens a longer title to fit ("T…e"): the box is made wide enough.
void MakeRoomForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    const int width =
        QFontMetrics(QApplication::font("QWidget")).horizontalAdvance(box.windowTitle()) +
        kTitleBarExtras;
    // The layout owns the spacer.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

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

std::vector<std::string> OpenFileResult(const QStringList& paths, std::size_t maxLength) {
    std::vector<std::u32string> characters;
    std::vector<std::string> result;
    for (const auto& path : paths) {
        const auto native = QDir::toNativeSeparators(path);
        characters.push_back(native.toStdU32String());
        result.push_back(FromQt(native));
    }
    if (OpenFileBufferLength(characters) > maxLength) {
        throw SelectionTooLarge();
    }
    return result;
}

void QtInteraction::showMessage(const std::string& text, const std::string& title,
                                MessageIcon icon) {
    QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    ToQt(title), MessageText(text), QMessageBox::Ok, owner_);
    box.setTextFormat(Qt::PlainText);
    MakeRoomForTitle(box);
    box.exec();
}

std::optional<std::string> QtInteraction::askText(const std::string& prompt,
                                                  const std::string& title,
                                                  const std::string& proposal) {
    bool ok = false;
    const auto text = QInputDialog::getText(owner_, ToQt(title), MessageText(prompt),
                                            QLineEdit::Normal, ToQt(proposal), &ok);
    if (!ok) {
        return std::nullopt;
    }
    return FromQt(text);
}

bool QtInteraction::askYesNo(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, ToQt(title), MessageText(text),
                    QMessageBox::Yes | QMessageBox::No, owner_);
    box.setTextFormat(Qt::PlainText);
    MakeRoomForTitle(box);
    return box.exec() == QMessageBox::Yes;
}

std::vector<std::string> QtInteraction::showOpenFiles(const OpenFileRequest& request) {
    const auto filter = ToQt(request.filterDescription);
    QStringList paths;
    if (request.multiSelect) {
        paths = QFileDialog::getOpenFileNames(owner_, ToQt(request.title), QString(), filter);
    } else if (auto one =
                   QFileDialog::getOpenFileName(owner_, ToQt(request.title), QString(), filter);
               !one.isEmpty()) {
        paths << one;
    }
    return OpenFileResult(paths, request.maxResultLength);
}

std::optional<std::int32_t> QtInteraction::chooseColor(std::int32_t initial) {
    const QColor chosen = QColorDialog::getColor(ColorFromPacked(initial), owner_);
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return PackedFromColor(chosen);
}

std::string QtInteraction::browseForFolder(const std::string& prompt,
                                           const std::string& startFolder) {
    const auto start = ToQt(startFolder);
    // A start folder that is gone leaves the dialog where it opens by itself.
    const auto opening = QFileInfo(start).isDir() ? start : QString();
    return FromQt(
        QDir::toNativeSeparators(QFileDialog::getExistingDirectory(owner_, ToQt(prompt), opening)));
}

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

void QtInteraction::yieldToEventLoop() {
    // Work that yields many thousand times a second lets the event loop run
    // about once a millisecond: no one clicks faster, and each turn of the
    // loop costs more than a row of work.
    constexpr qint64 kTurnNs = 1'000'000;
    if (!sinceYield_.isValid() || sinceYield_.nsecsElapsed() >= kTurnNs) {
        QCoreApplication::processEvents();
        sinceYield_.start();
    }
}

}  // namespace tessaline::desktop
