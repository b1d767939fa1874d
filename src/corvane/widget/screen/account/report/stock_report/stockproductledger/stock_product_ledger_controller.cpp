/*
 * Loads the stock ledger of one product under its search, period and party filters, and edits or
 * deletes the vouchers behind its lines. Loads go through fetchLedger, which sends body() as the
 * request and filterKey() as the matching key; the list's callbacks then store the whole answer
 * for the totals and hand the lines to the list. Plain functions start a load through startLoad
 * without waiting, while handleEdit and handleDelete await fetchLedger after a change has
 * succeeded. Both check that the controller still exists after each wait.
 */
#include "corvane/widget/screen/account/report/stock_report/stockproductledger/stock_product_ledger_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/api_call.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/screen/account/report/report_common_widgets/ledger_voucher_kinds.h"
#include "corvane/widget/screen/account/report/report_common_widgets/voucher_form_opener.h"
#include "corvane/widget/yes_no_dialog.h"

#include <QPointer>

namespace corvane {

namespace {

const QString kDeleteFailed = QStringLiteral("Failed to delete entry");

} // namespace

const QString StockProductLedgerController::kEndpoint = QStringLiteral("stock_product_ledger");
const QString StockProductLedgerController::kLoadLog =
    QStringLiteral("Error fetching Stock Product Ledger: ");

// The filter callback tells its cause by comparing the search text with the one last sent: typing
// "bolt" after an empty search differs and reloads silently, while a new period leaves the text
// equal and shows loading. The callbacks capture the controller while its members are still being
// built, so none may run before construction ends.
StockProductLedgerController::StockProductLedgerController(qint64 id)
    : productId(id)
    // The debounced search reloads silently; a change of the period shows the loading flag.
    , filters(*this, account_report::PresetFamily::B,
              [this] { startLoad(filters.searchText->get() != searchSent_); })
    , party(this)
    , list(this, [this] {
        PagedList<StockProductLedgerData>::Options o;
        o.logPrefix = kLoadLog;
        o.accept = [](const platform::json::JsonObject& a) { return isStatusOne(a); };
        o.rows = [this](const platform::json::JsonObject& a) {
            StockProductLedgerEntity entity = StockProductLedgerEntity::fromJson(a);
            // The lines are copied out before the entity is moved into answer; the other order
            // would read a moved-from object. An answer without data gives an empty list.
            QList<StockProductLedgerData> lines =
                entity.data.value_or(QList<StockProductLedgerData>{});
            answer.set(std::move(entity));
            return lines;
        };
        // The ledger is loaded as a single page, so no further page is ever announced.
        o.hasMore = [](const platform::json::JsonObject&, int, qsizetype) { return false; };
        return o;
    }()) {}

void StockProductLedgerController::onInit() {
    platform::state::Controller::onInit();
    startLoad(false);
}

void StockProductLedgerController::onClose() {
    party.release();
    platform::state::Controller::onClose();
}

// Maps a line's type text to the type the delete request carries. The return rules stand first
// because their words contain the plain ones: "Sales Return" must give "credit_note", but would
// match "sale" if that rule came earlier, and "Purchase Return" gives "debit_note" in the same
// way. A type that matches nothing is sent lower-cased as it is.
QString StockProductLedgerController::deleteTypeFor(const QString& type) {
    const QString lower = type.toLower();
    static const QList<QPair<QStringList, QString>> rules{
        {{QStringLiteral("credit note"), QStringLiteral("sales return"),
          QStringLiteral("sale return")},
         QStringLiteral("credit_note")},
        {{QStringLiteral("debit note"), QStringLiteral("purchase return")},
         QStringLiteral("debit_note")},
        {{QStringLiteral("purchase")}, QStringLiteral("purchase")},
        {{QStringLiteral("sales"), QStringLiteral("sale")}, QStringLiteral("sale")},
        {{QStringLiteral("journal")}, QStringLiteral("journal")},
        {{QStringLiteral("expense")}, QStringLiteral("gst_expense")},
    };
    for (const auto& [words, deleteType] : rules)
        for (const QString& word : words)
            if (lower.contains(word))
                return deleteType;
    return lower;
}

// The product id goes out as text, not as a number. The search and the two dates are left out
// altogether when unset, not sent as empty values. A filter added here belongs in filterKey() too,
// so that the key keeps describing the request.
boost::json::object StockProductLedgerController::body() const {
    boost::json::object out;
    out["product_id"] = QString::number(productId).toStdString();
    if (const auto search = filters.searchUntrimmed())
        out["search"] = search->toStdString();
    party.putGroup(out, "customer_group_id");
    if (const auto start = filters.startDateText())
        out["start_date"] = start->toStdString();
    if (const auto end = filters.endDateText())
        out["end_date"] = end->toStdString();
    party.putPlace(out);
    return out;
}

QString StockProductLedgerController::filterKey() const {
    // The control character keeps the two parts apart; joined directly, "ab" with "c" and "a" with
    // "bc" would give the same key.
    return filters.key() + QChar(0x1f) + party.key();
}

QString StockProductLedgerController::emptyTitle() const {
    // Only the search decides the wording: a period or party that finds nothing still shows the
    // first text.
    return filters.searchText->get().isEmpty()
               ? QStringLiteral("No Ledger Found")
               : QStringLiteral("No ledger data available or matches your search.");
}

bool StockProductLedgerController::showsTotals() const {
    // Both are needed, since an accepted answer can come with no lines.
    return answer.get().has_value() && !list.items.isEmpty();
}

QCoro::Task<> StockProductLedgerController::fetchLedger(bool silent) {
    PagedList<StockProductLedgerData>::Page page;
    // Recorded as the request is built, so the filter callback compares against the text this load
    // really carries.
    searchSent_ = filters.searchText->get();
    page.call = ApiCall::post(kEndpoint, body());
    page.page = 1;
    page.firstPage = true;
    page.showLoading = !silent;
    page.key = filterKey();
    // Drops the totals and the lines together, so showsTotals turns false and no figures of an
    // earlier load stay behind.
    page.whenNotApplied = [this] {
        answer.set(std::nullopt);
        list.items.clear();
    };
    auto fetching = list.fetch(std::move(page));
    co_await std::move(fetching);
}

void StockProductLedgerController::startLoad(bool silent) {
    ControllerRequest::startLogged(fetchLedger(silent), kLoadLog, this);
}

void StockProductLedgerController::applyFilters() {
    // Must come before the load, because body() and filterKey() read the party filter when it
    // starts.
    party.applySheet();
    startLoad(false);
}

// The search text is not cleared, so the reload still carries it.
void StockProductLedgerController::clearFilters() {
    party.clear();
    filters.startDate->set(std::nullopt);
    filters.endDate->set(std::nullopt);
    filters.presetLabel->set(QString());
    startLoad(false);
}

// Answers true only for an HTTP success whose body also reports status one. The other outcomes
// show their own toast, except when the owner is gone, so the caller need not report a failure
// again.
QCoro::Task<bool> StockProductLedgerController::deleteEntry(qint64 voucherId, QString type) {
    boost::json::object request;
    request["entry_id"] = voucherId;
    request["type"] = deleteTypeFor(type).toStdString();
    auto sending =
        ControllerRequest::post(this, QStringLiteral("account_entry_delete"), std::move(request));
    const ApiResult result = co_await std::move(sending);
    // Tested first: with the controller gone, the coroutine ends without a toast or a log line.
    if (result.ownerGone())
        co_return false;
    if (result.failed()) {
        ControllerRequest::logFailure(result, QStringLiteral("Error deleting entry: "));
        ModernToast::showError(kDeleteFailed);
        co_return false;
    }
    if (result.isHttpOk() && isStatusOne(result.object()))
        co_return true;
    QString message;
    // The server's own message is preferred. One that is missing, not a string or blank after
    // trimming leaves the text empty, and the general failure text is shown.
    if (result.hasObject())
        if (const auto* text = result.object().if_contains("message"); text && text->is_string())
            message = QString::fromStdString(std::string(text->get_string())).trimmed();
    ModernToast::showError(message.isEmpty() ? kDeleteFailed : message);
    co_return false;
}

// The line is taken by value, since the list may replace its rows while the form is open.
QCoro::Task<> StockProductLedgerController::handleEdit(StockProductLedgerData line) {
    if (!line.voucherId || !line.type) {
        ModernToast::showError(QStringLiteral("Invalid voucher data"));
        co_return;
    }
    const QString lower = line.type->toLower();
    std::optional<account_report::VoucherKind> kind =
        account_report::LedgerVoucherKinds::kindFor(lower);
    // Cash and bank vouchers move no stock: no form of theirs opens from here.
    if (kind == account_report::VoucherKind::Bank || kind == account_report::VoucherKind::Cash)
        kind.reset();
    if (!kind) {
        ModernToast::showError(QStringLiteral("Unsupported entry type: ") + lower);
        co_return;
    }
    const QPointer<StockProductLedgerController> self(this);
    auto opening = account_report::VoucherFormOpener::open(
        *kind, account_report::VoucherFormOpener::stubOf(*line.voucherId));
    const bool saved = co_await std::move(opening);
    // The pointer is tested before anything else because the form can outlive this controller. A
    // form closed without saving changes nothing, so no reload is made.
    if (!self || !saved)
        co_return;
    auto reloading = fetchLedger(false);
    co_await std::move(reloading);
}

QCoro::Task<> StockProductLedgerController::handleDelete(StockProductLedgerData line) {
    if (!line.voucherId) {
        ModernToast::showError(QStringLiteral("Invalid voucher ID"));
        co_return;
    }
    const QPointer<StockProductLedgerController> self(this);
    auto* dialog = new YesNoDialog(QStringLiteral("Delete Entry"),
                                   QStringLiteral("Are you sure you want to delete this entry?"),
                                   QStringLiteral("Delete"));
    auto asking = AppDialogHelper::getDialog(dialog, true, this);
    const QVariant answer = co_await std::move(asking);
    // A dialog closed without an answer does not compare equal to true and counts as a refusal.
    if (!self || answer != QVariant(true))
        co_return;
    auto deleting = deleteEntry(*line.voucherId, line.type.value_or(QString()));
    const bool deleted = co_await std::move(deleting);
    if (!self || !deleted)
        co_return;
    // The line is not removed locally; loading again also brings the totals up to date.
    auto reloading = fetchLedger(false);
    co_await std::move(reloading);
}

} // namespace corvane
