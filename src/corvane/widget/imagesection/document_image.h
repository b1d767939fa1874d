// One other document of the document section: a photo or PDF picked here, or the server copy
// of a document that matched no fixed slot.
#pragma once

#include "corvane/utils/imageshandler/business_image.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace corvane {

struct DocumentImage final {
    std::optional<QString> file;
    std::optional<QString> pdfFile;
    std::optional<QString> imageUrl;
    // The entry's status as the server sent it.
    std::optional<QString> name;
    QDateTime uploadedAt;
    std::optional<BusinessImageApiData> apiData;
    std::optional<QString> imageId;

    [[nodiscard]] bool hasLocal() const { return file.has_value() || pdfFile.has_value(); }
    [[nodiscard]] bool hasUrl() const { return imageUrl && !imageUrl->isEmpty(); }
    // The name ends in ".pdf", in lower case compared.
    [[nodiscard]] bool isNetworkPdf() const;

    bool operator==(const DocumentImage&) const = default;
};

} // namespace corvane
