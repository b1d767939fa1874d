// One other document of an employee as the employee controller reads it from the employee's
// images: its address and the local time it was read.
#pragma once

#include <QDateTime>
#include <QString>

namespace corvane {

struct EmployeeDocumentImage final {
    QString imageUrl;
    QDateTime uploadedAt;

    // Statuses, in lower case, of the images kept as other documents: "other document", "other".
    [[nodiscard]] static bool isOtherDocumentStatus(const QString& status);

    bool operator==(const EmployeeDocumentImage&) const = default;
};

} // namespace corvane
