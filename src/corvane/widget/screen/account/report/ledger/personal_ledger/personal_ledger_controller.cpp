/*
 * Loads one account's voucher lines with a single request and publishes lines, totals and account
 * through reactive values. The first start, a filter change, a refresh and a saved edit all end in
 * fetchPersonalLedger, which builds the body from the current filters and hands it to the loader
 * together with their key. The loader then passes the answer to the rows callback, which sets the
 * account and totals and returns the lines.
 */
#include "corvane/widget/screen/account/report/ledger/personal_ledger/personal_ledger_controller.h"

#include "corvane/api/api_call.h"
#include "corvane/api/controller_request.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_formatters.h"
#include "corvane/widget/screen/account/report/report_common_widgets/voucher_form_opener.h"

namespace corvane {

namespace {

// A missing total reads "0", the same as a total that really is zero.
QString totalText(const std::optional<platform::json::JsonNumber>& value) {
    return value ? account_report::numberText(*value) : QStringLiteral("0");
}

} // namespace

const QString PersonalLedgerController::kEndpoint = QStringLiteral("personal_ledger_report");
const QString PersonalLedgerController::kLoadLog =
    QStringLiteral("Error fetching personal ledger report: ");

// Members are built in the order they are declared: accountId, filters, load, then account and the
// totals. The filter callback and the lambdas from loadOptions only capture this here; they must
// not run before construction ends, since they use members that are built later.
PersonalLedgerController::PersonalLedgerController(qint64 id)
    : accountId(id)
    , filters(*this, account_report::PresetFamily::B, [this] { startLoad(); })
    , load(this, loadOptions()) {}

void PersonalLedgerController::onInit() {
    platform::state::Controller::onInit();
    startLoad();
}

boost::json::object PersonalLedgerController::body() const {
    boost::json::object out;
    out["account_id"] = QString::number(accountId).toStdString();
    if (const auto search = filters.searchUntrimmed())
        out["search"] = search->toStdString();
    if (const auto start = filters.startDateText())
        out["start_date"] = start->toStdString();
    if (const auto end = filters.endDateText())
        out["end_date"] = end->toStdString();
    return out;
}

QString PersonalLedgerController::emptyTitle() const {
    return filters.narrowed()
               ? QStringLiteral("No transaction data available or matches your search.")
               : QStringLiteral("No Transactions Found");
}

account_report::ReportPagedLoad<PersonalLedgerData>::Options
PersonalLedgerController::loadOptions() {
    account_report::ReportPagedLoad<PersonalLedgerData>::Options o;
    o.failureLogPrefix = kLoadLog;
    // The account and totals are set before the lines are returned, so their listeners run while
    // the list still holds the previous lines.
    o.rows = [this](const platform::json::JsonObject& answer) {
        const PersonalLedgerReportEntity entity = PersonalLedgerReportEntity::fromJson(answer);
        account.set(entity.account);
        totalDebit.set(totalText(entity.totalDebit));
        totalCredit.set(totalText(entity.totalCredit));
        closingBalance.set(totalText(entity.closingBalance));
        return entity.data.value_or(QList<PersonalLedgerData>{});
    };
    // The whole ledger comes in one answer.
    o.hasMore = [](const platform::json::JsonObject&, int, qsizetype) { return false; };
    o.clearTotals = [this] {
        for (auto* total : {&totalDebit, &totalCredit, &closingBalance})
            total->set(QStringLiteral("0"));
    };
    o.clearOnEveryFailedFirstPage = false;
    return o;
}

QCoro::Task<> PersonalLedgerController::fetchPersonalLedger() {
    // Body and key are taken from the filters in the same step, so the key describes exactly what
    // was asked for, even if the filters change while the request runs.
    auto loading = load.loadFirst(ApiCall::post(kEndpoint, body()), filters.key());
    co_await std::move(loading);
}

QCoro::Task<> PersonalLedgerController::refreshList() {
    auto loading = fetchPersonalLedger();
    co_await std::move(loading);
}

void PersonalLedgerController::startLoad() {
    ControllerRequest::startLogged(fetchPersonalLedger(), kLoadLog, this);
}

// The row is taken by value because the coroutine may outlive the list entry it came from.
QCoro::Task<> PersonalLedgerController::handleEdit(PersonalLedgerData row) {
    // The voucher id wins over the line's own id: with voucher id 7 and id 3 the form opens 7, and
    // without a voucher id it opens 3.
    const std::optional<qint64> id = row.voucherId ? row.voucherId : row.id;
    if (!id) {
        ModernToast::showError(QStringLiteral("Invalid voucher data. ID not found."));
        co_return;
    }
    const QPointer<PersonalLedgerController> self(this);
    auto opening =
        account_report::VoucherFormOpener::openByType(row.voucherType.value_or(QString()), *id);
    const bool saved = co_await std::move(opening);
    // The controller may have been destroyed while the form was open, so self is tested before any
    // member is used.
    if (!self || !saved)
        co_return;
    auto reloading = fetchPersonalLedger();
    co_await std::move(reloading);
}

} // namespace corvane
