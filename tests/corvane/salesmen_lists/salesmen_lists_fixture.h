// Business records of the salesman's lists, as the server sends them, and the salesman's
// controller the lists read.
#pragma once

#include "corvane/models/entity/sales_garage_add_list_garage.h"
#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"
#include "platform/json/json.h"
#include "platform/state/registry.h"

#include <QByteArray>

#include <memory>

namespace salesmenlists {

// A record read from its JSON text.
inline corvane::SalesGarageAddListGarage garageOf(const QByteArray& json) {
    return corvane::SalesGarageAddListGarage::fromJson(
        platform::json::parseJsonObject(json.toStdString()));
}

inline const QByteArray kFullBusiness = R"({"id":11,"business_name":"Shree Ganesh Auto Works",
 "business_phoneno":"9800000000","business_countrycode":"+91","business_email":"shop@example.com",
 "business_city":"Pune","business_country":"India","distance_km":"2.5 km",
 "category_name":"Garage","sub_category_name":"Car Service","vehicle_repair_count":"12",
 "business_address":"12 Station Road",
 "business_service":[{"id":1,"service_name":"Wheel Alignment"},{"id":2,"service_name":""},{"id":3,"service_name":"AC Repair"}],
 "business_image":[{"id":1,"image_url":"  "},{"id":2,"image_url":" https://img.example.com/a.jpg "}],
 "garage_reviews":[{"rating":5},{"rating":4},{"rating":4.08},{}],
 "partner":[{"id":7,"username":"Ramesh Patel","phoneno":"9811000001","countryCode":"+971","email":"Ramesh@Example.com"}]})";

inline const QByteArray kBareBusiness =
    R"({"id":12,"business_name":"Krishna Motors","business_phoneno":9822000000,"business_countrycode":"+91","business_email":"krishna@example.com","vehicle_repair_count":"x"})";

// The salesman's controller at a known position, registered as his shell does.
inline std::shared_ptr<corvane::GenericSalesmenHomeController> salesman() {
    auto home = platform::state::Registry::instance().put<corvane::GenericSalesmenHomeController>(
        [] { return std::make_shared<corvane::GenericSalesmenHomeController>(); });
    home->latitude.set(QStringLiteral("23.02"));
    home->longitude.set(QStringLiteral("72.57"));
    return home;
}

} // namespace salesmenlists
