/*
 * Re-encodes an image as a JPEG file, shrinking it first if the request's limits call for it. The
 * awaitable entry point hands the blocking function to a worker thread and passes its result back.
 * That function decodes, scales, flattens transparency and writes, in this order. A failure to
 * read or write gives no path instead of an exception.
 */
#include "platform/services/desktop_image_compressor.h"

#include <QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace platform::services {

QCoro::Task<std::optional<QString>>
DesktopImageCompressor::compressToJpeg(ImageCompressRequest request) {
    // The job is named rather than written into the co_await expression: GCC 12 destroys a
    // lambda temporary of an awaited expression twice.
    const auto job = [request] { return compressNow(request); };
    // The job holds its own copy of the request, so the worker does not refer to the coroutine's
    // parameter.
    QFuture<std::optional<QString>> future = QtConcurrent::run(job);
    std::optional<QString> written = co_await future;
    co_return written;
}

std::optional<QString> DesktopImageCompressor::compressNow(const ImageCompressRequest& request) {
    QImageReader reader(request.sourcePath);
    reader.setAutoTransform(true); // photos keep the orientation the camera recorded
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;

    // A single positive minimum selects this mode, and the maximums are then ignored.
    if (request.minWidth > 0 || request.minHeight > 0) {
        // The larger ratio wins, so neither side drops below its minimum: 4000x3000 with minimums
        // 1000x1000 gives 0.25 and 0.333, hence 1333x1000. An unset minimum adds a ratio of 0.
        const double factor = std::max(static_cast<double>(request.minWidth) / image.width(),
                                       static_cast<double>(request.minHeight) / image.height());
        // A factor of 1 or more would enlarge the image, so it keeps its size.
        if (factor < 1.0) {
            const int width = std::max(1, static_cast<int>(std::lround(image.width() * factor)));
            const int height = std::max(1, static_cast<int>(std::lround(image.height() * factor)));
            image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    } else {
        // The image must fit inside the box: 4000x3000 within 1000x1000 becomes 1000x750. A limit
        // below 1 counts as 1.
        const int maxWidth = std::max(1, request.maxWidth);
        const int maxHeight = std::max(1, request.maxHeight);
        if (image.width() > maxWidth || image.height() > maxHeight)
            image =
                image.scaled(maxWidth, maxHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    // JPEG has no transparency: transparent parts become white, not black.
    if (image.hasAlphaChannel()) {
        QImage opaque(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
        // Painting has to end before the image is handed on.
        painter.end();
        image = opaque;
    }

    const QFileInfo target(request.targetPath);
    if (!QDir().mkpath(target.absolutePath()))
        return std::nullopt;
    // Data goes to a temporary file that replaces the target only on commit(), so a failed encode
    // leaves an earlier file intact.
    QSaveFile file(target.absoluteFilePath());
    if (!file.open(QIODevice::WriteOnly))
        return std::nullopt;
    if (!image.save(&file, "JPEG", std::clamp(request.quality, 0, 100)) || !file.commit())
        return std::nullopt;
    return target.absoluteFilePath();
}

} // namespace platform::services
