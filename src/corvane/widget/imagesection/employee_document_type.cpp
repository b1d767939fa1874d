/*
 * Gives employee documents their text form and maps section slots to them by an explicit switch,
 * not by comparing names. No slot leads to profile, and gst leads to nothing, so callers have to
 * handle an empty result.
 */
#include "corvane/widget/imagesection/employee_document_type.h"

namespace corvane {

QString EmployeeDocumentTypes::name(EmployeeDocumentType type) {
    switch (type) {
    case EmployeeDocumentType::profile:
        return QStringLiteral("profile");
    case EmployeeDocumentType::aadhar:
        return QStringLiteral("aadhar");
    case EmployeeDocumentType::pan:
        return QStringLiteral("pan");
    case EmployeeDocumentType::drivingLicense:
        return QStringLiteral("drivingLicense");
    case EmployeeDocumentType::lightBill:
        return QStringLiteral("lightBill");
    }
    return QString();
}

QString EmployeeDocumentTypes::text(EmployeeDocumentType type) {
    return QStringLiteral("EmployeeDocumentType.") + name(type);
}

std::optional<EmployeeDocumentType> EmployeeDocumentTypes::fromDocumentType(DocumentType type) {
    // Without a default case, a compiler that checks switches over enums can point out a new
    // DocumentType that has no mapping yet.
    switch (type) {
    case DocumentType::aadhar:
        return EmployeeDocumentType::aadhar;
    case DocumentType::pan:
        return EmployeeDocumentType::pan;
    case DocumentType::drivingLicense:
        return EmployeeDocumentType::drivingLicense;
    case DocumentType::lightBill:
        return EmployeeDocumentType::lightBill;
    case DocumentType::gst:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace corvane
