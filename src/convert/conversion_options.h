#pragma once

#include <cstdint>
#include <string>

namespace tessaline {

enum class RenderMode { Text, Table };
enum class SaveLocation { OutputFolder, BesideInput };

// The font every cell and paragraph carries.
struct FontStyle {
    std::string face = "Arial";
    std::string size = "3";
    std::int32_t color = 0;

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

    bool textMode = false;         // "Convert text to HTML text"
    bool tableMode = true;         // "Convert text to HTML table"
    bool saveToFolder = true;      // "Save results to this folder:"
    bool saveBesideInput = false;  // "Save results in folder of original file"
    std::string separator = ",";
    std::string outputFolder;

  private:
    FontStyle font_;
    std::uint64_t revision_ = 0;
};

}  // namespace tessaline
