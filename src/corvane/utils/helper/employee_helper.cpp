#include "corvane/utils/helper/employee_helper.h"

#include "corvane/utils/core/app_logger.h"
#include "corvane/utils/core/constants.h"
#include "platform/services/preferences.h"

#include <exception>
#include <variant>

namespace corvane {

namespace {

bool isEmployeeType(const std::optional<QString>& loginType) {
    if (!loginType)
        return false;
    const QString type = loginType->toLower();
    return type == QLatin1String("garage_employee") || type == QLatin1String("shop_employee");
}

std::optional<QString> storedLoginType() {
    return Constants::prefs().getString(Constants::kSelectedLoginType);
}

// The stored user id: the integer when one above 0 is stored, else the number its text gives.
qint64 storedUserId() {
    const std::optional<platform::services::PreferenceValue> stored =
        Constants::prefs().value(Constants::kUserId);
    if (!stored)
        return 0;
    if (const auto* number = std::get_if<qint64>(&*stored); number && *number > 0)
        return *number;
    if (const auto* text = std::get_if<QString>(&*stored); text && !text->isEmpty()) {
        bool ok = false;
        const qint64 parsed = text->trimmed().toLongLong(&ok);
        return ok ? parsed : 0;
    }
    return 0;
}

} // namespace

bool EmployeeHelper::isEmployeeUser() {
    try {
        return isEmployeeType(storedLoginType());
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error checking login type: ") +
                     QString::fromUtf8(error.what()));
        return false;
    }
}

std::optional<QString> EmployeeHelper::getEmployeeProfileId() {
    try {
        if (!isEmployeeType(storedLoginType()))
            return std::nullopt;
        const qint64 id = storedUserId();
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
