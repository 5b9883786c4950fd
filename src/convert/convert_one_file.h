#pragma once

#include <string>
#include <string_view>

#include "convert/conversion_options.h"
#include "convert/html_writer.h"
#include "platform/file_system.h"

namespace tessaline {

inline constexpr std::string_view kMissingFolderMessage =
    "Folder does not exist. Please select another folder.";

enum class ConversionOutcome { Converted, SkippedOwnInput, Failed };

struct ConversionResult {
    ConversionOutcome outcome = ConversionOutcome::Failed;
    std::string output;
};

// Where one input's result goes, and how it is rendered.
struct ConversionTarget {
    SaveLocation where = SaveLocation::OutputFolder;
    const std::string& outputFolder;
    RenderMode mode = RenderMode::Table;
    const std::string& separator;
};

// True when writing output would replace input itself: the same file under
// another name or through a link.
bool WouldReplaceInput(const std::string& input, const std::string& output,
                       platform::FileSystem& fs);

// Converts one input into the HTML file named after it. An input whose result
// would replace it is skipped untouched; a failure has been reported through
// the services' reporter.
ConversionResult ConvertOneFile(const std::string& input, const ConversionTarget& target,
                                const WriterServices& services);

}  // namespace tessaline
