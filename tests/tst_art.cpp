/*
 * Checks the pixel art that the Art functions draw: each picture's size, exact colours at chosen
 * pixels of bevels, outlines, pips and lamps, softened corners, the pale glint on tiles, the white
 * letters on the roll tiles, the pip layout, the hand cursor with its scaled icons, and the logo.
 * The data-driven slots add rows that name a picture, and Picture maps each name to the Art call
 * that draws it, so every row renders its picture again. AddPixel and AddPip append to whichever
 * data table is current, so they belong only in a _data slot that has declared the picture, x, y
 * and colour columns in that order.
 */
#include "art/artwork.h"

#include <QImage>
#include <QRect>
#include <QTest>

namespace {

// Every picture by a short name: die1..die6, roll1..roll3, pressed1..pressed3, lamp0..lamp2,
// hand, logo.
QImage Picture(const QString &name)
{
    // The last character is the number: "die4" gives 4 and "pressed2" gives 2; for "hand" and
    // "logo" toInt fails and gives 0, which no branch uses.
    const int n = name.right(1).toInt();
    if (name.startsWith(QLatin1String("die")))
        return Art::DieFace(n);
    if (name.startsWith(QLatin1String("roll")))
        return Art::RollTile(n, false);
    if (name.startsWith(QLatin1String("pressed")))
        return Art::RollTile(n, true);
    if (name.startsWith(QLatin1String("lamp")))
        return Art::Lamp(n);
    if (name == QLatin1String("hand"))
        return Art::Hand();
    // Any name not matched above falls through to the logo, not only "logo" itself.
    return Art::Logo();
}

QString Name(const char *kind, int n)
{
    return QLatin1String(kind) + QString::number(n);
}

constexpr QRgb Red = 0xffa72305;                             // RGB(167, 35, 5)
constexpr QRgb PipLight = 0xffcfcfcf, PipWhite = 0xfffafafa; // upper left, lower right

void AddPixel(const QString &picture, int x, int y, QRgb colour)
{
    // Rows are named like "die1 (14,1)", and the values follow pixels_data's column order:
    // picture, x, y, colour.
    QTest::addRow("%s (%d,%d)", qPrintable(picture), x, y) << picture << x << y << colour;
}

// A pip shows by the two ends of its shading.
void AddPip(const QString &picture, QPoint centre)
{
    // For a pip centred at (14,14), this checks (13,13) for PipLight and (15,15) for PipWhite.
    AddPixel(picture, centre.x() - 1, centre.y() - 1, PipLight);
    AddPixel(picture, centre.x() + 1, centre.y() + 1, PipWhite);
}

// White pixels of a picture inside a region.
QRect WhiteBox(const QImage &image, const QRect &region)
{
    // A default QRect is null, and uniting it with a 1×1 rect gives that rect, so box grows to the
    // bounding rectangle of the white pixels and stays invalid when there are none, which rollWord
    // relies on.
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (image.pixel(x, y) == 0xffffffff)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestArt : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sizes_data();
    void sizes();
    void pixels_data();
    void pixels();
    void softenedCorners_data();
    void softenedCorners();
    void glint_data();
    void glint();
    void rollWord_data();
    void rollWord();
    void pipEdgesBlendIntoRed();
    void pipLayout();
    void handShape();
    void handIcon_data();
    void handIcon();
    void logo();
};

void TestArt::sizes_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    // All twelve tiles are 29×29, so every tile coordinate below runs from 0 to 28.
    const QStringList tiles = {"die1",  "die2",  "die3",  "die4",     "die5",     "die6",
                               "roll1", "roll2", "roll3", "pressed1", "pressed2", "pressed3"};
    for (const QString &tile : tiles)
        QTest::newRow(qPrintable(tile)) << tile << QSize(29, 29);
    for (const QString lamp : {"lamp0", "lamp1", "lamp2"})
        QTest::newRow(qPrintable(lamp)) << lamp << QSize(14, 10);
    QTest::newRow("hand") << QStringLiteral("hand") << QSize(32, 32);
    QTest::newRow("logo") << QStringLiteral("logo") << QSize(60, 46);
}

