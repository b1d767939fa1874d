/*
 * Draws the paged list of quick entries and runs its add, edit, delete and filter flows on a
 * controller that the form also uses. The constructor builds the page, asks for the cash and bank
 * accounts if none are held, and fetches the entries after the next frame. Scrolling, wheel turns
 * and the list's own callback all end in one paging check. Add and edit prepare the controller
 * before the sheet opens, because the form reads its values from there. In the filter sheet a
 * picked account waits in a temporary holder until Apply, while date choices go to the controller
 * at once.
 */
#include "corvane/widget/screen/account/ui/quick_entry_list_screen.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/date_filter_binding.h"
#include "corvane/widget/floating_add_button.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/generic_filter_tab.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/controllers/quick_entry/quick_entry_controller.h"
#include "corvane/widget/screen/account/ui/quick_entry_mobile_form.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/generic/hide_scaffold_wrapper.h"
#include "corvane/widget/text_editing_controller.h"
#include "corvane/widget/yes_no_dialog.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/json/text_forms.h"
#include "platform/state/registry.h"
#include "platform/state/rx_list.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::state::Registry;

// Compared exactly, case included, with the entry's type. The form's type dropdown writes the same
// two spellings, so both places must change together.
const QString kPayment = QStringLiteral("Payment");
const QString kReceipt = QStringLiteral("Receipt");

// A value of the party record as text ("" when absent or null).
QString partyText(const std::optional<platform::json::Json>& value) {
    // Absent and JSON null are two separate states, and both must end as empty text before any
    // conversion is tried.
    if (!value || value->is_null())
        return {};
    return platform::json::anyAsText(*value);
}

// The account's name as the filter shows it: its user name, else its company name.
QString accountText(const CustomerListData& account) {
    if (account.username)
        return *account.username;
    return account.companyName.value_or(QString());
}

} // namespace

// ---- The card ----------------------------------------------------------------------------------

QString QuickEntryListScreen::titleOf(const QuickEntryData& entry) {
    // Takes the user name before the company name, the reverse of the form's suggestion titles.
    // Presence decides, not content: a user name that is present but empty gives an empty title,
    // for which avatarLetter has its "A".
    if (!entry.partyUserDetail)
        return QStringLiteral("No Name");
    const CustomerListData& party = *entry.partyUserDetail;
    if (party.username)
        return *party.username;
    if (party.companyName)
        return *party.companyName;
    return QStringLiteral("No Name");
}

// Works on the text, so nothing is rounded: "1500.00" becomes "₹1500", "1500.50" stays "₹1500.50",
// and "1500.0" keeps its zero because only the exact ending is cut.
QString QuickEntryListScreen::amountTextOf(const QuickEntryData& entry) {
    if (!entry.amount)
        return QStringLiteral("₹0");
    QString amount = *entry.amount;
    if (amount.endsWith(QLatin1String(".00")))
        amount.chop(3);
    return QStringLiteral("₹") + amount;
}

// An absent type is read as empty text and so falls into the teal case together with unknown
// types.
QColor QuickEntryListScreen::amountColorOf(const QuickEntryData& entry) {
    const QString type = entry.paymentReceiptType.value_or(QString());
    if (type == kPayment)
        return detail::argb(Shades::alertRed);
    if (type == kReceipt)
        return detail::argb(Shades::materialGreen700);
    return detail::argb(Shades::teal600);
}

// The empty result is a signal to cardOptions, which sets a type colour only when there is a text
// to colour.
QString QuickEntryListScreen::typeTextOf(const QuickEntryData& entry) {
    const QString type = entry.paymentReceiptType.value_or(QString());
    if (type == kPayment)
        return QStringLiteral("Debit");
    if (type == kReceipt)
        return QStringLiteral("Credit");
    return {};
}

// An entry without a party is titled "No Name" and so gets "N"; "A" is left for a name that is
// present but empty.
QString QuickEntryListScreen::avatarLetter(const QString& title) {
    return title.isEmpty() ? QStringLiteral("A") : title.left(1).toUpper();
}

