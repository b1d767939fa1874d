// The card actions the work-list tabs of the business homes share (ReminderTab, InquiryTab):
// the employee's permission gate in front of every action, and the call, WhatsApp, history and
// activity actions built from a row's texts.
//
// On the owner's home the gate always passes. On an employee's home it is the permission
// controller's check (its refusal toast "Permission Denied" in the tab's window); without a
// controller the check runs on an unknown grant, which refuses.
#pragma once

#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/controllers/employee_permission_controller.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <type_traits>

class QWidget;

namespace corvane {

class HomeTabActions final {
public:
    using Permission = EmployeePermissionController::Permission;
    template <typename T>
    using TextOf = CardActionHelper::TextOf<T>;

    HomeTabActions(std::shared_ptr<EmployeePermissionController> permissions, bool employee,
                   QPointer<QWidget> widget);

    // True on the owner's home; the employee's check of `permission` otherwise.
    [[nodiscard]] bool allowed(Permission permission) const;
    [[nodiscard]] QWidget* widget() const { return widget_; }

    // A card action that runs `tab.run(action, row)` (an empty row when the card has none);
    // none when the tab does not offer `action`.
    template <class Config, class Tab, class Action>
    [[nodiscard]] static typename Config::Action cardAction(const Tab& tab, Action action) {
        if (!tab.offers(action))
            return {};
        return [tab, action](typename Config::Record record) {
            using Row = std::remove_cvref_t<decltype(*record)>;
            return tab.run(action, record ? *record : Row{});
        };
    }

    // Calls `phone`, with `countryCode` in front when it is given.
    static QCoro::Task<> call(std::optional<QString> phone,
                              std::optional<QString> countryCode = std::nullopt);
    // The WhatsApp message of type `kind` for the row `id`.
    static QCoro::Task<> whatsApp(std::optional<QString> countryCode, QString id,
                                  std::optional<QString> phone, QString kind);

    // The repair history of the row's vehicle; `errorMessage` as a toast without a vehicle id.
    template <typename T>
    void history(const T& row, const TextOf<T>& vehicleId, const TextOf<T>& title,
                 QString errorMessage) const {
        CardActionHelper::handleHistory<T>(widget_, row, vehicleId, title, std::move(errorMessage));
    }
    // The activity log of the row under `kind`; "No data available for activity" without an id.
    template <typename T>
    void activity(QString kind, const T& row, const TextOf<T>& title,
                  CardActionHelper::ActivityAccessors<T> accessors) const {
        accessors.errorMessage = QStringLiteral("No data available for activity");
        CardActionHelper::handleActivity<T>(std::move(kind), widget_, row, title, accessors);
    }

private:
    std::shared_ptr<EmployeePermissionController> permissions_;
    bool employee_;
    QPointer<QWidget> widget_;
};

} // namespace corvane
