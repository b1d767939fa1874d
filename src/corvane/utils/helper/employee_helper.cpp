#include "corvane/utils/helper/employee_helper.h"

#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "platform/services/preferences.h"

#include <exception>

namespace corvane {

namespace {

bool isEmployeeType(const std::optional<QString>& loginType) {
    if (!loginType)
        return false;
    return *loginType == QLatin1String("garage_employee") ||
           *loginType == QLatin1String("shop_employee");
}

} // namespace

bool EmployeeHelper::isEmployeeUser() {
    try {
        return isEmployeeType(Session::loginType());
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error checking login type: ") +
                     QString::fromUtf8(error.what()));
        return false;
    }
}

std::optional<QString> EmployeeHelper::getEmployeeProfileId() {
    try {
        if (!isEmployeeType(Session::loginType()))
            return std::nullopt;
        const qint64 id = Session::userId();
        if (id > 0)
            return QString::number(id);
        return std::nullopt;
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error getting employee profile ID: ") +
                     QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

} // namespace corvane
