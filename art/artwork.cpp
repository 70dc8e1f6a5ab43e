#include "art/artwork.h"

#include "art/draw.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Art {

using namespace Draw;

namespace {

constexpr int TileSize = 29;
constexpr int Last = TileSize - 1;
constexpr QRgb FaceRed = qRgb(167, 35, 5);
constexpr QRgb Glint = qRgb(255, 196, 184);

// The bevel, outermost ring first.
constexpr std::array<QRgb, 3> TopRows{qRgb(173, 38, 8), qRgb(193, 47, 17), qRgb(169, 36, 6)};
constexpr std::array<QRgb, 3> LeftColumns{qRgb(173, 38, 8), qRgb(198, 49, 19), qRgb(173, 38, 8)};
constexpr std::array<QRgb, 3> BottomRows{qRgb(164, 34, 5), qRgb(119, 27, 10), qRgb(156, 33, 6)};
constexpr std::array<QRgb, 3> RightColumns{qRgb(156, 33, 6), qRgb(111, 25, 10), qRgb(156, 33, 6)};

// Colour of a pixel of the raised bevel, or 0 when (x, y) lies inside it. The rings are
// mitred; where two sides meet on the diagonal the dark side wins, except at the top left.
QRgb BevelAt(int x, int y)
{
    const int top = y, left = x, bottom = Last - y, right = Last - x;
    const int ring = std::min({top, left, bottom, right});
    if (ring < 1 || ring > 3)
        return 0;
    if (bottom == ring)
        return BottomRows[ring - 1];
    if (right == ring)
        return RightColumns[ring - 1];
    if (top == ring)
        return TopRows[ring - 1];
    return LeftColumns[ring - 1];
}

// Pressed tiles turn the bevel over: every pixel takes the colour of its opposite.
void DrawTile(QImage &image, bool pressed)
{
    image.fill(FaceRed);
    for (int y = 1; y < Last; ++y) {
        for (int x = 1; x < Last; ++x) {
            const QRgb bevel = pressed ? BevelAt(Last - x, Last - y) : BevelAt(x, y);
            if (bevel)
                Put(image, x, y, bevel);
        }
    }

    constexpr QRgb Rows = Grey(44), Columns = Grey(20);
    for (int i = 1; i < Last; ++i) {
        Put(image, i, 0, Rows);
        Put(image, i, Last, Rows);
        Put(image, 0, i, Columns);
        Put(image, Last, i, Columns);
    }
    // Corners half into the window, so the tile looks rounded.
    const QRgb corner = Mix(Mix(Rows, Columns), WindowGrey);
    for (int y : {0, Last})
        for (int x : {0, Last})
            Put(image, x, y, corner);

    const int g = pressed ? 25 : 2;
    for (int y = g; y < g + 2; ++y)
        for (int x = g; x < g + 2; ++x)
            Put(image, x, y, Glint);
}

// Inner 3 × 3 runs from light grey at the upper left to near white at the lower right; the
// ring around it is half pip, half background.
void DrawPip(QImage &image, int cx, int cy)
{
    auto shade = [](int i, int j) { return Grey(207 + (43 * (i + j) * 2 + 4) / 8); };
    for (int j = -2; j <= 2; ++j) {
        for (int i = -2; i <= 2; ++i) {
            if (std::abs(i) == 2 && std::abs(j) == 2)
                continue;
            const int x = cx + i, y = cy + j;
            const QRgb inner = shade(std::clamp(i, -1, 1) + 1, std::clamp(j, -1, 1) + 1);
            if (std::abs(i) < 2 && std::abs(j) < 2)
                Put(image, x, y, inner);
            else
                Put(image, x, y, Mix(inner, image.pixel(x, y)));
        }
    }
}

// "Roll" turned a quarter anticlockwise: each glyph is written upright, top row first, and
// laid so that its top faces left and its left side faces down.
struct Glyph {
    int left, bottom; // picture column of the glyph's top, picture row of its left side
    std::array<const char *, 9> rows;
};

constexpr std::array<Glyph, 4> Word{{
    {6, 23, {"#####.", "#....#", "#....#", "#....#", "#####.", "#..#..", "#...#.", "#....#"}},
    {8, 15, {".###.", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {5, 8, {"#", "#", "#", "#", "#", "#", "#", "#", "#"}},
    {5, 5, {"#", "#", "#", "#", "#", "#", "#", "#", "#"}},
}};

void DrawWord(QImage &image, int shift)
{
    for (const Glyph &glyph : Word) {
        for (int v = 0; v < int(glyph.rows.size()) && glyph.rows[v]; ++v) {
            for (int u = 0; glyph.rows[v][u]; ++u) {
                if (glyph.rows[v][u] == '#')
                    Put(image, glyph.left + v + shift, glyph.bottom - u, qRgb(255, 255, 255));
            }
        }
    }
}

} // namespace

QList<QPoint> PipCentres(int face)
{
    static constexpr QPoint Centres[6][6] = {
        {{14, 14}},
        {{9, 9}, {19, 19}},
        {{9, 9}, {14, 14}, {19, 19}},
        {{9, 9}, {19, 9}, {9, 19}, {19, 19}},
        {{9, 9}, {19, 9}, {14, 14}, {9, 19}, {19, 19}},
        {{9, 7}, {19, 7}, {9, 14}, {19, 14}, {9, 21}, {19, 21}},
    };
    return QList<QPoint>(std::begin(Centres[face - 1]), std::begin(Centres[face - 1]) + face);
}

QImage DieFace(int face)
{
    QImage image(TileSize, TileSize, QImage::Format_RGB32);
    DrawTile(image, false);
    for (QPoint centre : PipCentres(face))
        DrawPip(image, centre.x(), centre.y());
    return image;
}

QImage RollTile(int rolls, bool pressed)
{
    QImage image(TileSize, TileSize, QImage::Format_RGB32);
    DrawTile(image, pressed);
    const int shift = pressed ? 1 : 0;
    DrawWord(image, shift);
    for (int i = 0; i < rolls; ++i)
        DrawPip(image, 19 + shift, 21 - 7 * i);
    return image;
}

QImage Lamp(int state)
{
    constexpr int W = 14, H = 10;
    QImage image(W, H, QImage::Format_RGB32);

    image.fill(Grey(157));
    for (int x = 1; x < W - 1; ++x)
        Put(image, x, H - 1, Grey(182));
    for (int y : {0, H - 1})
        for (int x : {0, W - 1})
            Put(image, x, y, WindowGrey);

    constexpr QRgb Rows = Grey(44), Columns = Grey(20), Outline = Mix(Rows, Columns);
    for (int x = 1; x < W - 1; ++x) {
        Put(image, x, 1, Rows);
        Put(image, x, H - 2, Rows);
    }
    for (int y = 2; y < H - 2; ++y) {
        Put(image, 1, y, Columns);
        Put(image, W - 2, y, Columns);
    }

    // The lens: columns 2..11, rows 2..7. Only the grey one has a rim.
    static constexpr QRgb Lit[] = {0, qRgb(0, 255, 0), qRgb(255, 0, 0)};
    for (int y = 2; y <= 7; ++y) {
        for (int x = 2; x <= 11; ++x) {
            QRgb colour = Lit[state];
            if (state == 0) {
                colour = WindowGrey;
                if (y == 7 || x == 2 || x == 11)
                    colour = Grey(157);
                else if (y == 2)
                    colour = Grey(182);
            }
            const bool corner = (x == 2 || x == 11) && (y == 2 || y == 7);
            Put(image, x, y, corner ? Mix(colour, Outline) : colour);
        }
    }
    return image;
}

} // namespace Art
