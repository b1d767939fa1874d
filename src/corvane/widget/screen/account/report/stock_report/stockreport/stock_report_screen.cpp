/*
 * Shows the stock report as a searchable, paged list of cards and leads from a card to the
 * product's ledger or its edit form. The screen holds no report data: rows, filters and paging
 * live in the controller, and the widgets reach them there through callbacks. Refreshing,
 * scrolling and the row actions start requests on the controller, whose list the list view is
 * bound to. Work that outlasts a call is guarded by a QPointer, since the screen or the controller
 * may be gone when it ends.
 */
#include "corvane/widget/screen/account/report/stock_report/stockreport/stock_report_screen.h"

#include "corvane/api/controller_request.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/floating_add_button.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_formatters.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_scroll_trigger.h"
#include "corvane/widget/screen/account/report/stock_report/new_voucher_menu.h"
#include "corvane/widget/screen/account/report/stock_report/stockproductledger/stock_product_ledger_screen.h"
#include "corvane/widget/screen/account/report/stock_report/stockreport/stock_report_controller.h"
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

#include <QPointer>
#include <QVBoxLayout>

namespace corvane {

StockReportScreen::StockReportScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("stockReportScreen"));
    controller_ = platform::state::Registry::instance().put<StockReportController>(
        [] { return std::make_shared<StockReportController>(); });
    StockReportController* c = controller_.get();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(customAppBar(QStringLiteral("Stock Report"), {}, this));

    list_ = new PagedListView(this);
    list_->setObjectName(QStringLiteral("stockReportList"));
    list_->setAccessibleName(QStringLiteral("Stock Report"));
    // The list gets its own share of the controller because the callbacks below capture the bare
    // pointer c. The member controller_ is destroyed before QWidget deletes the child widgets, so
    // without this share those callbacks could be left with a dangling pointer during teardown.
    list_->keepAlive(controller_);
    list_->setRowInsets(PagedListView::sideMargin, kSpaceAfterRows);
    layout->addWidget(list_, 1);

    GenericSearchFilterRow::Config search;
    search.searchQuery = c->filters.searchText;
    search.onSearchChanged = [c](const QString& text) { c->onSearchChanged(text); };
    search.showFilter = true;
    const QPointer<StockReportScreen> self(this);
    search.onFilterTap = [self] {
        if (self)
            self->openFilterSheet();
    };
    search.showDateFilter = true;
    search.date = c->filters.binding();
    searchRow_ = new GenericSearchFilterRow(std::move(search));
    list_->setTopBar(searchRow_);

    PagedListView::Config config;
    config.emptyText = [c] { return c->emptyTitle(); };
    config.onRefresh = [c] {
        ControllerRequest::startLogged(c->refreshList(), StockReportController::kLoadLog, c);
    };
    // The text for a row comes from its position, not from its product: row 0 gives "#0". The card
    // is built from the controller's current items, so no row data is captured here.
    list_->bindPagedList(
        c->load.list, [](int index) { return QStringLiteral("#%1").arg(index); },
        [this](QWidget* parent, int index, std::shared_ptr<RecordCardState>) {
            return buildCard(parent, index);
        },
        std::move(config), {});
    // canLoadMore is asked at each trigger, so a scroll with no further page to fetch starts no
    // request. The argument false asks for a further page; page 1 is left to the refresh and
    // reload paths.
    account_report::ReportScrollTrigger::attach(list_->verticalScrollBar(), [c] {
        if (c->load.canLoadMore())
            ControllerRequest::startLogged(c->fetchStockReport(false),
                                           StockReportController::kLoadLog, c);
    });

    auto* add = new FloatingAddButton(
        ThemeColors::accent(),
        [self] {
            if (self)
                self->openNewVoucherMenu();
        },
        this);
    add->setObjectName(QStringLiteral("stockReportAdd"));
    add->setAccessibleName(QStringLiteral("New voucher"));
    add_ = add;
}

StockReportScreen::~StockReportScreen() = default;

// The content depends on the row alone, so it can be built without a screen. A missing product
// name gives an empty title, not a missing card.
AccountCardOptions StockReportScreen::cardOptions(const StockReportData& row) {
    using account_report::formatCurrencyValue;
    using account_report::formatEmptyString;
    AccountCardOptions o;
    o.useStackedLayout = true;
    o.title = row.productName.value_or(QString());
    o.columns = {
        {QStringLiteral("Opening"), formatEmptyString(row.openingQty)},
        {QStringLiteral("Inward"), formatEmptyString(row.inwardQty)},
        {QStringLiteral("Outward"), formatEmptyString(row.outwardQty)},
        {QStringLiteral("Closing"), formatEmptyString(row.closingQty)},
        {QStringLiteral("Outward Amt"), formatCurrencyValue(row.outwardAmount)},
        {QStringLiteral("Closing Amt"), formatCurrencyValue(row.closingAmount)},
    };
    o.editLabel = QStringLiteral("Edit Product");
    return o;
}

