/*
 * Builds the widgets of a cash or bank book and wires them to a controller that is looked up by
 * report type. The controller holds rows, totals and filters; the list asks buildCard for a card
 * by index, and the summary is rebuilt when a watched value changes. A click on a card leads
 * through openRowActions to the coroutine runRowActions, which shows the sheet and acts on the
 * answer. Rows are addressed by index up to that point and by copy from there on, because the list
 * can change while the sheet is open.
 */
#include "corvane/widget/screen/account/report/cash_bank_report/cash_bank_report_screen.h"

#include "corvane/api/controller_request.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/report/cash_bank_report/cash_bank_report_controller.h"
#include "corvane/widget/screen/account/report/cash_bank_report/cash_bank_report_rows.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_scroll_trigger.h"
#include "corvane/widget/screen/account/widgets/accounting_stat_cards.h"
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/rx_rebuilder.h"

#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace corvane {

namespace {

// These two values travel from sheetEntry through closeTop back to runRowActions, which compares
// the sheet's result with them, so both ends must use the same constants.
const QString kView = QStringLiteral("view");
const QString kShare = QStringLiteral("share");

// One entry of the row's sheet: icon and title; a click closes the sheet with `value`.
QPushButton* sheetEntry(const QString& icon, QRgb colour, const QString& title,
                        const QString& value, QWidget* parent) {
    auto* button = new QPushButton(title, parent);
    button->setObjectName(QStringLiteral("reportSheetEntry"));
    button->setAccessibleName(title);
    button->setIcon(QIcon(platform::ui::materialIconPixmap(icon, 20, QColor::fromRgba(colour))));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(themed(
        QStringLiteral("#reportSheetEntry { text-align: left; padding: 12px 16px; border: none;"
                       " color: @strongText; font-size: 14px; } #reportSheetEntry:hover { "
                       "background: @iconHover; }")));
    // The button is also the connection's context, so the lambda cannot run once the button is
    // destroyed. The host is looked up at the click because the sheet has no parent yet when its
    // entries are made.
    QObject::connect(button, &QPushButton::clicked, button, [button, value] {
        if (auto* host = platform::ui::OverlayHost::of(button))
            host->closeTop(value);
    });
    return button;
}

} // namespace

CashBankReportScreen::CashBankReportScreen(QString title, QString reportType, QWidget* parent)
    : QWidget(parent)
    , title_(std::move(title)) {
    setObjectName(QStringLiteral("cashBankReportScreen"));
    const QString type = reportType;
    // The tag is derived from the type, so the cash book and the bank book do not share rows or
    // filters. The factory captures its own copy of the type.
    controller_ = platform::state::Registry::instance().put<CashBankReportController>(
        [type] { return std::make_shared<CashBankReportController>(type); },
        CashBankReportController::tagFor(type));
    CashBankReportController* c = controller_.get();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(customAppBar(title_, {}, this));

    list_ = new PagedListView(this);
    list_->setObjectName(QStringLiteral("cashBankReportList"));
    list_->setAccessibleName(title_);
    // Members are destroyed before QWidget deletes its children, so controller_ is released while
    // the list still exists. The list's callbacks hold only the raw pointer, hence the list is
    // handed the shared pointer too.
    list_->keepAlive(controller_);
    layout->addWidget(list_, 1);

    GenericSearchFilterRow::Config search;
    // Taken from the controller, which may have been registered earlier, so the search field
    // starts with the text the rows are filtered by.
    search.searchQuery = c->filters.searchText;
    search.onSearchChanged = [c](const QString& text) { c->search(text); };
    search.showDateFilter = true;
    search.date = c->filters.binding();
    list_->setTopBar(new GenericSearchFilterRow(std::move(search)));

    auto* summary = new platform::ui::RxRebuilder([this] { return buildSummary(); });
    summary->setObjectName(QStringLiteral("cashBankSummary"));
    summary->watch(c->totalAmount);
    summary->watch(c->totalReceipted);
    summary->watch(c->totalPayment);
    // Rows are watched besides the totals because they help decide whether the summary is hidden:
    // rows arriving with unchanged totals must still bring it up.
    summary->watch(c->load.list.items);
    summary_ = summary;
    list_->setHeader(summary);

    PagedListView::Config config;
    config.emptyText = [c] { return c->emptyText(); };
    config.onRefresh = [c] {
        ControllerRequest::startLogged(c->fetchReport(true),
                                       QStringLiteral("Exception fetching report data: "), c);
    };
    // The key is the position, so index 3 gives "#3" whichever voucher stands there. The card
    // state handed to the builder is not used.
    list_->bindPagedList(
        c->load.list, [](int index) { return QStringLiteral("#%1").arg(index); },
        [this](QWidget* parent, int index, std::shared_ptr<RecordCardState>) {
            return buildCard(parent, index);
        },
        std::move(config), {});
    account_report::ReportScrollTrigger::attach(list_->verticalScrollBar(), [c] {
        // Asked again on each trigger, so scrolling on starts no further request while the loader
        // refuses one.
        if (c->load.canLoadMore())
            ControllerRequest::startLogged(c->loadMore(),
                                           QStringLiteral("Exception fetching report data: "), c);
    });
}

CashBankReportScreen::~CashBankReportScreen() = default;

QStringList CashBankReportScreen::summaryTitles() const {
    return summaryTitles_;
}

