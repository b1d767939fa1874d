/*
 * Saves a journal in one request and loads a stored one by its id. saveEntry runs the inherited
 * validateForm, posts what saveBody reads from the form and turns the answer into a message and a
 * bool; fetchEntryDetails posts the id and hands back the first entry of the answer. Both hold
 * isLoading while their request runs, and both return without touching a member once the answer
 * reports that the owner is gone.
 */
#include "corvane/widget/screen/account/controllers/vouchers/journal_entry_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/report_force_refresh_helper.h"
#include "corvane/widget/screen/account/models/accounting_entry_entity.h"
#include "corvane/widget/text_editing_controller.h"

#include <QTimer>

#include <cmath>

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
    // The value is of no use in itself: initialising the constant is what runs the registration at
    // start-up.
    return true;
}();

} // namespace

JournalEntryController::JournalEntryController(const QString& kind)
    : GenericEntryController(kind) {}

JournalEntryController::~JournalEntryController() = default;

namespace {

// A line's amount on its own side, as a number; 0 on the other side.
boost::json::value amountOrZero(const AccountingEntryItem& line, bool onThisSide) {
    // The other side is sent as a number too, not as null or a missing key.
    if (!onThisSide)
        return 0;
    return platform::number::Money::fromNumberOrZero(line.rate).toJsonNumber();
}

} // namespace

QCoro::Task<bool> JournalEntryController::saveEntry(std::optional<AccountingEntryData> existing) {
    // Nothing suspends between this test and the line that sets the flag, so a second press on the
    // same thread cannot slip in between.
    if (saving_)
        co_return false;
    // validateForm has already marked the fields and shown its message, so a refusal adds none
    // here.
    if (!validateForm())
        co_return false;
    saving_ = true;
    isLoading.set(true);
    const bool editing = existing.has_value();
    // The body is built before the first suspension: what the user types while the request runs is
    // not part of this save.
    auto sending = ControllerRequest::post(
        this, editing ? QStringLiteral("journal_update") : QStringLiteral("journal_add"),
        saveBody(existing));
    const ApiResult result = co_await std::move(sending);
    // Must stay the first test after the wait: saving_ and isLoading belong to a controller that
    // no longer exists in this case.
    if (result.ownerGone())
        co_return false;
    // Lowered before the answer is judged, so every refusal below leaves the form ready for
    // another press.
    saving_ = false;
    isLoading.set(false);
    if (result.failed()) {
        ControllerRequest::logFailure(result, QStringLiteral("Error during entry submit: "));
        ModernToast::showError(SaveGuard::failureText(
            result, QStringLiteral("Something went wrong. Please check logs.")));
        co_return false;
    }
    if (!result.isHttpOk())
        co_return false;
    // A good HTTP status is not yet an accepted journal: the answer's own status must be one as
    // well.
    if (!isStatusOne(result)) {
        ModernToast::showError(result.plainMessageOr(QStringLiteral("Failed to save")));
        co_return false;
    }
    const QString message = result.plainMessageOr(QStringLiteral("Saved successfully"));
    // Shown on a later turn of the event loop, after this coroutine has returned true. With `this`
    // as context, Qt drops the call if the controller is destroyed first.
    QTimer::singleShot(0, this, [message] { ModernToast::showSuccess(message); });
    co_return true;
}

boost::json::object
JournalEntryController::saveBody(const std::optional<AccountingEntryData>& existing) const {
    // A boost::json::object keeps its keys in the order of insertion, so moving an assignment
    // below changes the order sent.
    boost::json::object body;
    if (existing && existing->id)
        body["journal_id"] = *existing->id;
    body["voucher_type"] = ControllerRequest::textOrNull(journalVoucherType.get());
    body["voucher_date"] = jsonText(voucherDate.get() ? formatDate(*voucherDate.get()) : QString());
    // A hidden field is left out altogether, even if its controller still holds text.
    if (showVoucherNumber.get())
        body["voucher_number"] = jsonText(voucherNumberController->text());
    if (showDocumentFields.get()) {
        body["doc_number"] = jsonText(docNumberController->text());
        body["doc_date"] = jsonText(docDate.get() ? formatDate(*docDate.get()) : QString());
    }
    body["remark"] = jsonText(remarkController->text());
    boost::json::array lines;
    for (const AccountingEntryItem& line : items.get()) {
        // Lower-cased first, so "Dr" and "DR" are the same side. A "Dr" line with rate 250 goes
        // out as entry_type "debit", debit_amount 250 and credit_amount 0.
        const QString side = line.itemType.value_or(QString()).toLower();
        const bool debit = side == QLatin1String("dr");
        const bool credit = side == QLatin1String("cr");
        boost::json::object out;
        // In a journal line the quantity carries the id of the chosen account, which is why
        // validateForm demands one above 0. It is stored as a floating number: 42.0 is sent as 42.
        if (line.quantity)
            out["party_user_id"] = static_cast<std::int64_t>(std::trunc(*line.quantity));
        else
            out["party_user_id"] = nullptr;
        out["entry_type"] = debit ? "debit" : "credit";
        out["debit_amount"] = amountOrZero(line, debit);
        out["credit_amount"] = amountOrZero(line, credit);
        lines.push_back(std::move(out));
    }
    body["items"] = std::move(lines);
    return body;
}

QCoro::Task<std::optional<AccountingEntryData>>
JournalEntryController::fetchEntryDetails(qint64 id) {
    isLoading.set(true);
    boost::json::object body;
    body["journal_id"] = id;
    auto sending = ControllerRequest::post(this, QStringLiteral("journal_list"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return std::nullopt;
    isLoading.set(false);
    const QString prefix = QStringLiteral("Error fetching Journal details: ");
    // Failures are logged but not shown; the caller only sees that there is no entry.
    if (result.failed()) {
        ControllerRequest::logFailure(result, prefix);
        co_return std::nullopt;
    }
    if (!result.isHttpOk() || !isStatusOne(result))
        co_return std::nullopt;
    const std::optional<AccountingEntryEntity> entity =
        ControllerRequest::read(result, prefix, &AccountingEntryEntity::fromJson);
    // The emptiness test has to come before first(), which may not be called on an empty list.
    if (!entity || !entity->data || entity->data->isEmpty())
        co_return std::nullopt;
    std::optional<AccountingEntryData> first = entity->data->first();
    co_return first;
}

} // namespace corvane