QWidget* StockReportScreen::buildCard(QWidget* parent, int index) {
    const StockReportController* c = controller_.get();
    if (index < 0 || index >= c->load.list.items.size())
        return nullptr;
    AccountCardOptions options = cardOptions(c->load.list.items.at(index));
    const QPointer<StockReportScreen> self(this);
    // The callbacks keep the index, not the row, and openLedger and editProduct check the range
    // again: with 20 rows at build time and 5 after a reload, a late click on row 12 does nothing.
    options.onTap = [self, index] {
        if (self)
            self->openLedger(index);
    };
    options.onEdit = [self, index] {
        if (self)
            self->editProduct(index);
    };
    return new GenericAccountMobileCard(std::move(options), parent);
}

void StockReportScreen::openLedger(int index) {
    StockReportController* c = controller_.get();
    if (index < 0 || index >= c->load.list.items.size())
        return;
    const std::optional<qint64> product = c->load.list.items.at(index).productId;
    if (!product)
        return;
    const qint64 id = *product;
    const QPointer<StockReportController> guard(c);
    // The id and the guard are parameters of the coroutine, not captures: parameters are copied
    // into the coroutine frame, while captures would die with this temporary lambda. The id was
    // copied out of the row beforehand, so the list may change while the ledger is open.
    platform::async::fireAndForget(
        [](qint64 id, QPointer<StockReportController> guard) -> QCoro::Task<> {
            auto opening = AppNavigation::to(
                [id](const platform::nav::RouteSettings&) -> QWidget* {
                    return new StockProductLedgerScreen(id);
                },
                QStringLiteral("StockProductLedgerScreen"));
            co_await std::move(opening);
            // The ledger's result is not looked at: the report reloads however the ledger was
            // closed, as long as the controller still exists.
            if (guard)
                guard->startReload();
        }(id, guard),
        this);
}

void StockReportScreen::editProduct(int index) {
    StockReportController* c = controller_.get();
    if (index < 0 || index >= c->load.list.items.size())
        return;
    const std::optional<qint64> product = c->load.list.items.at(index).productId;
    if (!product)
        return;
    ControllerRequest::startLogged(c->editProduct(*product),
                                   QStringLiteral("Error opening the product: "), c);
}

void StockReportScreen::openFilterSheet() {
    StockReportController* c = controller_.get();
    // Runs before the tabs are built: it fills the sheet's chips with the statuses in force, so
    // chips left over from a sheet closed without Apply do not show up again.
    c->openSheet();
    const QPointer<StockReportController> guard(c);

    GenericFilterTab status;
    status.title = QStringLiteral("Stock Status");
    status.options = {StockReportController::kWithStock, StockReportController::kWithoutStock};
    status.selectionType = FilterSelectionType::chip;
    status.isMultiSelect = true;
    // The chips share the controller's sheet list, not stockStatus, so tapping one leaves the
    // filter in force alone until applyFilters runs.
    status.selectedOptions = c->sheetStatus;

    GenericFilterSheet::Config sheet;
    sheet.title = QStringLiteral("Filter Stock Report");
    sheet.filterTabs = c->party.groupTab(QPointer<QObject>(c));
    sheet.filterTabs.append(status);
    sheet.filterTabs.append(c->party.placeTabs());
    sheet.showDateFilter = true;
    sheet.date = c->filters.binding();
    sheet.onFilterApply = [guard] {
        if (guard)
            guard->applyFilters();
    };
    sheet.onFilterReset = [guard] {
        if (guard)
            guard->clearFilters();
    };
    platform::async::fireAndForget(GenericFilterSheet::show(this, std::move(sheet)), this);
}

void StockReportScreen::openNewVoucherMenu() {
    const QPointer<StockReportController> guard(controller_.get());
    platform::async::fireAndForget(
        [](QWidget* context, QPointer<StockReportController> guard) -> QCoro::Task<> {
            auto showing = account_report::NewVoucherMenu::show(context);
            const bool saved = co_await std::move(showing);
            // A menu closed without a saved voucher has changed no stock from here, so the reload
            // waits for true.
            if (saved && guard)
                guard->startReload();
        }(this, guard),
        this);
}

} // namespace corvane
