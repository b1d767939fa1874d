/*
 * Builds the journal report page: a search and date row, a summary of totals, and a list of
 * voucher cards that loads further pages on scrolling. The controller holds the rows and totals,
 * and the widgets read them through callbacks and rebuild when the watched values change. Showing
 * the screen starts a load of page 1, so the constructor only wires things up. A click on a card
 * leads by its index to openDetails, which looks the voucher up again and shows the widget made by
 * buildDetails.
 */
#include "corvane/widget/screen/account/report/journal_report/journal_report_screen.h"

#include "corvane/api/controller_request.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/report/journal_report/journal_report_controller.h"
#include "corvane/widget/screen/account/report/journal_report/journal_report_rows.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_scroll_trigger.h"
#include "corvane/widget/screen/account/widgets/accounting_stat_cards.h"
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/rx_rebuilder.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// The same prefix as in the controller, so failures read alike in the log whether the screen or a
// filter started the load.
const QString kLoadLog = QStringLiteral("Exception fetching journal report data: ");

// The colour goes into the palette's WindowText role, which a QLabel draws its text with, so no
// style sheet is needed. The parent owns the label.
QLabel* text(const QString& value, int pixels, bool bold, const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(value, parent);
    QFont font = label->font();
    font.setPixelSize(pixels);
    if (bold)
        font.setWeight(QFont::Bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// One line of the dialog: the account with its group below on the left, the side mark and the
// amount on the right. The stretch of 1 on the left part pushes the amounts to the right edge.
QWidget* itemRow(const JournalReportItem& item, QWidget* parent) {
    const JournalReportRows::ItemLine line = JournalReportRows::itemLine(item);
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("journalItemLine"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 6, 4, 6);
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(text(line.account, 13, true, ThemeColors::strongText(), row));
    // Without a group the label is left out altogether, so the line becomes lower instead of
    // showing a gap.
    if (line.group)
        left->addWidget(text(*line.group, 11, false, ThemeColors::secondaryText(), row));
    layout->addLayout(left, 1);
    const QColor colour =
        QColor::fromRgba(line.debit ? Shades::materialRed : Shades::materialGreen);
    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    auto* mark =
        text(line.debit ? QStringLiteral("DR") : QStringLiteral("CR"), 12, true, colour, row);
    mark->setObjectName(QStringLiteral("journalItemMark"));
    mark->setAlignment(Qt::AlignRight);
    right->addWidget(mark);
    auto* amount = text(line.amount, 12, false, colour, row);
    amount->setObjectName(QStringLiteral("journalItemAmount"));
    amount->setAlignment(Qt::AlignRight);
    right->addWidget(amount);
    layout->addLayout(right);
    return row;
}

} // namespace

JournalReportScreen::JournalReportScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("journalReportScreen"));
    controller_ = platform::state::Registry::instance().put<JournalReportController>(
        [] { return std::make_shared<JournalReportController>(); });
    // A raw pointer for the callbacks below. Capturing the shared pointer in them instead would
    // tie the controller's life to each callback.
    JournalReportController* c = controller_.get();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(customAppBar(QStringLiteral("Journal Report"), {}, this));

    list_ = new PagedListView(this);
    list_->setObjectName(QStringLiteral("journalReportList"));
    list_->setAccessibleName(QStringLiteral("Journal Report"));
    // Child widgets are deleted by the QWidget base destructor, after controller_ has been
    // released. The list's callbacks use the raw pointer c, so the list is given the shared
    // pointer as well.
    list_->keepAlive(controller_);
    layout->addWidget(list_, 1);

    GenericSearchFilterRow::Config search;
    // The row works on the controller's own search text and date binding, so the screen keeps no
    // second copy of the filters.
    search.searchQuery = c->filters.searchText;
    search.onSearchChanged = [c](const QString& value) { c->search(value); };
    search.showDateFilter = true;
    search.date = c->filters.binding();
    list_->setTopBar(new GenericSearchFilterRow(std::move(search)));

    auto* summary = new platform::ui::RxRebuilder([this] { return buildSummary(); });
    summary->setObjectName(QStringLiteral("journalSummary"));
    // These three values are what buildSummary depends on. The rows are watched too because
    // summaryHidden asks whether there are any; a new value read there must also be watched here,
    // or the cards go stale.
    summary->watch(c->totalDebit);
    summary->watch(c->totalCredit);
    summary->watch(c->load.list.items);
    summary_ = summary;
    list_->setHeader(summary);

    PagedListView::Config config;
    config.emptyText = [c] { return c->emptyText(); };
    config.onRefresh = [c] { ControllerRequest::startLogged(c->fetchReport(true), kLoadLog, c); };
    // Rows are keyed by position, "#0" for the first, not by voucher. A reload that puts another
    // voucher in a place therefore keeps that place's key.
    list_->bindPagedList(
        c->load.list, [](int index) { return QStringLiteral("#%1").arg(index); },
        [this](QWidget* parent, int index, std::shared_ptr<RecordCardState>) {
            return buildCard(parent, index);
        },
        std::move(config), {});
    // The check comes first so that reaching the end starts no request while the load says it
    // can't take another page.
    account_report::ReportScrollTrigger::attach(list_->verticalScrollBar(), [c] {
        if (c->load.canLoadMore())
            ControllerRequest::startLogged(c->loadMore(), kLoadLog, c);
    });
}

