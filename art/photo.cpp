#include "art/artwork.h"

#include <QColor>

namespace Art {

QImage EyePhoto()
{
    QImage image(265, 224, QImage::Format_RGB32);
    image.fill(QColor(137, 94, 38));
    return image;
}

} // namespace Art
