// An image compressor that records its requests and copies the source file to the target
// unchanged (a test needs a file there, not a real JPEG). Set failing, it gives nothing.
#pragma once

#include "platform/services/image_compressor.h"

#include <QList>

namespace platform::services {

class FakeImageCompressor final : public ImageCompressor {
public:
    QCoro::Task<std::optional<QString>> compressToJpeg(ImageCompressRequest request) override;

    void setFailing(bool failing) { failing_ = failing; }
    [[nodiscard]] const QList<ImageCompressRequest>& requests() const { return requests_; }

private:
    bool failing_ = false;
    QList<ImageCompressRequest> requests_;
};

} // namespace platform::services
