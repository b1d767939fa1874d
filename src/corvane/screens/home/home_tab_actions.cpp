#include "corvane/screens/home/home_tab_actions.h"

namespace corvane {

namespace {

CardRecord::Text fixed(std::optional<QString> value) {
    return [value] { return value; };
}

} // namespace

HomeTabActions::HomeTabActions(std::shared_ptr<EmployeePermissionController> permissions,
                               bool employee, QPointer<QWidget> widget)
    : permissions_(std::move(permissions))
    , employee_(employee)
    , widget_(std::move(widget)) {}

bool HomeTabActions::allowed(Permission permission) const {
    if (!employee_)
        return true;
    if (!permissions_) {
        return EmployeePermissionController::checkPermission(
            widget_, std::nullopt, EmployeePermissionController::entryOf(permission).action);
    }
    return permissions_->check(permission, widget_);
}

QCoro::Task<> HomeTabActions::call(std::optional<QString> phone,
                                   std::optional<QString> countryCode) {
    CardRecord record;
    record.getPhoneNumber = fixed(std::move(phone));
    if (countryCode)
        record.getCountryCode = fixed(std::move(countryCode));
    auto calling = CardActionHelper::handleCall(std::move(record));
    co_await std::move(calling);
}

QCoro::Task<> HomeTabActions::whatsApp(std::optional<QString> countryCode, QString id,
                                       std::optional<QString> phone, QString kind) {
    CardRecord record;
    record.getCountryCode = fixed(std::move(countryCode));
    record.getId = fixed(std::move(id));
    record.getPhoneNumber = fixed(std::move(phone));
    auto sending = CardActionHelper::handleWhatsApp(std::move(record), std::move(kind));
    co_await std::move(sending);
}

} // namespace corvane
