// The values of one business of the customer home's "Near Me" tab as its card shows and uses
// them (UserHome::buildNearMeTab builds the tab itself).
#pragma once

#include "corvane/models/entity/sales_garage_add_list_garage.h"
#include "corvane/widget/cards/sales/sales_garage_card.h"

#include <QString>

namespace corvane {

class NearMeTab final {
public:
    NearMeTab() = delete;
    using Garage = SalesGarageAddListGarage;

    // The empty texts of the tab.
    static const QString kEmptyText;
    static const QString kSearchEmptyText;
    static const QString kSearchHint;
    static const QString kChooseLocationText;

    // "id" as text; "0" when missing.
    [[nodiscard]] static QString id(const Garage& garage);
    // The first partner's phone when it has one, else "business_phoneno" as text.
    [[nodiscard]] static QString phone(const Garage& garage);
    // The first partner's country code when it has one, else "business_countrycode".
    [[nodiscard]] static QString countryCode(const Garage& garage);
    // "vehicle_repair_count" as a whole number; 0 when missing or not a number.
    [[nodiscard]] static qint64 repairCount(const Garage& garage);
    // Every service's name (a missing one as ""), joined ", ".
    [[nodiscard]] static QString services(const Garage& garage);
    // "business_address" as text, else "business_location", else "".
    [[nodiscard]] static QString address(const Garage& garage);
    // The mean of the reviews' ratings (a missing or unreadable rating counts 0); 0.0 without
    // reviews.
    [[nodiscard]] static double rating(const Garage& garage);
    // The card's values (no city, state or country: the place line shows the address).
    [[nodiscard]] static SalesGarageCard::Values cardValues(const Garage& garage);
    // The card with its tap (the business's public page), call and WhatsApp actions.
    [[nodiscard]] static QWidget* buildCard(QWidget* parent, const Garage& garage);
};

} // namespace corvane
