#pragma once

#include <windows.h>

#include <random>

#include "form/user_interaction.h"
#include "win32_desktop/gdi_handles.h"

namespace tessaline::win32 {

// The dialogs and platform services of the Windows window: message boxes,
// the common dialogs, the shell, and a message pump for the yields.
class Win32Interaction final : public UserInteraction {
  public:
    void setOwner(HWND owner) { owner_ = owner; }
    // The hand picture loaded at start-up; null when there is none.
    HCURSOR handCursor() const { return hand_.get(); }
    bool skinned() const { return skinned_; }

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

  private:
    HWND owner_ = nullptr;
    OwnedCursor hand_;
    bool skinned_ = false;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace tessaline::win32