JournalReportScreen::~JournalReportScreen() = default;

void JournalReportScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown by the app (opened, or current again), not a window coming back from the system.
    if (!event->spontaneous())
        ControllerRequest::startLogged(controller_->forceRefreshOnOpen(), kLoadLog,
                                       controller_.get());
}

// Describes the cards of the latest build and is empty while the summary is hidden.
QStringList JournalReportScreen::summaryTitles() const {
    return summaryTitles_;
}

QWidget* JournalReportScreen::buildSummary() {
    JournalReportController* c = controller_.get();
    // Cleared before the early return, so a hidden summary leaves no titles of an earlier build
    // behind.
    summaryTitles_.clear();
    if (c->summaryHidden())
        return nullptr;
    // Taken from the same two texts the cards show: "1500.00" and "1200.00" give "300.00" in red,
    // while equal totals give "0.00" in green.
    const platform::number::Money difference = c->periodDifference();
    const QList<QWidget*> cards{
        AccountingStatCards::buildStatCard(ThemeColors::accent(), QStringLiteral("arrow_upward"),
                                           QStringLiteral("Total Debit"), c->totalDebit.get()),
        AccountingStatCards::buildStatCard(QColor::fromRgba(Shades::materialGreen),
                                           QStringLiteral("arrow_downward"),
                                           QStringLiteral("Total Credit"), c->totalCredit.get()),
        AccountingStatCards::buildStatCard(
            QColor::fromRgba(difference.isZero() ? Shades::materialGreen : Shades::materialRed),
            QStringLiteral("swap_vert"), QStringLiteral("Difference"), difference.toFixed2()),
    };
    // The box is created without a parent and handed to the rebuilder. The cards become its
    // children when they are added to its layout.
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(PagedListView::sideMargin, 0, PagedListView::sideMargin, 8);
    row->setSpacing(8);
    // The equal stretch gives the cards the same width.
    for (QWidget* card : cards)
        row->addWidget(card, 1);
    // Kept by hand next to the list of cards; a card added, removed or moved above needs the same
    // change here.
    summaryTitles_ = {QStringLiteral("Total Debit"), QStringLiteral("Total Credit"),
                      QStringLiteral("Difference")};
    return box;
}

QWidget* JournalReportScreen::buildCard(QWidget* parent, int index) {
    JournalReportController* c = controller_.get();
    // The index comes from the list widget, so it is checked against the rows as they are now
    // before at() is used, which requires a valid index.
    if (index < 0 || index >= c->load.list.items.size())
        return nullptr;
    AccountCardOptions options = JournalReportRows::cardOptions(c->load.list.items.at(index));
    // The click handler belongs to the card, so it holds a guarded pointer that turns null when
    // the screen is destroyed, instead of a bare this.
    const QPointer<JournalReportScreen> self(this);
    // Only the index is captured, not the voucher, so the click shows whatever row stands at that
    // place by then.
    options.onTap = [self, index] {
        if (self)
            self->openDetails(index);
    };
    return new GenericAccountMobileCard(std::move(options), parent);
}

void JournalReportScreen::openDetails(int index) {
    JournalReportController* c = controller_.get();
    // Checked again because a reload may have shortened the list since the card was built; a click
    // on a vanished row does nothing.
    if (index < 0 || index >= c->load.list.items.size())
        return;
    // buildDetails copies the texts it needs into labels before it returns, so the open dialog
    // doesn't depend on the row staying in the list.
    platform::async::fireAndForget(
        AppDialogHelper::getDialog(buildDetails(c->load.list.items.at(index)), true, this), this);
}

