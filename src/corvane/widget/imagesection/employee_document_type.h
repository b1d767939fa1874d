// The labels the employee form gives the files it receives from the document section and the
// profile photo section.
#pragma once

#include "corvane/widget/imagesection/document_type.h"

#include <QString>

#include <optional>

namespace corvane {

enum class EmployeeDocumentType { profile, aadhar, pan, drivingLicense, lightBill };

class EmployeeDocumentTypes final {
public:
    EmployeeDocumentTypes() = delete;

    [[nodiscard]] static QString name(EmployeeDocumentType type);
    // "EmployeeDocumentType." followed by the name.
    [[nodiscard]] static QString text(EmployeeDocumentType type);
    // The section's slot of the same name; a GST slot has none (the employee form ignores it).
    [[nodiscard]] static std::optional<EmployeeDocumentType> fromDocumentType(DocumentType type);
};

} // namespace corvane
