// Image compression with Qt's image codecs, run on a worker thread so that the window stays
// responsive while a large photo is re-encoded.
#pragma once

#include "platform/services/image_compressor.h"

namespace platform::services {

class DesktopImageCompressor final : public ImageCompressor {
public:
    DesktopImageCompressor() = default;
    QCoro::Task<std::optional<QString>> compressToJpeg(ImageCompressRequest request) override;

    // The work itself, on the calling thread.
    static std::optional<QString> compressNow(const ImageCompressRequest& request);
};

} // namespace platform::services
