// The customer rows a signed-in customer sees as their own: in every business, those whose
// country code and mobile number equal the user's. Every customer endpoint reads through this
// one statement, so a business keeping the same mobile number under another country code is
// never taken for the customer's.
#pragma once

#include <QString>

namespace standin {

// A sub-select of customer ids with one bound value, the user's id: "c.id IN (" + this + ")".
inline QString ownCustomerRows() {
    return QStringLiteral("SELECT c.id FROM customers c JOIN users u ON u.id = ?"
                          " WHERE c.phone = u.phone AND c.country_code = u.country_code");
}

} // namespace standin
