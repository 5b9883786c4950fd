#pragma once

#include <QWidget>

#include "form/user_interaction.h"

namespace tessaline::desktop {

// The dialogs and platform services of the desktop, owned by the main window.
class QtInteraction : public UserInteraction {
  public:
    explicit QtInteraction(QWidget* owner) : owner_(owner) {}

    void showMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
    std::optional<std::string> askText(const std::string& prompt, const std::string& title,
                                       const std::string& proposal) override;
    bool askYesNo(const std::string& text, const std::string& title) override;
    void showPreview(const PreviewView& view) override;
    std::vector<std::string> showOpenFiles(const OpenFileRequest& request) override;
    std::optional<std::int32_t> chooseColor(std::int32_t initial) override;
    std::string browseForFolder(const std::string& prompt, const std::string& startFolder) override;
    void openAddress(const std::string& address) override;
    void openFolder(const std::string& path) override;
    std::vector<std::string> screenFonts() override;
    void applySkin(const std::string& skinFile) override;
    void loadPointerPicture(const std::string& file) override;
    int pointerScreenY() override;
    double randomFraction() override;
    void yieldToEventLoop() override;

  protected:
    QWidget* owner() const { return owner_; }

  private:
    QWidget* owner_;
};

// The chosen files' full paths in the platform's separators. Throws
// SelectionTooLarge when the dialog's buffer form of them would exceed
// maxLength characters.
std::vector<std::string> OpenFileResult(const QStringList& paths, std::size_t maxLength);

}  // namespace tessaline::desktop
