// The title of every camera-or-gallery sheet, from what is being picked (the picker context)
// and whether the slot already holds something.
#pragma once

#include <QString>

#include <optional>

namespace corvane {

struct ImagePickerTitleOptions {
    QString documentName;
    // Given: used as it is (only trimmed for the comparison). Not given: the stored login type,
    // lower-cased.
    std::optional<QString> loginType;
    QString statusName;
};

class ImagePickerTitleHelper final {
public:
    ImagePickerTitleHelper() = delete;

    // Contexts: "job_card", "profile", "business_profile", "branch_profile",
    // "business_document", "bank"; any other text gets the general title. The context is
    // compared exactly. Never throws: a preferences failure leaves the login type empty.
    [[nodiscard]] static QString getImagePickerTitle(const QString& context, bool hasValue,
                                                     const ImagePickerTitleOptions& options = {});
};

} // namespace corvane
