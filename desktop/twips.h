#pragma once

#include <QRect>

// Places and sizes in the window layouts are written in twips, as the game was designed:
// 1440 per inch, so 15 twips make one logical pixel at 96 dpi. This is the one conversion.
namespace Twips {

constexpr int PerPixel = 15;

// To the nearest pixel, negative places as positive ones (a window dragged past the screen's
// left edge): a place never lies halfway, since 15 is odd.
constexpr int toPixels(int twips)
{
    return twips < 0 ? -((-twips + PerPixel / 2) / PerPixel) : (twips + PerPixel / 2) / PerPixel;
}

constexpr int fromPixels(int pixels)
{
    return pixels * PerPixel;
}

constexpr QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

} // namespace Twips
