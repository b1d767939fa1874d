// The route of the commission report that the controller and screen tests answer.
#pragma once

#include <QString>

namespace commissionreporttest {

inline const QString kReport = QStringLiteral("garage_shop_employee_commission_report");

} // namespace commissionreporttest
