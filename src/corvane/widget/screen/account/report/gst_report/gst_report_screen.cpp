/*
 * Builds the screen around one shared controller: a search row, a summary and a paged list, wired
 * together by callbacks. Searches, filters and scrolling go to the controller, which loads; the
 * summary is rebuilt when a watched total changes, and cards are built from the rows in the
 * controller's list. A click leads from the row index to the entry type and on to a route. The
 * filter sheet keeps its own selection and hands it over on apply. The controller is obtained
 * first because the rest of the constructor reads or captures it.
 */
#include "corvane/widget/screen/account/report/gst_report/gst_report_screen.h"

#include "corvane/api/controller_request.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/report/gst_report/gst_report_controller.h"
#include "corvane/widget/screen/account/report/gst_report/gst_report_rows.h"
#include "corvane/widget/screen/account/report/gst_report/gst_summary_badges.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_scroll_trigger.h"
#include "corvane/widget/screen/account/widgets/accounting_stat_cards.h"
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/rx_rebuilder.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <utility>

namespace corvane {

namespace {

const QString kLoadLog = QStringLiteral("Exception fetching GST report: ");

// "All" is the marker for no kind that the sheet's apply handler compares with. The other labels
// reach the controller unchanged, so a label altered here has to stay one that typeValue knows.
const QStringList& entryTypeOptions() {
    static const QStringList options{QStringLiteral("All"),
                                     QStringLiteral("Sales Invoice"),
                                     QStringLiteral("Purchase Invoice"),
                                     QStringLiteral("GST Expenses"),
                                     QStringLiteral("Sales Return"),
                                     QStringLiteral("Purchase Return")};
    return options;
}

// The label starts without a parent and gets one from GstSummaryBadges. One colour serves three
// times: 10% opaque as fill, 30% as border, full for the text. The two pale ones are written as
// HexArgb because the plain name() form drops the alpha.
QLabel* badge(const QString& text, const QColor& colour) {
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("gstSummaryBadge"));
    QColor fill = colour;
    fill.setAlphaF(0.1);
    QColor border = colour;
    border.setAlphaF(0.3);
    label->setStyleSheet(
        QStringLiteral("#gstSummaryBadge { background: %1; border: 1px solid %2;"
                       " border-radius: 8px; padding: 6px 10px; color: %3;"
                       " font-size: 12px; font-weight: 600; }")
            .arg(fill.name(QColor::HexArgb), border.name(QColor::HexArgb), colour.name()));
    return label;
}

} // namespace

GstReportScreen::GstReportScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("gstReportScreen"));
    controller_ = platform::state::Registry::instance().put<GstReportController>(
        [] { return std::make_shared<GstReportController>(); }, GstReportController::kTag);
    GstReportController* c = controller_.get();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(customAppBar(QStringLiteral("GST Report"), {}, this));

    list_ = new PagedListView(this);
    list_->setObjectName(QStringLiteral("gstReportList"));
    list_->setAccessibleName(QStringLiteral("GST Report"));
    // Members of this class are destroyed before QWidget deletes its children, so controller_ lets
    // go while the list still exists. The list is given the shared pointer too, since its
    // callbacks hold only the bare c.
    list_->keepAlive(controller_);
    layout->addWidget(list_, 1);

    GenericSearchFilterRow::Config search;
    search.searchQuery = c->filters.searchText;
    search.onSearchChanged = [c](const QString& text) { c->onSearchChanged(text); };
    search.showDateFilter = true;
    // From the row, clearing the date keeps the search and the kind.
    search.date = c->filters.binding();
    search.showFilter = true;
    const QPointer<GstReportScreen> self(this);
    search.onFilterTap = [self] {
        if (self)
            self->_showFilterSheet();
    };
    searchRow_ = new GenericSearchFilterRow(std::move(search));
    list_->setTopBar(searchRow_);

    // Every value buildSummary reads is watched below. A total added there needs its own watch
    // line, or the header would keep the old amount until another value changes.
    auto* summary = new platform::ui::RxRebuilder([this] { return buildSummary(); });
    summary->setObjectName(QStringLiteral("gstSummary"));
    summary->watch(c->totalTaxable);
    summary->watch(c->totalCgst);
    summary->watch(c->totalSgst);
    summary->watch(c->totalIgst);
    summary->watch(c->totalGst);
    summary->watch(c->netGstPayable);
    summary->watch(c->summary);
    list_->setHeader(summary);

    PagedListView::Config config;
    config.emptyText = [c] { return c->emptyText(); };
    config.onRefresh = [c] { ControllerRequest::startLogged(c->fetchReport(true), kLoadLog, c); };
    list_->bindPagedList(
        c->load.list, [](int index) { return QStringLiteral("#%1").arg(index); },
        [this](QWidget* parent, int index, std::shared_ptr<RecordCardState>) {
            return buildCard(parent, index);
        },
        std::move(config), {});
    // canLoadMore is asked first, so the scroll trigger starts no request when no further page may
    // be loaded.
    account_report::ReportScrollTrigger::attach(list_->verticalScrollBar(), [c] {
        if (c->load.canLoadMore())
            ControllerRequest::startLogged(c->loadMore(), kLoadLog, c);
    });
}

