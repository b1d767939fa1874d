// Whether the signed-in user is a business's employee, and that employee's user id. No
// operation throws: failures are logged and give false or nothing.
#pragma once

#include <QString>

#include <optional>

namespace corvane {

class EmployeeHelper final {
public:
    EmployeeHelper() = delete;

    // True when the stored login type, lower-cased, is "garage_employee" or "shop_employee".
    [[nodiscard]] static bool isEmployeeUser();
    // The employee's "user_id" as decimal text (stored as an integer or as its text); nothing
    // for other login types and when no id above 0 is stored.
    [[nodiscard]] static std::optional<QString> getEmployeeProfileId();
};

} // namespace corvane
