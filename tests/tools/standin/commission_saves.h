// Save bodies of the commission endpoints' tests, kept out of the test file (escaped quotes in
// its literals would hide the test class from moc).
#pragma once

#include <QString>

namespace standintest {

// The save of one employee: `service` at `serviceAmount`, `part` at `partAmount` (JSON numbers
// as written) times `quantity`.
inline QString employeeCommissionSave(qint64 employee, qint64 service, const char* serviceAmount,
                                      qint64 part, const char* partAmount, const char* quantity) {
    return QStringLiteral(
               "{\"employee_id\":\"%1\","
               "\"service_id\":\"[{\\\"service_id\\\":\\\"%2\\\",\\\"commission\\\":%3}]\","
               "\"product_id\":\"[{\\\"product_id\\\":\\\"%4\\\",\\\"commission\\\":%5,"
               "\\\"quantity\\\":%6}]\"}")
        .arg(employee)
        .arg(service)
        .arg(QString::fromLatin1(serviceAmount))
        .arg(part)
        .arg(QString::fromLatin1(partAmount))
        .arg(QString::fromLatin1(quantity));
}

// The general table: `service` at `serviceAmount`, `part` at `partAmount` with a quantity text.
inline QString generalCommissionSave(qint64 service, const char* serviceAmount, qint64 part,
                                     const char* partAmount, const char* quantity) {
    return QStringLiteral(
               "{\"service_id\":\"[{\\\"service_id\\\":\\\"%1\\\",\\\"commission\\\":%2}]\","
               "\"product_id\":\"[{\\\"product_id\\\":\\\"%3\\\",\\\"commission\\\":%4,"
               "\\\"quantity\\\":\\\"%5\\\"}]\"}")
        .arg(service)
        .arg(QString::fromLatin1(serviceAmount))
        .arg(part)
        .arg(QString::fromLatin1(partAmount))
        .arg(QString::fromLatin1(quantity));
}

} // namespace standintest
