/*
 * Puts the vouchers held by a shared controller on screen as one paged, searchable page and turns
 * the user's actions into controller calls. The constructor builds the widgets first and then
 * subscribes to the controller's observable fields, so changes in data flow one way: an action
 * calls the controller, the controller changes its fields, and the listeners redraw. The main
 * listener target is updateListState, which picks cards, spinner or empty state. Loading waits for
 * the first frame, after which the party lists, the first page and a possible return flow are
 * started. The coroutines take a guard before they suspend and test it before touching the screen
 * again.
 */
#include "corvane/widget/screen/account/generic/generic_entry_list_screen.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/helper/voucher_setting_entry_helper.h"
#include "corvane/utils/routing_state.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/web/web_shortcut_helper.h"
#include "corvane/widget/action_icon_button.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/purchase_entry_controller.h"
#include "corvane/widget/screen/account/widgets/accounting_entry_card.h"
#include "corvane/widget/screen/account/widgets/accounting_stat_cards.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace corvane {

namespace {

using platform::state::Registry;

// A plain enum, so its values compare directly with the int shownState_. That field starts at -1,
// which is none of these, so the first updateListState call takes the state-change branch.
enum ListState { Cards = 0, Spinner = 1, Empty = 2 };

// The first-page spinner with its caption, centred in the list area.
QWidget* spinnerPlaceholder() {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("voucherListLoading"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 48, 0, 48);
    column->addStretch(1);
    column->addWidget(new ScrollToLoadSpinner(true), 0, Qt::AlignCenter);
    column->addStretch(1);
    return box;
}

} // namespace

