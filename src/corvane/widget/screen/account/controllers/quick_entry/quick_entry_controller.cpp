/*
 * Loads the quick-entry list page by page and saves, updates or deletes single entries through the
 * server. The filters are observable values that fetchPage reads when it builds a request, so a
 * filter change stores its values first and then starts a forced reload of page 1. A save passes
 * the field checks and the comparison with the stored entry before it is sent, and a stored one
 * comes back through a silent reload, while a delete only drops its rows locally. The controller
 * may be destroyed during a request, so code that uses members after a co_await first checks a
 * QPointer to it.
 */
#include "corvane/widget/screen/account/controllers/quick_entry/quick_entry_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "corvane/utils/helper/date_preset_helper.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/screen/account/controllers/vouchers/account_date_helper.h"
#include "corvane/widget/screen/account/models/quick_entry_entity.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "platform/json/rules.h"
#include "platform/number/money.h"
#include "platform/state/registry.h"

#include <QPointer>

#include <array>

namespace corvane {

namespace {

using platform::json::JsonObject;
using platform::number::Money;

const QString kList = QStringLiteral("quick_entry_list");
const QString kAdd = QStringLiteral("quick_entry_add");
const QString kUpdate = QStringLiteral("quick_entry_update");
const QString kDelete = QStringLiteral("quick_entry_delete");

// Logout removes the controller with the account's entries.
[[maybe_unused]] const bool kLogoutListing = LogoutCleanup::addListing(
    [] { LogoutCleanup::bindStep<QuickEntryController>(LogoutCleanup::Step::QuickEntry); });

// An answer without data gives an empty list. The rows are moved out, which is fine as the entity
// is local.
QList<QuickEntryData> readRows(const JsonObject& answer) {
    QuickEntryEntity entity = QuickEntryEntity::fromJson(answer);
    return entity.data ? std::move(*entity.data) : QList<QuickEntryData>();
}

// Ids and page numbers also travel as JSON strings: page 1 is sent as "1".
boost::json::string jsonText(const QString& text) {
    return boost::json::string(text.toStdString());
}

// An id compared as text; none is 0.
QString idText(std::optional<qint64> id) {
    // A missing id and an id of 0 therefore compare equal, which matches the form, where 0 means
    // no account.
    return QString::number(id.value_or(0));
}

// The form's date of a stored entry: "dd-MM-yyyy" (two-character day first), else an ISO date.
std::optional<QDate> storedDate(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('-'));
    // The length of the first part tells the two forms apart: "07-04-2025" is read here as 7
    // April, while "2025-04-07" starts with four characters and goes on to the ISO reading.
    if (parts.size() == 3 && parts.first().size() == 2) {
        bool dayOk = false;
        bool monthOk = false;
        bool yearOk = false;
        const QDate date(parts[2].toInt(&yearOk), parts[1].toInt(&monthOk), parts[0].toInt(&dayOk));
        if (dayOk && monthOk && yearOk && date.isValid())
            return date;
        // A day-first text that names no real day, such as "31-02-2025", ends here and is not
        // tried as ISO.
        return std::nullopt;
    }
    QDate date = QDate::fromString(text, Qt::ISODate);
    // The second try reads a date with a time and keeps only the date.
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::ISODate).date();
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

} // namespace

QuickEntryController::QuickEntryController(QObject* parent)
    : Controller(parent)
    , list(this,
           {.logPrefix = QStringLiteral("Error fetching quick entry list: "),
            .rows = readRows,
            .hasMore = PageRules::belowTotal({"total_page"}, platform::json::rules::intText, 1),
            .accept = [](const JsonObject& answer) { return isStatusOne(answer); }}) {
    // Follows the list's own loading flag, so fetchPage never has to set isLoading itself.
    own(list.loading.listen([this](bool) { syncLoading(); }));
}

QuickEntryController::~QuickEntryController() = default;

void QuickEntryController::onInit() {
    // A form opened for the first time already has a date, without a call to resetForm.
    voucherDate.set(AccountDateHelper::getDefaultDate(true));
}