GstReportScreen::~GstReportScreen() = default;

// Builds the whole header anew on each call and returns it without a parent. It also refills the
// three text lists behind the accessors, so these describe the latest build.
QWidget* GstReportScreen::buildSummary() {
    GstReportController* c = controller_.get();
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(PagedListView::sideMargin, 0, PagedListView::sideMargin, 8);
    column->setSpacing(10);

    const GstReportRows::NetCard net = GstReportRows::netCard(c->netGstPayable.get());
    struct Spec {
        QColor colour;
        QString icon;
        QString title;
        QString value;
    };
    const QList<Spec> specs{
        {QColor::fromRgba(Shades::amber600), QStringLiteral("receipt_long"),
         QStringLiteral("Total Taxable"), GstReportRows::cardValue(c->totalTaxable.get())},
        {QColor::fromRgba(Shades::teal600), QStringLiteral("account_balance"),
         QStringLiteral("CGST"), GstReportRows::cardValue(c->totalCgst.get())},
        {QColor::fromRgba(Shades::violet600), QStringLiteral("account_balance"),
         QStringLiteral("SGST"), GstReportRows::cardValue(c->totalSgst.get())},
        {QColor::fromRgba(Shades::sky600), QStringLiteral("public"), QStringLiteral("IGST"),
         GstReportRows::cardValue(c->totalIgst.get())},
        {ThemeColors::accent(), QStringLiteral("summarize"), QStringLiteral("Total GST"),
         GstReportRows::cardValue(c->totalGst.get())},
        {net.colour, QStringLiteral("account_balance_wallet"), net.title, net.value},
    };
    QList<QWidget*> cards;
    // Emptied first because this runs again when a total changes; otherwise six more entries would
    // pile up each time.
    cardTitles_.clear();
    cardValues_.clear();
    for (const Spec& spec : specs) {
        cards.append(
            AccountingStatCards::buildStatCard(spec.colour, spec.icon, spec.title, spec.value));
        cardTitles_.append(spec.title);
        cardValues_.append(AccountingStatCards::statValueText(spec.value));
    }
    column->addWidget(new AccountingStatCards(nullptr, cards));

    auto* heading = new QLabel(QStringLiteral("GST Summary Breakdown"), box);
    heading->setObjectName(QStringLiteral("gstSummaryHeading"));
    heading->setStyleSheet(
        themed(QStringLiteral("#gstSummaryHeading { color: @strongText; font-size: 14px;"
                              " font-weight: 700; }")));
    column->addWidget(heading);

    const GstSummaryValues values = c->summary.get();
    // The order is the link to the values: badge i takes the text at i, so a line moved here would
    // show another kind's tax. The colours are those kindOf gives the same kinds. With "120.5" at
    // index 0 the first badge reads "Sales GST: ₹120.5"; an index past the end gives "0".
    const QList<QPair<QString, QColor>> kinds{
        {QStringLiteral("Sales GST"), QColor::fromRgba(Shades::teal600)},
        {QStringLiteral("Purchase GST"), QColor::fromRgba(Shades::violet600)},
        {QStringLiteral("Expense GST"), QColor::fromRgba(Shades::amber600)},
        {QStringLiteral("Sales Return GST"), QColor::fromRgba(Shades::green600)},
        {QStringLiteral("Purchase Return GST"), QColor::fromRgba(Shades::alertRed)},
    };
    QList<QWidget*> badges;
    badgeTexts_.clear();
    for (int i = 0; i < kinds.size(); ++i) {
        const QString text =
            kinds.at(i).first + QStringLiteral(": ₹") + values.texts.value(i, QStringLiteral("0"));
        badges.append(badge(text, kinds.at(i).second));
        badgeTexts_.append(text);
    }
    auto* flow = new GstSummaryBadges(badges, box);
    flow->setObjectName(QStringLiteral("gstSummaryBadges"));
    column->addWidget(flow);
    return box;
}

