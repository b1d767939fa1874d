#include "corvane/widget/screen/account/controllers/vouchers/gst_expense_controller.h"

#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/report_force_refresh_helper.h"
#include "corvane/widget/text_editing_controller.h"

namespace corvane {

namespace {

// Logout removes the controller under every tag its routes register it with.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::addAccountController<GstExpenseController>(
        QStringLiteral("GstExpenseController"));
});

// A route opened again reloads its list from page 1.
[[maybe_unused]] const bool kRefreshers = [] {
    ReportForceRefreshHelper::setRefresher(
        QStringLiteral("/gstExpenseEntry"),
        ReportForceRefreshHelper::refresherOf<GstExpenseController>({}));
    return true;
}();

} // namespace

GstExpenseController::GstExpenseController(const QString& kind)
    : GenericEntryController(kind) {}

GstExpenseController::~GstExpenseController() = default;

QCoro::Task<bool> GstExpenseController::saveEntry(std::optional<AccountingEntryData> existing) {
    auto saving = saveForKind(std::move(existing));
    co_return co_await std::move(saving);
}

} // namespace corvane
