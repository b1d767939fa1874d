/*
 * Compares the whole status regardless of case; surrounding blanks are not trimmed and prevent a
 * match.
 */
#include "corvane/widget/imagesection/employee_document_image.h"

namespace corvane {

bool EmployeeDocumentImage::isOtherDocumentStatus(const QString& status) {
    const QString lower = status.toLower();
    return lower == QLatin1String("other document") || lower == QLatin1String("other");
}

} // namespace corvane
