#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "form/preview_view.h"

namespace tessaline {

enum class MessageIcon { None, Exclamation };

// What the open-file dialog is asked to show.
struct OpenFileRequest {
    std::string title;
    std::string filterDescription;
    std::string filterPattern;
    bool multiSelect = false;
    // Characters the result may take; more fails with SelectionTooLarge.
    std::size_t maxResultLength = 0;
};

// A file that should hold a picture holds none the platform can show.
class InvalidPicture : public std::runtime_error {
  public:
    InvalidPicture() : std::runtime_error("Invalid picture") {}
};

// The chosen names do not fit into the dialog's result.
class SelectionTooLarge : public std::runtime_error {
  public:
    SelectionTooLarge() : std::runtime_error("Selection too large") {}
};

// Everything modal or bound to the platform that the window's handlers use.
class UserInteraction {
  public:
    virtual ~UserInteraction() = default;

    // A modal message with an OK button.
    virtual void showMessage(const std::string& text, const std::string& title,
                             MessageIcon icon) = 0;
    // A modal input box; nothing for Cancel.
    virtual std::optional<std::string> askText(const std::string& prompt, const std::string& title,
                                               const std::string& proposal) = 0;
    // The modal "Preview…" dialog, shut by Esc or Close.
    virtual void showPreview(const PreviewView& view) = 0;
    // A modal question with Yes and No; true for Yes.
    virtual bool askYesNo(const std::string& text, const std::string& title) = 0;
    // The full path of every chosen file; none for a cancel.
    virtual std::vector<std::string> showOpenFiles(const OpenFileRequest& request) = 0;
    // The chosen colour, or nothing when cancelled. Colours are packed with red in the low byte.
    virtual std::optional<std::int32_t> chooseColor(std::int32_t initial) = 0;
    // The chosen folder, or empty text when cancelled.
    virtual std::string browseForFolder(const std::string& prompt,
                                        const std::string& startFolder) = 0;
    virtual void openAddress(const std::string& address) = 0;
    virtual void openFolder(const std::string& path) = 0;
    virtual std::vector<std::string> screenFonts() = 0;
    // Gives the window the look described by the skin file; throws when the
    // file cannot be read or does not parse.
    virtual void applySkin(const std::string& skinFile) = 0;
    // Loads a pointer picture for later use; throws when the file holds none.
    virtual void loadPointerPicture(const std::string& file) = 0;
    // The pointer's height on the screen in pixels, from the top edge.
    virtual int pointerScreenY() = 0;
    // A random value in [0, 1).
    virtual double randomFraction() = 0;
    // Lets the event loop run once; other handlers may run inside it.
    virtual void yieldToEventLoop() = 0;
};

}  // namespace tessaline