// The controller is dereferenced during construction, so it must not be null. An empty onAddEdit
// is allowed, because its callers test it before the call.
GenericEntryListScreen::GenericEntryListScreen(QString title, QString kindLabel,
                                               std::shared_ptr<GenericEntryController> controller,
                                               OnAddEdit onAddEdit, QWidget* parent)
    : QWidget(parent)
    , title_(std::move(title))
    , kindLabel_(std::move(kindLabel))
    , controller_(std::move(controller))
    , onAddEdit_(std::move(onAddEdit))
    , filterStart_(std::make_shared<platform::state::Rx<std::optional<QDate>>>())
    , filterEnd_(std::make_shared<platform::state::Rx<std::optional<QDate>>>()) {
    setObjectName(QStringLiteral("genericEntryListScreen"));
    setAccessibleName(title_);
    // The callbacks that capture this raw pointer use the controller without sharing its
    // ownership; controller_ holds the screen's share.
    GenericEntryController* c = controller_.get();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildAppBar());

    list_ = new PagedListView(this);
    list_->setObjectName(QStringLiteral("voucherList"));
    list_->setAccessibleName(title_);
    list_->setOpaquePage();
    list_->setHeader(buildHeader());
    // The list pulls its data through three callbacks: the row count, a key for a row, and the
    // card for a row. An entry with id 42 has the key "42"; one without an id at index 3 has "#3",
    // and the prefix keeps it apart from the entry whose id is 3. Such a positional key changes
    // when rows are inserted before it.
    list_->setRecords([c] { return static_cast<int>(c->entries.size()); },
                      [c](int index) {
                          const AccountingEntryData& entry = c->entries.at(index);
                          return entry.id ? QString::number(*entry.id)
                                          : QStringLiteral("#%1").arg(index);
                      },
                      [this](QWidget* parent, int index, const std::shared_ptr<RecordCardState>&) {
                          return buildCard(parent, index);
                      });
    // The two loading flags are handed over by address, so the list reads the controller's live
    // values rather than a copy taken here.
    list_->setOnLoadMore([c] { platform::async::fireAndForget(c->fetchEntryList(), c); },
                         &c->isLoading, &c->isLoadingMore);
    // A further page inserts its rows: the cards already built stay.
    PagedListView* rows = list_;
    // This subscription is given to the list instead of watches_, and its callback captures only
    // the list pointer, so applying a row change needs nothing from the screen.
    list_->keep(c->entries.listenChanges(
        [rows](const platform::state::RxListChange& change) { rows->applyChange(change); }));
    column->addWidget(list_, 1);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("voucherListBottom"));
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(16, 8, 16, 12);
    // The empty optional means a new voucher; the edit button of a card passes a filled one
    // through the same callback.
    add_ = new NormalButton(addText(kindLabel_), [this] {
        if (onAddEdit_)
            onAddEdit_(std::nullopt);
    });
    add_->setObjectName(QStringLiteral("addVoucherButton"));
    add_->setAccessibleName(addText(kindLabel_));
    bottomLayout->addWidget(add_);
    column->addWidget(bottom);

    // The screen's own paging trigger follows the page's position and size.
    QScrollBar* bar = list_->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this] { onScroll(); });
    // Wheel events over a scroll area are delivered to its viewport, not to this screen, so they
    // have to be watched there. They matter when the page is too short for the scroll bar to
    // change value.
    list_->viewport()->installEventFilter(this);

    // The date row reads days; the controller holds date-times.
    const auto syncDates = [this] {
        // A change of either date copies both. A start on the 5th at 14:30 becomes the 5th, and an
        // unset date stays unset, so the row can tell "no filter" from a real day.
        const auto start = controller_->startDate.get();
        const auto end = controller_->endDate.get();
        filterStart_->set(start ? std::optional<QDate>(start->date()) : std::nullopt);
        filterEnd_->set(end ? std::optional<QDate>(end->date()) : std::nullopt);
        updateListState();
    };
    // Run once by hand because the controller is created elsewhere and can already hold a date
    // range when the screen opens.
    syncDates();
    watches_.push_back(c->startDate.listen([syncDates](const auto&) { syncDates(); }));
    watches_.push_back(c->endDate.listen([syncDates](const auto&) { syncDates(); }));
    // Together with the start date above, these listeners cover the controller fields that
    // updateListState and isFiltered read. If either method starts to read another field, it needs
    // a listener here too, or the list area will go stale.
    watches_.push_back(c->entries.listen([this](const auto&) { updateListState(); }));
    watches_.push_back(c->isLoading.listen([this](const bool&) { updateListState(); }));
    watches_.push_back(c->isLoadingMore.listen([this](const bool&) { updateListState(); }));
    watches_.push_back(c->searchQuery.listen([this](const QString&) { updateListState(); }));
    watches_.push_back(
        c->selectedPresetLabel.listen([this](const QString&) { updateListState(); }));
    // The button and the spinner trade places here, so runRefresh only has to set the flag.
    watches_.push_back(refreshing_.listen([this](const bool& busy) {
        refreshButton_->setVisible(!busy);
        // The spinner is a local in buildAppBar and is found again by its object name, so the two
        // strings must stay equal. A failed lookup is tolerated, and then only the button changes.
        if (auto* spinner = findChild<ScrollToLoadSpinner*>(QStringLiteral("refreshSpinner")))
            spinner->setVisible(busy);
    }));
    // Sets the initial list area even when the controller makes no change after the screen is
    // built.
    updateListState();

    // Deferring the work also leaves time for setRouteArguments, which can only be called once the
    // constructor has returned and whose value checkReturnFlowArguments reads.
    platform::async::afterNextFrame(this, [this] { afterFirstFrame(); });
}

GenericEntryListScreen::~GenericEntryListScreen() {
    // The shared list cache forgets the highlighted row; the voucher and party controllers
    // stay registered (the route owns the voucher controller).
    if (const auto lists = Registry::instance().tryFind<CustomListController>())
        lists->selectedIndex.set(-1);
    WebShortcutHelper::instance().unregister(this);
    // This body runs before QWidget deletes its children, so the list and its viewport still exist
    // here.
    if (list_)
        list_->viewport()->removeEventFilter(this);
    // These callbacks capture this, while the shared controller can outlive the screen, so the
    // subscriptions are given up before the child widgets they touch are destroyed.
    watches_.clear();
}

