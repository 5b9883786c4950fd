#pragma once

#include <string>

#include "form/form_context.h"

namespace tessaline {

inline constexpr std::string_view kOpenFilesTitle =
    "Add File(s) - Hold Ctrl to select multiple files";
inline constexpr std::string_view kTextFilesFilter = "All Text Files (*.txt)";
inline constexpr std::size_t kOpenFilesMaxResult = 30000;

// True when the path's attributes cannot be read: a name the file system
// cannot resolve, a missing file, an unreachable drive.
bool AttributesUnreadable(const std::string& path, platform::FileSystem& fs);

std::string BadCharactersMessage(const std::string& path);
std::string TooManyFilesMessage();

// "Add Text File(s)": appends the files chosen in the open-file dialog.
class AddFilesByDialog {
  public:
    explicit AddFilesByDialog(FormContext& form) : form_(form) {}
    void run();

  private:
    // Appends path, or tells why it was not added.
    void offer(const std::string& path);

    FormContext& form_;
};

}  // namespace tessaline
