// Gives a report route's row of ReportForceRefreshHelper its refresher once the report's
// controller class exists: reopening the route from the "Dashboard" menu then reloads page 1 of
// the controller registered under `tag` (C::forceRefreshOnOpen), when one is registered.
#pragma once

#include "corvane/utils/report_force_refresh_helper.h"

#include <QString>

namespace corvane::account_report {

template <typename C>
void installReportRefresher(const QString& route, const QString& tag = QString()) {
    ReportForceRefreshHelper::setRefresher(route, ReportForceRefreshHelper::refresherOf<C>(tag));
}

} // namespace corvane::account_report
