/*
 * Gathers picked files and their statuses into parallel lists for the upload, and checks the first
 * photo slot. It reads the lists it is given and changes none of them.
 */
#include "corvane/widget/screen/generic_profile_and_business_new/garage_shop_image_data.h"

namespace corvane {

GarageShopImageData
GarageShopImageData::collect(const QList<std::optional<BusinessImage>>& fixed,
                             const QStringList& labels,
                             const QList<std::optional<BusinessImage>>& others,
                             const QList<std::optional<DocumentImage>>& otherDocuments) {
    GarageShopImageData data;
    for (qsizetype slot = 0; slot < fixed.size(); ++slot) {
        const std::optional<BusinessImage>& entry = fixed.at(slot);
        // An empty slot and a slot without a picked file are both passed over.
        if (!entry || !entry->file)
            continue;
        data.imageFiles.append(*entry->file);
        if (slot < labels.size())
            data.imageStatuses.append(labels.at(slot));
    }
    for (qsizetype position = 0; position < others.size(); ++position) {
        const std::optional<BusinessImage>& entry = others.at(position);
        if (!entry || !entry->file)
            continue;
        data.imageFiles.append(*entry->file);
        // The position counts skipped entries: a file at index 2 without a status becomes "Other
        // Business 3", even when it is the first one collected.
        if (entry->status && !entry->status->isEmpty())
            data.imageStatuses.append(*entry->status);
        else
            data.imageStatuses.append(kOtherBusiness + QString::number(position + 1));
    }
    for (const std::optional<DocumentImage>& document : otherDocuments) {
        if (!document)
            continue;
        // When a document holds both an image and a PDF, the image alone is sent.
        if (document->file) {
            data.imageFiles.append(*document->file);
            data.imageStatuses.append(kOtherDocument);
        } else if (document->pdfFile) {
            data.imageFiles.append(*document->pdfFile);
            data.imageStatuses.append(kOtherDocument);
        }
    }
    return data;
}

bool GarageShopImageData::hasCardBoardImage(const QList<std::optional<BusinessImage>>& fixed) {
    // This check runs before first(), which must not be called on an empty list.
    if (fixed.isEmpty() || !fixed.first())
        return false;
    const BusinessImage& first = *fixed.first();
    // An entry with an empty address, no file and no server data does not count as a picture.
    return first.file.has_value() || (first.imageUrl && !first.imageUrl->isEmpty()) ||
           first.apiData.has_value();
}

} // namespace corvane