// An index outside the list gets no card. Otherwise the filter's start day goes along, since a row
// without a date shows that day instead.
QWidget* GstReportScreen::buildCard(QWidget* parent, int index) {
    GstReportController* c = controller_.get();
    if (index < 0 || index >= c->load.list.items.size())
        return nullptr;
    AccountCardOptions options =
        GstReportRows::cardOptions(c->load.list.items.at(index), c->filters.startDate->get());
    const QPointer<GstReportScreen> self(this);
    // Only the index is captured; the row is looked up at click time, which is why
    // _onSourceViewTap checks the range again.
    options.onTap = [self, index] {
        if (self)
            self->_onSourceViewTap(index);
    };
    // Copied before the options are moved into the card, as a moved-from title can no longer be
    // relied on.
    const QString name = options.title;
    auto* card = new GenericAccountMobileCard(std::move(options), parent);
    card->setAccessibleName(name);
    return card;
}

void GstReportScreen::_onSourceViewTap(int index) {
    GstReportController* c = controller_.get();
    if (index < 0 || index >= c->load.list.items.size())
        return;
    const std::optional<QString> route =
        GstReportRows::sourceRoute(c->load.list.items.at(index).entryType);
    if (!route)
        return;
    platform::async::fireAndForget(AppNavigation::toNamedFromDashboard(*route), this);
}

void GstReportScreen::_showFilterSheet() {
    GstReportController* c = controller_.get();
    GenericFilterTab tab;
    tab.title = QStringLiteral("Entry Type");
    tab.options = entryTypeOptions();
    tab.isMultiSelect = false;
    // A missing or empty kind is shown as the chip "All", so the sheet opens with one option
    // selected.
    const std::optional<QString> current = c->entryTypeFilter.get();
    tab.selectedOptions->assignAll(
        {current && !current->isEmpty() ? *current : QStringLiteral("All")});
    // The apply handler shares this selection with the tab copied into the config, so it reads the
    // chips as the user left them.
    const auto selected = tab.selectedOptions;

    GenericFilterSheet::Config config;
    config.title = QStringLiteral("Filter GST Report");
    config.filterTabs = {tab};
    config.showDateFilter = true;
    // Has to come before the next assignment: the binding brings its own way of clearing the date,
    // which would replace the sheet's if it were copied in later.
    config.date = c->filters.binding();
    // Inside the sheet, clearing the date clears every filter.
    config.date.onClearDateFilter = [c] { c->clearFilters(); };
    config.onFilterApply = [c, selected] {
        // No chip and "All" both become nullopt; another label, say "Sales Return", goes through
        // as it stands.
        const QList<QString> chosen = selected->get();
        if (chosen.isEmpty() || chosen.first() == QLatin1String("All"))
            c->applyTypeFilter(std::nullopt);
        else
            c->applyTypeFilter(chosen.first());
    };
    config.onFilterReset = [c] { c->clearFilters(); };
    platform::async::fireAndForget(GenericFilterSheet::show(this, std::move(config)), this);
}

} // namespace corvane
