// Moves the signed-in session between its business role (owner, employee or salesman) and
// the customer role: asks the server to switch, stores the new role and restarts navigation
// at that role's first screen.
#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

class SwitchCustomerHelper final {
public:
    SwitchCustomerHelper() = delete;

    // True when the switch was made and navigation started. Without a target a business
    // session goes to the customer role and a customer session back to the business role it
    // came from; a target ("shop", "garage") asks for that business role. Failures show an
    // error toast (or, for a thrown error, a log line) and answer false; nothing is stored
    // then.
    static QCoro::Task<bool>
    switchToCustomer(std::optional<QString> targetBusinessType = std::nullopt);

    // Whether the login type (already lower-cased) is one of the business roles.
    [[nodiscard]] static bool isBusinessType(const QString& loginType);
    // The first route of a destination role: "/customer" for the customer and any unknown type.
    [[nodiscard]] static QString routeFor(const QString& destination);
};

} // namespace corvane
