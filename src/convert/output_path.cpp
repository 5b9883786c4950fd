#include "convert/output_path.h"

#include "base/path_helpers.h"

namespace tessaline {

std::string OutputPathFor(const std::string& inputPath, SaveLocation where,
                          const std::string& outputFolder, PathStyle style) {
    const auto name = StripExtension(FileNameOfPath(inputPath, style)) + ".htm";
    const auto folder =
        where == SaveLocation::OutputFolder ? outputFolder : FolderOfPath(inputPath, style);
    if (folder.empty() && where == SaveLocation::BesideInput) {
        // Joining would put a bare name at the root of the file system.
        return name;
    }
    return CollapseDoubledSeparators(folder + PathSeparator(style) + name, style);
}

}  // namespace tessaline
