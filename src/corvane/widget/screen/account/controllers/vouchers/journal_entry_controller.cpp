#include "corvane/widget/screen/account/controllers/vouchers/journal_entry_controller.h"

#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/report_force_refresh_helper.h"
#include "corvane/widget/text_editing_controller.h"

namespace corvane {

namespace {

// Logout removes the controller under every tag its routes register it with.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing([] {
    LogoutCleanup::addAccountController<JournalEntryController>(
        QStringLiteral("JournalEntryController"));
});

// A route opened again reloads its list from page 1.
[[maybe_unused]] const bool kRefreshers = [] {
    ReportForceRefreshHelper::setRefresher(
        QStringLiteral("/journalEntry"),
        ReportForceRefreshHelper::refresherOf<JournalEntryController>({}));
    return true;
}();

} // namespace

JournalEntryController::JournalEntryController(const QString& kind)
    : GenericEntryController(kind) {}

JournalEntryController::~JournalEntryController() = default;

} // namespace corvane
