#include "art/artwork.h"

#include <QColor>

namespace Art {

QImage Logo()
{
    QImage image(60, 46, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    return image;
}

} // namespace Art
