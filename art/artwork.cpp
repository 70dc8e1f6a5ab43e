#include "art/artwork.h"

#include <QColor>

namespace Art {

QImage DieFace(int face)
{
    QImage image(29, 29, QImage::Format_RGB32);
    image.fill(QColor(167, 35, 5));
    Q_UNUSED(face);
    return image;
}

QImage RollTile(int rolls, bool pressed)
{
    Q_UNUSED(pressed);
    return DieFace(rolls);
}

QImage Lamp(int state)
{
    QImage image(14, 10, QImage::Format_RGB32);
    static const QColor lens[] = {QColor(192, 192, 192), QColor(0, 255, 0), QColor(255, 0, 0)};
    image.fill(lens[state]);
    return image;
}

} // namespace Art