void QuickEntryController::onClose() {
    // A search typed just before the screen closed must not reload a closed controller.
    searchDebounce.cancel();
}

void QuickEntryController::syncLoading() {
    // Derived from two sources, of which only the list's flag has a listener: code that changes
    // saving_ must call this itself.
    isLoading.set(list.loading.get() || saving_);
}

QString QuickEntryController::formatDate(const QDate& date) {
    // Used for the request's dates and for the text comparison in editUnchanged, so a change of
    // format affects both.
    return QStringLiteral("%1-%2-%3")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString QuickEntryController::weekdayName(const QDate& date) {
    // Fixed English names, not the locale's, because the name is sent to the server as
    // voucher_day.
    static const std::array<QString, 7> names{
        QStringLiteral("Monday"),   QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
        QStringLiteral("Thursday"), QStringLiteral("Friday"),  QStringLiteral("Saturday"),
        QStringLiteral("Sunday")};
    // An invalid date has weekday 0, which would give an index outside the array below.
    if (!date.isValid())
        return {};
    // Qt counts Monday as 1 and Sunday as 7, so Sunday reads index 6.
    return names.at(static_cast<std::size_t>(date.dayOfWeek() - 1));
}

// ---- the list ----

QCoro::Task<> QuickEntryController::fetchEntryList(FetchArgs args) {
    auto fetching = fetchPage(args, false);
    co_await std::move(fetching);
}

QCoro::Task<> QuickEntryController::reloadForFilterChange() {
    // Forced, so a fetch already under way does not hold it back; the second argument has the old
    // rows cleared if the answer is not applied.
    auto fetching = fetchPage({.forceRefresh = true}, true);
    co_await std::move(fetching);
}

QCoro::Task<> QuickEntryController::fetchPage(FetchArgs args, bool filterChanged) {
    // Either flag forces page 1; silent alone does not, and then only the next page is fetched.
    const bool forced = args.forceRefresh || args.isRefresh;
    // A forced fetch always starts page 1, also while a further page loads: the newest
    // request wins and the older answer is dropped.
    if (!forced && (isLoading.get() || isLoadingMore.get()))
        co_return;
    int page = 1;
    if (forced) {
        // Set before the request: if it fails, the next unforced fetch asks for page 1 again.
        currentPage.set(1);
        list.restart();
    } else {
        if (!hasMore.get())
            co_return;
        page = currentPage.get();
    }

    boost::json::object body;
    body["page"] = jsonText(QString::number(page));
    // Each filter goes into the request only when it is set, so a range may be open at either end.
    if (startDate.get())
        body["start_date"] = jsonText(formatDate(*startDate.get()));
    if (endDate.get())
        body["end_date"] = jsonText(formatDate(*endDate.get()));
    // The form shares this value: after setFormData, the next fetch is limited to the edited
    // entry's account.
    if (cashBankAccountId.get() != 0)
        body["cash_bank_account_id"] = jsonText(QString::number(cashBankAccountId.get()));
    if (!searchQuery.get().isEmpty())
        body["search"] = jsonText(searchQuery.get());

    const QPointer<QuickEntryController> self(this);
    std::function<void()> whenNotApplied;
    if (filterChanged) {
        // Rows of the filter before must not stand under the new one.
        whenNotApplied = [this] { entries.clear(); };
    }
    auto fetching = list.fetch({.call = ApiCall::post(kList, std::move(body)),
                                .page = page,
                                .firstPage = page < 2,
                                .showLoading = !args.silent,
                                .whenNotApplied = std::move(whenNotApplied)});
    const bool applied = co_await std::move(fetching);
    // An answer that was not applied leaves currentPage alone, so the same page is asked for next
    // time. After page 2 is applied it becomes 3.
    if (!self || !applied)
        co_return;
    currentPage.set(page + 1);
}

void QuickEntryController::search(const QString& text) {
    // Stored at once; only the reload waits. A fetch started in the meantime already uses the new
    // text.
    searchQuery.set(text);
    searchDebounce.run([this] {
        ControllerRequest::startLogged(reloadForFilterChange(),
                                       QStringLiteral("Error fetching quick entry list: "), this);
    });
}

void QuickEntryController::clearDateFilter() {
    // Only the period is cleared; the search text and the account filter stay in force.
    selectedPresetLabel.set(QString());
    startDate.set(std::nullopt);
    endDate.set(std::nullopt);
    ControllerRequest::startLogged(reloadForFilterChange(),
                                   QStringLiteral("Error fetching quick entry list: "), this);
}

void QuickEntryController::handleCustomRangeSelection(const QDate& start, const QDate& end) {
    // A picked range belongs to no preset, so the label of an earlier one must go.
    selectedPresetLabel.set(QString());
    startDate.set(start);
    endDate.set(end);
    ControllerRequest::startLogged(reloadForFilterChange(),
                                   QStringLiteral("Error fetching quick entry list: "), this);
}

void QuickEntryController::handlePresetSelection(const QString& name) {
    using Setter = void (*)(const DatePresetHelper::Callback&);
    // A new preset needs a row here, its label paired with the function that works out its range,
    // and a larger array size.
    static const std::array<std::pair<const QString*, Setter>, 6> presets{{
        {&DatePresetHelper::kToday, &DatePresetHelper::setToday},
        {&DatePresetHelper::kYesterday, &DatePresetHelper::setYesterday},
        {&DatePresetHelper::kLast7Days, &DatePresetHelper::setLast7Days},
        {&DatePresetHelper::kLast30Days, &DatePresetHelper::setLast30Days},
        {&DatePresetHelper::kThisMonth, &DatePresetHelper::setThisMonth},
        {&DatePresetHelper::kLastMonth, &DatePresetHelper::setLastMonth},
    }};
    for (const auto& [label, setter] : presets) {
        if (*label != name)
            continue;
        setter([this](const QDate& start, const QDate& end, const QString& chosen) {
            startDate.set(start);
            endDate.set(end);
            selectedPresetLabel.set(chosen);
        });
        break;
    }
    ControllerRequest::startLogged(reloadForFilterChange(),
                                   QStringLiteral("Error fetching quick entry list: "), this);
}

// ---- the form ----

bool QuickEntryController::validateForm() {
    // Each mark is set both ways, so a field filled in since the last check loses its mark, and
    // all four are set before the result is formed, so every empty field shows at once.
    cashBankAccountError.set(cashBankAccountId.get() == 0);
    paymentReceiptTypeError.set(paymentReceiptType.get().isEmpty());
    partyError.set(!selectedParty.get().has_value());
    amountError.set(amountController.text().isEmpty());
    return !cashBankAccountError.get() && !paymentReceiptTypeError.get() && !partyError.get() &&
           !amountError.get();
}

void QuickEntryController::triggerInitialValidation() {
    if (cashBankAccountId.get() == 0)
        cashBankAccountError.set(true);
    if (paymentReceiptType.get().isEmpty())
        paymentReceiptTypeError.set(true);
    if (!selectedParty.get())
        partyError.set(true);
    if (amountController.text().isEmpty())
        amountError.set(true);
}

bool QuickEntryController::editUnchanged() const {
    const std::optional<QuickEntryData>& stored = editingEntry.get();
    // A new entry, or one without a positive stored id, has nothing to compare with and is always
    // sent.
    if (!isEditMode.get() || !stored || stored->id.value_or(0) <= 0)
        return false;
    const QString date = voucherDate.get() ? formatDate(voucherDate.get()->date()) : QString();
    const std::optional<CustomerListData>& party = selectedParty.get();
    // Dates are compared as text, so a stored date not written as yyyy-MM-dd counts as a change.
    // Amounts are compared as money: "100" against a stored "100.00" is no change.
    return date == stored->voucherDate.value_or(QString()) &&
           paymentReceiptType.get() == stored->paymentReceiptType.value_or(QString()) &&
           idText(party ? party->id : std::nullopt) == idText(stored->partyUserId) &&
           idText(cashBankAccountId.get()) == idText(stored->cashBankAccountId) &&
           Money::fromTextOrZero(amountController.text()) ==
               Money::fromTextOrZero(stored->amount.value_or(QString())) &&
           remarkController.text() == stored->remark.value_or(QString());
}

QCoro::Task<bool> QuickEntryController::saveEntry(bool bypassValidation) {
    // One save at a time: a second press while the first is under way sends nothing.
    if (saving_)
        co_return false;
    // The bypass skips the field checks and, further down, the success message; failures are still
    // shown.
    if (!bypassValidation && !validateForm())
        co_return false;
    if (editUnchanged()) {
        syncLoading();
        co_return true;
    }
    const std::optional<QuickEntryData>& stored = editingEntry.get();
    // Without a positive stored id the entry is sent as an add, even in edit mode.
    const bool updating = isEditMode.get() && stored && stored->id.value_or(0) > 0;

    const std::optional<QDateTime> date = voucherDate.get();
    const std::optional<CustomerListData>& party = selectedParty.get();
    boost::json::object entry;
    entry["cash_bank_account_id"] = jsonText(QString::number(cashBankAccountId.get()));
    entry["payment_receipt_type"] = jsonText(paymentReceiptType.get());
    entry["party_user_id"] = jsonText(party && party->id ? QString::number(*party->id) : QString());
    entry["voucher_date"] = jsonText(date ? formatDate(date->date()) : QString());
    // Taken from the same date as voucher_date, so the two agree; without a date both are empty.
    entry["voucher_day"] = jsonText(date ? weekdayName(date->date()) : QString());
    entry["amount"] = jsonText(amountController.text());
    entry["remark"] = jsonText(remarkController.text());
    boost::json::object body;
    // The server takes a list of entries, here always of one; an update's id stands beside the
    // list, not inside it.
    body["entries"] = boost::json::array{entry};
    if (updating)
        body["quick_entry_id"] = jsonText(QString::number(*stored->id));

    // No co_await stands between the check of saving_ at the top and this line, so a second call
    // cannot slip in between. Keep it that way.
    saving_ = true;
    syncLoading();
    const QPointer<QuickEntryController> self(this);
    auto sending = ControllerRequest::post(this, updating ? kUpdate : kAdd, std::move(body));
    const ApiResult result = co_await std::move(sending);
    // Leaves without finish, which would write to members of a destroyed controller.
    if (result.ownerGone() || !self)
        co_return false;
    // Every later exit with the controller still alive must call this; otherwise saving_ stays
    // true and each further save returns false at once.
    const auto finish = [this] {
        saving_ = false;
        syncLoading();
    };
    if (result.failed()) {
        ControllerRequest::logFailure(result, QStringLiteral("Error saving quick entry: "));
        // It may be stored: the user is told so (the list reloads by itself).
        if (SaveGuard::outcomeUnknown(result))
            ModernToast::showError(SaveGuard::kUnconfirmed);
        finish();
        co_return false;
    }
    if (!isStatusOne(result)) {
        ModernToast::showError(result.plainMessageOr(QStringLiteral("Failed to save entry")));
        finish();
        co_return false;
    }
    // It must be forced: isLoading is true during a save, so an unforced fetch would return
    // without a request. If this reload fails, the listed rows stay and the save still counts as
    // done.
    auto reloading = fetchPage({.forceRefresh = true, .silent = true}, false);
    co_await std::move(reloading);
    if (!self)
        co_return false;
    if (!bypassValidation)
        ModernToast::showSuccess(QStringLiteral("Saved successfully"));
    finish();
    co_return true;
}

QCoro::Task<bool> QuickEntryController::deleteEntry(qint64 id) {
    // Kept per id, so different entries can be deleted at the same time.
    if (deleting_.contains(id))
        co_return false;
    deleting_.insert(id);
    boost::json::object body;
    body["quick_entry_id"] = jsonText(QString::number(id));
    const QPointer<QuickEntryController> self(this);
    auto sending = ControllerRequest::post(this, kDelete, std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !self)
        co_return false;
    // Taken out before the result is judged, so a failed delete can be tried again.
    deleting_.remove(id);
    if (result.failed()) {
        ControllerRequest::logFailure(result, QStringLiteral("Error deleting quick entry: "));
        co_return false;
    }
    if (!isStatusOne(result)) {
        ModernToast::showError(result.plainMessageOr(QStringLiteral("Failed to delete")));
        co_return false;
    }
    ModernToast::showSuccess(result.plainMessageOr(QStringLiteral("Deleted successfully")));
    entries.removeWhere([id](const QuickEntryData& row) { return row.id == id; });
    co_return true;
}

void QuickEntryController::setFormData(const QuickEntryData& entry) {
    isEditMode.set(true);
    editingEntry.set(entry);
    cashBankAccountId.set(entry.cashBankAccountId.value_or(0));

    // The form's account choice shows the entry's account even where the loaded list lacks it.
    if (entry.cashBankAccountDetail) {
        auto& registry = platform::state::Registry::instance();
        // Without a registered account controller there is no list to complete, and the form is
        // filled all the same.
        if (registry.isRegistered<GenericCustomerController>()) {
            auto& accounts = registry.find<GenericCustomerController>()->cashBankList;
            const CustomerListData& detail = *entry.cashBankAccountDetail;
            bool replaced = false;
            for (qsizetype i = 0; i < accounts.size(); ++i) {
                // A match is replaced in place and keeps its position; a detail without an id
                // matches nothing and is appended.
                if (detail.id && accounts.at(i).id == detail.id) {
                    accounts.setAt(i, detail);
                    replaced = true;
                    break;
                }
            }
            if (!replaced)
                accounts.add(detail);
        }
    }

    paymentReceiptType.set(entry.paymentReceiptType.value_or(QString()));
    selectedParty.set(entry.partyUserDetail);
    QString partyName;
    if (const auto& party = entry.partyUserDetail) {
        // The party shows its user name, else its company name, else nothing.
        if (party->username && !party->username->isEmpty())
            partyName = *party->username;
        else
            partyName = party->companyName.value_or(QString());
    }
    partyController.setText(partyName);
    amountController.setText(entry.amount.value_or(QString()));
    remarkController.setText(entry.remark.value_or(QString()));
    // Marks left from an earlier check do not apply to the newly filled form.
    cashBankAccountError.set(false);
    paymentReceiptTypeError.set(false);
    partyError.set(false);
    amountError.set(false);

    const QString dateText = entry.voucherDate.value_or(QString());
    if (!dateText.isEmpty()) {
        // A date that cannot be read leaves the form's present date standing.
        if (const std::optional<QDate> date = storedDate(dateText)) {
            // The stored text supplies only the day; the time already in the form is kept, or
            // midnight if there is none.
            const QTime time = voucherDate.get() ? voucherDate.get()->time() : QTime(0, 0);
            voucherDate.set(QDateTime(*date, time));
        }
    }
}

void QuickEntryController::resetForm() {
    isEditMode.set(false);
    editingEntry.set(std::nullopt);
    if (!entries.isEmpty()) {
        const QuickEntryData& newest = entries.at(0);
        paymentReceiptType.set(newest.paymentReceiptType.value_or(QString()));
        // If the newest entry has no account, or the list is empty, the account chosen before
        // stays.
        if (newest.cashBankAccountId)
            cashBankAccountId.set(*newest.cashBankAccountId);
    } else {
        paymentReceiptType.set(QString());
    }
    selectedParty.set(std::nullopt);
    partyController.clear();
    amountController.clear();
    remarkController.clear();
    // Replaces the date of an entry edited before with the current one.
    voucherDate.set(AccountDateHelper::getDefaultDate(true));
    cashBankAccountError.set(false);
    paymentReceiptTypeError.set(false);
    partyError.set(false);
    amountError.set(false);
}

} // namespace corvane
