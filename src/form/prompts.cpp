/*
 * Builds the warnings message with carriage returns as line breaks, each file and each of its
 * warnings on a line.
 */
#include "form/prompts.h"

namespace tessaline {

std::string DataWarningsMessage(const std::vector<FileWarnings>& files) {
    std::string text =
        files.size() == 1 ? "1 file was converted with warnings:\r"
                          : std::to_string(files.size()) + " files were converted with warnings:\r";
    for (std::size_t i = 0; i < files.size() && i < kWarnedFilesShown; ++i) {
        text += "\r" + files[i].file + ":";
        for (const auto& warning : files[i].warnings) {
            text += "\r    " + warning;
        }
    }
    // With 12 files the first 10 are listed and the text ends with "and 2 more".
    if (files.size() > kWarnedFilesShown) {
        text += "\r\rand " + std::to_string(files.size() - kWarnedFilesShown) + " more";
    }
    return text;
}

}  // namespace tessaline
