/*
 * Builds the ledger page of one product and connects it to its controller, which holds the
 * filters, the lines and the last answer. User actions go to the controller, and its new answer or
 * lines come back through the watched values, which rebuild the totals, and through the bound
 * list, which asks for cards by index. Cards pass only their index back, and the line is looked up
 * again at the moment of the action. Work that can outlast the page or the controller holds them
 * through QPointer guards and checks these before use.
 */
#include "corvane/widget/screen/account/report/stock_report/stockproductledger/stock_product_ledger_screen.h"

#include "corvane/api/controller_request.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/floating_add_button.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_formatters.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_stat_card.h"
#include "corvane/widget/screen/account/report/stock_report/new_voucher_menu.h"
#include "corvane/widget/screen/account/report/stock_report/stockproductledger/stock_product_ledger_controller.h"
#include "corvane/widget/screen/account/widgets/accounting_stat_cards.h"
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/rx_rebuilder.h"

#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>

namespace corvane {

StockProductLedgerScreen::StockProductLedgerScreen(qint64 productId, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("stockProductLedgerScreen"));
    // Bound to this page: the next product's screen gets its own controller.
    auto& registry = platform::state::Registry::instance();
    // The controller is registered by type alone, so the one found may belong to another product.
    // With product 7 registered and product 9 opened, it is removed before the put below; with
    // product 9 already registered it stays.
    if (registry.isRegistered<StockProductLedgerController>() &&
        registry.find<StockProductLedgerController>()->productId != productId)
        registry.remove<StockProductLedgerController>();
    controller_ = registry.put<StockProductLedgerController>(
        [productId] { return std::make_shared<StockProductLedgerController>(productId); });
    StockProductLedgerController* c = controller_.get();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(customAppBar(QStringLiteral("Stock Product Ledger"), {}, this));

    list_ = new PagedListView(this);
    list_->setObjectName(QStringLiteral("stockProductLedgerList"));
    list_->setAccessibleName(QStringLiteral("Stock Product Ledger"));
    // The callbacks below hold the controller as the raw pointer c. The list is a child widget,
    // destroyed by the QWidget base only after this class's members, controller_ among them, are
    // gone, so it needs its own share.
    list_->keepAlive(controller_);
    list_->setRowInsets(PagedListView::sideMargin, 80);
    layout->addWidget(list_, 1);

    GenericSearchFilterRow::Config search;
    search.searchQuery = c->filters.searchText;
    search.onSearchChanged = [c](const QString& text) { c->onSearchChanged(text); };
    search.showFilter = true;
    // The callbacks that reach the page capture this guard instead of the bare pointer, so a tap
    // that arrives after the page is destroyed does nothing.
    const QPointer<StockProductLedgerScreen> self(this);
    search.onFilterTap = [self] {
        if (self)
            self->openFilterSheet();
    };
    search.showDateFilter = true;
    search.date = c->filters.binding();
    searchRow_ = new GenericSearchFilterRow(std::move(search));
    list_->setTopBar(searchRow_);

    auto* totals = new platform::ui::RxRebuilder([this] { return buildTotals(); });
    totals->setObjectName(QStringLiteral("stockProductLedgerTotals"));
    // Both values are watched because showsTotals depends on both: an answer without lines shows
    // no totals, and neither do lines without an answer.
    totals->watch(c->answer);
    totals->watch(c->list.items);
    list_->setHeader(totals);

