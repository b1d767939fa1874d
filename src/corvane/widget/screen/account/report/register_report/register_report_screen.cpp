/*
 * Builds the widgets once in the constructor and then lets them follow the controller's observable
 * values. Search, date presets, refresh and scrolling call into the controller; its new rows and
 * totals come back through the list binding and the footer's watches, which call buildCard and
 * buildFooter. The filter sheet edits the same filters as the search row, so both act on one
 * period.
 */
#include "corvane/widget/screen/account/report/register_report/register_report_screen.h"

#include "corvane/api/controller_request.h"
#include "corvane/utils/app_colors.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/report/register_report/register_report_controller.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_formatters.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_scroll_trigger.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_stat_card.h"
#include "corvane/widget/screen/account/widgets/accounting_stat_cards.h"
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/rx_rebuilder.h"

#include <QPointer>
#include <QVBoxLayout>

namespace corvane {

RegisterReportScreen::RegisterReportScreen(RegisterType type, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("registerReportScreen"));
    // The tag tells the six registers apart in the registry, since they all share one controller
    // class. The controller comes first because the widgets below bind to its filters, rows and
    // totals.
    controller_ = platform::state::Registry::instance().put<RegisterReportController>(
        [type] { return std::make_shared<RegisterReportController>(type); },
        RegisterReportController::tagFor(type));
    RegisterReportController* c = controller_.get();
    const QString title = RegisterTypes::of(type).title;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(customAppBar(title, {}, this));

    list_ = new PagedListView(this);
    list_->setObjectName(QStringLiteral("registerReportList"));
    list_->setAccessibleName(title);
    // The screen's members are destroyed before QWidget deletes its children, so controller_ lets
    // go while the list and the callbacks holding the raw c still exist. Handing the list the
    // shared pointer covers that gap.
    list_->keepAlive(controller_);
    layout->addWidget(list_, 1);

    GenericSearchFilterRow::Config search;
    search.searchQuery = c->filters.searchText;
    search.onSearchChanged = [c](const QString& text) { c->onSearchChanged(text); };
    search.showFilter = true;
    // A guarded pointer makes a tap that arrives after the screen is gone do nothing.
    const QPointer<RegisterReportScreen> self(this);
    search.onFilterTap = [self] {
        if (self)
            self->openFilterSheet();
    };
    search.showDateFilter = true;
    search.date = c->filters.binding();
    searchRow_ = new GenericSearchFilterRow(std::move(search));
    list_->setTopBar(searchRow_);

    auto* footer = new platform::ui::RxRebuilder([this] { return buildFooter(); });
    footer->setObjectName(QStringLiteral("registerReportFooter"));
    for (auto* total : {&c->totalTaxable, &c->totalStateTax, &c->totalCentralTax,
                        &c->totalIntegratedTax, &c->totalBillAmount})
        footer->watch(*total);
    // The rows are watched as well because they decide whether the footer exists. A refused page 1
    // empties the rows but leaves the totals as they were, so only the change of rows can take the
    // cards away.
    footer->watch(c->list.items);
    list_->setHeader(footer);

    PagedListView::Config config;
    config.emptyText = [c] { return c->emptyTitle(); };
    config.onRefresh = [c] { c->startRefresh(); };
    // The text given for a row depends on its position alone: index 0 gives "#0" whichever bill
    // stands there after a reload.
    list_->bindPagedList(
        c->list, [](int index) { return QStringLiteral("#%1").arg(index); },
        [this](QWidget* parent, int index, std::shared_ptr<RecordCardState>) {
            return buildCard(parent, index);
        },
        std::move(config), {});
    account_report::ReportScrollTrigger::attach(list_->verticalScrollBar(), [c] {
        // Checked before a load is started, so reaching the end with nothing more to fetch, or
        // during a load, starts no task. fetchReport checks again for callers that come by another
        // way.
        if (c->canLoadMore())
            ControllerRequest::startLogged(c->loadMore(), RegisterReportController::kLoadLog, c);
    });
}

