// Opens the "Sales Activities" sheet of one business (from a salesman's business card and from
// the public business page). The visit history is looked up by the owner's calling code and
// phone number: the first partner's when it has them, else the business's; a business without
// a phone opens nothing. One registered SalesGarageActivitiesController serves every sheet;
// closing the sheet keeps it, and the next sheet loads its own business into it.
#pragma once

#include "corvane/models/entity/sales_garage_add_list_garage.h"

#include <QString>

#include <optional>

class QWidget;

namespace corvane {

class GarageProfileDialogHelper final {
public:
    GarageProfileDialogHelper() = delete;

    static constexpr double sheetHeightShare = 0.8;

    struct Contact {
        QString countryCode;
        QString phone;
        bool operator==(const Contact&) const = default;
    };

    // The calling code and phone number the history is looked up by; nothing without a phone.
    // A phone written "+44 2071234567" gives the code "+44" and the number "2071234567"; a
    // missing code is "+91".
    [[nodiscard]] static std::optional<Contact> contactOf(const SalesGarageAddListGarage& business);

    // Starts loading the business's history and opens the sheet; returns without waiting.
    static void showGarageActivitiesDialog(QWidget* context,
                                           const SalesGarageAddListGarage& business);
};

} // namespace corvane
