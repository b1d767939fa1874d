/*
 * Adds the cash or bank account and the payment type to the generic entry form, one class serving
 * both kinds. As the program starts, two static initialisers list it for logout and give its two
 * routes a refresher; both find an instance by its tag.
 */
#include "corvane/widget/screen/account/controllers/vouchers/cash_bank_controller.h"

#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/report_force_refresh_helper.h"
#include "corvane/widget/text_editing_controller.h"

namespace corvane {

namespace {

// Logout removes the controller under every tag its routes register it with.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    // Once without a tag, then once per tag; a route with a new tag needs its own line here.
    LogoutCleanup::addAccountController<CashBankController>(QStringLiteral("CashBankController"));
    LogoutCleanup::addAccountController<CashBankController>(QStringLiteral("CashBankController"),
                                                            QStringLiteral("cash"));
    LogoutCleanup::addAccountController<CashBankController>(QStringLiteral("CashBankController"),
                                                            QStringLiteral("bank"));
});

// A route opened again reloads its list from page 1.
[[maybe_unused]] const bool kRefreshers = [] {
    // The tag must be the one the route's controller is registered under.
    ReportForceRefreshHelper::setRefresher(
        QStringLiteral("/cashEntry"),
        ReportForceRefreshHelper::refresherOf<CashBankController>(QStringLiteral("cash")));
    ReportForceRefreshHelper::setRefresher(
        QStringLiteral("/bankEntry"),
        ReportForceRefreshHelper::refresherOf<CashBankController>(QStringLiteral("bank")));
    return true;
}();

} // namespace

CashBankController::CashBankController(const QString& kind)
    : GenericEntryController(kind) {}

CashBankController::~CashBankController() = default;

void CashBankController::resetForm(bool isNew) {
    // The base resets its shared fields first; the fields below are then emptied whatever isNew
    // says.
    resetBase(isNew);
    cashBankAccountName.set(std::nullopt);
    cashBankAccountId.set(std::nullopt);
    paymentReceiptType.set(std::nullopt);
    amountController->clear();
    amountText.set(QString());
}

} // namespace corvane
