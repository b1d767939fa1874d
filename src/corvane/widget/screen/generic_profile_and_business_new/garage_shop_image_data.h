// The newly picked photos and documents of the business form, for the caller's upload: the
// files in order with one status each. Photos only shown from the server are not sent again.
//   1. fixed photo slots holding a picked file: the file, with the slot's label (for slots
//      that have one);
//   2. further photos holding a picked file: the file, with its own status when it has a
//      non-empty one, else "Other Business " and its 1-based position (empty positions count);
//   3. further documents: a picked image, else a picked PDF, with "Other Document".
#pragma once

#include "corvane/utils/imageshandler/business_image.h"
#include "corvane/widget/imagesection/document_image.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvane {

class GarageShopImageData final {
public:
    static inline const QString kOtherBusiness = QStringLiteral("Other Business ");
    static inline const QString kOtherDocument = QStringLiteral("Other Document");

    QStringList imageFiles;
    QStringList imageStatuses;
    // Always empty here: the desktop sends files, never picked bytes.
    QStringList webImageFiles;

    [[nodiscard]] static GarageShopImageData
    collect(const QList<std::optional<BusinessImage>>& fixed, const QStringList& labels,
            const QList<std::optional<BusinessImage>>& others,
            const QList<std::optional<DocumentImage>>& otherDocuments);

    // The first fixed slot ("Card/Board") holds a picture: a picked file, a non-empty address
    // or a server entry.
    [[nodiscard]] static bool hasCardBoardImage(const QList<std::optional<BusinessImage>>& fixed);

    bool operator==(const GarageShopImageData&) const = default;
};

} // namespace corvane
