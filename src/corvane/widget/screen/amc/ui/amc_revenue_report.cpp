/*
 * Shows the revenue figures and the sold subscriptions of an AmcRevenueReportController in one
 * paged list, with the figures as its header. The header is rebuilt from the report, while
 * updateState picks the placeholder from the report, the rows and the loading flags. The first
 * fetch starts after a frame, and further pages are requested by the list through its load-more
 * callback. The purchase form reports back through its page result, and a true result fetches the
 * report again.
 */
#include "corvane/widget/screen/amc/ui/amc_revenue_report.h"

#include "corvane/api/controller_request.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/stat/stat_card.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/floating_add_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/amc/controllers/amc_revenue_report_controller.h"
#include "corvane/widget/screen/amc/ui/purchase_amc_form.h"
#include "corvane/widget/screen/amc/widgets/amc_subscription_card.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Builds the centred placeholder for both empty cases, no report and no subscriptions. The object
// name given by the caller tells the two boxes apart, while the lower label has the same name in
// both. The box has no parent yet; updateState passes it to the list.
QWidget* placeholder(const QString& message, const QString& line, const char* name) {
    auto* box = new QWidget();
    box->setObjectName(QString::fromLatin1(name));
    auto* column = new QVBoxLayout(box);
    column->addStretch(1);
    EmptyStateWidget::Options options;
    options.message = message;
    auto* empty = new EmptyStateWidget(options);
    column->addWidget(empty);
    auto* below = new QLabel(line);
    below->setObjectName(QStringLiteral("amcReportEmptyLine"));
    below->setAlignment(Qt::AlignCenter);
    below->setStyleSheet(themed(QStringLiteral("font-size: 13px; color: @mutedText;")));
    column->addWidget(below);
    column->addStretch(1);
    return box;
}

// The invoice of a subscription, as the PDF viewer titles it: "Est", "INV " and the number,
// and the customer's name.
CardRecord invoiceRecord(const AmcSubscriptionListPackages& sold) {
    // Each getter that needs the subscription captures its own copy, so the record stays usable
    // after the row or the whole list has been replaced. A missing customer name is turned into an
    // empty text, whereas the URL, status and invoice number are passed on as they are.
    CardRecord record;
    record.getInvoiceUrl = [sold] { return sold.invoiceUrl; };
    record.getJobCardNumber = [] { return std::optional<QString>(QString()); };
    record.getUsername = [sold] {
        return std::optional<QString>(sold.customerName.value_or(QString()));
    };
    record.getStatus = [sold] { return sold.status; };
    record.getVehicleNumber = [] { return std::optional<QString>(QString()); };
    record.getInvoiceNumber = [sold] { return sold.invoiceNumber; };
    return record;
}

} // namespace