// Clears the titles before the hidden check, so that summaryTitles is empty whenever null is
// returned. The totals are read afresh here, which is why a rebuild is enough to update the cards.
QWidget* CashBankReportScreen::buildSummary() {
    CashBankReportController* c = controller_.get();
    summaryTitles_.clear();
    if (c->summaryHidden())
        return nullptr;
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(PagedListView::sideMargin, 0, PagedListView::sideMargin, 8);
    const QList<QWidget*> cards{
        AccountingStatCards::buildStatCard(
            QColor::fromRgba(Shades::green600), QStringLiteral("arrow_downward"),
            QStringLiteral("Total Receipted"), c->totalReceipted.get()),
        AccountingStatCards::buildStatCard(QColor::fromRgba(Shades::alertRed),
                                           QStringLiteral("arrow_upward"),
                                           QStringLiteral("Total Payment"), c->totalPayment.get()),
        AccountingStatCards::buildStatCard(ThemeColors::accent(),
                                           QStringLiteral("account_balance_wallet"),
                                           QStringLiteral("Total Amount"), c->totalAmount.get()),
    };
    layout->addWidget(new AccountingStatCards(nullptr, cards));
    // Written separately from the cards above: a change to a card's title or to the order has to
    // be made in both places.
    summaryTitles_ = {QStringLiteral("Total Receipted"), QStringLiteral("Total Payment"),
                      QStringLiteral("Total Amount")};
    return box;
}

// Returns null for an index outside the current rows.
QWidget* CashBankReportScreen::buildCard(QWidget* parent, int index) {
    CashBankReportController* c = controller_.get();
    if (index < 0 || index >= c->load.list.items.size())
        return nullptr;
    const CashBankReportData row = c->load.list.items.at(index);
    // Any type other than "cash" is treated as the bank book and so gets the cheque line.
    AccountCardOptions options =
        CashBankReportRows::cardOptions(row, c->reportType != QLatin1String("cash"));
    // The dereference below relies on hasPdf being false for a row without a URL. Without a PDF
    // both callbacks stay unset.
    if (CashBankReportRows::hasPdf(row)) {
        const QString url = *row.invoiceUrl;
        const QString parentTitle = title_;
        // Captures copies only, so viewing depends on neither the screen nor the row still being
        // there.
        options.onView = [url, parentTitle] {
            platform::async::fireAndForget(
                CardActionHelper::handlePdfViewSimple(url, QStringLiteral("Invoice"), parentTitle));
        };
        // The tap needs the screen itself, so it goes through a guarded pointer and does nothing
        // once the screen is gone.
        const QPointer<CashBankReportScreen> self(this);
        options.onTap = [self, index] {
            if (self)
                self->openRowActions(index);
        };
    }
    return new GenericAccountMobileCard(std::move(options), parent);
}

// Repeats the checks of buildCard because the list may have changed since the card was made: if a
// card was built for index 12 and a reload leaves 10 rows, the call does nothing. If the index
// still exists, the row now at that place is used.
void CashBankReportScreen::openRowActions(int index) {
    CashBankReportController* c = controller_.get();
    if (index < 0 || index >= c->load.list.items.size())
        return;
    const CashBankReportData row = c->load.list.items.at(index);
    if (!CashBankReportRows::hasPdf(row))
        return;
    platform::async::fireAndForget(runRowActions(row), this);
}

// Takes the row by value so that it lives in the coroutine's frame; a reference into the list
// could dangle after a reload during the wait.
QCoro::Task<> CashBankReportScreen::runRowActions(CashBankReportData row) {
    const QPointer<CashBankReportScreen> self(this);
    const std::optional<CashBankReportAccountDetail> opposite = row.oppositeAccountDetail;
    // A missing account or field becomes an empty text here, whereas the name and voucher number
    // below stay unset when missing.
    const QString mobile = opposite ? opposite->mobile.value_or(QString()) : QString();
    const QString countryCode = opposite ? opposite->countryCode.value_or(QString()) : QString();
    AppDialogHelper::ContentBuilder builder = [] {
        auto* sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("cashBankRowSheet"));
        auto* column = new QVBoxLayout(sheet);
        column->setContentsMargins(0, 12, 0, 12);
        column->setSpacing(0);
        column->addWidget(sheetEntry(QStringLiteral("picture_as_pdf"), Shades::materialRed,
                                     QStringLiteral("View PDF"), kView, sheet));
        column->addWidget(sheetEntry(QStringLiteral("share"), Shades::materialGreen,
                                     QStringLiteral("Share via WhatsApp"), kShare, sheet));
        return sheet;
    };
    SheetStyle style;
    style.backgroundColor = ThemeColors::surface();
    style.topCornerRadius = 16;
    auto showing = AppDialogHelper::showModalBottomSheet(this, std::move(builder), style);
    const QVariant chosen = co_await std::move(showing);
    // The screen can be destroyed while the sheet is open. Locals survive in the coroutine's
    // frame, but title_ may be read only after this check.
    if (!self)
        co_return;
    const QString url = row.invoiceUrl.value_or(QString());
    // A result that matches neither constant, such as an empty QVariant, ends the coroutine
    // without any action.
    if (chosen.toString() == kView) {
        auto viewing =
            CardActionHelper::handlePdfViewSimple(url, QStringLiteral("Invoice"), title_);
        co_await std::move(viewing);
    } else if (chosen.toString() == kShare) {
        CardRecord record;
        // The record consists of getters, and each captures its own copy, so they stay valid
        // whenever the sharing code calls them.
        record.getInvoiceUrl = [url] { return std::optional<QString>(url); };
        record.getPhoneNumber = [mobile] { return std::optional<QString>(mobile); };
        record.getCountryCode = [countryCode] { return std::optional<QString>(countryCode); };
        const std::optional<QString> number = row.voucherNumber;
        record.getInvoiceNumber = [number] { return number; };
        const std::optional<QString> name = opposite ? opposite->name : std::nullopt;
        record.getUsername = [name] { return name; };
        auto sharing = CardActionHelper::handlePdfShareWhatsApp(std::move(record));
        co_await std::move(sharing);
    }
}

} // namespace corvane
