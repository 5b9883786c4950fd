#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "convert/conversion_extras.h"

namespace tessaline {

enum class RenderMode { Text, Table };
enum class SaveLocation { OutputFolder, BesideInput };

// What a conversion uses when nothing else is chosen; the window's first
// start and the converter both take them from here.
inline constexpr RenderMode kDefaultRenderMode = RenderMode::Table;
inline constexpr std::string_view kDefaultSeparator = ",";
inline constexpr std::string_view kDefaultFontFace = "Arial";
inline constexpr std::string_view kDefaultFontSize = "3";
inline constexpr std::int32_t kDefaultFontColor = 0;

// The font every cell and paragraph carries.
struct FontStyle {
    std::string face{kDefaultFontFace};
    std::string size{kDefaultFontSize};
    std::int32_t color = kDefaultFontColor;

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

// A font that may change while a conversion runs (a window's choice).
class LiveFont : public FontSource {
  public:
    std::uint64_t fontRevision() const override { return revision_; }
    FontStyle font() const override { return font_; }

    void setFontFace(std::string face);
    void setFontSize(std::string size);
    void setFontColor(std::int32_t color);

  private:
    FontStyle font_;
    std::uint64_t revision_ = 0;
};

}  // namespace tessaline