RegisterReportScreen::~RegisterReportScreen() = default;

QWidget* RegisterReportScreen::buildFooter() {
    const RegisterReportController* c = controller_.get();
    // Cleared before the early return, so the accessors report no totals while no cards are shown.
    footerTitles_.clear();
    footerValues_.clear();
    if (c->list.items.isEmpty())
        return nullptr;
    const QList<QPair<QString, QString>> totals{
        {QStringLiteral("Taxable"), c->totalTaxable.get()},
        {QStringLiteral("State Tax"), c->totalStateTax.get()},
        {QStringLiteral("Central Tax"), c->totalCentralTax.get()},
        {QStringLiteral("Int. Tax"), c->totalIntegratedTax.get()},
        {QStringLiteral("Bill Amount"), c->totalBillAmount.get()},
    };
    QList<QWidget*> cards;
    for (const auto& [title, value] : totals) {
        auto* card = new account_report::ReportStatCard(title, value);
        cards.append(card);
        footerTitles_.append(title);
        // Taken from the card, not from the controller, so footerValues() gives the text as the
        // card holds it.
        footerValues_.append(card->valueText());
    }
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(PagedListView::sideMargin, 0, PagedListView::sideMargin, 8);
    column->addWidget(new AccountingStatCards(nullptr, cards));
    return box;
}

AccountCardOptions RegisterReportScreen::cardOptions(const RegisterReportData& row) {
    AccountCardOptions o;
    o.useStackedLayout = true;
    // The fallback replaces only an absent name; a name that is present but empty is kept.
    o.title = row.partyName.value_or(QStringLiteral("No Name"));
    o.dateText = row.billDate;
    o.numberText = row.billNo;
    // An absent and an empty GSTIN are treated alike: the card gets no badge.
    const QString gstin = row.partyGstinNo.value_or(QString());
    if (!gstin.isEmpty()) {
        o.badgeText = gstin;
        o.badgeColor = QColor::fromRgba(Shades::materialBlueGrey);
    }
    // The same five titles in the same order as in buildFooter, so a bill reads like the totals
    // above it; change both together.
    o.columns = {
        {QStringLiteral("Taxable"), account_report::formatCurrencyValue(row.gstAssessableAmount)},
        {QStringLiteral("State Tax"), account_report::formatCurrencyValue(row.stateTaxAmount)},
        {QStringLiteral("Central Tax"), account_report::formatCurrencyValue(row.centralTaxAmount)},
        {QStringLiteral("Int. Tax"), account_report::formatCurrencyValue(row.integratedTaxAmount)},
        {QStringLiteral("Bill Amount"), account_report::formatCurrencyValue(row.billAmount)},
    };
    return o;
}

QWidget* RegisterReportScreen::buildCard(QWidget* parent, int index) {
    const RegisterReportController* c = controller_.get();
    // With 3 rows the indexes 0 to 2 give a card and 3 gives none. The check must precede at(),
    // which requires a valid index.
    if (index < 0 || index >= c->list.items.size())
        return nullptr;
    return new GenericAccountMobileCard(cardOptions(c->list.items.at(index)), parent);
}

// Returns without waiting for the sheet. The sheet's callbacks may therefore run later, so they
// hold a guarded pointer to the controller and do nothing once it is gone.
void RegisterReportScreen::openFilterSheet() {
    RegisterReportController* c = controller_.get();
    const QPointer<RegisterReportController> guard(c);
    GenericFilterSheet::Config sheet;
    sheet.title = QStringLiteral("Filter ") + c->info().title;
    sheet.showDateFilter = true;
    sheet.date = c->filters.binding();
    sheet.onFilterApply = [guard] {
        if (guard)
            guard->startRefresh();
    };
    // Reset starts no load here; the filters announce their changes through the callback set in
    // the controller's constructor, which starts the refresh.
    sheet.onFilterReset = [guard] {
        if (guard)
            guard->clearDateFilter();
    };
    platform::async::fireAndForget(GenericFilterSheet::show(this, std::move(sheet)), this);
}

} // namespace corvane
