// The garage or shop picked for an appointment, shown large: its pictures (with a "Change"
// button that returns to the list), name, distance, location, rating, category, sub-category
// and the services it offers.
//
//     auto* card = new SelectedGarageCard(garage, [&] { /* back to the list */ });
#pragma once

#include "corvane/models/entity/sales_garage_add_list_garage.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace corvane {

class SelectedGarageCard final : public QWidget {
    Q_OBJECT

public:
    using Garage = SalesGarageAddListGarage;

    struct Rating {
        double average = 0.0;
        int count = 0;
    };

    SelectedGarageCard(Garage garage, std::function<void()> onChange, QWidget* parent = nullptr);

    // The average over all review entries: an entry without a readable rating counts 0.
    [[nodiscard]] static Rating averageRating(const Garage& garage);
    // The non-empty image URLs, in order.
    [[nodiscard]] static QStringList imageUrls(const Garage& garage);
    // The number of dots under the pictures: none for fewer than two, at most five.
    [[nodiscard]] static int dotCount(const Garage& garage);
    // The icon of a service: the first keyword found in the lower-cased name decides.
    [[nodiscard]] static QString serviceIcon(const QString& serviceName);

private:
    QWidget* buildImageBand();
    QWidget* buildDetails();

    Garage garage_;
    std::function<void()> onChange_;
};

} // namespace corvane
