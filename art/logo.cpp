#include "art/artwork.h"

#include "art/draw.h"

#include <QColor>
#include <QPolygonF>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

namespace Art {

namespace {

struct Vec {
    double x, y, z;
};

struct Pose {
    QPointF centre;          // where the die's middle lands on the picture
    double size;             // pixels across a face seen square-on
    double rx, ry, rz;       // tumble, in degrees
    std::array<int, 3> pips; // front, top, right
};

Vec Rotate(Vec v, const Pose &pose)
{
    const double a = qDegreesToRadians(pose.rx), b = qDegreesToRadians(pose.ry),
                 c = qDegreesToRadians(pose.rz);
    v = {v.x, v.y * std::cos(a) - v.z * std::sin(a), v.y * std::sin(a) + v.z * std::cos(a)};
    v = {v.x * std::cos(b) + v.z * std::sin(b), v.y, -v.x * std::sin(b) + v.z * std::cos(b)};
    v = {v.x * std::cos(c) - v.y * std::sin(c), v.x * std::sin(c) + v.y * std::cos(c), v.z};
    return v;
}

// The eye stands a few die-widths in front of the picture, which gives the perspective.
QPointF Project(Vec v, const Pose &pose)
{
    constexpr double Eye = 3.2;
    const double k = pose.size * Eye / (Eye - v.z);
    return pose.centre + QPointF(v.x * k, -v.y * k);
}

// Pip places on a unit face, (0, 0) top left.
QList<QPointF> PipsOf(int n)
{
    const double a = 0.25, m = 0.5, b = 0.75;
    switch (n) {
    case 1:
        return {{m, m}};
    case 2:
        return {{b, a}, {a, b}};
    case 3:
        return {{b, a}, {m, m}, {a, b}};
    case 5:
        return {{a, a}, {b, a}, {m, m}, {a, b}, {b, b}};
    case 6:
        return {{a, a}, {b, a}, {a, m}, {b, m}, {a, b}, {b, b}};
    default:
        return {{a, a}, {b, a}, {a, b}, {b, b}};
    }
}

// One visible face of a die, ready to be sampled: the map from the picture back onto the
// unit face, (0, 0) its top left.
struct Face {
    QTransform fromPicture;
    QRectF bounds;
    QList<QPointF> pips;
    int light; // how much grey the face loses by turning from the light
};

void AddFaces(QList<Face> &faces, const Pose &pose)
{
    struct Side {
        Vec corners[4]; // top left, top right, bottom right, bottom left on the cube of side 1
        Vec normal;
        int pips;
        int light;
    };
    const double h = 0.5;
    const auto &[front, top, right] = pose.pips;
    const Side sides[] = {
        {{{-h, h, h}, {h, h, h}, {h, -h, h}, {-h, -h, h}}, {0, 0, 1}, front, 0},
        {{{-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}}, {0, 1, 0}, top, 14},
        {{{h, h, h}, {h, h, -h}, {h, -h, -h}, {h, -h, h}}, {1, 0, 0}, right, 28},
        {{{-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h}}, {0, -1, 0}, 7 - top, 14},
        {{{-h, h, -h}, {-h, h, h}, {-h, -h, h}, {-h, -h, -h}}, {-1, 0, 0}, 7 - right, 28},
    };
    const QPolygonF unit({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    for (const Side &side : sides) {
        if (Rotate(side.normal, pose).z <= 0)
            continue;
        QPolygonF quad;
        for (const Vec &corner : side.corners)
            quad << Project(Rotate(corner, pose), pose);
        QTransform toPicture;
        if (!QTransform::quadToQuad(unit, quad, toPicture))
            continue;
        faces.append({toPicture.inverted(), quad.boundingRect(), PipsOf(side.pips), side.light});
    }
}

// Grey level of a point of a face, or -1 where the face's rounded corner leaves it bare.
// Full white in the middle, greying towards the rim: the soft edge instead of a line.
int Shade(const Face &face, QPointF at)
{
    constexpr double Round = 0.1, PipRadius = 0.1;
    auto squared = [](double dx, double dy) { return dx * dx + dy * dy; };
    const double u = at.x(), v = at.y();
    if (squared(u - std::clamp(u, Round, 1 - Round), v - std::clamp(v, Round, 1 - Round)) >
        Round * Round)
        return -1;
    for (const QPointF &pip : face.pips)
        if (squared(u - pip.x(), v - pip.y()) < PipRadius * PipRadius)
            return 125 + face.light / 2;
    const double t = std::sqrt(squared(u - 0.5, v - 0.5)) / 0.72;
    const double rim = std::clamp((t - 0.55) / 0.45, 0.0, 1.0);
    return int(std::lround(242 - face.light - 44 * rim));
}

} // namespace

QImage Logo()
{
    // Nearer die first: the first face that covers a point owns it.
    QList<Face> faces;
    AddFaces(faces, {{20.0, 27.5}, 23.0, 18, -24, -14, {6, 2, 4}});
    AddFaces(faces, {{45.0, 13.0}, 14.5, 22, -30, 28, {2, 3, 1}});

    // Four by four samples a pixel keep the edges soft without a painter.
    constexpr int Grid = 4;
    constexpr int Background = 192;
    QImage image(60, 46, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            int sum = 0;
            for (int j = 0; j < Grid; ++j) {
                for (int i = 0; i < Grid; ++i) {
                    const QPointF at(x + (i + 0.5) / Grid, y + (j + 0.5) / Grid);
                    int grey = -1;
                    for (const Face &face : faces) {
                        if (face.bounds.contains(at) &&
                            (grey = Shade(face, face.fromPicture.map(at))) >= 0)
                            break;
                    }
                    sum += grey >= 0 ? grey : Background;
                }
            }
            const int level = (sum + Grid * Grid / 2) / (Grid * Grid);
            Draw::Put(image, x, y, Draw::Grey(level));
        }
    }
    return image;
}

} // namespace Art
