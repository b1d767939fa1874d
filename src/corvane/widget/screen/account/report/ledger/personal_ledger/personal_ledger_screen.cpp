/*
 * Shows one account's ledger on three stacked pages, spinner, list and empty notice, which
 * showState picks from the lines and the loading flag. The controller holds the data, and
 * listeners carry its changes to the title, the totals header and the page choice, while a list
 * model reads the lines. Clicks on a card and the Enter key meet in editLine. The pages must stay
 * at the positions 0, 1 and 2, because showState and shownState go by these numbers.
 */
#include "corvane/widget/screen/account/report/ledger/personal_ledger/personal_ledger_screen.h"

#include "corvane/api/controller_request.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/header_list_view.h"
#include "corvane/widget/screen/account/report/ledger/personal_ledger/personal_ledger_controller.h"
#include "corvane/widget/screen/account/report/ledger/personal_ledger/personal_ledger_delegate.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_formatters.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_stat_card.h"
#include "corvane/widget/screen/account/widgets/accounting_stat_cards.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/rx_list_model.h"
#include "platform/ui/rx_rebuilder.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace corvane {

namespace {

// setFont carries no colour, so the text colour is set separately through the palette's WindowText
// role.
QLabel* line(const QString& name, qreal size, bool bold, const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    const AppTextStyle style = bold ? textStyleW700(colour, size) : textStyleW400(colour, size);
    label->setFont(style.font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// The list model calls this for each role it is asked for. Missing texts become empty strings,
// which the delegate leaves out or replaces, and an unknown role returns an invalid QVariant, so
// the view falls back to its defaults.
QVariant PersonalLedgerScreen::roleData(const PersonalLedgerData& row, int role) {
    using D = PersonalLedgerDelegate;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return row.name.value_or(QString());
    case D::DateRole:
        return row.date.value_or(QString());
    case D::NumberRole:
        return row.voucherNo.value_or(QString());
    case D::TypeRole:
        return row.voucherType.value_or(QString());
    case D::CreditRole:
        return account_report::formatCurrencyValue(row.credit);
    case D::DebitRole:
        return account_report::formatCurrencyValue(row.debit);
    case D::BalanceRole:
        return account_report::formatCurrencyValue(row.balance);
    default:
        return {};
    }
}

PersonalLedgerScreen::PersonalLedgerScreen(qint64 accountId, QString accountName, QWidget* parent)
    : QWidget(parent)
    , accountName_(std::move(accountName)) {
    setObjectName(QStringLiteral("personalLedgerScreen"));
    // The tag keeps the ledgers of different accounts apart in the registry: account 42 is
    // registered under "42". Without it, two accounts would ask for a controller under the same
    // type alone.
    controller_ = platform::state::Registry::instance().put<PersonalLedgerController>(
        [accountId] { return std::make_shared<PersonalLedgerController>(accountId); },
        PersonalLedgerController::tagFor(accountId));
    PersonalLedgerController* c = controller_.get();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* titleBox = new QWidget(this);
    auto* titleColumn = new QVBoxLayout(titleBox);
    titleColumn->setContentsMargins(0, 0, 0, 0);
    titleColumn->setSpacing(0);
    title_ =
        line(QStringLiteral("personalLedgerTitle"), 17, true, ThemeColors::strongText(), titleBox);
    city_ = line(QStringLiteral("personalLedgerCity"), 12, false, ThemeColors::secondaryText(),
                 titleBox);
    titleColumn->addWidget(title_);
    titleColumn->addWidget(city_);
    AppBarOptions bar;
    bar.titleWidget = titleBox;
    const QPointer<PersonalLedgerController> guard(c);
    QWidget* refresh = appBarRefreshButton(this, [guard] {
        if (guard)
            guard->startLoad();
    });
    bar.actions.append(refresh);
    layout->addWidget(customAppBar(QString(), bar, this));

    GenericSearchFilterRow::Config search;
    search.searchQuery = c->filters.searchText;
    search.onSearchChanged = [c](const QString& text) { c->onSearchChanged(text); };
    search.showDateFilter = true;
    search.date = c->filters.binding();
    auto* searchBox = new QWidget(this);
    auto* searchLine = new QHBoxLayout(searchBox);
    searchLine->setContentsMargins(16, 8, 16, 4);
    searchRow_ = new GenericSearchFilterRow(std::move(search), searchBox);
    searchLine->addWidget(searchRow_);
    layout->addWidget(searchBox);

    pages_ = new QStackedWidget(this);
    auto* loading = new QWidget(pages_);
    auto* loadingColumn = new QVBoxLayout(loading);
    auto* spinner = new ScrollToLoadSpinner(true);
    spinner->setParent(loading);
    loadingColumn->addWidget(spinner, 0, Qt::AlignCenter);
    pages_->addWidget(loading);

    list_ = new HeaderListView(pages_);
    list_->setObjectName(QStringLiteral("personalLedgerList"));
    list_->setAccessibleName(QStringLiteral("Ledger lines"));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setMouseTracking(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setStyleSheet(themed(QStringLiteral("QListView { background: @panel; }")));
    auto* model = new platform::ui::RxListModel<PersonalLedgerData>(
        std::shared_ptr<platform::state::RxList<PersonalLedgerData>>(controller_,
                                                                     &c->load.list.items),
        &PersonalLedgerScreen::roleData, list_);
    list_->setRows(model);
    // The totals are the first thing in the list and scroll away with the lines.
    // Built when the lines come or go; an answer's new totals are shown in its cards in place
    // (an answer sets its three totals and its lines one after another).
    footer_ = new platform::ui::RxRebuilder([this] { return buildFooter(); });
    footer_->setObjectName(QStringLiteral("personalLedgerFooter"));
    for (auto* total : {&c->totalCredit, &c->totalDebit, &c->closingBalance})
        watches_.push_back(total->listen([this](const QString&) { showFooterTotals(); }));
    // Compares whether lines exist with whether cards exist. From 0 to 12 lines the header is
    // built, from 12 to 30 it stays, and from 30 to 0 it is rebuilt and buildFooter returns
    // nothing.
    watches_.push_back(c->load.list.items.listen([this](const QList<PersonalLedgerData>& rows) {
        if (rows.isEmpty() != footerCards_.isEmpty())
            footer_->rebuild();
    }));
    list_->setHeader(footer_);
    auto* delegate = new PersonalLedgerDelegate(list_);
    list_->setItemDelegate(delegate);
    // The delegate reports the view's index; rowOf turns it into the line position that editLine
    // expects.
    connect(delegate, &PersonalLedgerDelegate::editRequested, this,
            [this](const QModelIndex& index) { editLine(list_->rowOf(index)); });
    // Lets eventFilter see key presses before the list handles them itself.
    list_->installEventFilter(this);
    pages_->addWidget(list_);

    EmptyStateWidget::Options emptyOptions;
    emptyOptions.message = c->emptyTitle();
    // An empty page has to exist from the start, since showState removes the current one before it
    // adds its replacement.
    empty_ = new EmptyStateWidget(emptyOptions, pages_);
    empty_->setObjectName(QStringLiteral("personalLedgerEmpty"));
    pages_->addWidget(empty_);
    layout->addWidget(pages_, 1);

    // Reaching the end of the list loads the whole ledger again.
    QScrollBar* bar2 = list_->verticalScrollBar();
    // A list that fits its view has maximum 0, and 0 >= 0 would count as the end, so such a list
    // is ruled out first. With a maximum of 640, value 640 starts a load and 639 does not. The
    // loading flag keeps further scroll events from starting another load while one runs.
    connect(bar2, &QScrollBar::valueChanged, this, [c, bar2](int value) {
        if (bar2->maximum() > 0 && value >= bar2->maximum() && !c->load.list.loading.get())
            c->startLoad();
    });

    watches_.push_back(c->load.list.items.listen([this](const auto&) { showState(); }));
    watches_.push_back(c->load.list.loading.listen([this](const bool&) { showState(); }));
    watches_.push_back(c->account.listen([this](const auto&) { updateTitle(); }));
    // Title and page are set once directly, so the screen is right before the first change
    // arrives. This has to follow the creation of pages_, list_ and empty_.
    updateTitle();
    showState();
}

PersonalLedgerScreen::~PersonalLedgerScreen() {
    // The subscriptions go first, so a change in the controller cannot call a listener that uses
    // widgets of a screen being torn down.
    watches_.clear();
}

QString PersonalLedgerScreen::titleText() const {
    return title_->text();
}

QString PersonalLedgerScreen::cityText() const {
    // isHidden tells whether the label itself was hidden. isVisible would also be false while the
    // screen has not been shown yet, and the city would then read as missing.
    return city_->isHidden() ? QString() : city_->text();
}

// The name from the answer replaces the one passed to the constructor, but only when it is not
// empty: a screen opened as "Cash" keeps that title if the answer has no account or no name. The
// city label is hidden when empty, so it takes no space below the title.
void PersonalLedgerScreen::updateTitle() {
    const std::optional<AccountInfo> account = controller_->account.get();
    const QString name = account ? account->name.value_or(QString()) : QString();
    title_->setText(name.isEmpty() ? accountName_ : name);
    const QString city = account ? account->city.value_or(QString()) : QString();
    city_->setText(city);
    city_->setVisible(!city.isEmpty());
}

QString PersonalLedgerScreen::shownState() const {
    switch (pages_->currentIndex()) {
    case 0:
        return QStringLiteral("loading");
    case 1:
        return QStringLiteral("list");
    default:
        return QStringLiteral("empty");
    }
}

QString PersonalLedgerScreen::emptyText() const {
    return empty_->shownText();
}

// Lines take precedence over loading, so a reload keeps the list on screen and the spinner appears
// only when there is nothing to show.
void PersonalLedgerScreen::showState() {
    const PersonalLedgerController* c = controller_.get();
    if (!c->load.list.items.isEmpty()) {
        pages_->setCurrentIndex(1);
        return;
    }
    if (c->load.list.loading.get()) {
        pages_->setCurrentIndex(0);
        return;
    }
    // The message depends on whether the filters narrow the ledger, so the page is made anew each
    // time it is shown.
    EmptyStateWidget::Options options;
    options.message = c->emptyTitle();
    auto* empty = new EmptyStateWidget(options, pages_);
    empty->setObjectName(QStringLiteral("personalLedgerEmpty"));
    // deleteLater works only after control returns to the event loop, so the old page must leave
    // the stack now. Otherwise the new one would land at position 3 and setCurrentIndex(2) would
    // show the old message.
    pages_->removeWidget(empty_);
    empty_->deleteLater();
    empty_ = empty;
    pages_->addWidget(empty_);
    pages_->setCurrentIndex(2);
}

// Same order as the titles in buildFooter, since setValues and the cards go by position.
QStringList PersonalLedgerScreen::totalTexts() const {
    const PersonalLedgerController* c = controller_.get();
    return {c->totalCredit.get(), c->totalDebit.get(), c->closingBalance.get()};
}

// Without cards there is nothing to update; buildFooter takes the current totals when lines
// arrive.
void PersonalLedgerScreen::showFooterTotals() {
    if (footerCards_.isEmpty())
        return;
    if (!account_report::ReportStatCard::setValues(footerCards_, totalTexts())) {
        // The rebuild goes through buildFooter, which fills footerValues_ itself, so the copying
        // below is skipped.
        footer_->rebuild();
        return;
    }
    footerValues_.clear();
    // Read back from the cards, so footerValues_ holds the text they show rather than the
    // controller's raw total.
    for (const auto& card : footerCards_)
        footerValues_.append(card->valueText());
}

// All three lists are cleared before the check for lines, so after the ledger empties no title,
// value or card of the last build remains. The lines listener relies on this when it compares
// footerCards_ with the rows.
QWidget* PersonalLedgerScreen::buildFooter() {
    const PersonalLedgerController* c = controller_.get();
    footerTitles_.clear();
    footerValues_.clear();
    footerCards_.clear();
    if (c->load.list.items.isEmpty())
        return nullptr;
    const QStringList titles{QStringLiteral("Credit"), QStringLiteral("Debit"),
                             QStringLiteral("Closing")};
    const QStringList values = totalTexts();
    QList<QWidget*> cards;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        auto* card = new account_report::ReportStatCard(titles[i], values[i]);
        cards.append(card);
        footerCards_.append(card);
        footerTitles_.append(titles[i]);
        footerValues_.append(card->valueText());
    }
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(16, 8, 16, 8);
    column->addWidget(new AccountingStatCards(nullptr, cards));
    return box;
}

// Clicks and the Enter key both arrive here. A position outside the current lines, including a
// negative one, does nothing.
void PersonalLedgerScreen::editLine(int index) {
    PersonalLedgerController* c = controller_.get();
    if (index < 0 || index >= c->load.list.items.size())
        return;
    ControllerRequest::startLogged(c->handleEdit(c->load.list.items.at(index)),
                                   QStringLiteral("Error opening the voucher: "), c);
}

bool PersonalLedgerScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter is consumed only when a row is current; other keys, and Enter without a current
        // row, go on to the list's own handling.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && list_->currentIndex().isValid()) {
            editLine(list_->rowOf(list_->currentIndex()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace corvane
