#pragma once

#include <string_view>

#include "form/form_context.h"

namespace tessaline {

inline constexpr std::string_view kExtensionPrompt =
    "Enter file extension to load:\r\r(* for all files, txt for all txt files, doc for all doc "
    "files, etc.)";

// "Add All File(s) In Folder": asks for an extension and a folder and appends
// every matching file of the folder tree.
class AddFolder {
  public:
    explicit AddFolder(FormContext& form) : form_(form) {}
    void run();

  private:
    FormContext& form_;
};

// Appends the rows of files and folders dropped on the list: a file as it is,
// a folder's files as a walk of its whole tree finds them.
void DropOnList(FormContext& form, const std::vector<std::string>& paths);

}  // namespace tessaline
