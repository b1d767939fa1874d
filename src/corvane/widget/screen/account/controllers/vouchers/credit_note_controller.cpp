/*
 * Hooks the credit note controller into logout and into route reopening, and hands saving to the
 * base class. Both hooks run as initializers of namespace-level constants at program start, so no
 * other code has to call them. The tags given to the two hooks must agree, because a tag is how
 * the stock and non-stock variants are told apart.
 */
#include "corvane/widget/screen/account/controllers/vouchers/credit_note_controller.h"

#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/report_force_refresh_helper.h"
#include "corvane/widget/text_editing_controller.h"

namespace corvane {

namespace {

// Logout removes the controller under every tag its routes register it with.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::addAccountController<CreditNoteController>(
        QStringLiteral("CreditNoteController"));
    LogoutCleanup::addAccountController<CreditNoteController>(
        QStringLiteral("CreditNoteController"), QStringLiteral("credit_with_stock"));
    LogoutCleanup::addAccountController<CreditNoteController>(
        QStringLiteral("CreditNoteController"), QStringLiteral("credit_without_stock"));
});

// A route opened again reloads its list from page 1.
[[maybe_unused]] const bool kRefreshers = [] {
    ReportForceRefreshHelper::setRefresher(
        QStringLiteral("/creditNoteWithStock"),
        ReportForceRefreshHelper::refresherOf<CreditNoteController>(
            QStringLiteral("credit_with_stock")));
    ReportForceRefreshHelper::setRefresher(
        QStringLiteral("/creditNoteWithoutStock"),
        ReportForceRefreshHelper::refresherOf<CreditNoteController>(
            QStringLiteral("credit_without_stock"), true));
    // The value only gives the constant something to hold; the work is done by the two calls
    // above.
    return true;
}();

} // namespace

CreditNoteController::CreditNoteController(const QString& kind)
    : GenericEntryController(kind) {}

CreditNoteController::~CreditNoteController() = default;

QCoro::Task<bool> CreditNoteController::saveEntry(std::optional<AccountingEntryData> existing) {
    // The task gets a name so that it lives in this coroutine's frame until the save ends;
    // `existing` has been moved from after this line.
    auto saving = saveForKind(std::move(existing));
    co_return co_await std::move(saving);
}

} // namespace corvane