QString GenericEntryListScreen::emptyText(const QString& kindLabel, bool filtered) {
    return filtered ? QStringLiteral("No Data found")
                    : QStringLiteral("No ") + kindLabel + QStringLiteral(" entries found");
}

QString GenericEntryListScreen::addText(const QString& kindLabel) {
    return QStringLiteral("Add ") + kindLabel + QStringLiteral(" Entry");
}

// ---- Building ----

QWidget* GenericEntryListScreen::buildAppBar() {
    // The actions are appended in the order import slot, gap, refresh, export menu; the first two
    // exist only for the purchase list.
    AppBarOptions options;
    // The purchase list (not purchase orders) carries the bill import button.
    if (dynamic_cast<PurchaseEntryController*>(controller_.get()) != nullptr &&
        controller_->entryType == QLatin1String("Purchase")) {
        // Both the controller type and the entry type had to match, since the same controller
        // class also serves purchase orders. For other lists importSlot_ stays null, so users of
        // importSlot() must check it.
        importSlot_ = new QWidget;
        importSlot_->setObjectName(QStringLiteral("purchasePdfImportSlot"));
        auto* slotLayout = new QHBoxLayout(importSlot_);
        slotLayout->setContentsMargins(0, 0, 0, 0);
        options.actions.append(importSlot_);
        // The gap is a widget of its own because the actions are a list of widgets, and it is
        // added only with the slot so that other lists get no stray space.
        auto* gap = new QWidget;
        gap->setObjectName(QStringLiteral("purchasePdfImportGap"));
        gap->setFixedWidth(importGap);
        options.actions.append(gap);
    }

    // The button and the spinner share one box. A hidden widget takes no room in a layout, so
    // whichever is visible fills the same place.
    auto* refreshBox = new QWidget;
    auto* refreshLayout = new QHBoxLayout(refreshBox);
    refreshLayout->setContentsMargins(0, 0, 0, 0);
    refreshButton_ = new ActionIconButton({.icon = QStringLiteral("refresh"),
                                           .color = ThemeColors::accent(),
                                           .onTap = [this] { refresh(); },
                                           .tooltip = QStringLiteral("Refresh (F5)"),
                                           .size = 36,
                                           .iconSize = 20},
                                          refreshBox);
    refreshButton_->setObjectName(QStringLiteral("voucherListRefresh"));
    refreshButton_->setAccessibleName(QStringLiteral("Refresh"));
    refreshLayout->addWidget(refreshButton_);
    auto* spinner = new ScrollToLoadSpinner(false, 8, 20, ThemeColors::accent(), 2.5, refreshBox);
    spinner->setObjectName(QStringLiteral("refreshSpinner"));
    // Hidden at the start to match refreshing_, which begins as false; the listener in the
    // constructor changes it from then on.
    spinner->hide();
    refreshLayout->addWidget(spinner);
    options.actions.append(refreshBox);

    ExportMenuOptions menu;
    menu.onVoucherSetting = [this] { openVoucherSetting(); };
    GenericEntryController* c = controller_.get();
    // Builds one menu action from a format and a mode. The inner closure copies both strings,
    // because it runs long after this method has returned.
    const auto exporting = [c](QString format, QString mode) {
        return [c, format, mode] { platform::async::fireAndForget(c->exportTo(format, mode), c); };
    };
    menu.onExcel = exporting(QStringLiteral("excel"), QStringLiteral("download"));
    // Download, print and sharing use the same "pdf" format and differ only in the mode, which is
    // the second argument.
    menu.onPdf = exporting(QStringLiteral("pdf"), QStringLiteral("download"));
    menu.onPrint = exporting(QStringLiteral("pdf"), QStringLiteral("print"));
    menu.onWhatsapp = exporting(QStringLiteral("pdf"), QStringLiteral("whatsapp"));
    exportMenu_ = CardActionHelper::buildExportMenu(title_, menu);
    exportMenu_->setAccessibleName(QStringLiteral("Export and voucher setting"));
    options.actions.append(exportMenu_);

    QWidget* bar = customAppBar(title_, options, this);
    bar->setObjectName(QStringLiteral("voucherListAppBar"));
    return bar;
}

