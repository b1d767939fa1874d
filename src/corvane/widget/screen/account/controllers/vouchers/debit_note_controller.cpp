/*
 * Hooks the debit note controller into logout and into route reopening, and hands saving to the
 * base class. The hooks are initializers of namespace-level constants, so they run at program
 * start without a caller. A tag changed in one hook has to be changed in the other too, or logout
 * and reopening would look for different instances.
 */
#include "corvane/widget/screen/account/controllers/vouchers/debit_note_controller.h"

#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/report_force_refresh_helper.h"
#include "corvane/widget/text_editing_controller.h"

namespace corvane {

namespace {

// Logout removes the controller under every tag its routes register it with.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::addAccountController<DebitNoteController>(QStringLiteral("DebitNoteController"));
    LogoutCleanup::addAccountController<DebitNoteController>(QStringLiteral("DebitNoteController"),
                                                             QStringLiteral("debit_with_stock"));
    LogoutCleanup::addAccountController<DebitNoteController>(QStringLiteral("DebitNoteController"),
                                                             QStringLiteral("debit_without_stock"));
});

// A route opened again reloads its list from page 1.
[[maybe_unused]] const bool kRefreshers = [] {
    ReportForceRefreshHelper::setRefresher(
        QStringLiteral("/debitNoteWithStock"),
        ReportForceRefreshHelper::refresherOf<DebitNoteController>(
            QStringLiteral("debit_with_stock")));
    ReportForceRefreshHelper::setRefresher(
        QStringLiteral("/debitNoteWithoutStock"),
        ReportForceRefreshHelper::refresherOf<DebitNoteController>(
            QStringLiteral("debit_without_stock"), true));
    // Without a returned value there would be nothing to initialize the constant with, and the
    // lambda exists only for its two calls.
    return true;
}();

} // namespace

DebitNoteController::DebitNoteController(const QString& kind)
    : GenericEntryController(kind) {}

DebitNoteController::~DebitNoteController() = default;

QCoro::Task<bool> DebitNoteController::saveEntry(std::optional<AccountingEntryData> existing) {
    // The task is held by name in this coroutine's frame and awaited as an rvalue; `existing` must
    // not be read after the move.
    auto saving = saveForKind(std::move(existing));
    co_return co_await std::move(saving);
}

} // namespace corvane