AmcRevenueReport::AmcRevenueReport(QWidget* parent)
    : QWidget(parent)
    , controller_(AmcRevenueReportController::findOrPut()) {
    setObjectName(QStringLiteral("amcRevenueReport"));
    AmcRevenueReportController* c = controller_.get();

    auto* refresh = new QToolButton();
    refresh->setObjectName(QStringLiteral("amcReportRefresh"));
    refresh->setAccessibleName(QStringLiteral("Refresh"));
    refresh->setToolTip(QStringLiteral("Refresh (F5)"));
    refresh->setAutoRaise(true);
    refresh->setIcon(QIcon(
        platform::ui::materialIconPixmap(QStringLiteral("refresh"), 22, ThemeColors::text())));
    // The local button named refresh hides the method, so the call has to go through this.
    connect(refresh, &QToolButton::clicked, this, [this] { this->refresh(); });
    refresh_ = refresh;
    AppBarOptions bar;
    bar.actions.append(refresh);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(customAppBar(QStringLiteral("Offer & Package Reports"), bar));

    list_ = new PagedListView();
    list_->setObjectName(QStringLiteral("amcSubscriptionCards"));
    list_->setAccessibleName(QStringLiteral("Active Subscriptions"));
    // The list holds raw pointers into the controller: the rows and, further down, the two loading
    // flags. It is deleted by the QWidget base destructor, after the member controller_ is gone,
    // so it needs its own share.
    list_->keepAlive(controller_);
    const auto* rows = &c->subscriptions;
    list_->setRows(PagedListView::countOf(rows), [rows](QWidget* parent, int index) -> QWidget* {
        // A copy, because the PDF callback below runs on a later click, when the list may hold
        // other rows or fewer of them.
        const AmcSubscriptionListPackages sold = rows->at(index);
        // Amounts are shown as plain digits, so 1500 gives "1500" with no currency sign or
        // grouping. The first of the two callbacks is deliberately empty; the second opens the
        // invoice.
        auto* card = new amc::AmcSubscriptionCard(
            sold, [](qint64 amount) { return QString::number(amount); }, [] {},
            [sold] { CardActionHelper::handlePdfView(invoiceRecord(sold)); }, parent);
        return card;
    });
    list_->followRows(c->subscriptions);
    // The header follows revenueReport by itself, which is why updateState doesn't touch it.
    // buildHeader may return null, as it does before the first answer.
    auto* header = new platform::ui::RxRebuilder([this] { return buildHeader(); });
    header->watch(c->revenueReport);
    list_->setHeader(header);
    list_->setOnLoadMore(
        [this] {
            // After the last page hasMore is false and reaching the end of the list starts no
            // request.
            if (controller_->hasMore.get())
                ControllerRequest::startLogged(controller_->loadMoreSubscriptions(),
                                               QStringLiteral("Error fetching subscriptions: "),
                                               this);
        },
        &c->isLoading, &c->isLoadingMore);
    column->addWidget(list_, 1);

    // Not part of the column layout: its parent is the screen itself, so the list keeps the full
    // height.
    auto* add = new FloatingAddButton(
        ThemeColors::accent(), [this] { openPurchaseAmcForm(); }, this);
    add->setObjectName(QStringLiteral("amcReportAdd"));
    add->setAccessibleName(QStringLiteral("Purchase Package"));
    add_ = add;
    auto* addKey = new QShortcut(QKeySequence::New, this);
    connect(addKey, &QShortcut::activated, this, [this] { openPurchaseAmcForm(); });
    auto* refreshKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(refreshKey, &QShortcut::activated, this, [this] { this->refresh(); });

    // These four values are the ones updateState reads, so a value newly used there needs a
    // listener here as well. The call after them sets the first state, before anything has
    // changed.
    watches_.push_back(c->isLoading.listen([this](bool) { updateState(); }));
    watches_.push_back(c->isLoadingMore.listen([this](bool) { updateState(); }));
    watches_.push_back(c->revenueReport.listen([this](const auto&) { updateState(); }));
    watches_.push_back(c->subscriptions.listen([this](const auto&) { updateState(); }));
    updateState();

    // The screen travels as a parameter, which is copied into the coroutine frame; a capture would
    // die with the temporary lambda at the first suspension. It may be closed before the frame has
    // passed, so the pointer is checked before the fetch.
    platform::async::fireAndForget(
        [](QPointer<AmcRevenueReport> screen) -> QCoro::Task<> {
            co_await platform::async::afterNextFrame();
            if (!screen)
                co_return;
            ControllerRequest::startLogged(screen->controller_->fetchRevenueReport(),
                                           QStringLiteral("Error fetching revenue report: "),
                                           screen.data());
        }(QPointer<AmcRevenueReport>(this)),
        this);
}

AmcRevenueReport::~AmcRevenueReport() = default;

