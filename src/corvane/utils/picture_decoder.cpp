/*
 * Decodes picture bytes at the size they are shown. decodedSize does the arithmetic for both
 * passes of decode: first on the size the reader reports, to scale while reading, then on the
 * image that came out.
 */
#include "corvane/utils/picture_decoder.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace corvane {

QSize PictureDecoder::decodedSize(QSize size, QSize box, qreal devicePixelRatio, Fit fit) {
    if (!size.isValid() || size.isEmpty() || !box.isValid() || box.isEmpty())
        return size;
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QSize pixels(int(std::ceil(box.width() * ratio)), int(std::ceil(box.height() * ratio)));
    const QSize scaled = size.scaled(pixels, fit == Fit::Cover ? Qt::KeepAspectRatioByExpanding
                                                               : Qt::KeepAspectRatio);
    // Never enlarges. For a 48 x 48 box at ratio 2, Cover turns 200 x 1000 into 96 x 480, while a
    // 60 x 60 picture stays as it is.
    if (scaled.width() >= size.width() || scaled.height() >= size.height())
        return size;
    // Integer scaling can reach 0: 10000 x 10 contained in 96 x 96 gives 96 x 0, raised here to 96
    // x 1.
    return scaled.expandedTo(QSize(1, 1));
}

QSize PictureDecoder::pictureSize(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return reader.size();
}

QImage PictureDecoder::decode(const QByteArray& bytes, QSize box, qreal devicePixelRatio, Fit fit) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize own = reader.size();
    const QSize wanted = decodedSize(own, box, devicePixelRatio, fit);
    if (own.isValid() && wanted != own)
        reader.setScaledSize(wanted);
    QImage image = reader.read();
    // A reader that could not scale while it read (or knew no size first) gives the whole
    // picture: it is scaled now, before anything keeps it.
    if (!image.isNull()) {
        // An image that already has the wanted size comes back unchanged from decodedSize, so it
        // is not scaled twice.
        const QSize target = decodedSize(image.size(), box, devicePixelRatio, fit);
        if (target != image.size())
            image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

} // namespace corvane
