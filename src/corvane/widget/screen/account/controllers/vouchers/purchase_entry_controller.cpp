/*
 * Saves purchases through the inherited saveForKind and keeps an imported bill beside the form.
 * The bill enters through applyPdfExtractedPurchaseData and leaves on a reset or after a save, so
 * it does not carry over to the next purchase.
 */
#include "corvane/widget/screen/account/controllers/vouchers/purchase_entry_controller.h"

#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/report_force_refresh_helper.h"
#include "corvane/widget/text_editing_controller.h"

namespace corvane {

namespace {

// Logout removes the controller under every tag its routes register it with.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::addAccountController<PurchaseEntryController>(
        QStringLiteral("PurchaseEntryController"));
});

// A route opened again reloads its list from page 1.
[[maybe_unused]] const bool kRefreshers = [] {
    ReportForceRefreshHelper::setRefresher(
        QStringLiteral("/purchaseEntry"),
        ReportForceRefreshHelper::refresherOf<PurchaseEntryController>({}));
    return true;
}();

} // namespace

PurchaseEntryController::PurchaseEntryController(const QString& kind)
    : GenericEntryController(kind) {}

PurchaseEntryController::~PurchaseEntryController() = default;

QCoro::Task<bool> PurchaseEntryController::saveEntry(std::optional<AccountingEntryData> existing) {
    auto saving = saveForKind(std::move(existing));
    co_return co_await std::move(saving);
}

void PurchaseEntryController::applyPdfExtractedPurchaseData(platform::json::JsonObject bill) {
    // Replaces a bill kept from an earlier import; the form's fields are not touched here.
    pdfExtractedData = std::move(bill);
}

void PurchaseEntryController::resetForm(bool isNew) {
    GenericEntryController::resetForm(isNew);
    pdfExtractedData.reset();
}

void PurchaseEntryController::onPurchaseSaved() {
    // Dropped before the base step, the reverse of resetForm: what the base does after a save
    // starts with no bill held.
    pdfExtractedData.reset();
    GenericEntryController::onPurchaseSaved();
}

} // namespace corvane