void TestArt::sizes()
{
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    QCOMPARE(Picture(picture).size(), size);
}

void TestArt::pixels_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QRgb>("colour");

    // Raised bevel and outline, read across the middle of the blank sides of a one.
    const QRgb light[] = {qRgb(173, 38, 8), qRgb(193, 47, 17), qRgb(169, 36, 6)};
    const QRgb left[] = {qRgb(173, 38, 8), qRgb(198, 49, 19), qRgb(173, 38, 8)};
    const QRgb dark[] = {qRgb(164, 34, 5), qRgb(119, 27, 10), qRgb(156, 33, 6)}; // outermost first
    const QRgb right[] = {qRgb(156, 33, 6), qRgb(111, 25, 10), qRgb(156, 33, 6)};
    // Index i steps inward from the outline, so on die1 the top reads light[0..2] at (14,1),
    // (14,2), (14,3) and the bottom counts up from row 27; the pressed tile swaps top with bottom
    // and left with right, turning the bevel into a hollow.
    for (int i = 0; i < 3; ++i) {
        AddPixel("die1", 14, 1 + i, light[i]);
        AddPixel("die1", 1 + i, 14, left[i]);
        AddPixel("die1", 14, 27 - i, dark[i]);
        AddPixel("die1", 27 - i, 14, right[i]);
        // Turned over on the pressed tile.
        AddPixel("pressed1", 14, 1 + i, dark[i]);
        AddPixel("pressed1", 1 + i, 14, right[i]);
        AddPixel("pressed1", 14, 27 - i, light[i]);
        AddPixel("pressed1", 27 - i, 14, left[i]);
    }
    // The outline on the tile's very edge is grey 44 on the top and bottom rows and grey 20 on the
    // left and right columns, the same on a plain die, a roll tile and a pressed tile.
    for (const char *tile : {"die1", "roll2", "pressed3"}) {
        AddPixel(tile, 14, 0, qRgb(44, 44, 44));
        AddPixel(tile, 14, 28, qRgb(44, 44, 44));
        AddPixel(tile, 0, 14, qRgb(20, 20, 20));
        AddPixel(tile, 28, 14, qRgb(20, 20, 20));
    }

    // Pips on every face where the face's layout puts them (pipLayout checks the layout), and
    // red where no pip belongs.
    const QList<QList<QPoint>> bare = {
        {{9, 9}, {19, 19}, {19, 9}, {9, 19}}, {{14, 14}, {19, 9}, {9, 19}},
        {{19, 9}, {9, 19}, {11, 11}},         {{14, 14}, {14, 9}, {9, 14}},
        {{14, 9}, {9, 14}, {12, 12}},         {{14, 7}, {14, 14}, {14, 21}, {9, 10}, {19, 11}},
    };
    // bare[f - 1] lists points on face f where none of that face's pips lies; each must read plain
    // Red.
    for (int f = 1; f <= 6; ++f) {
        for (QPoint c : Art::PipCentres(f))
            AddPip(Name("die", f), c);
        for (QPoint p : bare[f - 1])
            AddPixel(Name("die", f), p.x(), p.y(), Red);
    }

    // Roll tiles fill their pip column from the bottom; pressed ones sit a column further right.
    for (int r = 1; r <= 3; ++r) {
        for (int shift : {0, 1}) {
            const QString tile = Name(shift ? "pressed" : "roll", r);
            for (int i = 0; i < 3; ++i) {
                // Pip i sits at x 19 (20 on a pressed tile) and y 21, 14, 7 for i = 0, 1, 2; so
                // roll2 shows pips at y 21 and 14 and must be red at (18,6), above and left of the
                // empty third place.
                const QPoint c(19 + shift, 21 - 7 * i);
                if (i < r)
                    AddPip(tile, c);
                else
                    AddPixel(tile, c.x() - 1, c.y() - 1, Red);
            }
        }
    }

    // Lamps: surround, outline, lens.
    for (int s = 0; s <= 2; ++s) {
        const QString lamp = Name("lamp", s);
        // The four corners of the 14×10 lamp are the surround grey 192.
        for (QPoint corner : {QPoint(0, 0), QPoint(13, 0), QPoint(0, 9), QPoint(13, 9)})
            AddPixel(lamp, corner.x(), corner.y(), qRgb(192, 192, 192));
        // Each entry is a grey level at one edge point: 157 and 182 on the outer border, 44 and 20
        // on the outline one pixel inside it.
        const struct {
            int x, y, grey;
        } frame[] = {{6, 0, 157}, {0, 5, 157}, {13, 5, 157}, {6, 9, 182},
                     {6, 1, 44},  {6, 8, 44},  {1, 5, 20},   {12, 5, 20}};
        for (const auto &p : frame)
            AddPixel(lamp, p.x, p.y, qRgb(p.grey, p.grey, p.grey));
    }
    // At the same lens points lamp1 must be pure green and lamp2 pure red; lamp0's lens is checked
    // by the greys after the loop.
    for (QPoint p : {QPoint(3, 3), QPoint(6, 4), QPoint(10, 6), QPoint(2, 5), QPoint(7, 7)}) {
        AddPixel("lamp1", p.x(), p.y(), qRgb(0, 255, 0));
        AddPixel("lamp2", p.x(), p.y(), qRgb(255, 0, 0));
    }
    AddPixel("lamp0", 6, 4, qRgb(192, 192, 192));
    AddPixel("lamp0", 10, 5, qRgb(192, 192, 192));
    AddPixel("lamp0", 6, 2, qRgb(182, 182, 182));
    AddPixel("lamp0", 2, 4, qRgb(157, 157, 157));
    AddPixel("lamp0", 11, 4, qRgb(157, 157, 157));
    AddPixel("lamp0", 6, 7, qRgb(157, 157, 157));
}

