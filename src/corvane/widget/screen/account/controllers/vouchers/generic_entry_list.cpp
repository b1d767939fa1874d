// A kind's list of stored vouchers: the pages of its list endpoint with the server's totals of
// the whole filtered list, the search and the date range, one stored voucher loaded for editing,
// a delete, and the export of the filtered list. The newest request wins: a forced reload starts
// page 1 at once under a new request generation, and an older answer lands nowhere.
#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/helper/export_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/screen/account/models/accounting_entry_entity.h"
#include "platform/async/clock.h"
#include "platform/config/app_config.h"
#include "platform/json/text_forms.h"

namespace corvane {

namespace {

const QString kJournal = QStringLiteral("Journal");
const QString kCash = QStringLiteral("Cash");
const QString kBank = QStringLiteral("Bank");
const QString kExpense = QStringLiteral("Expense");
const QString kGstExpense = QStringLiteral("GstExpense");
const QString kCreditNote = QStringLiteral("Credit Note");
const QString kDebitNote = QStringLiteral("Debit Note");

// The shared and journal fetchers read a page with fewer than this many rows as the last one. The
// number has to match the rows the server puts on a page: with a larger value here, a full page
// would look short and paging would stop after it.
constexpr qsizetype kPageSize = 10;

// The list endpoint and the log text of a kind's shared list fetch.
struct ListKind {
    const char* kind;
    const char* endpoint;
    const char* logText;
    const char* deleteType;
    const char* exportKey;
};

// Matching is exact and case sensitive. Cash and Bank have separate list and export names but
// share one delete type. Journal has an empty log text because fetchJournalPage doesn't take one
// from here. "CashBank" has no row, so the address, delete and export code each handle it by name.
constexpr ListKind kListKinds[] = {
    {"Sales", "sale_list", "Error fetching Sales entries: ", "sale", "sale_export"},
    {"Purchase", "purchase_list", "Error fetching Purchase entries: ", "purchase",
     "purchase_export"},
    {"Estimate/Sales Order", "estimate_sale_list",
     "Error fetching Estimate Sales entries: ", "estimate_sale", "estimate_sale_export"},
    {"Purchase Order", "estimate_purchase_list",
     "Error fetching Purchase Order entries: ", "estimate_purchase", "estimate_purchase_export"},
    {"Expense", "expense_list", "Error fetching Expense entries: ", "expense", "expense_export"},
    {"GstExpense", "gst_expense_list", "Error fetching GST Expense entries: ", "gst_expense",
     "gst_expense_export"},
    {"Credit Note", "credit_note_list", "Error fetching Credit Note entries: ", "credit_note",
     "credit_note_export"},
    {"Debit Note", "debit_note_list", "Error fetching Debit Note entries: ", "debit_note",
     "debit_note_export"},
    {"Cash", "cash_list", "Error fetching CashBank list: ", "cash_bank", "cash_export"},
    {"Bank", "bank_list", "Error fetching CashBank list: ", "cash_bank", "bank_export"},
    {"Journal", "journal_list", "", "journal", "journal_export"},
};

// The result points into the constant table, so it stays valid and nobody frees it. A kind without
// a row gives nullptr, which callers must test before they read a field.
const ListKind* listKindOf(const QString& kind) {
    for (const ListKind& entry : kListKinds) {
        if (kind == QLatin1String(entry.kind))
            return &entry;
    }
    return nullptr;
}

// A total that is missing or null shows as "0.00", and any other value is passed on as the text of
// what the server sent, without rounding or reformatting here.
QString totalText(const platform::json::JsonObject& answer, const char* key) {
    const auto* value = answer.if_contains(key);
    if (value == nullptr || value->is_null())
        return QStringLiteral("0.00");
    return platform::json::anyAsText(*value);
}

QDateTime startOfDay(const QDate& day) {
    return QDateTime(day, QTime(0, 0, 0));
}

QDateTime endOfDay(const QDate& day) {
    return QDateTime(day, QTime(23, 59, 59));
}

QDateTime now() {
    return platform::async::Clock::instance().now();
}

} // namespace

// ---- Addresses ----

QString GenericEntryController::listEndpoint() const {
    // Journal gets an empty endpoint although the table has a row for it, because fetchJournalPage
    // names its own. "CashBank" reads the cash list. A kind that is not in the table also ends up
    // empty.
    if (entryType == kJournal)
        return {};
    if (entryType == QLatin1String("CashBank"))
        return QStringLiteral("cash_list");
    const ListKind* kind = listKindOf(entryType);
    return kind ? QString::fromLatin1(kind->endpoint) : QString();
}

// An empty endpoint gives an empty address, not a base address with nothing behind it.
// fetchEntryDetails searches this text to find which list the current kind uses.
QString GenericEntryController::listUrl() const {
    const QString endpoint = listEndpoint();
    if (endpoint.isEmpty())
        return {};
    return platform::config::AppConfig::apiBaseUrl() + QStringLiteral("/api/") + endpoint;
}

// ---- List fetch ----

QCoro::Task<> GenericEntryController::fetchEntryList(bool forceRefresh, bool silent) {
    // The three fetchers differ in how they page, what they send and when old rows go away, but
    // they share listGeneration_, listFetching_ and the loading flags. So a forced load through
    // one also outdates a request started through another after the kind changed.
    if (entryType == kJournal) {
        auto fetching = fetchJournalPage(forceRefresh, silent);
        co_await std::move(fetching);
    } else if (entryType == kCash || entryType == kBank || entryType == QLatin1String("CashBank")) {
        auto fetching = fetchCashBankPage(forceRefresh, silent);
        co_await std::move(fetching);
    } else {
        auto fetching = fetchSharedPage(forceRefresh, silent);
        co_await std::move(fetching);
    }
}

// The two bounds are independent: a missing one leaves its key out of the body, so the range can
// be open on either side.
void GenericEntryController::addDates(boost::json::object& body) const {
    if (startDate.get())
        body["start_date"] = jsonText(formatDate(*startDate.get()));
    if (endDate.get())
        body["end_date"] = jsonText(formatDate(*endDate.get()));
}

// Each path that handles a current answer must end here, or listFetching_ stays set and later
// unforced pages return at once. Paths that find their answer outdated must not call it, because
// by then the flags belong to the newer request.
void GenericEntryController::endListFetch() {
    listFetching_ = false;
    isLoading.set(false);
    isLoadingMore.set(false);
}

void GenericEntryController::applySixTotals(const platform::json::JsonObject& answer) {
    // For Expense just the total amount is written, and the five tax totals keep the values they
    // had. The other kinds that come through here, Cash and Bank included, overwrite all six.
    if (entryType != kExpense) {
        listTotalTaxable.set(totalText(answer, "total_taxable_amount"));
        listTotalSgst.set(totalText(answer, "total_sgst_amount"));
        listTotalCgst.set(totalText(answer, "total_cgst_amount"));
        listTotalIgst.set(totalText(answer, "total_igst_amount"));
        listTotalTax.set(totalText(answer, "total_tax"));
    }
    listTotalAmount.set(totalText(answer, "total_amount"));
}

QCoro::Task<> GenericEntryController::fetchSharedPage(bool forceRefresh, bool silent) {
    // A page waits for the fetch that runs; a forced reload replaces it.
    if (!forceRefresh && (listFetching_ || isLoading.get()))
        co_return;
    if (forceRefresh) {
        // The rows are dropped before the request goes out, so the list is empty while page 1
        // loads and stays empty if that load fails. hasMore is raised again because an earlier run
        // may have ended the paging.
        currentPage.set(1);
        entries.clear();
        hasMore.set(true);
    }
    if (!hasMore.get() && !forceRefresh)
        co_return;
    if (!silent)
        isLoading.set(true);
    // This is set for silent fetches too. They show no loading state, so without this flag a
    // second page request could start beside them and ask for the same page.
    listFetching_ = true;
    const ListKind* kind = listKindOf(entryType);
    const QString logText = kind ? QString::fromLatin1(kind->logText) : QString();
    boost::json::object body;
    // The page goes out as text here and in the cash and bank fetch, but as a number in the
    // journal fetch.
    body["page"] = jsonText(QString::number(currentPage.get()));
    body["search"] = jsonText(searchQuery.get());
    if (entryType == kCreditNote || entryType == kDebitNote)
        body["entry_type"] = jsonText(entryType);
    addDates(body);
    auto sending = ControllerRequest::post(RequestScope(this, listGeneration_, forceRefresh),
                                           listEndpoint(), std::move(body));
    const ApiResult result = co_await std::move(sending);
    // Nothing is cleaned up for an outdated answer. Ending the fetch here would clear the flags of
    // the reload that replaced it and let a page request start beside that reload.
    if (!result.isCurrent())
        co_return;
    // currentPage and hasMore are not touched on a failure, so the next call asks for the same
    // page again.
    if (result.failed()) {
        ControllerRequest::logFailure(result, logText);
        endListFetch();
        co_return;
    }
    if (result.isHttpOk() && isStatusOne(result)) {
        std::optional<AccountingEntryEntity> entity =
            ControllerRequest::read(result, logText, &AccountingEntryEntity::fromJson);
        if (entity) {
            applySixTotals(result.object());
            // An answer without data counts as an empty page. It adds no rows and, being shorter
            // than a full page, ends the paging below.
            QList<AccountingEntryData> rows =
                std::move(entity->data).value_or(QList<AccountingEntryData>{});
            // The count is taken before the rows are moved into entries, since a moved-from list
            // can no longer be relied on for its size.
            const qsizetype count = rows.size();
            if (currentPage.get() == 1)
                entries.assignAll(std::move(rows));
            else
                entries.addAll(std::move(rows));
            // With 10 rows hasMore stays true, with 7 it turns false. A list of exactly 20
            // therefore costs a third request, which returns no rows and ends the paging.
            if (count < kPageSize)
                hasMore.set(false);
            // The page number moves on just when a page was stored, so after a refused or
            // unreadable answer the same page is requested again.
            currentPage.set(currentPage.get() + 1);
        }
    }
    endListFetch();
}

QCoro::Task<> GenericEntryController::fetchJournalPage(bool forceRefresh, bool silent) {
    if (!forceRefresh && (listFetching_ || isLoading.get()))
        co_return;
    if (forceRefresh) {
        // Unlike the shared fetch, the old rows stay on screen until the answer arrives. A forced
        // load reports through isLoading and a further page through isLoadingMore, so silent has
        // an effect on forced loads alone.
        currentPage.set(1);
        hasMore.set(true);
        if (!silent)
            isLoading.set(true);
    } else {
        if (isLoadingMore.get() || !hasMore.get())
            co_return;
        isLoadingMore.set(true);
    }
    listFetching_ = true;
    boost::json::object body;
    body["page"] = currentPage.get();
    body["search"] = jsonText(searchQuery.get());
    body["entry_type"] = ControllerRequest::textOrNull(journalVoucherType.get());
    addDates(body);
    auto sending = ControllerRequest::post(RequestScope(this, listGeneration_, forceRefresh),
                                           QStringLiteral("journal_list"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (!result.isCurrent())
        co_return;
    // A failed request skips this whole block without a log line or toast. The rows, the totals
    // and the page number stay as they are, and the fetch is simply ended.
    if (!result.failed() && result.isHttpOk()) {
        std::optional<AccountingEntryEntity> entity;
        if (isStatusOne(result))
            entity = ControllerRequest::read(result, QString(), &AccountingEntryEntity::fromJson);
        if (entity) {
            // Journals carry credit and debit totals, so applySixTotals is not used on this path.
            listTotalCredit.set(totalText(result.object(), "total_credit_amount"));
            listTotalDebit.set(totalText(result.object(), "total_debit_amount"));
            QList<AccountingEntryData> rows =
                std::move(entity->data).value_or(QList<AccountingEntryData>{});
            const qsizetype count = rows.size();
            if (forceRefresh)
                entries.assignAll(std::move(rows));
            else
                entries.addAll(std::move(rows));
            // Here the page number advances only if another page is expected: 10 rows on page 1
            // lead to page 2, while 7 rows leave currentPage at 1 with hasMore false.
            hasMore.set(count >= kPageSize);
            if (hasMore.get())
                currentPage.set(currentPage.get() + 1);
        } else {
            // The server refused or the answer could not be read. A forced load then shows an
            // empty list, while a further page keeps the rows already loaded. Both end the paging
            // until the next forced load.
            if (forceRefresh)
                entries.clear();
            hasMore.set(false);
        }
    }
    endListFetch();
}

QCoro::Task<> GenericEntryController::fetchCashBankPage(bool forceRefresh, bool silent) {
    if (!forceRefresh && (listFetching_ || isLoading.get()))
        co_return;
    if (forceRefresh) {
        // The rows are kept until the answer replaces them, so a reload that fails leaves the
        // previous list visible.
        currentPage.set(1);
        hasMore.set(true);
    }
    // Paging ends at the server's last page.
    if (!forceRefresh && !hasMore.get())
        co_return;
    // A silent call also switches the loading state off, which takes down the one left by a louder
    // fetch that this call replaces.
    isLoading.set(!silent);
    listFetching_ = true;
    const QString logText = QStringLiteral("Error fetching CashBank list: ");
    boost::json::object body;
    body["page"] = jsonText(QString::number(currentPage.get()));
    addDates(body);
    // This list takes its search text under search_query and gets no key at all when the text is
    // empty, whereas the other two fetchers send search even when it is blank.
    if (!searchQuery.get().isEmpty())
        body["search_query"] = jsonText(searchQuery.get());
    auto sending = ControllerRequest::post(RequestScope(this, listGeneration_, forceRefresh),
                                           listEndpoint(), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (!result.isCurrent())
        co_return;
    if (result.failed()) {
        ControllerRequest::logFailure(result, logText);
        endListFetch();
        co_return;
    }
    if (isStatusOne(result)) {
        const platform::json::JsonObject& answer = result.object();
        // The rows are read one by one here instead of through AccountingEntryEntity. Data that is
        // missing or not an array gives an empty list, which still counts as a read page, so the
        // totals and the paging below are updated.
        std::optional<QList<AccountingEntryData>> rows =
            ControllerRequest::read(result, logText, [](const platform::json::JsonObject& object) {
                QList<AccountingEntryData> read;
                const auto* data = object.if_contains("data");
                if (data != nullptr && data->is_array()) {
                    for (const platform::json::Json& row : data->as_array())
                        read.append(AccountingEntryData::fromJson(row.as_object()));
                }
                return read;
            });
        if (rows) {
            applySixTotals(answer);
            // An unforced load of page 1 must replace as well. After a failed reload the page
            // number is back at 1 while old rows are still listed, and appending would show them
            // twice.
            if (forceRefresh || currentPage.get() == 1)
                entries.assignAll(std::move(*rows));
            else
                entries.addAll(std::move(*rows));
            // If total_page is missing, null or not a whole number, the last page is taken to be 1
            // and paging ends with the page just read.
            qint64 lastPage = 1;
            if (const auto* total = answer.if_contains("total_page");
                total != nullptr && !total->is_null()) {
                bool ok = false;
                const qint64 read = platform::json::anyAsText(*total).toLongLong(&ok);
                if (ok)
                    lastPage = read;
            }
            // The comparison has to come before the increment. With three pages, page 2 gives 2 <
            // 3 and goes on, and page 3 gives 3 < 3 and stops. Compared after the increment, page
            // 2 would already stop and the third page would be lost.
            hasMore.set(currentPage.get() < lastPage);
            currentPage.set(currentPage.get() + 1);
        }
    }
    endListFetch();
}

// ---- One stored voucher ----

QCoro::Task<std::optional<AccountingEntryData>>
GenericEntryController::fetchEntryDetails(qint64 id) {
    // While this is set, unforced list fetches return at once. The request itself is not tied to
    // listGeneration_, so a list reload doesn't discard its answer.
    isLoading.set(true);
    const QString prefix = QStringLiteral("Error fetching entry details: ");
    boost::json::object body;
    body["id"] = jsonText(QString::number(id));
    QString endpoint = listEndpoint();
    // The body is passed by copy, not moved, because the sibling lookup below may send the same
    // body a second time.
    auto sending = ControllerRequest::post(this, endpoint, body);
    ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return std::nullopt;
    // Missing data, data that is not an array and an empty array all count as not found.
    const auto hasRows = [](const ApiResult& answer) {
        const auto* data = answer.object().if_contains("data");
        return data != nullptr && data->is_array() && !data->as_array().empty();
    };
    if (!result.failed() && result.isHttpOk() && isStatusOne(result) && !hasRows(result)) {
        // A voucher of the sibling kind is found in the sibling list; the controller becomes
        // that kind for what follows.
        static const std::pair<QLatin1String, std::pair<QLatin1String, QLatin1String>> kSiblings[] =
            {
                {QLatin1String("cash_list"), {QLatin1String("bank_list"), QLatin1String("Bank")}},
                {QLatin1String("bank_list"), {QLatin1String("cash_list"), QLatin1String("Cash")}},
                {QLatin1String("gst_expense_list"),
                 {QLatin1String("expense_list"), QLatin1String("Expense")}},
                {QLatin1String("expense_list"),
                 {QLatin1String("gst_expense_list"), QLatin1String("GstExpense")}},
            };
        const QString url = listUrl();
        // The order of the pairs matters because the match is a substring test: an address ending
        // in gst_expense_list also contains expense_list. The GST pair must therefore come first,
        // or a GST expense would be looked up again in its own list. A kind without a pair keeps
        // its first answer.
        for (const auto& [own, sibling] : kSiblings) {
            if (!url.contains(own))
                continue;
            auto retrying = ControllerRequest::post(this, QString(sibling.first), body);
            result = co_await std::move(retrying);
            if (result.ownerGone())
                co_return std::nullopt;
            // entryType changes only when the sibling list really has the voucher. If it has none,
            // the kind stays, yet the sibling's answer has replaced the first one and is what the
            // checks below judge.
            if (!result.failed() && isStatusOne(result) && hasRows(result))
                entryType = QString(sibling.second);
            break;
        }
    }
    isLoading.set(false);
    if (result.failed()) {
        ControllerRequest::logFailure(result, prefix);
        co_return std::nullopt;
    }
    if (!result.isHttpOk() || !isStatusOne(result))
        co_return std::nullopt;
    const std::optional<AccountingEntryEntity> entity =
        ControllerRequest::read(result, prefix, &AccountingEntryEntity::fromJson);
    if (!entity || !entity->data || entity->data->isEmpty())
        co_return std::nullopt;
    co_return entity->data->first();
}

// ---- Search and dates ----

void GenericEntryController::search(const QString& text) {
    // No request is sent from here. The counter rises on each call, even when the text is
    // unchanged, so a repeated search still registers as an edit.
    searchQuery.set(text);
    searchEdits_.set(searchEdits_.get() + 1);
}

void GenericEntryController::setPresetToday() {
    const QDate today = now().date();
    setRange(startOfDay(today), endOfDay(today), QStringLiteral("Today"));
}

void GenericEntryController::setPresetYesterday() {
    const QDate day = now().addSecs(-24 * 3600).date();
    setRange(startOfDay(day), endOfDay(day), QStringLiteral("Yesterday"));
}

void GenericEntryController::setPresetLast7Days() {
    const QDateTime current = now();
    // Today counts as one of the seven days, so the start lies six days back: on the 10th the
    // range runs from the 4th at 00:00 to the current moment. The 30-day preset uses 29 for the
    // same reason.
    setRange(startOfDay(current.addSecs(-6 * 24 * 3600).date()), current,
             QStringLiteral("Last 7 Days"));
}

void GenericEntryController::setPresetLast30Days() {
    const QDateTime current = now();
    setRange(startOfDay(current.addSecs(-29 * 24 * 3600).date()), current,
             QStringLiteral("Last 30 Days"));
}

void GenericEntryController::setPresetThisMonth() {
    const QDate today = now().date();
    const QDate first(today.year(), today.month(), 1);
    // Going one month on and one day back finds the last day for any month length: from 1 February
    // 2024 to 1 March, then back to 29 February.
    setRange(startOfDay(first), endOfDay(first.addMonths(1).addDays(-1)),
             QStringLiteral("This Month"));
}

void GenericEntryController::setPresetLastMonth() {
    const QDate today = now().date();
    // The date is set to the 1st before the month is subtracted, so the day number can't overrun a
    // shorter month: 31 March becomes 1 March, then 1 February. In January the same step lands on
    // 1 December of the previous year.
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
    setRange(startOfDay(first), endOfDay(first.addMonths(1).addDays(-1)),
             QStringLiteral("Last Month"));
}

void GenericEntryController::setCustomRange(const QDateTime& start, const QDateTime& end) {
    // The times of day passed in are dropped, and the range covers both end days in full.
    setRange(startOfDay(start.date()), endOfDay(end.date()), QStringLiteral("Custom Range"));
}

// Presets and custom ranges just store the bounds and the label here. The list changes when
// applyDateFilter is called, or with whatever request next reads the dates, an export included.
void GenericEntryController::setRange(const QDateTime& start, const QDateTime& end,
                                      const QString& label) {
    startDate.set(start);
    endDate.set(end);
    selectedPresetLabel.set(label);
}

QCoro::Task<> GenericEntryController::applyDateFilter() {
    auto reloading = fetchEntryList(true);
    co_await std::move(reloading);
}

QCoro::Task<> GenericEntryController::clearDateFilter() {
    // Both bounds must be empty before the reload starts, because addDates reads them while the
    // body is being built.
    startDate.set(std::nullopt);
    endDate.set(std::nullopt);
    selectedPresetLabel.set(QString());
    auto reloading = fetchEntryList(true);
    co_await std::move(reloading);
}

// ---- Delete ----

QString GenericEntryController::deleteType() const {
    if (entryType == QLatin1String("CashBank"))
        return QStringLiteral("cash_bank");
    if (const ListKind* kind = listKindOf(entryType))
        return QString::fromLatin1(kind->deleteType);
    // A kind without a row in the table gets a name made from its own: lower case, with
    // underscores for spaces, so "Some Kind" would become some_kind.
    QString type = entryType.toLower();
    return type.replace(QLatin1Char(' '), QLatin1Char('_'));
}

QCoro::Task<bool> GenericEntryController::deleteEntry(qint64 entryId) {
    boost::json::object body;
    body["entry_id"] = entryId;
    body["type"] = jsonText(deleteType());
    auto sending =
        ControllerRequest::post(this, QStringLiteral("account_entry_delete"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    if (result.failed()) {
        ModernToast::showError(QStringLiteral("Error: ") + result.failure());
        co_return false;
    }
    // This exit shows no toast, unlike a failed request or a refusal by the server, so the caller
    // learns of it from the false result alone.
    if (!result.isHttpOk())
        co_return false;
    if (!isStatusOne(result)) {
        ModernToast::showError(result.plainMessageOr(QStringLiteral("Failed to delete")));
        co_return false;
    }
    ModernToast::showSuccess(result.plainMessageOr(QStringLiteral("Deleted successfully")));
    // The reload is started but not awaited, so true is returned while the list may still show the
    // deleted row. It has to be a reload from page 1: the delete moves later rows up by one, and
    // simply asking for the next page would skip a row.
    ControllerRequest::startLogged(fetchEntryList(true),
                                   QStringLiteral("Error reloading entries: "), this);
    co_return true;
}

// ---- Export ----

QCoro::Task<> GenericEntryController::exportTo(QString format, QString mode) {
    // A kind needs a row in the table to have an export key. The others, "CashBank" among them,
    // stop here with a toast before any request is made.
    const ListKind* kind = entryType == QLatin1String("CashBank") ? nullptr : listKindOf(entryType);
    if (kind == nullptr) {
        ModernToast::showError(QStringLiteral("Export not supported for this type"));
        co_return;
    }
    ExportParams params;
    if (startDate.get())
        params.append({QStringLiteral("start_date"), formatDate(*startDate.get())});
    if (endDate.get())
        params.append({QStringLiteral("end_date"), formatDate(*endDate.get())});
    // The filters are added in the same way as for the list request, each only when it is set, so
    // the export covers the whole filtered list and not just the pages loaded so far.
    if (!searchQuery.get().isEmpty())
        params.append({QStringLiteral("search"), searchQuery.get()});
    params.append({QStringLiteral("format"), format});
    const QString key = QString::fromLatin1(kind->exportKey);
    const QString title = entryType + QStringLiteral(" Report");
    try {
        // The mode is tested before the format, so print and whatsapp win even when the format is
        // pdf. The format is still sent to the server in the parameters.
        if (mode == QLatin1String("print")) {
            const QString link = co_await ExportHelper::getExportUrl(key, params);
            co_await CardActionHelper::printPdfFromUrl(link);
        } else if (mode == QLatin1String("whatsapp")) {
            const QString link = co_await ExportHelper::getExportUrl(key, params);
            CardRecord record;
            // The getters capture the link and the title by value, so they don't depend on the
            // locals of this block when they are called.
            record.getInvoiceUrl = [link] { return std::optional<QString>(link); };
            record.getTitle = [title] { return std::optional<QString>(title); };
            record.getInvoiceNumber = [title] { return std::optional<QString>(title); };
            record.getStatus = [] { return std::optional<QString>(QStringLiteral("delivered")); };
            record.getEstimateNumber = [] { return std::optional<QString>(); };
            record.getPhoneNumber = [] { return std::optional<QString>(); };
            record.getCountryCode = [] { return std::optional<QString>(); };
            const auto empty = [] { return std::optional<QString>(QString()); };
            // These getters return a present but empty text, while the estimate number, phone
            // number, country code and due amount above and below return no value at all. The
            // difference is visible to code that tests the optional.
            for (CardRecord::Text* text :
                 {&record.getEmail, &record.getId, &record.getInvoiceDownloadUrl,
                  &record.getJobCardNumber, &record.getUsername, &record.getVehicleNumber,
                  &record.getQrUrl, &record.getJobsheetPrintUrl,
                  &record.getJobsheetPrintDownloadUrl})
                *text = empty;
            record.getDueAmount = [] { return std::optional<double>(); };
            co_await CardActionHelper::handlePdfShareWhatsApp(record);
        } else if (format == QLatin1String("pdf")) {
            const QString link = co_await ExportHelper::getExportUrl(key, params);
            co_await CardActionHelper::handlePdfViewSimple(link, title, title);
        } else {
            // Downloaded inside the app: the address with the access token never leaves it.
            co_await ExportHelper::exportFileOrThrow(key, params);
        }
    } catch (...) {
        // A failure in any of the branches ends here, so a caller sees the export complete
        // normally and the user gets the toast. The exception must be picked up inside the
        // handler, where it is still the current one.
        const QString error = ControllerRequest::errorText(std::current_exception());
        AppLogger::e(QStringLiteral("Error during accounting export: ") + error);
        ModernToast::showError(QStringLiteral("Could not open Excel export: ") + error);
    }
}

} // namespace corvane
