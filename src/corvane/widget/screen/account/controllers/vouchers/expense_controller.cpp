#include "corvane/widget/screen/account/controllers/vouchers/expense_controller.h"

#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/report_force_refresh_helper.h"
#include "corvane/widget/text_editing_controller.h"

namespace corvane {

namespace {

// Logout removes the controller under every tag its routes register it with.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::addAccountController<ExpenseController>(QStringLiteral("ExpenseController"));
});

// A route opened again reloads its list from page 1.
[[maybe_unused]] const bool kRefreshers = [] {
    ReportForceRefreshHelper::setRefresher(
        QStringLiteral("/expenseEntry"),
        ReportForceRefreshHelper::refresherOf<ExpenseController>({}));
    return true;
}();

} // namespace

ExpenseController::ExpenseController(const QString& kind)
    : GenericEntryController(kind) {}

ExpenseController::~ExpenseController() = default;

QCoro::Task<bool> ExpenseController::saveEntry(std::optional<AccountingEntryData> existing) {
    auto saving = saveForKind(std::move(existing));
    co_return co_await std::move(saving);
}

} // namespace corvane
