/*
 * Wires a report controller, shared through the registry under a tag for its balance type, to a
 * search row, a paged card list and a total card. User actions call controller methods, usually as
 * tasks started without waiting, and results come back as changes to the controller's observable
 * fields. Row changes go straight to the list, while changes to the rows or the total also rebuild
 * the total card. The constructor only connects these parts; the reload happens each time the page
 * is shown.
 */
#include "corvane/widget/screen/report/ui/payable_receivable_report_screen.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/widgets/accounting_stat_cards.h"
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"
#include "platform/async/fire_and_forget.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

using Controller = PayableReceivableReportController;

// The tag depends on the balance type, so the payable and the receivable page each find their own
// controller although both use the same class.
std::shared_ptr<Controller> controllerFor(ReportBalanceType type) {
    return platform::state::Registry::instance().put<Controller>(
        [type] { return std::make_shared<Controller>(type); }, Controller::tagOf(type));
}

// Gives an empty string when the value is missing or empty, so a label never stands alone;
// cardOptions drops such lines.
QString nonEmptyLine(const QString& label, const std::optional<QString>& value) {
    return value && !value->isEmpty() ? label + *value : QString();
}

} // namespace

PayableReceivableReportScreen::PayableReceivableReportScreen(ReportBalanceType balanceType,
                                                             QWidget* parent)
    : ControllerPage(controllerFor(balanceType), parent) {
    setObjectName(QStringLiteral("payableReceivableReportScreen"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(
        themed(QStringLiteral("#payableReceivableReportScreen { background: @pageBackground; }")));
    Controller* c = controller();
    const std::shared_ptr<Controller>& shared = sharedController();
    // Shared by the app bar button and the list's own refresh. It captures the bare pointer, so it
    // relies on the controller being kept alive by the page and the list.
    const auto reload = [c] { platform::async::fireAndForget(c->fetchReport(true), c); };

    QToolButton* refreshButton = appBarRefreshButton(this, reload);

    AppBarOptions bar;
    bar.actions = {refreshButton};
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(customAppBar(titleOf(balanceType), bar));

    list_ = new PagedListView(this);
    list_->setObjectName(QStringLiteral("payableReceivableList"));
    list_->setAccessibleName(titleOf(balanceType));
    list_->setOpaquePage();
    // The list is a child widget, so it is deleted only after the page's own members are gone. Its
    // callbacks hold the bare controller pointer and need this extra owner until then.
    list_->keepAlive(shared);
    column->addWidget(list_, 1);

    // The search and the date range; the filter button had nothing to open and is left out.
    GenericSearchFilterRow::Config search;
    // These pointers share ownership of the whole controller while pointing at one of its fields,
    // so the search row can't outlive the data it is bound to. The date fields below work the same
    // way.
    search.searchQuery = std::shared_ptr<platform::state::Rx<QString>>(shared, &c->searchQuery);
    search.onSearchChanged = [c](const QString& text) { c->search(text); };
    search.showDateFilter = true;
    search.date.selectedPresetLabel =
        std::shared_ptr<platform::state::Rx<QString>>(shared, &c->selectedPresetLabel);
    search.date.filterStartDate =
        std::shared_ptr<DateFilterBinding::DateRx>(shared, &c->filterStartDate);
    search.date.filterEndDate =
        std::shared_ptr<DateFilterBinding::DateRx>(shared, &c->filterEndDate);
    search.date.onPresetSelected = [c](const QString& label) { c->applyPreset(label); };
    search.date.onCustomRangeSelected = [c](const QDate& start, const QDate& end) {
        platform::async::fireAndForget(c->setCustomRange(start, end), c);
    };
    search.date.onClearDateFilter = [c] {
        platform::async::fireAndForget(c->clearDateFilter(), c);
    };
    list_->setTopBar(new GenericSearchFilterRow(std::move(search)));

    auto* header = new QWidget;
    totalBox_ = new QVBoxLayout(header);
    totalBox_->setContentsMargins(PagedListView::sideMargin, 0, PagedListView::sideMargin, 12);
    list_->setHeader(header);

    PagedListView::Config config;
    config.isLoading = &c->isLoading;
    config.isLoadingMore = &c->isLoadingMore;
    config.count = PagedListView::countOf(&c->reportList);
    // Joins the account id and the position: id 42 at index 3 gives "42#3", a row without an id
    // gives "0#3". The index keeps rows with equal or missing ids apart.
    config.idAt = [c](int index) {
        const auto& row = c->reportList.at(index);
        return QStringLiteral("%1#%2").arg(row.id.value_or(0)).arg(index);
    };
    config.factory = [c](QWidget* parent, int index, std::shared_ptr<RecordCardState>) -> QWidget* {
        if (index < 0 || index >= c->reportList.size())
            return nullptr;
        return new GenericAccountMobileCard(cardOptions(c->balanceType, c->reportList.at(index)),
                                            parent);
    };
    // Evaluated when asked, so it follows the current filter; a search text or a start date counts
    // as filtered.
    config.emptyText = [c] {
        const bool filtered = !c->searchQuery.get().isEmpty() || c->filterStartDate.get();
        return filtered ? QStringLiteral("No Data found") : QStringLiteral("No Data Found");
    };
    config.emptyRefreshable = false;
    config.onRefresh = reload;
    config.onLoadMore = [c] { platform::async::fireAndForget(c->loadMore(), c); };
    // Must come before configure, which takes the config by move and would leave onLoadMore
    // unusable here.
    list_->setOnLoadMore(config.onLoadMore, &c->isLoading, &c->isLoadingMore);
    list_->configure(std::move(config));
    // The list owns this subscription, so row changes stop arriving once the list is gone.
    list_->keep(
        c->reportList.listenChanges([list = list_](const platform::state::RxListChange& change) {
            list->applyChange(change);
        }));
    watches_.push_back(c->reportList.listen([this](const auto&) { refreshTotal(); }));
    watches_.push_back(c->totalAmount.listen([this](const QString&) { refreshTotal(); }));
    // Sets the first state of the total card without waiting for a change.
    refreshTotal();
}

// Drops the subscriptions while the page is still whole, because their callbacks use its members.
PayableReceivableReportScreen::~PayableReceivableReportScreen() {
    watches_.clear();
}

QString PayableReceivableReportScreen::titleOf(ReportBalanceType type) {
    return Controller::typeWord(type) + QStringLiteral(" Report");
}

// Static and free of controller state, so a card depends only on the type and the row. A missing
// name shows as "-", but a name that is present and empty stays empty.
AccountCardOptions
PayableReceivableReportScreen::cardOptions(ReportBalanceType type,
                                           const PayableReceivableReportData& row) {
    AccountCardOptions options;
    options.useStackedLayout = true;
    options.title = row.name.value_or(QStringLiteral("-"));
    QStringList lines;
    // Only filled lines are joined, so a party with just a group gets a single line and no blank
    // one above it.
    for (const QString& line : {nonEmptyLine(QStringLiteral("Mobile: "), row.mobile),
                                nonEmptyLine(QStringLiteral("Group: "), row.groupName)})
        if (!line.isEmpty())
            lines << line;
    options.subtitle = lines.join(QLatin1Char('\n'));
    const QString word = Controller::typeWord(type);
    // The last column follows the type: payableAmount for payable, receivableAmount otherwise. It
    // is the only one with a currency sign.
    options.columns = {
        {QStringLiteral("Opening Bal"), Controller::twoDecimals(row.openingBalance)},
        {QStringLiteral("Total Debit"), Controller::twoDecimals(row.debitAmount)},
        {QStringLiteral("Total Credit"), Controller::twoDecimals(row.creditAmount)},
        {word + QStringLiteral(" Amount"),
         QStringLiteral("₹") + Controller::twoDecimals(type == ReportBalanceType::payable
                                                           ? row.payableAmount
                                                           : row.receivableAmount)},
    };
    options.typeText = word;
    options.typeColor = ThemeColors::accent();
    if (row.lastTransactionDate)
        options.footerTag = QStringLiteral("Last Txn: ") + *row.lastTransactionDate;
    // Holds a copy of the row, so the tap still opens the right party after the list has been
    // reloaded.
    const auto open = [row] { openLedger(row); };
    options.onTap = open;
    options.onView = open;
    options.viewLabel = QStringLiteral("View PDF");
    return options;
}

// Does nothing when there is no current navigator. A missing id is passed as 0 and a missing name
// as empty text, so both arguments are present in the map.
void PayableReceivableReportScreen::openLedger(const PayableReceivableReportData& row) {
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    if (navigator == nullptr)
        return;
    navigator->pushNamed(
        QStringLiteral("/personalLedger"),
        QVariantMap{{QStringLiteral("accountId"), row.id.value_or(0)},
                    {QStringLiteral("accountName"), row.name.value_or(QString())}});
}

void PayableReceivableReportScreen::refreshTotal() {
    const Controller* c = controller();
    // Both conditions are needed: an empty list with a total of "12.00" still shows the card, and
    // so do listed rows with "0.00". The comparison is on text, so it depends on the two-decimal
    // form.
    const bool hidden = c->reportList.isEmpty() && c->totalAmount.get() == QLatin1String("0.00");
    if (totalCard_) {
        // The old card is deleted later by the event loop; clearing the pointer at once makes
        // totalCard() report null in the meantime.
        totalCard_->deleteLater();
        totalCard_ = nullptr;
    }
    if (hidden)
        return;
    const QString title = c->balanceType == ReportBalanceType::payable
                              ? QStringLiteral("Total Payable")
                              : QStringLiteral("Total Receivable");
    totalCard_ = AccountingStatCards::buildStatCard(ThemeColors::accent(),
                                                    QStringLiteral("account_balance_wallet"), title,
                                                    c->totalAmount.get());
    totalCard_->setObjectName(QStringLiteral("payableReceivableTotal"));
    totalBox_->addWidget(totalCard_);
}

// Lets the base class handle the event first, then starts the reload and returns without waiting
// for it.
void PayableReceivableReportScreen::showEvent(QShowEvent* event) {
    ControllerPage::showEvent(event);
    // Every time the report comes into view it loads page 1 again.
    platform::async::fireAndForget(controller()->forceRefreshOnOpen(), controller());
}

} // namespace corvane
