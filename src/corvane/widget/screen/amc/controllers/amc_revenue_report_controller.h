// The one controller of AMC sales: the business's AMC revenue figures, the subscriptions it has
// sold (page by page) and the sale of a plan to a customer. The revenue screen, the purchase
// form, the job sheet save and the service selection's save all use the instance registered
// under this type without a tag (findOrPut).
//
// It shows nothing itself: every failure goes to the log after "Offer Revenue Error: ", and a
// failed sale leaves its reason in lastError for the caller to show.
//
//     const auto amc = AmcRevenueReportController::findOrPut();
//     const bool sold = co_await amc->purchasePackage(customerId, 999, "Cash", planId);
//     if (!sold)
//         ModernToast::showError(amc->lastError.get());
#pragma once

#include "corvane/widget/screen/amc/models/amc_revenue_report_response.h"
#include "corvane/widget/screen/amc/models/amc_subscription_list_packages.h"
#include "platform/async/request_generation.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace corvane {

class AmcRevenueReportController : public platform::state::Controller {
    Q_OBJECT

public:
    AmcRevenueReportController() = default;

    // The registered instance (type, no tag), registered first when there is none.
    [[nodiscard]] static std::shared_ptr<AmcRevenueReportController> findOrPut();

    // The last "amc_revenue_report" answer read; a failed fetch keeps the one before.
    platform::state::Rx<std::optional<AmcRevenueReportResponse>> revenueReport{};
    // The subscriptions loaded so far, page after page.
    platform::state::RxList<AmcSubscriptionListPackages> subscriptions{};
    // A report fetch or a sale runs.
    platform::state::Rx<bool> isLoading{false};
    // A further page of subscriptions loads.
    platform::state::Rx<bool> isLoadingMore{false};
    // The page the next "amc_subscription_list" request asks for.
    platform::state::Rx<int> currentPage{1};
    platform::state::Rx<bool> hasMore{true};
    // Why the running (or last) sale failed; empty when it has not failed. Cleared when a sale
    // starts.
    platform::state::Rx<QString> lastError{};

    // Reloads the figures, then page 1 of the subscriptions. A newer fetch makes the answers of
    // every older one (report and pages) change nothing.
    QCoro::Task<> fetchRevenueReport();
    // Loads page currentPage of the subscriptions (page 1 replaces the list).
    QCoro::Task<> fetchSubscriptions();
    // The next page, when more are expected and none is loading; not while a report fetch
    // runs (its page 1 would replace what this page appends).
    QCoro::Task<> loadMoreSubscriptions();
    // The reload of a route opened again: the report, then page 1 once more.
    QCoro::Task<> forceRefreshOnOpen();

    // Sells plan `planId` to customer `customerId` for `paidAmount` whole rupees, paid by
    // `paymentMethod` ("UPI (QR)", "Cash", "Bank"). True when the server recorded the sale
    // (HTTP 200 with "status" the number 1); the report is then reloaded, and the business
    // home when one is registered. False otherwise, with the reason in lastError.
    QCoro::Task<bool> purchasePackage(qint64 customerId, qint64 paidAmount, QString paymentMethod,
                                      qint64 planId);

private:
    // How one page fetch ended.
    enum class PageOutcome {
        Applied,
        Failed,
        // A newer report fetch (or the owner's end) made the answer moot: nothing changed.
        Dropped,
    };
    // Loads page currentPage; shared by fetchSubscriptions and loadMoreSubscriptions, which
    // steps back when its page failed.
    QCoro::Task<PageOutcome> fetchPage();
    // Logs "Offer Revenue Error: " + text.
    void showError(const QString& text);
    // Whether an access token is stored; logs the missing token when none is.
    QCoro::Task<bool> signedIn();

    // Each report fetch takes a new ticket; pages belong to the ticket current when they start.
    platform::async::RequestGeneration reportGeneration_;
    // A report fetch of the current generation runs.
    bool reportRunning_ = false;
};

} // namespace corvane