void TestArt::pixels()
{
    QFETCH(QString, picture);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QRgb, colour);
    QCOMPARE(QColor(Picture(picture).pixel(x, y)), QColor(colour));
}

void TestArt::softenedCorners_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QPoint>("inward"); // the step from the corner into the picture
    // Tile corners are (0,0) and (28,28) of the 29-pixel tile; a lamp's softened corners are those
    // of its lens, at (2,2) and (11,7).
    for (const char *tile : {"die6", "roll1", "pressed2"}) {
        QTest::addRow("%s top left", tile) << QString(tile) << QPoint(0, 0) << QPoint(1, 1);
        QTest::addRow("%s bottom right", tile) << QString(tile) << QPoint(28, 28) << QPoint(-1, -1);
    }
    for (int s = 0; s <= 2; ++s) {
        const QString lamp = Name("lamp", s);
        QTest::addRow("lamp%d lens top left", s) << lamp << QPoint(2, 2) << QPoint(1, 1);
        QTest::addRow("lamp%d lens bottom right", s) << lamp << QPoint(11, 7) << QPoint(-1, -1);
    }
}

// A softened corner lies between the outline and what it borders, matching neither.
void TestArt::softenedCorners()
{
    QFETCH(QString, picture);
    QFETCH(QPoint, corner);
    QFETCH(QPoint, inward);
    const QImage image = Picture(picture);
    const QRgb pixel = image.pixel(corner);
    // along is one step inward horizontally and beside one step inward vertically, so the corner
    // must differ from both neighbours.
    const QRgb along = image.pixel(corner + QPoint(inward.x(), 0)); // outline or lens edge
    const QRgb beside = image.pixel(corner + QPoint(0, inward.y()));
    QVERIFY(pixel != along);
    QVERIFY(pixel != beside);
    const bool lamp = picture.startsWith(QLatin1String("lamp"));
    // A tile corner must have a grey strictly between 32 and 192; a lamp corner is compared with
    // the pixel one diagonal step outward and may be at most 29 levels darker, so against an
    // outline of grey 44 it must be above 14.
    const int outline = lamp ? qGray(image.pixel(corner - inward)) : 32;
    const int window = 192;
    if (lamp)
        QVERIFY2(qGray(pixel) > outline - 30, "corner blends with the outline");
    else
        QVERIFY(qGray(pixel) > outline && qGray(pixel) < window);
}