QWidget* GenericEntryListScreen::buildHeader() {
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("voucherListHeader"));
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(2 * PagedListView::sideMargin, 12, 2 * PagedListView::sideMargin, 4);
    column->setSpacing(12);

    GenericEntryController* c = controller_.get();
    GenericSearchFilterRow::Config search;
    // The aliasing constructor of shared_ptr yields a pointer to the controller's own member while
    // sharing ownership of the whole controller. The row therefore works on the live query text,
    // not on a copy, and keeps the controller alive while it holds the pointer. The preset label
    // below is passed in the same way.
    search.searchQuery =
        std::shared_ptr<platform::state::Rx<QString>>(controller_, &c->searchQuery);
    search.onSearchChanged = [c](const QString& text) { c->search(text); };
    search.showFilter = false;
    search.showDateFilter = true;
    search.date.selectedPresetLabel =
        std::shared_ptr<platform::state::Rx<QString>>(controller_, &c->selectedPresetLabel);
    // The row gets the screen's day values, which syncDates fills later in the constructor.
    // Sharing the objects lets the row see those later changes.
    search.date.filterStartDate = filterStart_;
    search.date.filterEndDate = filterEnd_;
    // The chosen dates go to the controller and come back to the row through the date listeners,
    // so these callbacks do not write filterStart_ or filterEnd_ themselves.
    search.date.onPresetSelected = [this](const QString& label) { applyPreset(label); };
    search.date.onCustomRangeSelected = [this](const QDate& start, const QDate& end) {
        applyCustomRange(start, end);
    };
    search.date.onClearDateFilter = [c] {
        platform::async::fireAndForget(c->clearDateFilter(), c);
    };
    searchRow_ = new GenericSearchFilterRow(search, header);
    searchRow_->setObjectName(QStringLiteral("voucherSearchRow"));
    column->addWidget(searchRow_);

    statCards_ = new AccountingStatCards(c, {}, header);
    statCards_->setObjectName(QStringLiteral("voucherStatCards"));
    column->addWidget(statCards_);
    return header;
}

QWidget* GenericEntryListScreen::buildCard(QWidget* parent, int index) {
    // An index outside the current entries yields no card, so a request made with a stale index
    // does not read past the end.
    if (index < 0 || index >= controller_->entries.size())
        return nullptr;
    // A copy, not a reference: the edit and delete callbacks keep it, and a reference into entries
    // could dangle once a reload replaces the rows. They act on the voucher as it was when the
    // card was built.
    const AccountingEntryData entry = controller_->entries.at(index);
    AccountingEntryCardInputs inputs;
    inputs.entry = entry;
    inputs.kindLabel = kindLabel_;
    // The card callbacks hold the screen through a QPointer, which turns null when the screen is
    // destroyed, so a late click then does nothing.
    QPointer<GenericEntryListScreen> self(this);
    inputs.onEdit = [self, entry] {
        if (self && self->onAddEdit_)
            self->onAddEdit_(entry);
    };
    inputs.onDelete = [self, entry] {
        if (self)
            platform::async::fireAndForget(self->confirmDelete(entry), self);
    };
    // View and share: the card opens the document itself with the voucher's link, party
    // name, status, number, phone and amount, and shares it under the party's name.
    GenericAccountMobileCard* card = AccountingEntryCard::build(inputs, parent);
    card->setObjectName(QStringLiteral("voucherCard"));
    // An entry without an id gets an invalid QVariant, which differs from an id of 0.
    card->setProperty("recordId", entry.id ? QVariant(*entry.id) : QVariant());
    return card;
}

// ---- List area ----

bool GenericEntryListScreen::isFiltered() const {
    // One of the three conditions is enough. For a date range it is the start date that is looked
    // at, so a range counts even when no preset label is set.
    return !controller_->searchQuery.get().isEmpty() ||
           !controller_->selectedPresetLabel.get().isEmpty() ||
           controller_->startDate.get().has_value();
}

