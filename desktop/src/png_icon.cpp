/*
 * Builds one icon from a PNG per size: size 16 turns "icon-%1" into "icon-16".
 */
#include "desktop/png_icon.h"

#include <QImageReader>
#include <QPixmap>

namespace desktop {

QIcon pngIcon(const QString& nameForSize, std::initializer_list<int> sizes) {
    QIcon icon;
    for (const int size : sizes) {
        QImageReader reader(nameForSize.arg(size), "png");
        // Otherwise the reader would try other formats when PNG fails.
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace desktop
