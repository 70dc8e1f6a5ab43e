#pragma once

#include <QColor>
#include <QImage>

// Small helpers shared by the hand-drawn pictures.
namespace Art::Draw {

constexpr QRgb WindowGrey = 0xffc0c0c0; // RGB(192, 192, 192), the main window's background

constexpr QRgb Grey(int level)
{
    return qRgb(level, level, level);
}

// Straight per-channel blend: weight 0 gives a, 256 gives b.
constexpr QRgb Mix(QRgb a, QRgb b, int weight = 128)
{
    auto channel = [weight](int x, int y) { return (x * (256 - weight) + y * weight + 128) >> 8; };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)),
                channel(qBlue(a), qBlue(b)));
}

// Unchecked write for 32-bit images; callers stay inside the picture.
inline void Put(QImage &image, int x, int y, QRgb colour)
{
    reinterpret_cast<QRgb *>(image.scanLine(y))[x] = colour;
}

} // namespace Art::Draw