// Entries decide first and loading second. With 0 entries and a load running the result is
// Spinner, with 0 entries and no load it is Empty, and with 12 entries it is Cards even during a
// reload, so the cards stay visible while page 1 is fetched again.
void GenericEntryListScreen::updateListState() {
    if (!list_)
        return;
    GenericEntryController* c = controller_.get();
    const bool empty = c->entries.isEmpty();
    int state = Cards;
    if (empty)
        state = c->isLoading.get() ? Spinner : Empty;
    // The placeholder is replaced only when the state changes. Many listeners call this method,
    // and a new widget on each call would restart the spinner and rebuild the empty state for
    // nothing.
    if (state != shownState_) {
        shownState_ = state;
        if (state == Spinner) {
            list_->setPlaceholder(spinnerPlaceholder());
        } else if (state == Empty) {
            EmptyStateWidget::Options options;
            // Both messages are given at once, so a later change of filter can switch between them
            // without building a new widget.
            options.message = emptyText(kindLabel_, false);
            options.searchMessage = emptyText(kindLabel_, true);
            options.isSearching = isFiltered();
            options.icon = QStringLiteral("description");
            auto* emptyState = new EmptyStateWidget(options);
            emptyState->setObjectName(QStringLiteral("voucherListEmpty"));
            list_->setPlaceholder(emptyState);
        } else {
            list_->setPlaceholder(nullptr);
        }
    } else if (state == Empty) {
        // The state is still Empty, but the search or date filter may have changed, so only the
        // wording of the existing widget is brought up to date.
        if (auto* shown = emptyState())
            shown->setSearching(isFiltered());
    }
    // The indicator for a further page belongs below existing cards. During a first load the
    // spinner placeholder does that work, so the two do not show together.
    list_->setLoadingMore(state == Cards && c->isLoadingMore.get());
}

QWidget* GenericEntryListScreen::placeholder() const {
    return list_ ? list_->placeholder() : nullptr;
}

EmptyStateWidget* GenericEntryListScreen::emptyState() const {
    // The cast gives null both when there is no placeholder and when the placeholder is the
    // spinner box, so callers need only one null check.
    return qobject_cast<EmptyStateWidget*>(placeholder());
}

// ---- Actions ----

void GenericEntryListScreen::applyPreset(const QString& label) {
    GenericEntryController* c = controller_.get();
    // Maps the label to a member function of the controller. The keys must equal the labels the
    // date row sends, letter for letter. In the call below, the first star reads the iterator and
    // the second goes through the member pointer.
    const QHash<QString, void (GenericEntryController::*)()> presets{
        {QStringLiteral("Today"), &GenericEntryController::setPresetToday},
        {QStringLiteral("Yesterday"), &GenericEntryController::setPresetYesterday},
        {QStringLiteral("Last 7 Days"), &GenericEntryController::setPresetLast7Days},
        {QStringLiteral("Last 30 Days"), &GenericEntryController::setPresetLast30Days},
        {QStringLiteral("This Month"), &GenericEntryController::setPresetThisMonth},
        {QStringLiteral("Last Month"), &GenericEntryController::setPresetLastMonth},
    };
    // An unknown label changes no dates and starts no load.
    const auto preset = presets.constFind(label);
    if (preset == presets.constEnd())
        return;
    (c->**preset)();
    // The preset has already set the dates at this point; applying the filter before that would
    // use the previous range.
    platform::async::fireAndForget(c->applyDateFilter(), c);
}

void GenericEntryListScreen::applyCustomRange(const QDate& start, const QDate& end) {
    GenericEntryController* c = controller_.get();
    // Both days become date-times at midnight. syncDates takes the day part again, so the 1st to
    // the 5th comes back to the date row as the 1st to the 5th.
    c->setCustomRange(QDateTime(start, QTime(0, 0)), QDateTime(end, QTime(0, 0)));
    platform::async::fireAndForget(c->applyDateFilter(), c);
}

