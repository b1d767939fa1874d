// A customer as a picker lists it: the id, the name, the phone with its country code and the
// company. Read from a "customer_list" row by the same keys and rules as `CustomerListData`
// reads these five (a company name under "profile_data" wins over the record's own), and
// nothing else: a picker that pages thousands of customers in keeps a few texts a row instead
// of the whole record, and reads only what it shows.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct CustomerChoice final {
    std::optional<qint64> id{};
    std::optional<QString> phoneno{};
    std::optional<QString> username{};
    std::optional<QString> companyName{};
    std::optional<QString> countryCode{};

    VELKORA_MODEL_READ_ONLY(CustomerChoice);
};

// A "customer_list" answer read as choices. Rows come under "data", else "customer_list".
struct CustomerChoicePage final {
    std::optional<QList<CustomerChoice>> data{};

    VELKORA_MODEL_READ_ONLY(CustomerChoicePage);
};

} // namespace corvane