// An account without a user name is compared as empty text and so is offered. The filter sheet and
// the form's account dropdown both use this test, which keeps the two lists alike.
bool QuickEntryListScreen::isOfferedAccount(const CustomerListData& account) {
    return account.username.value_or(QString()).toLower() != QLatin1String("discount");
}

// Depends on the entry alone, with no widget or controller involved; buildCard adds the avatar
// letter and the callbacks afterwards.
AccountCardOptions QuickEntryListScreen::cardOptions(const QuickEntryData& entry) {
    AccountCardOptions card;
    card.useEntryLayout = true;
    card.title = titleOf(entry);
    if (entry.partyUserDetail)
        card.subtitle = partyText(entry.partyUserDetail->city);
    card.detail = entry.remark.value_or(QString());
    card.amountText = amountTextOf(entry);
    card.amountColor = amountColorOf(entry);
    card.typeText = typeTextOf(entry);
    // The type text takes the amount's colour, so "Debit" is red and "Credit" green on the same
    // card.
    if (!card.typeText.isEmpty())
        card.typeColor = card.amountColor;
    card.dateText = entry.voucherDate.value_or(QStringLiteral("--"));
    card.numberText = entry.voucherNumber;
    return card;
}

// ---- The screen --------------------------------------------------------------------------------