// Called again by the rebuilder when the report changes, so it builds a fresh widget tree from the
// current answer and keeps no pointers to it.
QWidget* AmcRevenueReport::buildHeader() {
    const auto& answer = controller_->revenueReport.get();
    // Without an answer there is no header at all, and updateState fills the list with a spinner
    // or the "No data available" text.
    if (!answer)
        return nullptr;
    auto* box = new QWidget();
    box->setObjectName(QStringLiteral("amcReportHeader"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 12, 0, 4);
    column->setSpacing(0);
    // An answer can come without a report part; the tiles are then left out and only the heading
    // is shown.
    if (answer->report) {
        // A missing figure counts as 0. The tiles capture these plain numbers and not the answer,
        // so a revenue of 12500 shows as "₹12500" even after the controller's answer has changed.
        const qint64 revenue = answer->report->totalRevenue.value_or(0);
        const qint64 active = answer->report->activeSubscriptions.value_or(0);
        auto* tiles = new QHBoxLayout();
        tiles->setSpacing(12);
        StatCard::Params totalTile;
        totalTile.title = QStringLiteral("Total Revenue");
        totalTile.getValue = [revenue] { return QStringLiteral("₹") + QString::number(revenue); };
        totalTile.fillWidth = true;
        auto* total = new StatCard(totalTile);
        total->setObjectName(QStringLiteral("amcTotalRevenue"));
        StatCard::Params plansTile;
        plansTile.title = QStringLiteral("Active Plans");
        plansTile.getValue = [active] { return QString::number(active); };
        plansTile.fillWidth = true;
        auto* plans = new StatCard(plansTile);
        plans->setObjectName(QStringLiteral("amcActivePlans"));
        // Equal stretch factors divide the row evenly between the two tiles.
        tiles->addWidget(total, 1);
        tiles->addWidget(plans, 1);
        column->addLayout(tiles);
        column->addSpacing(24);
    }
    auto* heading = new QLabel(QStringLiteral("Active Subscriptions"));
    heading->setObjectName(QStringLiteral("amcSubscriptionsHeading"));
    heading->setStyleSheet(
        themed(QStringLiteral("font-size: 16px; font-weight: 700; color: @headingText;")));
    column->addWidget(heading);
    return box;
}

// The order of the checks matters: first no report, then a report without subscriptions, and only
// then the cards. For example, a report with 0 rows gives "No subscriptions found", and once rows
// arrive the listener on subscriptions brings the call that removes the placeholder.
void AmcRevenueReport::updateState() {
    AmcRevenueReportController* c = controller_.get();
    // Set before the early returns, so the load-more state is passed on in every case.
    list_->setLoadingMore(c->isLoadingMore.get());
    // The spinner depends on the report being absent, not on loading alone: while a report is
    // held, a refresh that sets isLoading doesn't replace the cards with it.
    if (!c->revenueReport.get()) {
        if (c->isLoading.get()) {
            auto* spinner = new ScrollToLoadSpinner();
            spinner->setObjectName(QStringLiteral("amcReportSpinner"));
            list_->setPlaceholder(spinner);
        } else {
            list_->setPlaceholder(placeholder(QStringLiteral("No data available"),
                                              QStringLiteral("No Data found"), "amcReportEmpty"));
        }
        return;
    }
    if (c->subscriptions.get().isEmpty()) {
        list_->setPlaceholder(placeholder(QStringLiteral("No subscriptions found"),
                                          QStringLiteral("No Data found"),
                                          "amcSubscriptionsEmpty"));
        return;
    }
    list_->setPlaceholder(nullptr);
}

// Waits for the form to close, since its result decides whether to reload. The coroutine stays
// suspended as long as the form is open, so it holds the screen only through a QPointer and
// doesn't rely on it being there afterwards.
void AmcRevenueReport::openPurchaseAmcForm() {
    // A recorded sale reloads the figures and page 1.
    ControllerRequest::startLogged(
        [](QPointer<AmcRevenueReport> screen) -> QCoro::Task<> {
            auto pushing = AppNavigation::to(
                [](const platform::nav::RouteSettings&) { return new PurchaseAmcForm(); },
                PurchaseAmcForm::kRouteName);
            const QVariant result = co_await std::move(pushing);
            // The pointer is tested first, as the screen may be gone by now. The type check
            // accepts only a real bool: a QVariant holding the text "true" would also convert to
            // true, and a page closed without a result gives no bool, so neither causes a reload.
            if (screen && result.typeId() == QMetaType::Bool && result.toBool())
                screen->refresh();
        }(QPointer<AmcRevenueReport>(this)),
        QStringLiteral("Error opening the purchase form: "), this);
}

// Makes the same request as the first load and has no check for an empty list, so the button and
// F5 can also fetch again from the "No data available" state.
void AmcRevenueReport::refresh() {
    ControllerRequest::startLogged(controller_->fetchRevenueReport(),
                                   QStringLiteral("Error fetching revenue report: "), this);
}

} // namespace corvane
