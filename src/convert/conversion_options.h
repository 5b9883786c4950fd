#pragma once

#include <cstdint>
#include <string>

#include "base/settings_catalogue.h"
#include "base/value_readers.h"
#include "convert/conversion_extras.h"

namespace tessaline {

enum class RenderMode { Text, Table };
// The rendering a first start selects.
inline RenderMode DefaultRenderMode() {
    return ReadBoolean(setting::kTableMode.fallback) ? RenderMode::Table : RenderMode::Text;
}
enum class SaveLocation { OutputFolder, BesideInput };

// The font every cell and paragraph carries; by default the one a first
// start shows.
struct FontStyle {
    std::string face{setting::kFontFace.fallback};
    std::string size{setting::kFontSize.fallback};
    std::int32_t color = ReadInteger(setting::kFontColor.fallback);

    bool operator==(const FontStyle&) const = default;
};

// Where the writer reads the font at each piece it writes. The revision
// changes whenever the font does, so a writer can keep what it built from the
// font until then.
class FontSource {
  public:
    virtual ~FontSource() = default;
    virtual std::uint64_t fontRevision() const = 0;
    virtual FontStyle font() const = 0;
};

// The live state of the main window's option controls. Each pair of option
// buttons may also have neither button selected, as a stored pair of false
// values leaves it.
class ConversionOptions final : public FontSource {
  public:
    std::uint64_t fontRevision() const override { return revision_; }
    FontStyle font() const override { return font_; }

    void setFontFace(std::string face);
    void setFontSize(std::string size);
    void setFontColor(std::int32_t color);

    bool textMode = ReadBoolean(setting::kTextMode.fallback);  // "Convert text to HTML text"
    bool tableMode = ReadBoolean(setting::kTableMode.fallback);
    bool saveToFolder = ReadBoolean(setting::kSaveToFolder.fallback);
    bool saveBesideInput = ReadBoolean(setting::kSaveBesideInput.fallback);
    std::string separator{setting::kSeparator.fallback};
    std::string outputFolder;
    // The "Options" menu's choices beyond the described ones.
    ConversionExtras extras;

  private:
    FontStyle font_;
    std::uint64_t revision_ = 0;
};

}  // namespace tessaline
