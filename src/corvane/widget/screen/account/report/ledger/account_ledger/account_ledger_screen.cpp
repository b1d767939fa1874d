/*
 * Builds the account list around a paged list view: the search row is its top bar, the totals are
 * its header, and each row becomes a card on demand. Changes in the controller's reactive totals
 * and row list reach the widgets through listeners, while taps, refresh, scrolling and the filter
 * sheet go back as controller calls or navigation. An answer changes totals and rows one after
 * another, so the header must cope with every state in between. Row callbacks carry a position,
 * which is checked against the current rows again when it is used.
 */
#include "corvane/widget/screen/account/report/ledger/account_ledger/account_ledger_screen.h"

#include "corvane/api/controller_request.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/report/ledger/account_ledger/account_ledger_controller.h"
#include "corvane/widget/screen/account/report/ledger/personal_ledger/personal_ledger_screen.h"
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

namespace {

const QString kLoadLog = QStringLiteral("Error fetching account ledger report: ");

} // namespace

AccountLedgerScreen::AccountLedgerScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("accountLedgerScreen"));
    // The screen shares ownership of the controller through controller_, so the plain pointer c
    // used below stays valid while the screen's members exist.
    controller_ = platform::state::Registry::instance().put<AccountLedgerController>(
        [] { return std::make_shared<AccountLedgerController>(); });
    AccountLedgerController* c = controller_.get();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(customAppBar(QStringLiteral("Account Ledger"), {}, this));

    list_ = new PagedListView(this);
    list_->setObjectName(QStringLiteral("accountLedgerList"));
    list_->setAccessibleName(QStringLiteral("Account Ledger"));
    // The list's callbacks hold the plain pointer c, and as a child widget the list is deleted
    // only in the QWidget base destructor, after controller_ is gone. That is why the list is
    // given the shared pointer as well.
    list_->keepAlive(controller_);
    layout->addWidget(list_, 1);

    GenericSearchFilterRow::Config search;
    search.searchQuery = c->filters.searchText;
    search.onSearchChanged = [c](const QString& text) { c->onSearchChanged(text); };
    search.showFilter = true;
    // The QPointer turns null when the screen is destroyed, so a late tap does nothing instead of
    // calling into a dead object.
    const QPointer<AccountLedgerScreen> self(this);
    search.onFilterTap = [self] {
        if (self)
            self->openFilterSheet();
    };
    search.showDateFilter = true;
    search.date = c->filters.binding();
    searchRow_ = new GenericSearchFilterRow(std::move(search));
    list_->setTopBar(searchRow_);

    // The footer is built when the rows come or go; an answer's new totals are shown in its
    // cards in place (a build of the four cards costs about a third of reading 5,000 accounts,
    // and an answer sets its four totals and its rows one after another).
    footer_ = new platform::ui::RxRebuilder([this] { return buildFooter(); });
    footer_->setObjectName(QStringLiteral("accountLedgerFooter"));
    // Each total has its own listener, so one answer can run showFooterTotals several times, at
    // first with new and old values mixed. The call after the last change leaves all four cards
    // right.
    for (auto* total : {&c->totalOpening, &c->totalCredit, &c->totalDebit, &c->totalClosing})
        footerWatches_.push_back(total->listen([this](const QString&) { showFooterTotals(); }));
    // Rebuilds only when the presence of rows and of cards disagree. Going from 0 to 25 rows finds
    // no cards and builds them; going from 25 to 50 finds cards already there and leaves them;
    // going back to 0 removes them.
    footerWatches_.push_back(
        c->load.list.items.listen([this](const QList<AccountLedgerData>& rows) {
            if (rows.isEmpty() != footerCards_.isEmpty())
                footer_->rebuild();
        }));
    list_->setHeader(footer_);

    PagedListView::Config config;
    config.emptyText = [c] { return c->emptyTitle(); };
    config.onRefresh = [c] { ControllerRequest::startLogged(c->refreshList(), kLoadLog, c); };
    // Keys are positions ("#0", "#1" and so on), not account ids, so a row without an id still
    // gets a key and a row that moves takes the key of its new place.
    list_->bindPagedList(
        c->load.list, [](int index) { return QStringLiteral("#%1").arg(index); },
        [this](QWidget* parent, int index, std::shared_ptr<RecordCardState>) {
            return buildCard(parent, index);
        },
        std::move(config), {});
    // The load state is asked each time the trigger fires, so scrolling at the end starts no
    // request when the controller cannot load more.
    account_report::ReportScrollTrigger::attach(list_->verticalScrollBar(), [c] {
        if (c->load.canLoadMore())
            ControllerRequest::startLogged(c->fetchLedgerReport(false), kLoadLog, c);
    });
}

AccountLedgerScreen::~AccountLedgerScreen() = default;

// The order must match the titles in buildFooter, because values and cards are paired by index.
QStringList AccountLedgerScreen::totalTexts() const {
    const AccountLedgerController* c = controller_.get();
    return {c->totalOpening.get(), c->totalCredit.get(), c->totalDebit.get(),
            c->totalClosing.get()};
}

