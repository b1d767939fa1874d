// The AMC plan sale: sells a plan to a customer for a paid amount and a payment method.
// Only the sale is here so far; the revenue report itself is not built yet.
//
//     auto amc = Registry::instance().put<AmcRevenueReportController>(
//         [] { return std::make_shared<AmcRevenueReportController>(); });
//     const bool sold = co_await amc->purchasePackage(customerId, 999, "Cash", planId);
#pragma once

#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace corvane {

class AmcRevenueReportController : public platform::state::Controller {
    Q_OBJECT

public:
    AmcRevenueReportController() = default;

    // On while a sale runs.
    platform::state::Rx<bool> isLoading{false};

    // POST "purchase_amc"; true for an HTTP 200 answer whose "status" is 1. Never shows a
    // toast: failures are logged.
    QCoro::Task<bool> purchasePackage(qint64 customerId, qint64 paidAmount, QString paymentMethod,
                                      qint64 planId);
};

} // namespace corvane
