/*
 * Draws the hand cursor from a character map. Each string in Map is one 32-pixel row, starting at
 * FirstRow: '#' becomes opaque black, 'o' opaque white, and '.' stays transparent. A compile-time
 * check fails the build if any row is not exactly 32 characters long, which keeps the unchecked
 * pixel writes inside the picture.
 */
#include "art/artwork.h"

#include "art/draw.h"

#include <array>
#include <string>

namespace Art {

namespace {

// Rows 10 to 31; everything above is transparent. '#' black, 'o' white.
constexpr int FirstRow = 10;
constexpr std::array<const char *, 22> Map{
    "...............##...............", // 10: the fingertip
    "..............#oo#..............", "..............#oo#..............",
    "..............#oo#..............", "..............#oo#..............",
    "..............#oo###............", // 15: first knuckle
    "..............#oo#oo###.........", "..............#oo#oo#oo###......",
    "..............#oo#oo#oo#oo#.....",
    "...........####oo#oooooooo#.....", // 19: top of the thumb
    "..........#ooo#ooooooooooo#.....", "..........#ooooooooooooooo#.....",
    "..........#ooooooooooooooo#.....", "...........####ooooooooooo#.....",
    "..............#ooooooooooo#.....", "..............#oooooooooo#......",
    "..............#oooooooooo#......", "..............#oooooooooo#......",
    "..............#oooooooooo#......", "..............#oooooooooo#......",
    "..............#oooooooooo#......",
    "...............##########.......", // 31: the cuff
};

// constexpr so that static_assert can run it while compiling.
constexpr bool AllRowsFull()
{
    for (const char *row : Map)
        if (std::char_traits<char>::length(row) != 32)
            return false;
    return true;
}
static_assert(AllRowsFull());

} // namespace

QImage Hand()
{
    // ARGB32 keeps the transparent areas; 22 rows starting at row 10 fill rows 10..31, the bottom
    // of the picture.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int row = 0; row < int(Map.size()); ++row) {
        for (int x = 0; x < 32; ++x) {
            const char c = Map[row][x];
            if (c != '.')
                Draw::Put(image, x, FirstRow + row, c == '#' ? 0xff000000 : 0xffffffff);
        }
    }
    return image;
}

} // namespace Art
