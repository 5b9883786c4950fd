#pragma once

#include <string_view>

namespace tessaline {

// The folder browser's prompt, for the output folder and for folders to add.
inline constexpr std::string_view kFolderPrompt = "Please select folder:";

// The batch run's answer when the output folder is not there.
inline constexpr std::string_view kMissingFolderMessage =
    "Folder does not exist. Please select another folder.";

}  // namespace tessaline
