/*
 * Paints a widget faded toward grey: draw() takes the widget's pixels in device coordinates, makes
 * each pixel a grey pulled half way to white, and paints the image back in place.
 */
#include "staleeffect.h"

#include <QImage>
#include <QPainter>

void StaleEffect::draw(QPainter *painter)
{
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, NoPad);
    if (source.isNull())
        return;
    QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Grey, half way to white (premultiplied: "white" is the pixel's alpha).
            const int a = qAlpha(line[x]);
            const int grey = qGray(line[x]);
            // In premultiplied form grey never exceeds alpha, so the result stays in range: grey
            // 100 at alpha 255 gives 100 + 155/2 = 177, and a transparent pixel stays 0.
            const int faded = grey + (a - grey) / 2;
            line[x] = qRgba(faded, faded, faded, a);
        }
    }
    painter->save();
    // The pixmap is already in device pixels at offset, so the transform is cleared to draw it
    // unscaled.
    painter->setWorldTransform(QTransform());
    painter->drawImage(offset, image);
    painter->restore();
}
