// Shrinking photos before upload: re-encoded as JPEG at a given quality, scaled down to fit a
// largest size.
#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

namespace platform::services {

struct ImageCompressRequest {
    QString sourcePath;
    QString targetPath; // where the JPEG is written; an existing file there is replaced
    int quality = 80;   // 0 to 100
    int maxWidth = 1920;
    int maxHeight = 1920;
};

class ImageCompressor {
public:
    virtual ~ImageCompressor() = default;
    // The target path once written; nothing when the source cannot be read as an image or the
    // target cannot be written.
    virtual QCoro::Task<std::optional<QString>> compressToJpeg(ImageCompressRequest request) = 0;
};

} // namespace platform::services
