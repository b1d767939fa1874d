// Shrinking photos before upload: re-encoded as JPEG at a given quality, scaled down either to
// fit a largest size or to a smallest size both sides keep.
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
    // Set (above 0), these replace the fit-inside bounds: the picture is only scaled down,
    // keeping its aspect, by max(minWidth / width, minHeight / height) when that is below 1, so
    // both sides stay at least these bounds.
    int minWidth = 0;
    int minHeight = 0;
};

class ImageCompressor {
public:
    virtual ~ImageCompressor() = default;
    // The target path once written; nothing when the source cannot be read as an image or the
    // target cannot be written.
    virtual QCoro::Task<std::optional<QString>> compressToJpeg(ImageCompressRequest request) = 0;
};

} // namespace platform::services
