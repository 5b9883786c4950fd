#pragma once

#include <QRect>

namespace tessaline::desktop {

// The layout is given in twips; 15 of them make a pixel at 96 dots per inch.
constexpr int TwipsToPixels(int twips) {
    return (twips + 7) / 15;
}

constexpr QRect TwipRect(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

}  // namespace tessaline::desktop
