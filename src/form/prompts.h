#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaline {

// The folder browser's prompt, for the output folder and for folders to add.
inline constexpr std::string_view kFolderPrompt = "Please select folder:";

// The batch run's answer when the output folder is not there.
inline constexpr std::string_view kMissingFolderMessage =
    "Folder does not exist. Please select another folder.";

// Told once after a walk or a drop that skipped links leading outside the
// folder it started from.
inline std::string LinksSkippedMessage(std::size_t count) {
    return count == 1 ? "1 link that leads outside the folder was skipped."
                      : std::to_string(count) + " links that lead outside the folder were skipped.";
}

}  // namespace tessaline
