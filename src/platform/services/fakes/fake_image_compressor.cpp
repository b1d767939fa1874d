/*
 * Each call is recorded, passes through the hook and then takes one step, which decides whether
 * the target is written, removed or left alone and what comes back. The number of recorded
 * requests doubles as the position in the script.
 */
#include "platform/services/fakes/fake_image_compressor.h"

#include "platform/services/service_errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace platform::services {

FakeCompressStep FakeImageCompressor::nextStep() const {
    if (script_.isEmpty())
        return FakeCompressStep::copy();
    // The current call is already in requests_, hence the minus one. With a script of two steps,
    // calls 1, 2 and 3 use indexes 0, 1 and 1.
    const qsizetype index = std::min<qsizetype>(requests_.size() - 1, script_.size() - 1);
    return script_.at(index);
}

QCoro::Task<std::optional<QString>>
FakeImageCompressor::compressToJpeg(ImageCompressRequest request) {
    requests_.append(request);
    if (beforeAnswer_)
        beforeAnswer_(request);
    // Chosen after the hook, so a hook that changes the script affects this same call.
    const FakeCompressStep step = nextStep();
    if (failing_ || step.kind == FakeCompressStep::Kind::Nothing)
        co_return std::nullopt;
    if (step.kind == FakeCompressStep::Kind::Throw)
        throw ServiceError(QStringLiteral("The compressor failed"));
    const QFileInfo target(request.targetPath);
    if (step.kind == FakeCompressStep::Kind::MissingFile) {
        QFile::remove(target.absoluteFilePath());
        std::optional<QString> missing = target.absoluteFilePath();
        co_return missing;
    }
    QDir().mkpath(target.absolutePath());
    // QFile::copy() does not overwrite, so an old target has to go first.
    QFile::remove(target.absoluteFilePath());
    if (step.kind == FakeCompressStep::Kind::Bytes) {
        QFile file(target.absoluteFilePath());
        if (!file.open(QIODevice::WriteOnly) || !file.resize(step.bytes))
            co_return std::nullopt;
    } else if (!QFileInfo::exists(request.sourcePath) ||
               !QFile::copy(request.sourcePath, target.absoluteFilePath())) {
        co_return std::nullopt;
    }
    std::optional<QString> written = target.absoluteFilePath();
    co_return written;
}

} // namespace platform::services
