#pragma once

#include <string>

#include "base/path_style.h"
#include "convert/conversion_options.h"

namespace tessaline {

// The HTML file a row is converted into: its base name plus ".htm", in the
// output folder or beside the input. An input given without a folder gets
// its output beside it, in the current folder.
std::string OutputPathFor(const std::string& inputPath, SaveLocation where,
                          const std::string& outputFolder, PathStyle style = NativePathStyle());

}  // namespace tessaline