    PagedListView::Config config;
    config.emptyText = [c] { return c->emptyTitle(); };
    config.onRefresh = [c] { c->startLoad(true); };
    list_->bindPagedList(
        c->list, [](int index) { return QStringLiteral("#%1").arg(index); },
        [this](QWidget* parent, int index, std::shared_ptr<RecordCardState>) {
            return buildCard(parent, index);
        },
        std::move(config), {});
    // Reaching the end of the list loads the whole ledger again, silently.
    QScrollBar* bar = list_->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [c, bar](int value) {
        // A list that fits the view has maximum 0 and would meet value >= maximum at once, so it
        // is excluded. With a maximum of 900, value 900 loads and 899 does not. Both load checks
        // are needed, since a silent load leaves the loading flag down and only isFetching can
        // reveal it.
        if (bar->maximum() > 0 && value >= bar->maximum() && !c->list.loading.get() &&
            !c->list.isFetching())
            c->startLoad(true);
    });

    auto* add = new FloatingAddButton(
        ThemeColors::accent(),
        [self] {
            if (self)
                self->openNewVoucherMenu();
        },
        this);
    add->setObjectName(QStringLiteral("stockProductLedgerAdd"));
    add->setAccessibleName(QStringLiteral("New voucher"));
    add_ = add;
}

StockProductLedgerScreen::~StockProductLedgerScreen() = default;

std::optional<StockProductLedgerScreen::Badge>
StockProductLedgerScreen::badgeOf(const StockProductLedgerData& line) {
    const QString inOut = line.inOut.value_or(QString());
    // Tested before the codes, so an opening line that carries "R" still gets no badge.
    if (line.isOpeningLine() || inOut.isEmpty())
        return std::nullopt;
    if (inOut == QLatin1String("R"))
        return Badge{QStringLiteral("Inward"), QColor::fromRgba(Shades::emerald500)};
    if (inOut == QLatin1String("I"))
        return Badge{QStringLiteral("Outward"), QColor::fromRgba(Shades::orange500)};
    // The codes are compared with case, so a lower-case "r" ends here and is shown as "r" in grey.
    return Badge{inOut, QColor::fromRgba(Shades::gray500)};
}

AccountCardOptions StockProductLedgerScreen::cardOptions(const StockProductLedgerData& line) {
    AccountCardOptions o;
    o.useStackedLayout = true;
    // Only a missing party gives "No Name"; a party sent as an empty text stays empty.
    o.title = line.partyName.value_or(QStringLiteral("No Name"));
    o.dateText = line.billDate;
    if (const std::optional<Badge> badge = badgeOf(line)) {
        o.badgeText = badge->text;
        o.badgeColor = badge->colour;
    }
    o.columns = {
        {QStringLiteral("Qty"), account_report::formatEmptyString(line.qty)},
        {QStringLiteral("Rate"), account_report::formatEmptyString(line.rate)},
        {QStringLiteral("Amount"), account_report::formatCurrencyValue(line.amount)},
    };
    o.footerTag = line.type.value_or(QString());
    return o;
}

QWidget* StockProductLedgerScreen::buildTotals() {
    const StockProductLedgerController* c = controller_.get();
    // Emptied before the early return, so footerTitles and footerValues are empty while no totals
    // show, and a rebuild does not append a second set of six.
    footerTitles_.clear();
    footerValues_.clear();
    if (!c->showsTotals())
        return nullptr;
    // The dereference relies on the showsTotals check above, which is false when no answer is
    // held.
    const StockProductLedgerEntity& a = *c->answer.get();
    const auto value = [](const std::optional<QString>& text) {
        // Stands in for missing values only; an empty text is passed on as it is.
        return text.value_or(QStringLiteral("0"));
    };
    const QList<QPair<QString, QString>> totals{
        {QStringLiteral("Inward"), value(a.totalInwardQty)},
        {QStringLiteral("Outward"), value(a.totalOutwardQty)},
        {QStringLiteral("Closing"), value(a.closingQty)},
        {QStringLiteral("Inward Amt"), value(a.totalInwardAmount)},
        {QStringLiteral("Outward Amt"), value(a.totalOutwardAmount)},
        {QStringLiteral("Closing Amt"), value(a.closingAmount)},
    };
    QList<QWidget*> cards;
    for (const auto& [title, text] : totals) {
        auto* card =
            new account_report::ReportStatCard(title, text, account_report::ReportStatCard::kWidth);
        cards.append(card);
        footerTitles_.append(title);
        // Taken from the card, not from the raw text, so footerValues reports what the card holds
        // as its value. Both lists are filled in step: the title at position 2 belongs to the
        // value at position 2.
        footerValues_.append(card->valueText());
    }
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(PagedListView::sideMargin, 0, PagedListView::sideMargin, 8);
    column->addWidget(new AccountingStatCards(nullptr, cards));
    return box;
}