// The entry is taken by value because the coroutine suspends while the dialog is open; a reference
// could outlive the caller's object.
QCoro::Task<> GenericEntryListScreen::confirmDelete(AccountingEntryData entry) {
    const platform::async::Guard alive(this);
    // The button callbacks must be in the parameters before the dialog exists, yet they need the
    // dialog to close it. They share this holder, which is filled right after the dialog is
    // created, and the QPointer inside becomes null if the dialog goes away first.
    auto dialogHandle = std::make_shared<QPointer<QWidget>>();
    CustomLogoutDialog::Params params;
    params.title = QStringLiteral("Delete Entry");
    params.message =
        QStringLiteral("Are you sure you want to delete this entry? This action cannot be undone.");
    params.icon = QStringLiteral("delete");
    params.color = ThemeColors::danger();
    params.confirmText = QStringLiteral("Yes, Delete");
    params.cancelText = QStringLiteral("No");
    // The value passed on closing is what the wait on the dialog below receives: true for the
    // confirm button, false for the cancel button.
    params.onConfirm = [dialogHandle] {
        platform::ui::OverlayHost::closeEnclosing(*dialogHandle, QVariant(true));
    };
    params.onCancel = [dialogHandle] {
        platform::ui::OverlayHost::closeEnclosing(*dialogHandle, QVariant(false));
    };
    auto* dialog = new CustomLogoutDialog(params);
    dialog->setObjectName(QStringLiteral("deleteEntryDialog"));
    *dialogHandle = dialog;
    auto asking = AppDialogHelper::getDialog(dialog, true, this);
    const QVariant answer = co_await std::move(asking);
    // The guard is tested first, since controller_ is a member of a screen that may be gone by
    // now. An answer that is not a boolean, such as an empty one, counts as no, so only an
    // explicit true deletes.
    if (!alive || answer.typeId() != QMetaType::Bool || !answer.toBool() || !entry.id)
        co_return;
    // The controller reports the outcome and reloads page 1 itself.
    platform::async::fireAndForget(controller_->deleteEntry(*entry.id), controller_.get());
}

void GenericEntryListScreen::openVoucherSetting() {
    GenericEntryController* c = controller_.get();
    // The configuration depends on the kind and on the controller's current stock, payment and
    // setting type, so it is worked out when the menu entry is used and not when the menu is
    // built.
    const std::optional<VoucherSettingEntryConfig> config = VoucherSettingEntryHelper::getConfig(
        kindLabel_, c->withStock.get(), c->paymentType.get(), c->voucherSettingType());
    if (!config)
        return;
    // The completion callback may run after the screen has closed. A weak pointer does not prolong
    // the controller's life, and the closed check covers a controller that still exists but is no
    // longer in use.
    const std::weak_ptr<GenericEntryController> weak = controller_;
    platform::async::fireAndForget(VoucherSettingEntryHelper::openVoucherSetting(*config, [weak] {
        if (const auto live = weak.lock(); live && !live->isClosed())
            platform::async::fireAndForget(live->fetchEntryList(true), live.get());
    }));
}

void GenericEntryListScreen::refresh() {
    // A repeated F5 during a running refresh is dropped here; the button is hidden for that time,
    // but the key is not blocked.
    if (refreshing_.get())
        return;
    platform::async::fireAndForget(runRefresh(), this);
}

QCoro::Task<> GenericEntryListScreen::runRefresh() {
    const platform::async::Guard alive(this);
    // Set before the first suspension, so the listener swaps the button for the spinner at once
    // and a second refresh is refused from here on.
    refreshing_.set(true);
    // A share held by the coroutine itself keeps the controller alive until the load ends, even if
    // the screen and its own share are gone by then.
    const std::shared_ptr<GenericEntryController> controller = controller_;
    auto reloading = controller->fetchEntryList(true);
    co_await std::move(reloading);
    // refreshing_ belongs to the screen, so it is written only if the screen still exists.
    if (alive)
        refreshing_.set(false);
}

