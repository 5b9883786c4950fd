/*
 * Each setter changes one font field and bumps the revision, so writers holding text built from
 * the font rebuild it.
 */
#include "convert/conversion_options.h"

#include <utility>

namespace tessaline {

void LiveFont::setFontFace(std::string face) {
    font_.face = std::move(face);
    ++revision_;
}

void LiveFont::setFontSize(std::string size) {
    font_.size = std::move(size);
    ++revision_;
}

void LiveFont::setFontColor(std::int32_t color) {
    font_.color = color;
    ++revision_;
}

}  // namespace tessaline
