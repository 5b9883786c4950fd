// The modal dialogs of the Qt window: message boxes, the input box, the
// open-file dialog, the colour chooser and the folder browser.
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpacerItem>

#include "desktop/packed_color.h"
#include "desktop/preview_dialog.h"
#include "desktop/qt_interaction.h"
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

void QtInteraction::showPreview(const PreviewView& view) {
    ShowPreviewDialog(owner_, view);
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

}  // namespace tessaline::desktop