QuickEntryListScreen::QuickEntryListScreen(QWidget* parent)
    : QWidget(parent)
    , c_(Registry::instance().put<QuickEntryController>(
          [] { return std::make_shared<QuickEntryController>(); }))
    , parties_(Registry::instance().put<GenericCustomerController>(
          [] { return std::make_shared<GenericCustomerController>(); }))
    , tempCashBank_(std::make_shared<platform::state::Rx<std::optional<CustomerListData>>>()) {
    setObjectName(QStringLiteral("quickEntryListScreen"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The builder reads c_, which the initializer list has already set, so the wrapper may call it
    // at any time from here on.
    wrapper_ = new HideScaffoldWrapper([this](QWidget* host) { return buildPage(host); }, this);
    column->addWidget(wrapper_);

    // The party controller is shared and may already hold the accounts, so they are asked for only
    // when the list is empty. The filter sheet and the form's dropdown both read this list.
    if (parties_->cashBankList.isEmpty()) {
        PartyListRequest request;
        request.cashBank = true;
        platform::async::fireAndForget(parties_->fetchRequiredPartyLists(request), this);
    }
    // The first fetch waits one frame. If the screen has been destroyed or hidden by then, the
    // weak pointer and the visibility test drop it.
    const QPointer<QuickEntryListScreen> self(this);
    platform::async::afterNextFrame(this, [self] {
        if (!self || !self->isVisible())
            return;
        self->c_->triggerInitialValidation();
        platform::async::fireAndForget(self->c_->fetchEntryList({.forceRefresh = true}), self);
    });
}

QuickEntryListScreen::~QuickEntryListScreen() {
    watches_.clear();
}

// Callbacks that need only the controller hold a share of it; those that call back into the screen
// hold a QPointer, which turns null when the screen is destroyed instead of dangling.
QWidget* QuickEntryListScreen::buildPage(QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("quickEntryPage"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(customAppBar(QStringLiteral("Quick Entry")));

    GenericSearchFilterRow::Config search;
    // An aliasing shared pointer: it points at the controller's member but owns a share of the
    // whole controller, so the search text lives as long as the row holds it.
    search.searchQuery = std::shared_ptr<platform::state::Rx<QString>>(c_, &c_->searchQuery);
    const std::shared_ptr<QuickEntryController> c = c_;
    search.onSearchChanged = [c](const QString& text) { c->search(text); };
    search.showFilter = true;
    search.showDateFilter = false;
    const QPointer<QuickEntryListScreen> self(this);
    search.onFilterTap = [self] {
        if (self)
            self->openFilterSheet();
    };
    searchRow_ = new GenericSearchFilterRow(search, page);
    column->addWidget(searchRow_);

    list_ = new PagedListView(page);
    list_->setObjectName(QStringLiteral("quickEntryList"));
    // Opaque: a scroll step copies the cards that stay in view and paints only the strip it
    // exposes, instead of painting every card in view again.
    list_->setOpaquePage();
    // Room after the last card so the add button never covers it: the list's own end gap and
    // 80 px more. It belongs to the list's end, not to a card, so the card that was last keeps
    // no gap under it when a further page comes in.
    list_->setRowInsets(PagedListView::sideMargin, PagedListView::endGap + lastCardRoom);
    PagedListView::Config config;
    // A callback rather than a fixed text, because the wording depends on whether a search text is
    // set at the moment it is asked for.
    config.emptyText = [c] {
        return c->searchQuery.get().isEmpty() ? QStringLiteral("No Quick Entries found")
                                              : QStringLiteral("No Data found");
    };
    config.onRefresh = [c] {
        platform::async::fireAndForget(c->fetchEntryList({.forceRefresh = true, .isRefresh = true}),
                                       c.get());
    };
    list_->bindPagedList(
        c_->list,
        [c](int index) {
            // Rows are keyed by the entry's id, which stays the same when rows before it come or
            // go. An index outside the list, or an entry without an id, falls back to the
            // position.
            const auto& entries = c->entries.get();
            if (index < 0 || index >= entries.size() || !entries.at(index).id)
                return QString::number(index);
            return QString::number(*entries.at(index).id);
        },
        [this](QWidget* parent, int index, std::shared_ptr<RecordCardState>) {
            return buildCard(parent, index);
        },
        std::move(config),
        [self] {
            if (self)
                self->maybeLoadMore();
        });
    column->addWidget(list_, 1);
    if (QScrollBar* bar = list_->verticalScrollBar())
        connect(bar, &QScrollBar::valueChanged, this, [self](int) {
            if (self)
                self->maybeLoadMore();
        });
    // In a list too short to scroll, a wheel turn changes no scroll bar value and valueChanged
    // stays silent. Watching the viewport lets such a list still ask for its next page.
    if (QWidget* viewport = list_->viewport())
        viewport->installEventFilter(this);

    // A child of the page but not part of the column layout, so it lies over the list instead of
    // taking height from it.
    add_ = new FloatingAddButton(
        ThemeColors::accent(),
        [self] {
            if (self)
                self->openAddForm();
        },
        page);
    add_->setObjectName(QStringLiteral("quickEntryAddButton"));
    add_->setAccessibleName(QStringLiteral("Add Quick Entry"));
    return page;
}

// Only observes: the event goes on to the base class, so the wheel still scrolls the list.
bool QuickEntryListScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel && list_ && watched == list_->viewport())
        maybeLoadMore();
    return QWidget::eventFilter(watched, event);
}

// Several triggers can fire for one gesture, so this must stay cheap and tolerate repeats. An
// empty list asks for nothing here; its first page comes from the forced fetches.
void QuickEntryListScreen::maybeLoadMore() {
    if (!list_ || c_->entries.isEmpty())
        return;
    QScrollBar* bar = list_->verticalScrollBar();
    // With a maximum of 2000 and a value of 1750, 250 px are left, which is within
    // loadMoreDistance (300); at 1600, 400 px are left and nothing is asked for. A maximum of 0
    // means that everything fits, which counts as near the end.
    const int maximum = bar ? bar->maximum() : 0;
    const int left = maximum - (bar ? bar->value() : 0);
    const bool nearEnd = maximum <= 0 || left <= loadMoreDistance;
    if (!nearEnd || !c_->hasMore.get() || c_->isLoading.get() || c_->isLoadingMore.get())
        return;
    // Default options ask for more of the same list; the first load, a refresh and Apply set
    // forceRefresh instead.
    platform::async::fireAndForget(c_->fetchEntryList(), c_.get());
}

QWidget* QuickEntryListScreen::buildCard(QWidget* parent, int index) {
    const QList<QuickEntryData>& entries = c_->entries.get();
    // Null for an index that the current entries no longer cover, for example after the list has
    // shrunk.
    if (index < 0 || index >= entries.size())
        return nullptr;
    // One copy of the entry (two party-sized records) shared by the card's actions.
    const auto entry = std::make_shared<const QuickEntryData>(entries.at(index));
    AccountCardOptions card = cardOptions(*entry);
    card.avatarLetter = avatarLetter(card.title);
    const QPointer<QuickEntryListScreen> self(this);
    // The callbacks hold the entry itself, not its index, so they act on what the card shows even
    // if the list has changed since.
    card.onTap = [self, entry] {
        if (self)
            self->openEditForm(*entry);
    };
    card.onEdit = card.onTap;
    card.onDelete = [self, entry] {
        if (self)
            self->confirmDelete(*entry);
    };
    auto* widget = new GenericAccountMobileCard(card, parent);
    widget->setAccessibleName(card.title);
    return widget;
}

// The shared controller may still hold values of an earlier form, so the reset must come before
// the new form reads them.
void QuickEntryListScreen::openAddForm() {
    c_->resetForm();
    platform::async::fireAndForget(runForm(false), this);
}

// The controller must be filled first: the form takes its starting values from it while it is
// being built.
void QuickEntryListScreen::openEditForm(const QuickEntryData& entry) {
    c_->setFormData(entry);
    platform::async::fireAndForget(runForm(true), this);
}

// The sheet's result is not used, because the form saves through the shared controller and not
// through this screen.
QCoro::Task<> QuickEntryListScreen::runForm(bool isEdit) {
    SheetStyle style;
    style.isScrollControlled = true;
    // The form brings its own sheet frame through GenericBottomSheetWrapper, so the modal behind
    // it is left transparent.
    style.backgroundColor = QColor(Qt::transparent);
    auto opening = AppDialogHelper::showModalBottomSheet(
        this, [isEdit] { return new QuickEntryMobileForm(isEdit); }, style);
    co_await std::move(opening);
}

void QuickEntryListScreen::confirmDelete(const QuickEntryData& entry) {
    if (!entry.id)
        return;
    // Only the id goes into the coroutine, by value; a reference to the entry might not outlive
    // the first wait.
    platform::async::fireAndForget(runDelete(*entry.id), this);
}

QCoro::Task<> QuickEntryListScreen::runDelete(qint64 id) {
    const platform::async::Guard alive(this);
    auto* dialog = new YesNoDialog(QStringLiteral("Delete Quick Entry"),
                                   QStringLiteral("Are you sure you want to delete this entry?"),
                                   QStringLiteral("Delete"), QStringLiteral("No"));
    dialog->setObjectName(QStringLiteral("deleteQuickEntryDialog"));
    auto asking = AppDialogHelper::getDialog(dialog, true, this);
    const QVariant answer = co_await std::move(asking);
    // Only an explicit true deletes; a dialog closed with any other answer counts as no. The guard
    // is tested first, since c_ must not be read once the screen is gone.
    if (!alive || answer != QVariant(true))
        co_return;
    // A local share keeps the controller alive for the whole request, even if the screen closes
    // meanwhile.
    const std::shared_ptr<QuickEntryController> c = c_;
    auto deleting = c->deleteEntry(id);
    co_await std::move(deleting);
}

// ---- The filter sheet --------------------------------------------------------------------------

void QuickEntryListScreen::applyFilter() {
    // Without a pick the account filter stays as it is. A picked account that has no id sets 0,
    // the value for no account.
    if (const std::optional<CustomerListData> picked = tempCashBank_->get())
        c_->cashBankAccountId.set(picked->id.value_or(0));
    // The dates need no copying here, as the sheet's callbacks have already handed them to the
    // controller.
    platform::async::fireAndForget(c_->fetchEntryList({.forceRefresh = true}), c_.get());
}

void QuickEntryListScreen::resetFilter() {
    c_->cashBankAccountId.set(0);
    c_->clearDateFilter();
}

void QuickEntryListScreen::openFilterSheet() {
    // The holder lives as long as the screen and may keep a pick from a sheet closed without
    // Apply, so it is cleared and then filled from the filter in force.
    tempCashBank_->set(std::nullopt);
    for (const CustomerListData& account : parties_->cashBankList.get()) {
        if (account.id && *account.id == c_->cashBankAccountId.get()) {
            tempCashBank_->set(account);
            break;
        }
    }
    // Owned by the screen as a fallback; normally the coroutine at the end deletes it when the
    // sheet has closed, as otherwise each opening would leave one more behind.
    auto* text = new TextEditingController(this);
    if (const auto chosen = tempCashBank_->get())
        text->setText(accountText(*chosen));
    // A snapshot of the accounts held at opening, which is why the tab's loading flag is a
    // constant false.
    auto suggestions = std::make_shared<platform::state::RxList<QVariant>>();
    QList<QVariant> offered;
    for (const CustomerListData& account : parties_->cashBankList.get())
        if (isOfferedAccount(account))
            offered.append(QVariant::fromValue(account));
    suggestions->assignAll(offered);

    GenericFilterTab tab;
    tab.title = QStringLiteral("Cash/Bank Account");
    tab.hint = QStringLiteral("Select Cash/Bank");
    tab.selectionType = FilterSelectionType::suggestion;
    tab.controller = text;
    tab.suggestions = suggestions;
    tab.isLoading = std::make_shared<platform::state::Rx<bool>>(false);
    tab.getDisplayText = [](const QVariant& value) {
        return accountText(value.value<CustomerListData>());
    };
    // A tap writes to the temporary holder alone, so closing the sheet without Apply leaves the
    // account filter untouched.
    const auto temp = tempCashBank_;
    tab.onSuggestionTap = [temp](const QVariant& value) {
        temp->set(value.value<CustomerListData>());
    };

    GenericFilterSheet::Config sheet;
    sheet.title = QStringLiteral("Filter Entries");
    sheet.filterTabs = {tab};
    sheet.showDateFilter = true;
    const std::shared_ptr<QuickEntryController> c = c_;
    // The dates are bound straight to the controller's own values, again by aliasing pointers that
    // keep the controller alive while the sheet uses them.
    sheet.date.selectedPresetLabel =
        std::shared_ptr<platform::state::Rx<QString>>(c, &c->selectedPresetLabel);
    sheet.date.filterStartDate = std::shared_ptr<DateFilterBinding::DateRx>(c, &c->startDate);
    sheet.date.filterEndDate = std::shared_ptr<DateFilterBinding::DateRx>(c, &c->endDate);
    sheet.date.onPresetSelected = [c](const QString& label) { c->handlePresetSelection(label); };
    sheet.date.onCustomRangeSelected = [c](const QDate& start, const QDate& end) {
        c->handleCustomRangeSelection(start, end);
    };
    sheet.date.onClearDateFilter = [c] { c->clearDateFilter(); };
    const QPointer<QuickEntryListScreen> self(this);
    sheet.onFilterApply = [self] {
        if (self)
            self->applyFilter();
    };
    sheet.onFilterReset = [self] {
        if (self)
            self->resetFilter();
    };
    const QPointer<TextEditingController> field(text);
    // The lambda captures nothing and gets all it needs as parameters. A coroutine copies its
    // parameters into its frame, whereas captures would die with this temporary lambda at the
    // first wait.
    platform::async::fireAndForget(
        [](QPointer<QuickEntryListScreen> screen, GenericFilterSheet::Config config,
           QPointer<TextEditingController> owned) -> QCoro::Task<> {
            auto showing = GenericFilterSheet::show(screen, std::move(config));
            co_await std::move(showing);
            // Null here means that the screen was destroyed while the sheet was open and took the
            // text controller with it.
            if (owned)
                owned->deleteLater();
        }(self, std::move(sheet), field),
        this);
}

} // namespace corvane
