#include "corvane/widget/screen/account/controllers/vouchers/estimate_purchase_entry_controller.h"

#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/report_force_refresh_helper.h"
#include "corvane/widget/text_editing_controller.h"

namespace corvane {

namespace {

// Logout removes the controller under every tag its routes register it with.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::addAccountController<EstimatePurchaseEntryController>(
        QStringLiteral("EstimatePurchaseEntryController"));
});

// A route opened again reloads its list from page 1.
[[maybe_unused]] const bool kRefreshers = [] {
    ReportForceRefreshHelper::setRefresher(
        QStringLiteral("/estimatePurchaseEntry"),
        ReportForceRefreshHelper::refresherOf<EstimatePurchaseEntryController>({}));
    return true;
}();

} // namespace

EstimatePurchaseEntryController::EstimatePurchaseEntryController(const QString& kind)
    : GenericEntryController(kind) {}

EstimatePurchaseEntryController::~EstimatePurchaseEntryController() = default;

QCoro::Task<bool>
EstimatePurchaseEntryController::saveEntry(std::optional<AccountingEntryData> existing) {
    auto saving = saveForKind(std::move(existing));
    co_return co_await std::move(saving);
}

} // namespace corvane
