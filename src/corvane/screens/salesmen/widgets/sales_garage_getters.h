// The values of one business record as the salesman's lists show and use them. Where a record
// has partners, the first one gives the contact's name, phone, country code and e-mail; the
// business's own values are the fallback.
#pragma once

#include "corvane/models/entity/sales_garage_add_list_garage.h"
#include "corvane/widget/cards/sales/sales_garage_card.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace corvane {

class SalesGarageGetters final {
public:
    SalesGarageGetters() = delete;
    using Garage = SalesGarageAddListGarage;

    // A text is shown when present, not blank and not the word "null" in any letter case.
    [[nodiscard]] static bool hasText(const std::optional<QString>& text);

    // "id" as text; "" when missing.
    [[nodiscard]] static QString id(const Garage& garage);
    [[nodiscard]] static QString name(const Garage& garage);
    // The first partner's, else the business's.
    [[nodiscard]] static QString phone(const Garage& garage);
    [[nodiscard]] static QString countryCode(const Garage& garage);
    [[nodiscard]] static QString email(const Garage& garage);
    // The first partner's name; "" without partner.
    [[nodiscard]] static QString partnerName(const Garage& garage);
    [[nodiscard]] static QString distance(const Garage& garage);
    // "vehicle_repair_count" as a whole number; 0 when missing, empty or not a number.
    [[nodiscard]] static qint64 repairCount(const Garage& garage);
    [[nodiscard]] static QString category(const Garage& garage);
    [[nodiscard]] static QString subCategory(const Garage& garage);
    // The service names that are not empty, joined ", ".
    [[nodiscard]] static QString services(const Garage& garage);
    [[nodiscard]] static QString address(const Garage& garage);
    // The mean of the reviews' ratings (a review without rating counts 0); 0.0 without reviews.
    [[nodiscard]] static double rating(const Garage& garage);
    [[nodiscard]] static qint64 reviewCount(const Garage& garage);
    // The picture addresses, trimmed, empty ones dropped.
    [[nodiscard]] static QStringList images(const Garage& garage);
    [[nodiscard]] static QString city(const Garage& garage);
    [[nodiscard]] static QString state(const Garage& garage);
    [[nodiscard]] static QString country(const Garage& garage);

    // The card's values of a record (the business layout).
    [[nodiscard]] static SalesGarageCard::Values cardValues(const Garage& garage);
};

} // namespace corvane
