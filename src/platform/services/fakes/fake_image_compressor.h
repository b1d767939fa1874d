// An image compressor that records its requests and, unscripted, copies the source file to the
// target unchanged (a test needs a file there, not a real JPEG). Set failing, it gives nothing.
// A script answers call by call: a result file of a given byte count, nothing, a path where no
// file lies, or a throw; once the script is used up its last step repeats.
#pragma once

#include "platform/services/image_compressor.h"

#include <QList>

#include <functional>

namespace platform::services {

struct FakeCompressStep {
    enum class Kind { Copy, Bytes, Nothing, MissingFile, Throw };
    Kind kind = Kind::Copy;
    qint64 bytes = 0; // Bytes only: the size of the written target

    static FakeCompressStep copy() { return {Kind::Copy, 0}; }
    static FakeCompressStep ofBytes(qint64 count) { return {Kind::Bytes, count}; }
    static FakeCompressStep nothing() { return {Kind::Nothing, 0}; }
    static FakeCompressStep missingFile() { return {Kind::MissingFile, 0}; }
    static FakeCompressStep failure() { return {Kind::Throw, 0}; }
};

class FakeImageCompressor final : public ImageCompressor {
public:
    QCoro::Task<std::optional<QString>> compressToJpeg(ImageCompressRequest request) override;

    void setFailing(bool failing) { failing_ = failing; }
    void setScript(QList<FakeCompressStep> steps) { script_ = std::move(steps); }
    // Runs before each answer (after the request is recorded), e.g. to delete the source.
    void setBeforeAnswer(std::function<void(const ImageCompressRequest&)> hook) {
        beforeAnswer_ = std::move(hook);
    }
    [[nodiscard]] const QList<ImageCompressRequest>& requests() const { return requests_; }

private:
    [[nodiscard]] FakeCompressStep nextStep() const;

    bool failing_ = false;
    QList<FakeCompressStep> script_;
    std::function<void(const ImageCompressRequest&)> beforeAnswer_;
    QList<ImageCompressRequest> requests_;
};

} // namespace platform::services