void TestArt::glint_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("pink");
    // Each row says whether one pixel is the pale pink glint: plain tiles carry it near the top
    // left, pressed tiles near the bottom right instead.
    const struct {
        const char *picture;
        QPoint at;
        bool pink;
    } rows[] = {
        {"die4", {2, 2}, true},        {"die4", {3, 3}, true},       {"die4", {4, 4}, false},
        {"die4", {25, 25}, false},     {"roll1", {3, 2}, true},      {"pressed1", {2, 2}, false},
        {"pressed1", {25, 25}, true},  {"pressed1", {26, 26}, true}, {"pressed3", {25, 26}, true},
        {"pressed3", {27, 27}, false},
    };
    for (const auto &row : rows)
        QTest::addRow("%s (%d,%d)", row.picture, row.at.x(), row.at.y())
            << QString(row.picture) << row.at << row.pink;
}

void TestArt::glint()
{
    QFETCH(QString, picture);
    QFETCH(QPoint, at);
    QFETCH(bool, pink);
    const QColor c = Picture(picture).pixel(at);
    // For example (250, 200, 190) is pale pink, while pure white fails because its red equals its
    // green.
    const bool palePink = c.red() > 230 && c.green() > 150 && c.blue() > 150 &&
                          c.red() > c.green() && c.green() >= c.blue();
    QCOMPARE(palePink, pink);
}

void TestArt::rollWord_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QRect>("region"); // a band across the left half, one letter in it
    QTest::addColumn<QRect>("letter");
    for (int r = 1; r <= 3; ++r) {
        for (int shift : {0, 1}) {
            const QString tile = Name(shift ? "pressed" : "roll", r);
            // The band spans columns 4 to 15 between the given rows, and on a pressed tile the
            // expected letter box moves one column right.
            auto add = [&](const char *what, int top, int bottom, QRect letter) {
                QTest::addRow("%s %s", qPrintable(tile), what)
                    << tile << QRect(QPoint(4, top), QPoint(15, bottom))
                    << letter.translated(shift, 0);
            };
            // The letters stack upward from the bottom: R in rows 18 to 23, o in rows 11 to 15,
            // and each l as a one-row stroke, at row 8 and row 5.
            add("R", 17, 24, QRect(QPoint(6, 18), QPoint(13, 23)));
            add("o", 10, 16, QRect(QPoint(8, 11), QPoint(13, 15)));
            add("first l", 7, 9, QRect(QPoint(5, 8), QPoint(13, 8)));
            add("second l", 4, 6, QRect(QPoint(5, 5), QPoint(13, 5)));
        }
    }
}

void TestArt::rollWord()
{
    QFETCH(QString, picture);
    QFETCH(QRect, region);
    QFETCH(QRect, letter);
    const QImage image = Picture(picture);
    // The white bounding box inside the band must equal the letter exactly, so the band holds no
    // stray white outside it.
    QCOMPARE(WhiteBox(image, region), letter);
    if (letter.height() == 1) // an "l" is a solid stroke
        QCOMPARE(WhiteBox(image, letter), letter);
    // Every row of the letter's box must hold some white; WhiteBox returns an invalid rect for a
    // row with none.
    for (int y = letter.top(); y <= letter.bottom(); ++y)
        QVERIFY(WhiteBox(image, QRect(letter.left(), y, letter.width(), 1)).isValid());
}

