// The page of one job card: "/jobsheet-form" opens JobSheetForm on the shared job sheet
// controller (registered for the whole sign-in when no shell has registered it yet). Its
// arguments, all optional: "jobSheetId" (a job card to edit, loaded through the controller),
// "vehicleId" (the vehicle of that job card) and "showVehicleSection" (garage homes).
//
//     navigator->pushNamed(QStringLiteral("/jobsheet-form"),
//                          QVariantMap{{QStringLiteral("jobSheetId"), QStringLiteral("9")}});
#pragma once

#include "platform/nav/route_entry.h"

#include <QString>

namespace corvane {

[[nodiscard]] platform::nav::RouteEntry jobSheetFormRoute(const QString& name);

} // namespace corvane