// The lists are cleared before the check for rows, so an empty footerCards_ reliably means that no
// totals are shown. The rows listener and showFooterTotals both depend on that.
QWidget* AccountLedgerScreen::buildFooter() {
    const AccountLedgerController* c = controller_.get();
    footerTitles_.clear();
    footerCards_.clear();
    if (c->load.list.items.isEmpty())
        return nullptr;
    const QStringList titles{QStringLiteral("Opening"), QStringLiteral("Credit"),
                             QStringLiteral("Debit"), QStringLiteral("Closing")};
    const QStringList values = totalTexts();
    QList<QWidget*> cards;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        auto* card = new account_report::ReportStatCard(titles[i], values[i]);
        cards.append(card);
        // Kept as QPointer, so an entry turns null if its card is deleted before the next build
        // clears the list.
        footerCards_.append(card);
        footerTitles_.append(titles[i]);
    }
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(PagedListView::sideMargin, 0, PagedListView::sideMargin, 8);
    column->addWidget(new AccountingStatCards(nullptr, cards));
    return box;
}

// Totals that arrive while there are no cards are not lost: once rows come, buildFooter reads the
// current values from the controller. When setValues reports that it could not update the cards in
// place, the header is built anew.
void AccountLedgerScreen::showFooterTotals() {
    if (!footerCards_.isEmpty() &&
        !account_report::ReportStatCard::setValues(footerCards_, totalTexts()))
        footer_->rebuild();
}

// Depends on the row alone and sets no callbacks; buildCard adds those. A missing name, city or
// group becomes an empty text.
AccountCardOptions AccountLedgerScreen::cardOptions(const AccountLedgerData& row) {
    AccountCardOptions o;
    o.useStackedLayout = true;
    o.title = row.accountName.value_or(QString());
    o.subtitle = row.city.value_or(QString());
    o.detail = row.group.value_or(QString());
    o.columns = {
        {QStringLiteral("Opening"), account_report::formatCurrencyValue(row.opening)},
        {QStringLiteral("Credit"), account_report::formatCurrencyValue(row.credit)},
        {QStringLiteral("Debit"), account_report::formatCurrencyValue(row.debit)},
        {QStringLiteral("Closing"), account_report::formatCurrencyValue(row.closing)},
    };
    o.editLabel = QStringLiteral("Edit");
    return o;
}

QWidget* AccountLedgerScreen::buildCard(QWidget* parent, int index) {
    const AccountLedgerController* c = controller_.get();
    if (index < 0 || index >= c->load.list.items.size())
        return nullptr;
    AccountCardOptions options = cardOptions(c->load.list.items.at(index));
    const QPointer<AccountLedgerScreen> self(this);
    // The callbacks keep the position, not the row, so a tap acts on whatever account stands there
    // at that moment. The range check in the called method covers a list that has become shorter
    // since the card was built.
    options.onTap = [self, index] {
        if (self)
            self->openPersonalLedger(index);
    };
    options.onEdit = [self, index] {
        if (self)
            self->editAccount(index);
    };
    return new GenericAccountMobileCard(std::move(options), parent);
}

void AccountLedgerScreen::openPersonalLedger(int index) {
    const AccountLedgerController* c = controller_.get();
    if (index < 0 || index >= c->load.list.items.size())
        return;
    const AccountLedgerData row = c->load.list.items.at(index);
    if (!row.id)
        return;
    const qint64 id = *row.id;
    const QString name = row.accountName.value_or(QString());
    // The page builder holds copies of the id and name, so it needs neither the row nor this
    // screen when it runs.
    platform::async::fireAndForget(AppNavigation::to(
                                       [id, name](const platform::nav::RouteSettings&) -> QWidget* {
                                           return new PersonalLedgerScreen(id, name);
                                       },
                                       QStringLiteral("/personalLedger")),
                                   this);
}

void AccountLedgerScreen::editAccount(int index) {
    AccountLedgerController* c = controller_.get();
    if (index < 0 || index >= c->load.list.items.size())
        return;
    // The id is copied out before the call, so the request does not depend on the row staying in
    // the list.
    const std::optional<qint64> id = c->load.list.items.at(index).id;
    if (!id)
        return;
    ControllerRequest::startLogged(c->editAccount(*id),
                                   QStringLiteral("Error opening the account: "), c);
}

void AccountLedgerScreen::openFilterSheet() {
    AccountLedgerController* c = controller_.get();
    // Must come before the tabs and the date binding are taken below, so that they are made from
    // the state this call leaves.
    c->openSheet();
    // Apply and reset touch only the controller, so they watch its lifetime rather than the
    // screen's.
    const QPointer<AccountLedgerController> guard(c);

    GenericFilterSheet::Config sheet;
    sheet.title = QStringLiteral("Filter Ledger Report");
    sheet.filterTabs = c->party.groupTab(QPointer<QObject>(c));
    sheet.filterTabs.append(c->party.placeTabs());
    sheet.showDateFilter = true;
    sheet.date = c->filters.binding();
    sheet.onFilterApply = [guard] {
        if (guard)
            guard->applySheet();
    };
    sheet.onFilterReset = [guard] {
        if (guard)
            guard->clearFilters();
    };
    platform::async::fireAndForget(GenericFilterSheet::show(this, std::move(sheet)), this);
}

} // namespace corvane