void GenericEntryListScreen::onScroll() {
    if (!list_)
        return;
    const QScrollBar* bar = list_->verticalScrollBar();
    // The maximum is the furthest scroll value, so maximum minus value is the distance left. With
    // a maximum of 2000, a value of 1700 leaves 300 and asks for a page, while 1699 leaves 301 and
    // does not. A maximum of 0 means the content fits and a page is requested directly. Small
    // scroll steps near the end can ask repeatedly.
    const int maximum = bar->maximum();
    if (maximum <= 0 || maximum - bar->value() <= nearEndDistance)
        platform::async::fireAndForget(controller_->fetchEntryList(), controller_.get());
}

void GenericEntryListScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F5) {
        refresh();
        // Accepting the event keeps F5 from being passed on to the parent widget.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool GenericEntryListScreen::eventFilter(QObject* watched, QEvent* event) {
    // A wheel turn on a page that cannot scroll still asks for the next page.
    if (list_ && watched == list_->viewport() && event->type() == QEvent::Wheel)
        onScroll();
    // The filter only observes: the base version returns false, so the wheel event still reaches
    // the list and scrolls it.
    return QWidget::eventFilter(watched, event);
}

// ---- Opening ----

void GenericEntryListScreen::afterFirstFrame() {
    // The party lists are tied to the screen, because the code after their load redraws it; the
    // page load on the next line is tied to the controller, which keeps the result.
    platform::async::fireAndForget(loadPartyLists(), this);
    platform::async::fireAndForget(controller_->fetchEntryList(true), controller_.get());
    // A return starts at once; it does not wait for the first page.
    checkReturnFlowArguments();
}

// ---- Return flow ----

namespace {

const QString kReturnLog = QStringLiteral("=== [RETURN FLOW LOG] ");

// Compares the exact stored type instead of asking whether a conversion is possible, so a value
// that merely converts to a map is not taken for one.
bool isMap(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<QVariantMap>() ||
           value.metaType() == QMetaType::fromType<QVariantHash>();
}

// Brings both map types to QVariantMap, so the code that reads keys handles one type. A value that
// cannot be converted gives an empty map.
QVariantMap textKeyed(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QVariantHash>()) {
        QVariantMap map;
        const QVariantHash hash = value.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            map.insert(it.key(), it.value());
        return map;
    }
    return value.toMap();
}

// Only the boolean true starts a return (1 or "true" do not).
bool asksForReturn(const QVariant& value) {
    if (!isMap(value))
        return false;
    // A missing key gives an invalid variant, whose type is not bool, so absence ends as false
    // without a separate test.
    const QVariant flag = textKeyed(value).value(QStringLiteral("is_return_flow"));
    return flag.metaType() == QMetaType::fromType<bool>() && flag.toBool();
}

// A value's text form; empty when missing or null.
QString textOf(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QString();
    return value.toString();
}

// What a candidate is in the trace: its kind and keys, never its values.
QString describe(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QStringLiteral("null");
    // QVariantMap keeps its keys sorted, so the same arguments give the same trace text even when
    // they came from a hash.
    if (isMap(value))
        return QStringLiteral("map {") + textKeyed(value).keys().join(QStringLiteral(", ")) +
               QLatin1Char('}');
    return QString::fromLatin1(value.typeName());
}

} // namespace

QVariant GenericEntryListScreen::resolveReturnFlowArguments(const QVariantList& candidates) {
    // For null, a map with the flag false and a map with the flag true, the third is returned. For
    // null, the number 7 and a map with the flag true, the result is 7, and the caller then finds
    // no return in it.
    for (const QVariant& candidate : candidates) {
        if (!candidate.isValid() || candidate.isNull())
            continue;
        if (isMap(candidate)) {
            if (asksForReturn(candidate))
                return candidate;
            continue;
        }
        return candidate;
    }
    return {};
}

