#include "platform/services/fakes/fake_image_compressor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform::services {

QCoro::Task<std::optional<QString>>
FakeImageCompressor::compressToJpeg(ImageCompressRequest request) {
    requests_.append(request);
    if (failing_ || !QFileInfo::exists(request.sourcePath))
        co_return std::nullopt;
    const QFileInfo target(request.targetPath);
    QDir().mkpath(target.absolutePath());
    QFile::remove(target.absoluteFilePath());
    if (!QFile::copy(request.sourcePath, target.absoluteFilePath()))
        co_return std::nullopt;
    co_return target.absoluteFilePath();
}

} // namespace platform::services
