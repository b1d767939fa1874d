// The check of a customer add whose answer never came (SaveGuard): the customer is stored when
// the service lists a customer with the same mobile number (and calling code, when the form
// gave one).
#pragma once

#include "corvane/api/save_guard.h"

#include <QString>

namespace corvane {

class CustomerSaveCheck final {
public:
    CustomerSaveCheck() = delete;

    // The guard's key of adding the customer of this mobile number.
    [[nodiscard]] static QString key(const QString& countryCode, const QString& mobile);
    // Lists the customers matching the mobile number ("customer_list", page 1) and looks for it.
    [[nodiscard]] static SaveCheck check(QString countryCode, QString mobile);
    // Whether a listed number is the same as a typed one: digits only, and a leading calling
    // code or zero of either left out.
    [[nodiscard]] static bool sameMobile(const QString& listed, const QString& typed);
};

} // namespace corvane