bool GenericEntryListScreen::checkReturnFlowArguments() {
    // The flag is set only once a return has been accepted, so a call that found none can be
    // repeated later.
    if (returnFlowProcessed_) {
        AppLogger::d(kReturnLog +
                     QStringLiteral("Already processed return flow in this screen instance. "
                                    "Skipping. ==="));
        return false;
    }
    QVariant current;
    QVariant shown;
    QVariant last;
    // Without a current navigator the variant stays invalid, and the resolver passes over it.
    if (const platform::nav::Navigator* navigator = platform::nav::Navigator::current())
        current = navigator->arguments();
    // The screen's own arguments count only while it is visible, so a hidden screen does not start
    // a return from them.
    if (isVisible())
        shown = routeArguments_;
    last = RoutingState::arguments();
    AppLogger::d(kReturnLog + QStringLiteral("route arguments: ") + describe(current) +
                 QStringLiteral(", screen's route arguments: ") + describe(shown) +
                 QStringLiteral(", routing state arguments: ") + describe(last) +
                 QStringLiteral(" ==="));
    // The order is the priority: the current route first, then this screen's route, and the
    // routing state last as a fallback.
    const QVariant resolved = resolveReturnFlowArguments({current, shown, last});
    AppLogger::d(kReturnLog + QStringLiteral("resolved: ") + describe(resolved) +
                 QStringLiteral(" ==="));
    // The resolver can also return a value that is not a map, so the flag has to be checked again
    // on the result.
    if (!asksForReturn(resolved)) {
        AppLogger::d(kReturnLog +
                     QStringLiteral("is_return_flow is NOT true in resolved arguments ==="));
        return false;
    }
    // Set before the form is opened, so a call made while it opens already finds the return taken.
    returnFlowProcessed_ = true;
    // The return is taken: a later visit of a note list without arguments must not find it in
    // the routing state and return the same bill again.
    RoutingState::record(QVariant());
    const QVariantMap arguments = textKeyed(resolved);
    GenericEntryController& c = *controller_;
    // The form is opened below with no entry, so the details of the return travel through these
    // controller fields and must be set first.
    c.isReturnFlow.set(true);
    c.returnType.set(textOf(arguments.value(QStringLiteral("return_type"))));
    c.sourceEntryType.set(textOf(arguments.value(QStringLiteral("source_entry_type"))));
    bool parsed = false;
    // Going through text accepts the number 42 and the text "42" alike. A missing, empty or
    // non-numeric id fails to parse and is stored as no id, so it cannot be mistaken for id 0.
    const qint64 id =
        textOf(arguments.value(QStringLiteral("source_entry_id"))).toLongLong(&parsed);
    c.sourceEntryId.set(parsed ? std::optional<qint64>(id) : std::nullopt);
    c.sourceData = arguments.value(QStringLiteral("source_data"));
    AppLogger::d(kReturnLog + QStringLiteral("Match found! returnType: ") + c.returnType.get() +
                 QStringLiteral(", sourceEntryId: ") +
                 (parsed ? QString::number(id) : QStringLiteral("null")) +
                 QStringLiteral(", isWebDesktop: false ==="));
    if (onAddEdit_)
        onAddEdit_(std::nullopt);
    return true;
}

QCoro::Task<> GenericEntryListScreen::loadPartyLists() {
    const platform::async::Guard alive(this);
    // The local share keeps the party controller alive across the wait below, whatever happens to
    // the screen meanwhile.
    const std::shared_ptr<GenericCustomerController> parties =
        Registry::instance().put<GenericCustomerController>(
            [] { return std::make_shared<GenericCustomerController>(); });
    PartyListRequest request;
    request.accountCustomer = true;
    request.cashBank = true;
    request.expenses = true;
    auto loading = parties->fetchRequiredPartyLists(request);
    co_await std::move(loading);
    // Both the controller member and update() below belong to the screen, so nothing may be
    // touched after the wait if it is gone. The party lists stay loaded in their controller either
    // way.
    if (!alive)
        co_return;
    // The cards name parties from these lists: draw them again.
    controller_->entries.refresh();
    update();
}

} // namespace corvane
