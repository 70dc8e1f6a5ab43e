#include "art/artwork.h"

namespace Art {

QImage Hand()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

} // namespace Art