QWidget* StockProductLedgerScreen::buildCard(QWidget* parent, int index) {
    const StockProductLedgerController* c = controller_.get();
    // Valid indexes run from 0 to size - 1; an index left over from a longer ledger gets no card.
    if (index < 0 || index >= c->list.items.size())
        return nullptr;
    const StockProductLedgerData& line = c->list.items.at(index);
    AccountCardOptions options = cardOptions(line);
    if (!line.isOpeningLine()) {
        const QPointer<StockProductLedgerScreen> self(this);
        // Captures the index and not the line, because a reload may replace the items while the
        // card still exists.
        options.onTap = [self, index] {
            if (self)
                self->editLine(index);
        };
        // Copies the callback, so it has to follow the assignment of onTap; before it, the edit
        // action would be empty.
        options.onEdit = options.onTap;
        options.onDelete = [self, index] {
            if (self)
                self->deleteLine(index);
        };
    }
    return new GenericAccountMobileCard(std::move(options), parent);
}

void StockProductLedgerScreen::editLine(int index) {
    StockProductLedgerController* c = controller_.get();
    // Checked again although the opening line's card has no actions: the method is public, and the
    // lines may have changed since the card was built.
    if (index < 0 || index >= c->list.items.size() || c->list.items.at(index).isOpeningLine())
        return;
    // handleEdit takes the line by value, so the running task keeps its own copy when a reload
    // replaces the items during the edit.
    ControllerRequest::startLogged(c->handleEdit(c->list.items.at(index)),
                                   QStringLiteral("Error opening the voucher: "), c);
}

void StockProductLedgerScreen::deleteLine(int index) {
    StockProductLedgerController* c = controller_.get();
    if (index < 0 || index >= c->list.items.size() || c->list.items.at(index).isOpeningLine())
        return;
    // The copy matters here too: the voucher deleted after the question is the one chosen, even if
    // the lines have changed in the meantime.
    ControllerRequest::startLogged(c->handleDelete(c->list.items.at(index)),
                                   QStringLiteral("Error deleting entry: "), c);
}

void StockProductLedgerScreen::openFilterSheet() {
    StockProductLedgerController* c = controller_.get();
    // Runs before the tabs are made, so they are built from party filters already prepared for
    // this opening of the sheet.
    c->openSheet();
    const QPointer<StockProductLedgerController> guard(c);
    GenericFilterSheet::Config sheet;
    sheet.title = QStringLiteral("Filter Ledger");
    sheet.filterTabs = c->party.groupTab(QPointer<QObject>(c));
    sheet.filterTabs.append(c->party.placeTabs());
    sheet.showDateFilter = true;
    // The same binding as in the search row, so both places work on one period.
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

void StockProductLedgerScreen::openNewVoucherMenu() {
    const QPointer<StockProductLedgerController> guard(controller_.get());
    // The lambda captures nothing and receives the page and the guard as parameters. Parameters
    // are copied into the coroutine's frame, while captures would vanish with the temporary lambda
    // at the end of this statement, before the menu is answered.
    platform::async::fireAndForget(
        [](QWidget* context, QPointer<StockProductLedgerController> guard) -> QCoro::Task<> {
            auto showing = account_report::NewVoucherMenu::show(context);
            const bool saved = co_await std::move(showing);
            // The guard is read only after the wait, as the controller may have gone while the
            // menu was open. This load is not silent, so the loading flag shows.
            if (saved && guard)
                guard->startLoad(false);
        }(this, guard),
        this);
}

} // namespace corvane
