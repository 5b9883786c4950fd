#pragma once

#include <string_view>

namespace tessaline {

// The folder browser's prompt, for the output folder and for folders to add.
inline constexpr std::string_view kFolderPrompt = "Please select folder:";

}  // namespace tessaline