QWidget* JournalReportScreen::buildDetails(const JournalReportData& row) {
    // Made without a parent, so whoever calls this takes over the widget, as openDetails does by
    // passing it to the dialog helper.
    auto* dialog = new QFrame;
    dialog->setObjectName(QStringLiteral("journalDetails"));
    dialog->setAccessibleName(QStringLiteral("Voucher Details"));
    dialog->setMaximumSize(600, 500);
    dialog->setAttribute(Qt::WA_StyledBackground, true);
    // The selector uses the object name set above, which keeps the background and rounded corners
    // off the child widgets. Renaming one without the other loses the styling.
    dialog->setStyleSheet(
        themed(QStringLiteral("#journalDetails { background: @surface; border-radius: 12px; }")));
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(10);

    auto* header = new QHBoxLayout;
    header->addWidget(
        text(QStringLiteral("Voucher Details"), 16, true, ThemeColors::strongText(), dialog), 1);
    auto* close = new QToolButton(dialog);
    close->setObjectName(QStringLiteral("journalDetailsClose"));
    close->setAccessibleName(QStringLiteral("Close"));
    close->setText(QStringLiteral("✕"));
    close->setAutoRaise(true);
    // The button is also the context object, so the connection ends with it. The host is looked up
    // at the click, when the dialog sits in its overlay; without a host the click does nothing.
    QObject::connect(close, &QToolButton::clicked, close, [close] {
        if (auto* host = platform::ui::OverlayHost::of(close))
            host->closeTop();
    });
    header->addWidget(close);
    column->addLayout(header);

    auto* info = new QHBoxLayout;
    auto* number =
        text(QStringLiteral("Voucher No: ") + row.voucherNumber.value_or(QStringLiteral("-")), 13,
             false, ThemeColors::secondaryText(), dialog);
    number->setObjectName(QStringLiteral("journalDetailsNumber"));
    info->addWidget(number, 1);
    auto* date = text(QStringLiteral("Date: ") + row.voucherDate.value_or(QStringLiteral("-")), 13,
                      false, ThemeColors::secondaryText(), dialog);
    date->setObjectName(QStringLiteral("journalDetailsDate"));
    info->addWidget(date);
    column->addLayout(info);

    // A missing list of items and an empty one are treated alike and lead to the "No entries
    // found" label.
    const QList<JournalReportItem> items = row.items.value_or(QList<JournalReportItem>{});
    if (items.isEmpty()) {
        auto* none = text(QStringLiteral("No entries found"), 13, false,
                          ThemeColors::secondaryText(), dialog);
        none->setObjectName(QStringLiteral("journalDetailsEmpty"));
        none->setAlignment(Qt::AlignCenter);
        column->addWidget(none, 1);
    } else {
        auto* lines = new QListWidget(dialog);
        lines->setObjectName(QStringLiteral("journalDetailsLines"));
        lines->setAccessibleName(QStringLiteral("Voucher lines"));
        lines->setFrameShape(QFrame::NoFrame);
        lines->setSelectionMode(QAbstractItemView::NoSelection);
        for (const JournalReportItem& item : items) {
            // Constructing the entry with the list appends it, which must happen before
            // setItemWidget can place a widget on it.
            auto* entry = new QListWidgetItem(lines);
            QWidget* widget = itemRow(item, lines);
            // A list widget doesn't size an entry by the widget placed on it. Without this hint
            // the lines would get the height of an empty text entry and be cut off.
            entry->setSizeHint(widget->sizeHint());
            lines->setItemWidget(entry, widget);
        }
        column->addWidget(lines, 1);
    }

    auto* totals = new QHBoxLayout;
    // Both totals are the voucher's own fields, not sums over the lines above; a missing one shows
    // as "0.00". The colours match the DR and CR marks.
    auto* debit = text(QStringLiteral("Total Debit: ") +
                           JournalReportController::moneyOf(row.totalDebit).toFixed2(),
                       13, true, QColor::fromRgba(Shades::materialRed), dialog);
    debit->setObjectName(QStringLiteral("journalDetailsDebit"));
    totals->addWidget(debit, 1);
    auto* credit = text(QStringLiteral("Total Credit: ") +
                            JournalReportController::moneyOf(row.totalCredit).toFixed2(),
                        13, true, QColor::fromRgba(Shades::materialGreen), dialog);
    credit->setObjectName(QStringLiteral("journalDetailsCredit"));
    totals->addWidget(credit);
    column->addLayout(totals);
    return dialog;
}

} // namespace corvane