// Each face shows as many pips as its number, in a layout that reads the same turned half
// round, the pips apart and clear of the bevel.
void TestArt::pipLayout()
{
    for (int face = 1; face <= 6; ++face) {
        const QList<QPoint> centres = Art::PipCentres(face);
        QCOMPARE(centres.size(), face);
        for (QPoint c : centres) {
            // A pip must have a partner reflected through the tile centre (14,14): a pip at (9,9)
            // needs one at (19,19).
            QVERIFY2(centres.contains(QPoint(28, 28) - c), qPrintable(Name("die", face)));
            QVERIFY(c.x() >= 7 && c.x() <= 21 && c.y() >= 7 && c.y() <= 21);
            for (QPoint other : centres)
                QVERIFY(other == c || (other - c).manhattanLength() >= 7);
        }
    }
}

// The ring of a pip is neither face red nor the pip's white, and the disc has no corners.
void TestArt::pipEdgesBlendIntoRed()
{
    // Face one's single pip is centred at (14,14), so its disc fills the 5×5 box from 12 to 16.
    const QImage image = Art::DieFace(1);
    for (QPoint edge : {QPoint(12, 14), QPoint(16, 14), QPoint(14, 12), QPoint(14, 16),
                        QPoint(12, 13), QPoint(15, 16)}) {
        const QColor c = image.pixel(edge);
        // The ring lies strictly between face red (167, 35) and the pip's light end, with red
        // still above green.
        QVERIFY2(c.red() > 167 && c.red() < 250, qPrintable(QString::number(c.red())));
        QVERIFY(c.green() > 35 && c.green() < 207);
        QVERIFY(c.red() > c.green());
    }
    // The four corners of the 5×5 box stay plain face red, so the disc is rounded.
    for (QPoint corner : {QPoint(12, 12), QPoint(16, 12), QPoint(12, 16), QPoint(16, 16)})
        QCOMPARE(QColor(image.pixel(corner)), QColor(Red));
    for (int y = 13; y <= 15; ++y) // the inner 3 × 3 is grey, getting lighter to the lower right
        for (int x = 13; x <= 15; ++x) {
            const QRgb p = image.pixel(x, y);
            QVERIFY(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
            // No grey may be lighter than its right or lower neighbour inside the 3×3 core.
            QVERIFY(x == 15 || qRed(image.pixel(x + 1, y)) >= qRed(p));
            QVERIFY(y == 15 || qRed(image.pixel(x, y + 1)) >= qRed(p));
        }
}

void TestArt::handShape()
{
    const QImage hand = Art::Hand();
    QVERIFY(hand.hasAlphaChannel());
    // The hot spot and the fingertip at (16,10) are black, while (15,11), (16,18) and (20,25) lie
    // inside the white fill.
    QCOMPARE(hand.pixel(Art::HandHotSpot), qRgb(0, 0, 0));
    QCOMPARE(hand.pixel(16, 10), qRgb(0, 0, 0));
    QCOMPARE(hand.pixel(15, 11), qRgb(255, 255, 255));
    QCOMPARE(hand.pixel(16, 18), qRgb(255, 255, 255));
    QCOMPARE(hand.pixel(20, 25), qRgb(255, 255, 255));
    for (int x = 15; x <= 24; ++x)
        QCOMPARE(hand.pixel(x, 31), qRgb(0, 0, 0));

    // Only black and white, opaque, within the hand's reach; the rest fully transparent.
    QRect reach;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = hand.pixel(x, y);
            if (qAlpha(p) == 0)
                continue;
            QVERIFY(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255));
            reach |= QRect(x, y, 1, 1);
        }
    }
    // The opaque part spans columns 10 to 26 and rows 10 to 31, which is 17 wide and 22 tall;
    // handIcon scales this size.
    QCOMPARE(reach, QRect(QPoint(10, 10), QPoint(26, 31)));
    for (QPoint outside : {QPoint(0, 0), QPoint(31, 31), QPoint(15, 9), QPoint(14, 31),
                           QPoint(25, 31), QPoint(9, 21), QPoint(27, 18)})
        QCOMPARE(qAlpha(hand.pixel(outside)), 0);
}

