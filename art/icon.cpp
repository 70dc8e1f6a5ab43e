#include "art/artwork.h"

#include <QRect>

#include <algorithm>

namespace Art {

namespace {

QRect Reach(const QImage &image)
{
    QRect reach;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                reach |= QRect(x, y, 1, 1);
    return reach;
}

// The hand on a transparent size × size square, each of its pixels a scale × scale block, in
// the middle: the cursor keeps it low and to the right, which looks lost as an icon. An odd
// half pixel goes left and up.
QImage Placed(const QImage &hand, const QRect &reach, int scale, int size)
{
    const int left = (size - reach.width() * scale) / 2;
    const int top = (size - reach.height() * scale) / 2;
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (int y = 0; y < reach.height() * scale; ++y) {
        const QRgb *from =
            reinterpret_cast<const QRgb *>(hand.constScanLine(reach.top() + y / scale));
        QRgb *to = reinterpret_cast<QRgb *>(icon.scanLine(top + y));
        for (int x = 0; x < reach.width() * scale; ++x)
            to[left + x] = from[reach.left() + x / scale];
    }
    return icon;
}

// Each pixel of the picture a square, an icon pixel takes the colours it covers by area, so
// the outline thins evenly instead of losing some of its pixels. Premultiplied sums: a
// transparent pixel adds no colour to an edge.
QImage AreaAverage(const QImage &picture, int size)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int n = source.width();
    // In units of 1/(n × size) of the side an icon pixel is n long and a picture pixel size.
    const auto overlap = [n, size](int icon, int pixel) {
        return std::max(0, std::min((icon + 1) * n, (pixel + 1) * size) -
                               std::max(icon * n, pixel * size));
    };
    const auto mean = [n](int sum) { return (sum + n * n / 2) / (n * n); };
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size; ++y) {
        QRgb *to = reinterpret_cast<QRgb *>(icon.scanLine(y));
        for (int x = 0; x < size; ++x) {
            int a = 0, r = 0, g = 0, b = 0;
            for (int sy = y * n / size; sy <= ((y + 1) * n - 1) / size; ++sy) {
                const QRgb *from = reinterpret_cast<const QRgb *>(source.constScanLine(sy));
                for (int sx = x * n / size; sx <= ((x + 1) * n - 1) / size; ++sx) {
                    const int weight = overlap(x, sx) * overlap(y, sy);
                    a += qAlpha(from[sx]) * weight;
                    r += qRed(from[sx]) * weight;
                    g += qGreen(from[sx]) * weight;
                    b += qBlue(from[sx]) * weight;
                }
            }
            to[x] = qRgba(mean(r), mean(g), mean(b), mean(a));
        }
    }
    return icon.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// A pixel picture stays crisp only at whole scales. At 32, 64, 128 and 256 the hand keeps its
// size in the picture, each pixel a block 1, 2, 4 or 8 pixels square. At 22 and 48 it takes the
// largest whole scale at which it fits (one to one, doubled), a little fuller than the rest but
// crisp, where a fractional scale would blur its one-pixel outline or make it uneven. Only at
// 16, smaller than the hand itself, is there no whole scale: there the picture is averaged down.
QImage HandIcon(int size)
{
    const QImage hand = Hand().convertToFormat(QImage::Format_ARGB32);
    const QRect reach = Reach(hand);
    const int scale = size % hand.width() == 0
                          ? size / hand.width()
                          : std::min(size / reach.width(), size / reach.height());
    if (scale >= 1)
        return Placed(hand, reach, scale, size);
    return AreaAverage(Placed(hand, reach, 1, hand.width()), size);
}

} // namespace Art
