#pragma once

#include <string>

#include "convert/conversion_extras.h"
#include "convert/conversion_options.h"

namespace tessaline {

// The live state of the main window's option controls and its font. Each
// pair of option buttons may also have neither button selected, as a stored
// pair of false values leaves it.
class WindowOptions final : public LiveFont {
  public:
    bool textMode = kDefaultRenderMode == RenderMode::Text;  // "Convert text to HTML text"
    bool tableMode = kDefaultRenderMode == RenderMode::Table;
    bool saveToFolder = true;  // "Save results to this folder:"
    bool saveBesideInput = false;
    std::string separator{kDefaultSeparator};
    std::string outputFolder;
    // The "Options" menu's choices beyond the described ones.
    ConversionExtras extras;
};

}  // namespace tessaline