void TestArt::handIcon_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("scale"); // each pixel of the hand a scale × scale block; 0 averaged
    QTest::newRow("16") << 16 << 0;
    QTest::newRow("22") << 22 << 1;
    QTest::newRow("32") << 32 << 1;
    QTest::newRow("48") << 48 << 2;
    QTest::newRow("64") << 64 << 2;
    QTest::newRow("128") << 128 << 4;
    // Sizes of 22 or more use a whole-number scale, 22 fitting the 22-row reach exactly at scale
    // 1; only 16 has to average.
    QTest::newRow("256") << 256 << 8;
}

void TestArt::handIcon()
{
    QFETCH(int, size);
    QFETCH(int, scale);
    const QImage icon = Art::HandIcon(size);
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());

    const QImage hand = Art::Hand();
    int handPixels = 0;
    // handPixels counts the hand's non-transparent pixels, the base for the coverage checks below.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            handPixels += qAlpha(hand.pixel(x, y)) != 0;

    QRect reach;
    qint64 alpha = 0;
    bool crisp = true;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb p = icon.pixel(x, y);
            alpha += qAlpha(p);
            if (qAlpha(p) != 0)
                reach |= QRect(x, y, 1, 1);
            crisp &= qAlpha(p) == 0 || p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255);
        }
    }
    // In the middle; an odd half pixel to the left and top.
    const int horizontal = (size - 1 - reach.right()) - reach.left();
    const int vertical = (size - 1 - reach.bottom()) - reach.top();
    QVERIFY2(horizontal == 0 || horizontal == 1, qPrintable(QString::number(horizontal)));
    QVERIFY2(vertical == 0 || vertical == 1, qPrintable(QString::number(vertical)));

    if (scale > 0) {
        // Black, white and clear alone, and not a pixel of the hand lost or added.
        QVERIFY(crisp);
        QCOMPARE(reach.size(), QSize(17, 22) * scale);
        // Each opaque hand pixel becomes scale × scale pixels at alpha 255; at size 48, each
        // counts 4 × 255.
        QCOMPARE(alpha, qint64(handPixels) * scale * scale * 255);
    } else {
        // Averaged: the hand covers as much of the icon as of its own picture.
        const double covered = alpha / 255.0, expected = handPixels * (size / 32.0) * (size / 32.0);
        QVERIFY2(qAbs(covered - expected) < 1, qPrintable(QString::number(covered)));
        // Averaging has to leave at least one partly transparent or mixed-colour pixel.
        QVERIFY(!crisp);
    }
}

void TestArt::logo()
{
    const QImage logo = Art::Logo();
    // The logo is 60×46 and its four corners are the window grey 192.
    for (QPoint corner : {QPoint(0, 0), QPoint(59, 0), QPoint(0, 45), QPoint(59, 45)})
        QCOMPARE(QColor(logo.pixel(corner)), QColor(192, 192, 192));

    // White dice with grey pips, nothing darker than the pips (no outline), one die in the
    // lower left quarter and one in the upper right.
    int white[2] = {0, 0};
    bool pipGrey = false;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            const QRgb p = logo.pixel(x, y);
            QVERIFY(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
            // Grey 125 is the pip colour and no pixel may be darker, so the logo has no dark
            // outline.
            QVERIFY(qGray(p) >= 125);
            pipGrey |= qGray(p) == 125;
            // Grey 242 is die white, counted by quarter about the point (30,23); white pixels in
            // the other two quarters are not counted.
            if (qGray(p) == 242) {
                if (x < 30 && y >= 23)
                    ++white[0];
                else if (x >= 30 && y < 23)
                    ++white[1];
            }
        }
    }
    QVERIFY(pipGrey);
    QVERIFY(white[0] > white[1]); // the nearer die is the larger
    QVERIFY(white[1] > 0);
}

QTEST_GUILESS_MAIN(TestArt)
#include "tst_art.moc"
