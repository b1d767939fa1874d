/*
 * Loads the account ledger page by page under the shared report filters and the party fields, and
 * opens an account for editing. Filter changes, the sheet and the first start all lead to
 * fetchLedgerReport(true), which sends body(1) together with filterKey(). Accepted answers pass
 * through readAnswer, which stores totals and page count and returns the rows to add. editAccount
 * runs beside this as a chain of waits: fetch the record, show the form, then reload if the form
 * reports a change.
 */
#include "corvane/widget/screen/account/report/ledger/account_ledger/account_ledger_controller.h"

#include "corvane/api/api_call.h"
#include "corvane/api/controller_request.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/screen/account/models/account_customer_data.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_formatters.h"
#include "corvane/widget/screen/account/ui/account_customer_form.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"

#include <QVBoxLayout>

#include <utility>

namespace corvane {

namespace {

// The fallback equals the initial and the cleared text, so a missing total looks the same as one
// that was never loaded.
QString totalText(const std::optional<platform::json::JsonNumber>& value) {
    return value ? account_report::numberText(*value) : QStringLiteral("0");
}

} // namespace

const QString AccountLedgerController::kEndpoint = QStringLiteral("account_ledger_report");
const QString AccountLedgerController::kLoadLog =
    QStringLiteral("Error fetching account ledger report: ");

// loadOptions() runs before the totals and totalPages_ are constructed, as they are declared after
// load. Its lambdas may use them later, but the function itself must not.
AccountLedgerController::AccountLedgerController()
    : filters(*this, account_report::PresetFamily::B, [this] { startReload(); })
    , party(this)
    , load(this, loadOptions()) {}

void AccountLedgerController::onInit() {
    platform::state::Controller::onInit();
    // The first load starts here rather than in the constructor, after the base class has done its
    // own initialisation.
    startReload();
}

void AccountLedgerController::onClose() {
    // The party fields are released before the base class closes the controller.
    party.release();
    platform::state::Controller::onClose();
}

boost::json::object AccountLedgerController::body(int page) const {
    boost::json::object out;
    // The page is sent as text, "1" rather than 1, unlike in the journal report.
    out["page"] = QString::number(page).toStdString();
    if (const auto search = filters.searchUntrimmed())
        out["search"] = search->toStdString();
    party.putGroup(out, "group_id");
    if (const auto start = filters.startDateText())
        out["start_date"] = start->toStdString();
    if (const auto end = filters.endDateText())
        out["end_date"] = end->toStdString();
    party.putPlace(out);
    return out;
}

QString AccountLedgerController::filterKey() const {
    // The separator keeps the two parts apart: without it "ab" with "c" and "a" with "bc" would
    // give the same key for different filters.
    return filters.key() + QChar(0x1f) + party.key();
}

bool AccountLedgerController::narrowed() const {
    return filters.narrowed() || party.any();
}

QString AccountLedgerController::emptyTitle() const {
    return narrowed() ? QStringLiteral("No ledger data available or matches your search.")
                      : QStringLiteral("No Ledger Found");
}

account_report::ReportPagedLoad<AccountLedgerData>::Options AccountLedgerController::loadOptions() {
    account_report::ReportPagedLoad<AccountLedgerData>::Options o;
    o.failureLogPrefix = kLoadLog;
    o.rows = [this](const platform::json::JsonObject& answer) { return readAnswer(answer); };
    o.hasMore = [this](const platform::json::JsonObject&, int page, qsizetype) {
        // Uses the count stored by readAnswer: with 2 pages, page 1 has more and page 2 has not.
        return page < totalPages_;
    };
    o.clearTotals = [this] {
        for (auto* total : {&totalOpening, &totalCredit, &totalDebit, &totalClosing})
            total->set(QStringLiteral("0"));
    };
    o.clearOnEveryFailedFirstPage = false;
    return o;
}

QList<AccountLedgerData>
AccountLedgerController::readAnswer(const platform::json::JsonObject& answer) {
    AccountLedgerReportEntity entity = AccountLedgerReportEntity::fromJson(answer);
    totalOpening.set(totalText(entity.totalOpening));
    totalCredit.set(totalText(entity.totalCredit));
    totalDebit.set(totalText(entity.totalDebit));
    totalClosing.set(totalText(entity.totalClosing));
    // A missing count means a single page, which ends paging after page 1.
    totalPages_ = entity.totalPages.value_or(1);
    // The entity is a local that isn't needed any more, so its rows are moved out instead of
    // copied. unlisted compares them with the rows already in load.
    return load.unlisted(std::move(entity.data).value_or(QList<AccountLedgerData>{}));
}

QCoro::Task<> AccountLedgerController::fetchLedgerReport(bool refresh) {
    if (!refresh) {
        auto more =
            load.loadMore([this](int page) { return ApiCall::post(kEndpoint, body(page)); });
        co_await std::move(more);
        co_return;
    }
    // The key must include the party fields. With filters.key() alone, a change of group or city
    // would pass for the same request.
    auto loading = load.loadFirst(ApiCall::post(kEndpoint, body(1)), filterKey());
    co_await std::move(loading);
}

QCoro::Task<> AccountLedgerController::refreshList() {
    auto loading = fetchLedgerReport(true);
    co_await std::move(loading);
}

QCoro::Task<> AccountLedgerController::forceRefreshOnOpen() {
    // Restarting the list first is what sets this apart from refreshList; the request that follows
    // is the same.
    load.list.restart();
    auto loading = fetchLedgerReport(true);
    co_await std::move(loading);
}

void AccountLedgerController::startReload() {
    ControllerRequest::startLogged(fetchLedgerReport(true), kLoadLog, this);
}

void AccountLedgerController::applyFilters(const QString& id, const QString& name,
                                           const QString& cityText, const QString& stateText,
                                           const QString& countryText) {
    // All five values are set before the one reload, so the request carries them together. Search
    // and dates stay as they are.
    party.groupId.set(id);
    party.groupName.set(name);
    party.city.set(cityText);
    party.state.set(stateText);
    party.country.set(countryText);
    startReload();
}

void AccountLedgerController::clearFilters() {
    party.clear();
    filters.startDate->set(std::nullopt);
    filters.endDate->set(std::nullopt);
    filters.presetLabel->set(QString());
    startReload();
}

void AccountLedgerController::applySheet() {
    // The sheet's fields must come into force first; a reload started before this would still ask
    // with the old filters.
    party.applySheet();
    startReload();
}

QCoro::Task<> AccountLedgerController::editAccount(qint64 accountId) {
    // The controller may be destroyed while this coroutine waits, so self is checked after a wait
    // before members are used again.
    const QPointer<AccountLedgerController> self(this);
    auto& registry = platform::state::Registry::instance();
    // The shared pointer lives in the coroutine, which keeps the customer controller alive until
    // its result has been read.
    const std::shared_ptr<GenericCustomerController> customers =
        registry.put<GenericCustomerController>(
            [] { return std::make_shared<GenericCustomerController>(); });

    auto* progress = new QWidget;
    progress->setObjectName(QStringLiteral("accountLedgerProgress"));
    progress->setAccessibleName(QStringLiteral("Loading account"));
    auto* column = new QVBoxLayout(progress);
    column->setContentsMargins(24, 24, 24, 24);
    auto* spinner = new ScrollToLoadSpinner(false, 0, 32);
    spinner->setParent(progress);
    column->addWidget(spinner, 0, Qt::AlignCenter);
    // The dialog may be gone before the fetch ends, so it is watched through a guarded pointer.
    // Its own task isn't awaited, because the fetch has to run while it is shown.
    const QPointer<QWidget> dialog(progress);
    platform::async::fireAndForget(AppDialogHelper::getDialog(progress, false, this));

    CustomerDetailOptions options;
    options.silent = true;
    auto fetching = customers->fetchcustomerListDetail(QString::number(accountId), options);
    const bool loaded = co_await std::move(fetching);
    // Closed before self is checked; the other way round, the progress dialog would stay open when
    // the ledger controller is gone.
    if (dialog)
        platform::ui::OverlayHost::closeEnclosing(dialog);
    if (!self)
        co_return;
    std::optional<AccountCustomerData> record;
    if (loaded && customers->selectedCustomer.get()) {
        try {
            // A record that can't be converted is logged and leaves record empty, so it ends in
            // the same toast as a failed fetch.
            record = AccountCustomerData::fromCustomerListData(*customers->selectedCustomer.get());
        } catch (...) {
            ControllerRequest::logCaught(QStringLiteral("Error reading account details: "));
        }
    }
    if (!record) {
        ModernToast::showError(QStringLiteral("Failed to fetch account details"));
        co_return;
    }
    AccountCustomerFormArgs args;
    args.customer = std::move(record);
    // The builder captures its own copy of args, so the form doesn't depend on this coroutine's
    // locals.
    auto opening = AppNavigation::to(
        [args](const platform::nav::RouteSettings&) { return new AccountCustomerForm(args); },
        QStringLiteral("/accountEdit"));
    const QVariant result = co_await std::move(opening);
    // Closing the form with any result that doesn't equal true, such as an empty one, leaves the
    // ledger as it is.
    if (!self || result != QVariant(true))
        co_return;
    auto reloading = fetchLedgerReport(true);
    co_await std::move(reloading);
}

} // namespace corvane
