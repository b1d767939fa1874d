// What the pictures of the shared upload sections (photos, documents) share: the sample
// pictures they show and a settle long enough for the loopback server's answers to arrive.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>

namespace uploadgallery {

// A 160 x 160 picture shading from `top` to `bottom`.
inline QImage sample(const QColor& top, const QColor& bottom) {
    QImage image(160, 160, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient fill(0, 0, 0, 160);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.fillRect(image.rect(), fill);
    return image;
}

// `image` as the bytes of a PNG file.
inline QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Twenty rounds of the posted events and deferred deletions, a few milliseconds apart, so that
// the pictures asked of the loopback server come and show.
inline void settleUploads() {
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QTest::qWait(5);
    }
}

} // namespace uploadgallery
