#include "corvane/widget/screen/amc/controllers/amc_revenue_report_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/session.h"
#include "platform/json/json.h"

#include <QPointer>

namespace corvane {

QCoro::Task<bool> AmcRevenueReportController::purchasePackage(qint64 customerId, qint64 paidAmount,
                                                              QString paymentMethod,
                                                              qint64 planId) {
    QPointer<AmcRevenueReportController> self(this);
    QString token;
    try {
        auto reading = Session::accessToken();
        token = co_await std::move(reading);
    } catch (...) {
        if (self)
            AppLogger::e(QStringLiteral("Error purchasing subscription: ") +
                         ControllerRequest::errorText(std::current_exception()));
        co_return false;
    }
    if (!self)
        co_return false;
    if (token.isEmpty()) {
        AppLogger::e(QStringLiteral("Offer Revenue Error: Authentication token not found"));
        co_return false;
    }
    isLoading.set(true);
    boost::json::object body;
    body["amc_plan_id"] = planId;
    body["customer_id"] = customerId;
    body["payment_method"] = platform::json::toJsonString(paymentMethod);
    body["paid_amount"] = paidAmount;
    auto sending = ControllerRequest::post(this, QStringLiteral("purchase_amc"), body);
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    isLoading.set(false);
    if (result.failed()) {
        AppLogger::e(QStringLiteral("Error purchasing subscription: ") + result.failureLog());
        co_return false;
    }
    if (!result.isHttpOk()) {
        AppLogger::e(QStringLiteral("Failed to purchase subscription"));
        co_return false;
    }
    if (!isStatusOne(result)) {
        AppLogger::e(QStringLiteral("Offer Revenue Error: ") + result.message());
        co_return false;
    }
    co_return true;
}

} // namespace corvane
