#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

// What the data of one converted file held that its result was written
// despite (bytes not valid in the encoding, a quoted field never closed).
struct FileWarnings {
    std::string file;
    std::vector<std::string> warnings;
};

// Told once after "Done." when files were converted with warnings.
inline constexpr std::size_t kWarnedFilesShown = 10;
std::string DataWarningsMessage(const std::vector<FileWarnings>& files);

}  // namespace tessaline
