/*
 * Runs one tab of the selection page, which lists complaints, services or spare parts with a name
 * field, an add button and a refresh button. The constructor binds the chosen kind's loaded rows,
 * picks and loaders into one Source table, and the rest of the tab mostly works through it without
 * knowing the row type. Changes in the selection controller arrive through subscriptions, which
 * sort the rows again and reset the paged list; the list then asks for row widgets by index.
 * Clicks on a row go back to the controller or to the screen's map of expanded items, and the
 * resulting change rebuilds the rows. Typed names, prices and rates live in the controller, so row
 * widgets can be thrown away and built again at any reset.
 */
#include "corvane/widget/bottomsheets/services/generic/selection_list_tab.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/helper/smooth_scroll_helper.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/bottomsheets/services/generic/generic_service_selection_screen.h"
#include "corvane/widget/bottomsheets/services/generic/selected_item_editors.h"
#include "corvane/widget/bottomsheets/services/generic/ui/selection_item_row.h"
#include "corvane/widget/bottomsheets/services/generic/ui/selection_item_texts.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/input_formatters.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "corvane/widget/speech_text_field.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/material_icon.h"

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// A widget's subscription to an observable, ended with the widget.
template <typename Observable, typename Callback>
void follow(QObject* owner, Observable& observable, Callback callback) {
    // The holder is a child of the owner, so it dies with it, and its destroyed signal replaces
    // the subscription with an empty one. Without this the observable would go on calling a
    // callback whose widget is gone.
    auto* holder = new QObject(owner);
    // The subscription is shared with the lambda below, which keeps it alive after this function
    // returns.
    auto subscription = std::make_shared<platform::state::Subscription>(
        observable.listen([callback](const auto&) { callback(); }));
    QObject::connect(holder, &QObject::destroyed,
                     [subscription]() mutable { *subscription = platform::state::Subscription(); });
}

// Colours are written as #rrggbb, so an alpha value in a QColor is dropped. A caller that wants no
// visible edge passes the background as the border too, as the stock badge does.
QLabel* badge(const QString& text, const QString& name, const QColor& foreground,
              const QColor& background, const QColor& border) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3; "
                                        "border-radius: 4px; padding: 1px 6px; font-size: 11px; "
                                        "font-weight: 600; }")
                             .arg(foreground.name(), background.name(), border.name()));
    return label;
}

// The stylesheet's radius of 20 is half the fixed size of 40, which makes the button a circle;
// change the two together.
QToolButton* roundButton(const QString& icon, const QString& name, const QString& accessible,
                         bool filled) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setAccessibleName(accessible);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(40, 40);
    // The icon is text drawn in the icon font, which is why the stylesheet's text colour also
    // colours the icon, disabled state included.
    button->setFont(platform::ui::materialIconFont(22));
    button->setText(platform::ui::materialGlyphName(icon));
    button->setStyleSheet(
        filled ? QStringLiteral("QToolButton { background: %1; color: white; border: none; "
                                "border-radius: 20px; } QToolButton:disabled { background: %2; }")
                     .arg(ThemeColors::accent().name(), AppColors::grey400.name())
               : QStringLiteral("QToolButton { background: white; color: %1; border: 1px solid "
                                "%2; border-radius: 20px; } QToolButton:disabled { color: %2; }")
                     .arg(ThemeColors::accent().name(), AppColors::grey300.name()));
    return button;
}

// Prefix "service_" and id 12 give "service_12". The prefix keeps a service and a part with the
// same id apart in the screen's one map of expanded items.
QString keyOf(const QString& prefix, qint64 id) {
    return prefix + QString::number(id);
}

// Just the exact text "1" counts as a favourite; a missing mark, an empty one or "true" does not.
bool isFavouriteMark(const std::optional<QString>& mark) {
    return mark.value_or(QString()) == QLatin1String("1");
}

} // namespace

// The calls that depend on the row type, filled once by bindPart. The two flag pointers own
// nothing: they point into the controller, which the tab keeps alive through its shared pointer.
struct SelectionListTab::Source {
    // The first page (or a refresh) and a further page are under way.
    platform::state::Rx<bool>* loading = nullptr;
    platform::state::Rx<bool>* loadingMore = nullptr;
    // Follows what changes the ordered rows (the loaded rows and the applied search; the
    // picks) and what changes the loading state (the loaded rows).
    std::function<void(std::function<void()> rows, std::function<void()> picks,
                       std::function<void()> loading)>
        follow;
    // Asks about the loaded rows, not the ordered ones on show, so a search without a match leads
    // to the empty state and not to the whole-tab spinner.
    std::function<bool()> nothingLoaded;
    // Whether a loaded row has this name (trimmed, any case).
    std::function<bool(const QString& name)> hasName;
    // Orders the rows again and keeps them; their number.
    std::function<void()> sortRows;
    // Counts the rows kept by the last sortRows, so it changes when the rows are sorted again and
    // not when the loaded rows change.
    std::function<int()> rowCount;
    std::function<QWidget*(int index)> buildRow;
    std::function<void(const QString& text)> typed;
    std::function<QCoro::Task<>()> loadMore;
};

// Turns typed members of the controller and the tab into the untyped calls of Source. The lambdas
// keep references to part and picked, which belong to the controller, and to rows, which is a
// member of this tab; all of them must outlive source_.
template <class Row>
void SelectionListTab::bindPart(SelectionListPart<Row>& part, platform::state::RxList<Row>& picked,
                                QList<Row>& rows,
                                QList<Row> (GenericServiceSelectionController::*sorted)() const,
                                QWidget* (SelectionListTab::*build)(const Row&),
                                void (GenericServiceSelectionController::*typed)(const QString&),
                                QCoro::Task<> (GenericServiceSelectionController::*loadMore)()) {
    GenericServiceSelectionController* c = controller_.get();
    auto source = std::make_unique<Source>();
    source->loading = &part.list.loading;
    source->loadingMore = &part.list.loadingMore;
    // Runs later, from the constructor. Capturing the reference parameters by reference is valid
    // then, since it binds to the controller's own objects and not to this call's arguments.
    source->follow = [this, &part, &picked](std::function<void()> onRows,
                                            std::function<void()> onPicks,
                                            std::function<void()> onLoading) {
        // Listeners are handed the new value; this wraps a callback without arguments so that it
        // ignores the value and reads the current state itself.
        const auto call = [](std::function<void()> f) { return [f](const auto&) { f(); }; };
        subscriptions_.push_back(part.list.items.listen(call(onRows)));
        // The loaded rows are listened to twice because one change has two effects: the order must
        // be made again, and the spinner may have to give way to the content or the reverse.
        subscriptions_.push_back(part.list.items.listen(call(onLoading)));
        subscriptions_.push_back(picked.listen(call(onPicks)));
        subscriptions_.push_back(part.searchQuery.listen(call(onRows)));
    };
    source->nothingLoaded = [&part] { return part.list.items.get().isEmpty(); };
    // Trims the row's name but not the argument, so the caller must pass a trimmed one. A loaded "
    // Oil Change " matches "OIL CHANGE". Rows on pages that are not loaded yet are not seen, and
    // an empty argument would match a row without a name.
    source->hasName = [&part](const QString& name) {
        for (const Row& row : part.list.items.get())
            if (row.name.value_or(QString()).trimmed().compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    // Replaces the kept list as a whole. rowCount and buildRow both read that list, so count and
    // content agree until the next sort.
    source->sortRows = [c, &rows, sorted] { rows = (c->*sorted)(); };
    source->rowCount = [&rows] { return int(rows.size()); };
    // An index outside the kept rows gives no widget, which covers a request that comes after the
    // list has become shorter.
    source->buildRow = [this, &rows, build](int index) -> QWidget* {
        if (index < 0 || index >= rows.size())
            return nullptr;
        return (this->*build)(rows.at(index));
    };
    source->typed = [c, typed](const QString& text) { (c->*typed)(text); };
    source->loadMore = [c, loadMore] { return (c->*loadMore)(); };
    source_ = std::move(source);
}

// The texts are, in order, the field's hint, the empty state's icon, title and message, and the
// prefix of the row keys. Complaints have an empty prefix because their rows have no body to
// expand, and closePickedEditors uses that to do nothing for them.
SelectionListTab::Texts SelectionListTab::textsOf(Kind kind) {
    switch (kind) {
    case Kind::complaints:
        return {QStringLiteral("Enter Complaint name"), QStringLiteral("list"),
                QStringLiteral("No complaints found"),
                QStringLiteral("Add a new complaint above or pull down to refresh"), QString()};
    case Kind::services:
        return {QStringLiteral("Enter Service name"), QStringLiteral("build"),
                QStringLiteral("No services found"),
                QStringLiteral("Add a new service above or pull down to refresh"),
                QStringLiteral("service_")};
    // Parts leave the switch and take the return after it, so the function ends in a return
    // whatever the value.
    case Kind::parts:
        break;
    }
    return {QStringLiteral("Enter Part name"), QStringLiteral("settings"),
            QStringLiteral("No parts found"),
            QStringLiteral("Add a new part above or pull down to refresh"),
            QStringLiteral("part_")};
}

// The order matters: bindPart fills source_ before anything reads it, and the bar and the list
// exist before the listeners that touch them are registered. The editors are given the member
// controller_, not the parameter, which has been moved from by then; controller_ and lists_ must
// therefore stay declared before editors_.
SelectionListTab::SelectionListTab(Kind kind, GenericServiceSelectionScreen* screen,
                                   std::shared_ptr<GenericServiceSelectionController> controller,
                                   std::shared_ptr<CustomListController> lists, QWidget* parent)
    : QWidget(parent)
    , kind_(kind)
    , texts_(textsOf(kind))
    , screen_(screen)
    , controller_(std::move(controller))
    , lists_(std::move(lists))
    , editors_(std::make_unique<SelectedItemEditors>(screen, controller_, lists_)) {
    // Lets a click on the tab give it the keyboard focus, so that F5 reaches keyPressEvent even
    // when no field inside has it.
    setFocusPolicy(Qt::ClickFocus);
    GenericServiceSelectionController& c = *controller_;
    using Selection = GenericServiceSelectionController;
    switch (kind_) {
    case Kind::complaints:
        bindPart(c.complaintsPart, c.selectedComplaints, complaintRows_,
                 &Selection::sortedComplaintList, &SelectionListTab::buildComplaintRow,
                 &Selection::onComplaintSearchChanged, &Selection::loadMoreComplaints);
        break;
    case Kind::services:
        bindPart(c.servicesPart, c.selectedServices, serviceRows_, &Selection::sortedServiceList,
                 &SelectionListTab::buildServiceRow, &Selection::onServiceSearchChanged,
                 &Selection::loadMoreServices);
        break;
    case Kind::parts:
        bindPart(c.sparePartsPart, c.selectedVehicleProducts, partRows_,
                 &Selection::sortedVehicleProductList, &SelectionListTab::buildPartRow,
                 &Selection::onVehicleProductSearchChanged, &Selection::loadMoreVehicleProducts);
        break;
    }

    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);

    // The whole-tab spinner, place of the field included.
    spinnerPage_ = new QWidget(this);
    spinnerPage_->setObjectName(QStringLiteral("wholeTabSpinner"));
    auto* spinnerColumn = new QVBoxLayout(spinnerPage_);
    spinnerColumn->addStretch(1);
    spinnerColumn->addWidget(new ScrollToLoadSpinner(true, 0, 24), 0, Qt::AlignHCenter);
    spinnerColumn->addStretch(1);
    stack_->addWidget(spinnerPage_);

    contentPage_ = new QWidget(this);
    contentPage_->setObjectName(QStringLiteral("listTabContent"));
    auto* column = new QVBoxLayout(contentPage_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QWidget* bar = buildBar();
    list_ = new PagedListView(contentPage_);
    list_->setObjectName(QStringLiteral("selectionList"));
    // Entry 0 of the list: a spacer, below the field when the field scrolls with the rows.
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("selectionListHeader"));
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(0, 0, 0, 0);
    headerColumn->setSpacing(0);
    // The complaint bar is part of the list's header and scrolls away with the rows. For services
    // and parts it sits above the list and stays in place.
    if (kind_ == Kind::complaints) {
        headerColumn->addWidget(bar);
    } else {
        column->addWidget(bar);
    }
    auto* spacer = new QWidget(header);
    spacer->setFixedHeight(8);
    headerColumn->addWidget(spacer);
    list_->setHeader(header);
    column->addWidget(list_, 1);
    stack_->addWidget(contentPage_);

    list_->setOnLoadMore([this] { loadMore(); }, source_->loading, source_->loadingMore);

    // The list pulls its rows through these two calls. The ordered rows must be up to date before
    // resetRows, as the list has no copy of them from here.
    list_->setRows([this] { return rowCount(); },
                   [this](QWidget* parent, int index) { return buildRow(parent, index); });

    const auto rows = [this](const auto&) { rebuildRows(); };
    platform::state::Rx<bool>* loadingMore = source_->loadingMore;
    // Shows or hides the list's own sign for a further page. The first page and a refresh go
    // through refreshLoadingState instead, which can swap the whole page.
    subscriptions_.push_back(loadingMore->listen(
        [this, loadingMore](const bool&) { list_->setLoadingMore(loadingMore->get()); }));
    subscriptions_.push_back(
        source_->loading->listen([this](const bool&) { refreshLoadingState(); }));
    source_->follow([this] { rebuildRows(); }, [this] { picksChanged(); },
                    [this] { refreshLoadingState(); });
    // The filter waits for the pointer to leave the list, which releases an order held back by
    // picksChanged.
    list_->installEventFilter(this);
    // GST mode, entry type and the expanded items alter the price line or the editors inside a
    // service or part row, so the rows are built again. Complaint rows show none of these.
    if (kind_ != Kind::complaints) {
        subscriptions_.push_back(c.isWithGst.listen(rows));
        subscriptions_.push_back(c.entryType.listen(rows));
        if (screen_)
            subscriptions_.push_back(screen_->expandedItems().listen(rows));
    }
    // The listeners react to changes, so the present state is applied once by hand. The rows are
    // sorted first, then the page to show is chosen.
    list_->setLoadingMore(loadingMore->get());
    rebuildRows();
    refreshLoadingState();
}

SmoothScrollWrapper* SelectionListTab::scroller() const {
    return list_->scroller();
}

// Ends the subscriptions before any member goes, because their callbacks capture this tab and use
// its list, field and source.
SelectionListTab::~SelectionListTab() {
    subscriptions_.clear();
}

// ---- The bar -------------------------------------------------------------------------------

QWidget* SelectionListTab::buildBar() {
    GenericServiceSelectionController& c = *controller_;
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("searchAddBar"));
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(12, 10, 12, 4);
    line->setSpacing(8);

    field_ = new SpeechTextField;
    field_->setObjectName(QStringLiteral("nameField"));
    // The typed name is kept in the controller, one text per kind, and made here if there is none
    // yet. A tab built again later therefore finds the name still in its field.
    platform::state::Rx<GenericServiceSelectionController::TextField>& text =
        kind_ == Kind::complaints ? c.newComplaintController
        : kind_ == Kind::services ? c.newServiceController
                                  : c.newVehicleProductController;
    if (!text.get())
        text.set(std::make_shared<TextEditingController>());
    // The field is given a bare pointer; the shared pointer in the controller's observable is what
    // owns the text.
    field_->setController(text.get().get());
    field_->setHint(texts_.hint);
    field_->setInputFormatters({std::make_shared<AllCapsWithSpaceInputFormatter>()});
    field_->setKeyboardType(Qt::ImhNone);
    field_->setAutocorrect(true);
    field_->setAutofillHints({QStringLiteral("name")});
    field_->setOnChanged([this](const QString& typed) { onTyped(typed); });
    field_->setIsError(fieldError().get());
    // The error mark can also be changed from outside the tab, since the flag belongs to the
    // screen, so the field follows it and does not rely on add and onTyped alone.
    subscriptions_.push_back(
        fieldError().listen([this](const bool& error) { field_->setIsError(error); }));
    if (kind_ != Kind::complaints) {
        platform::state::Rx<QString>& scope =
            kind_ == Kind::services ? c.serviceFilterType : c.productFilterType;
        field_->setShowScopeChip(true);
        field_->setScopeValue(scope.get());
        subscriptions_.push_back(
            scope.listen([this](const QString& value) { field_->setScopeValue(value); }));
        // Setting the scope also comes back through the listener above, which updates the chip.
        // The fetch asks for a reset, so the rows of the old scope are not extended with rows of
        // the new one.
        field_->setOnScopeChanged([this, &scope](const QString& value) {
            scope.set(value);
            GenericServiceSelectionController::ListFetch fetch;
            fetch.reset = true;
            if (kind_ == Kind::services)
                platform::async::fireAndForget(controller_->fetchServiceList(fetch), this);
            else
                platform::async::fireAndForget(controller_->fetchSpareproductList(fetch), this);
        });
    }
    if (screen_)
        screen_->attachSearchField(field_->editor());
    // The wrapper goes into the layout in place of the field, so that add can shake the field when
    // it refuses a name.
    shake_ = new ShakeWidget(field_, bar);
    shake_->setObjectName(QStringLiteral("nameShake"));
    line->addWidget(shake_, 1);

    addButton_ = roundButton(QStringLiteral("add"), QStringLiteral("addItemButton"),
                             QStringLiteral("Add"), true);
    connect(addButton_, &QToolButton::clicked, this,
            [this] { platform::async::fireAndForget(add(), this); });
    line->addWidget(addButton_);

    refreshButton_ = roundButton(QStringLiteral("refresh"), QStringLiteral("refreshButton"),
                                 QStringLiteral("Refresh"), false);
    refreshButton_->setToolTip(QStringLiteral("Refresh (F5)"));
    connect(refreshButton_, &QToolButton::clicked, this,
            [this] { platform::async::fireAndForget(refresh(), this); });
    // The button follows the flag and not the click, so a refresh started with F5 disables it as
    // well.
    subscriptions_.push_back(refreshing_.listen([this](const bool& busy) {
        refreshButton_->setEnabled(!busy);
        refreshButton_->setProperty("busy", busy);
    }));
    line->addWidget(refreshButton_);
    return bar;
}

// One flag per kind, kept by the screen, so a refused complaint name does not mark the field of
// the services or parts tab.
platform::state::Rx<bool>& SelectionListTab::fieldError() const {
    if (kind_ == Kind::complaints)
        return screen_->complaintFieldError();
    return kind_ == Kind::services ? screen_->serviceFieldError() : screen_->partFieldError();
}

bool SelectionListTab::withGst() const {
    return controller_->isWithGst.get();
}

// Each edit passes the text on as a search, takes back an earlier error and closes the bodies of
// picked rows, so that open editors do not push the matches out of view.
void SelectionListTab::onTyped(const QString& text) {
    source_->typed(text);
    fieldError().set(false);
    closePickedEditors();
}

// Complaints stop at the empty prefix. For the others only keys that are expanded now are written:
// with three picks and one open body, the map changes once and the rows are rebuilt once.
void SelectionListTab::closePickedEditors() {
    if (!screen_ || texts_.keyPrefix.isEmpty())
        return;
    // The ids are gathered before the map is touched, because each insert notifies the listener
    // that rebuilds the rows. The loop below then runs over a list of its own.
    QList<qint64> ids;
    if (kind_ == Kind::services) {
        for (const auto& service : controller_->selectedServices.get())
            ids.append(service.id.value_or(0));
    } else {
        for (const auto& part : controller_->selectedVehicleProducts.get())
            ids.append(part.id.value_or(0));
    }
    for (qint64 id : std::as_const(ids)) {
        const QString key = keyOf(texts_.keyPrefix, id);
        if (screen_->isExpanded(key))
            screen_->expandedItems().insert(key, false);
    }
}

bool SelectionListTab::nameExists(const QString& name) const {
    return source_->hasName(name);
}

// A new name is added directly, or through the add form for services and parts with GST. An empty
// name opens a blank form in that GST case. Everything else is refused: with "BRAKE PAD" loaded,
// typing "brake pad" marks and shakes the field in either mode.
QCoro::Task<> SelectionListTab::add() {
    // The tab may be destroyed while an add is awaited. The guarded pointer shows that afterwards,
    // the shared pointer keeps the controller alive until the add is done, and name and mode are
    // read before the first wait.
    const QPointer<SelectionListTab> self(this);
    const std::shared_ptr<GenericServiceSelectionController> selection = controller_;
    const QPointer<QWidget> context(screen_.data());
    const QString name = field_->text().trimmed();
    const bool exists = !name.isEmpty() && nameExists(name);
    const bool gst = withGst();
    if (!name.isEmpty() && !exists) {
        fieldError().set(false);
        // An add by name empties the field itself once the new row is made; a refused one
        // keeps the name for the next try. A name handed to the add form is the form's.
        if (kind_ == Kind::complaints) {
            auto adding = selection->complainServiceadd(name);
            co_await adding;
        } else if (!gst) {
            auto adding = kind_ == Kind::services ? selection->serviceAdd(name)
                                                  : selection->vehicleProductsAdd(name);
            co_await adding;
        } else {
            auto opening = kind_ == Kind::services
                               ? selection->openAddService(context.data(), name)
                               : selection->openAddProduct(context.data(), name);
            co_await opening;
            // The tab is checked again after the wait, before its field is touched. The field is
            // cleared whatever came of the form.
            if (self && field_->controller())
                field_->controller()->clear();
        }
        co_return;
    }
    // Passing no name, as opposed to an empty one, tells the form call that nothing was typed.
    // Complaints have no form and fall through to the error.
    if (name.isEmpty() && gst && kind_ != Kind::complaints) {
        if (kind_ == Kind::services) {
            auto opening = selection->openAddService(context.data(), std::nullopt);
            co_await opening;
        } else {
            auto opening = selection->openAddProduct(context.data(), std::nullopt);
            co_await opening;
        }
        co_return;
    }
    // An empty name where no form opens, or a name the list has already.
    fieldError().set(true);
    // Reached without any wait, since both branches above return, so the members can be used here
    // with no check of the tab.
    shake_->shake();
}

// ---- Refresh and paging --------------------------------------------------------------------

QCoro::Task<> SelectionListTab::refresh() {
    // The button is disabled during a refresh but F5 is not, so this test is what keeps a second
    // refresh from starting over the first.
    if (refreshing_.get())
        co_return;
    // The flag must be cleared on each way out, or the guard above would block later refreshes.
    // Both the normal end and the exception path do so.
    refreshing_.set(true);
    const QPointer<SelectionListTab> self(this);
    // A copy of the shared pointer lives in the coroutine, so the controller outlasts the wait
    // even if the tab does not.
    const std::shared_ptr<GenericServiceSelectionController> selection = controller_;
    try {
        if (kind_ == Kind::complaints) {
            GenericServiceSelectionController::ComplaintFetch fetch;
            fetch.page = 1;
            fetch.reset = true;
            auto loading = selection->complaintServiceList(fetch);
            co_await loading;
        } else {
            // Page 1 with a reset starts the list over, whatever number of pages was loaded
            // before.
            GenericServiceSelectionController::ListFetch fetch;
            fetch.page = 1;
            fetch.reset = true;
            auto loading = kind_ == Kind::services ? selection->fetchServiceList(fetch)
                                                   : selection->fetchSpareproductList(fetch);
            co_await loading;
        }
    } catch (...) {
        // A destroyed tab has no flag left to clear. The exception is passed on either way, to
        // whoever started the refresh.
        if (self)
            refreshing_.set(false);
        throw;
    }
    if (self)
        refreshing_.set(false);
}

void SelectionListTab::loadMore() {
    platform::async::fireAndForget(source_->loadMore(), this);
}

void SelectionListTab::keyPressEvent(QKeyEvent* event) {
    // Plain F5 only: Ctrl+F5 or Shift+F5 goes to the base class, like other keys, and can still be
    // handled by a parent.
    if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier) {
        platform::async::fireAndForget(refresh(), this);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---- Rows ----------------------------------------------------------------------------------

bool SelectionListTab::showsWholeSpinner() const {
    return stack_->currentWidget() == spinnerPage_;
}

int SelectionListTab::rowCount() const {
    return source_->rowCount();
}

// The spinner takes the whole tab only while loading with no row loaded. A refresh over 20 loaded
// rows leaves them on show, and an empty result after loading shows the content page with its
// empty state.
void SelectionListTab::refreshLoadingState() {
    const bool loading = source_->loading->get();
    stack_->setCurrentWidget(loading && source_->nothingLoaded() ? spinnerPage_ : contentPage_);
}

void SelectionListTab::picksChanged() {
    // A row picked or unpicked under the pointer stays where it is: the picked-first order
    // waits until the pointer leaves the list.
    if (list_->isVisible() && list_->rect().contains(list_->mapFromGlobal(QCursor::pos()))) {
        // The rows are reset without sorting, so they show their new pick state in the old places.
        // Sorting here would move the row away from under the pointer and the next click could hit
        // another one. The flag makes the Leave event catch up on the sort.
        orderHeld_ = true;
        list_->setPlaceholder(rowCount() == 0 ? buildEmptyState() : nullptr);
        list_->resetRows();
        return;
    }
    rebuildRows();
}

bool SelectionListTab::eventFilter(QObject* watched, QEvent* event) {
    // Without a held order a Leave changes nothing, so moving the pointer in and out does not
    // rebuild the list. The event itself is not consumed.
    if (watched == list_ && event->type() == QEvent::Leave && orderHeld_)
        rebuildRows();
    return QWidget::eventFilter(watched, event);
}

// The hold is dropped first, because this sort settles it. A rebuild for another reason, such as a
// search or an expanded row, therefore reorders the rows even with the pointer over the list.
void SelectionListTab::rebuildRows() {
    orderHeld_ = false;
    source_->sortRows();
    list_->setPlaceholder(rowCount() == 0 ? buildEmptyState() : nullptr);
    list_->resetRows();
}

// Made anew for each reset that finds no rows; the icon and texts are those of the tab's kind.
QWidget* SelectionListTab::buildEmptyState() const {
    auto* empty = new QWidget;
    empty->setObjectName(QStringLiteral("listEmptyState"));
    auto* column = new QVBoxLayout(empty);
    column->setContentsMargins(24, 48, 24, 24);
    column->setSpacing(8);
    column->addWidget(platform::ui::makeMaterialIcon(texts_.emptyIcon, 64, AppColors::grey400), 0,
                      Qt::AlignHCenter);
    auto* title = new QLabel(texts_.emptyTitle);
    title->setObjectName(QStringLiteral("emptyTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(
        themed(QStringLiteral("font-size: 16px; font-weight: 600; color: @grey700;")));
    column->addWidget(title);
    auto* message = new QLabel(texts_.emptyMessage);
    message->setObjectName(QStringLiteral("emptyMessage"));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    message->setStyleSheet(themed(QStringLiteral("font-size: 13px; color: @grey500;")));
    column->addWidget(message);
    column->addStretch(1);
    return empty;
}

// Gives the pick state at the row's previous build and stores the present one. On the first build
// it returns the present state, so a row that starts out picked reports no change; after an unpick
// the next build gets true with picked false, and the one after that gets false.
bool SelectionListTab::lastPicked(const QString& key, bool picked) {
    const bool was = shownPicks_.value(key, picked);
    shownPicks_.insert(key, picked);
    return was;
}

// Nothing is redrawn here: the insert notifies the listener on the expanded items, which rebuilds
// the rows with or without the body.
void SelectionListTab::flipExpanded(const QString& key) {
    if (screen_)
        screen_->expandedItems().insert(key, !screen_->isExpanded(key));
}

// The builders make rows without a parent, so the parent is set here; a null row, from an index
// out of range, is passed on as it is.
QWidget* SelectionListTab::buildRow(QWidget* parent, int index) {
    QWidget* row = source_->buildRow(index);
    if (row)
        row->setParent(parent);
    return row;
}

QWidget* SelectionListTab::buildComplaintRow(const ComplainListComplaints& complaint) {
    const qint64 id = complaint.id.value_or(0);
    // The callbacks hold the controller weakly, so a row does not keep it alive and a click after
    // its end does nothing.
    const std::weak_ptr<GenericServiceSelectionController> weak = controller_;
    SelectionItemRow::Spec spec;
    // The prefix is spelled out because the tab's own key prefix is empty for complaints. The key
    // serves lastPicked and the row, not the map of expanded items.
    spec.key = QStringLiteral("complaint_") + QString::number(id);
    spec.name = complaint.name.value_or(QString());
    spec.favourite = isFavouriteMark(complaint.isFavourite);
    spec.picked = controller_->isComplaintSelected(complaint);
    spec.wasPicked = lastPicked(spec.key, spec.picked);
    spec.wrapName = true;
    spec.onFavourite = [weak, id] {
        if (auto self = weak.lock())
            platform::async::fireAndForget(self->complainFaviourite(QString::number(id)));
    };
    spec.onToggle = [weak, complaint] {
        if (auto self = weak.lock())
            self->toggleComplaintSelection(complaint);
    };
    return new SelectionItemRow(std::move(spec));
}

// The line under the name that follows the item's price, rate, GST mode and inclusive switch as
// they change. It reads the texts the controller keeps by id, so typing in the open editor changes
// the label without a rebuild of the row.
QWidget* SelectionListTab::basicPriceLabel(qint64 id, bool isService, const QString& priceText,
                                           const QString& rateText) {
    GenericServiceSelectionController& c = *controller_;
    const auto price = isService ? c.getPriceController(id, priceText)
                                 : c.getvehicleproductsPriceController(id, priceText);
    const auto rate = isService ? c.getServiceGstTaxController(id, rateText)
                                : c.getProductGstTaxController(id, rateText);
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("basicPriceText"));
    label->setStyleSheet(
        QStringLiteral("font-size: 11px; color: %1;").arg(AppColors::grey600.name()));
    const std::weak_ptr<GenericServiceSelectionController> weak = controller_;
    // The lambda shares ownership of both texts, which keeps them valid for as long as the label's
    // connections exist. The inclusive flag is asked for at each run, as it can change between
    // runs.
    const auto refresh = [label, weak, price, rate, id, isService] {
        auto self = weak.lock();
        if (!self)
            return;
        const bool includes =
            isService ? self->getServiceIsInclusive(id) : self->getProductIsInclusive(id);
        const QString text = SelectionItemTexts::basicPriceText(
            self->isWithGst.get(), price->text(), rate->text(), includes);
        label->setText(text);
        // Shown only once in its row: made visible before it has a parent (the first text is
        // set before the row takes it), it would open as a window of its own.
        if (text.isEmpty())
            label->hide();
        else if (label->parentWidget() != nullptr)
            label->show();
    };
    refresh();
    // The label is the context of both connections, so they end when a reset destroys the row. The
    // two observables below need follow for the same purpose.
    QObject::connect(price.get(), &TextEditingController::textChanged, label, refresh);
    QObject::connect(rate.get(), &TextEditingController::textChanged, label, refresh);
    follow(label, c.isWithGst, refresh);
    follow(label, c.refreshUI, refresh);
    return label;
}

QWidget* SelectionListTab::buildServiceRow(const ServiceListVehicleService& service) {
    GenericServiceSelectionController& c = *controller_;
    const qint64 id = service.id.value_or(0);
    const std::weak_ptr<GenericServiceSelectionController> weak = controller_;
    SelectionItemRow::Spec spec;
    spec.key = keyOf(texts_.keyPrefix, id);
    spec.name = service.name.value_or(QString());
    spec.favourite = isFavouriteMark(service.isFavourite);
    spec.picked = c.isServiceSelected(service);
    // Called once per build, as it also stores the state; a second call would return the present
    // state and lose the change.
    spec.wasPicked = lastPicked(spec.key, spec.picked);
    spec.hasEditors = true;
    // With no screen there is no map to ask, and a picked row shows its editors.
    spec.expanded = screen_ ? screen_->isExpanded(spec.key) : true;
    // The row seeds the price input as the editors do, so that neither undoes the other's
    // starting text in a purchase entry.
    const bool purchase = SelectionItemTexts::isPurchaseEntry(c.entryType.get());
    spec.afterName << basicPriceLabel(id, true,
                                      SelectionItemTexts::startingPriceText(service, purchase),
                                      service.gstTax.value_or(QString()));
    if (c.isServiceInAMC(id))
        spec.afterName << badge(QStringLiteral("AMC Covered"), QStringLiteral("amcBadge"),
                                ThemeColors::accent(), AppColors::blue50, AppColors::blue200);
    // The editors are built just for a row that is both picked and open, which spares the fields
    // of the other rows at each reset.
    if (spec.picked && spec.expanded)
        spec.editors = editors_->buildServiceSelectedBody(id, service, withGst());
    spec.onFavourite = [weak, id] {
        if (auto self = weak.lock())
            platform::async::fireAndForget(self->serviceFaviourite(QString::number(id)));
    };
    // The service is captured by value, because the kept list it came from is replaced at the next
    // sort.
    spec.onToggle = [weak, service] {
        if (auto self = weak.lock())
            self->toggleServiceSelection(service);
    };
    // A copy for the arrow's callback, since spec is moved into the row below. This callback may
    // use the tab directly, as the row lives inside the tab's list.
    const QString key = spec.key;
    spec.onArrow = [this, key] { flipExpanded(key); };
    return new SelectionItemRow(std::move(spec));
}

// Works like buildServiceRow, but with the part's own texts and picks, a name that may wrap and a
// stock badge in place of the AMC one.
QWidget* SelectionListTab::buildPartRow(const VehicleProductListVehicleProducts& part) {
    GenericServiceSelectionController& c = *controller_;
    const qint64 id = part.id.value_or(0);
    const std::weak_ptr<GenericServiceSelectionController> weak = controller_;
    SelectionItemRow::Spec spec;
    spec.key = keyOf(texts_.keyPrefix, id);
    spec.name = part.name.value_or(QString());
    spec.favourite = isFavouriteMark(part.isFavourite);
    spec.picked = c.isVehicleProductSelected(part);
    spec.wasPicked = lastPicked(spec.key, spec.picked);
    spec.hasEditors = true;
    spec.wrapName = true;
    spec.expanded = screen_ ? screen_->isExpanded(spec.key) : true;
    const bool purchase = SelectionItemTexts::isPurchaseEntry(c.entryType.get());
    spec.afterName << basicPriceLabel(id, false,
                                      SelectionItemTexts::startingPriceText(part, purchase),
                                      part.gstTax.value_or(QString()));
    // The quantity is handed over as text, a missing one as an empty text, and the helper decides
    // whether there is a badge at all; without one nothing is added after the price line.
    if (const std::optional<StockBadge> stock =
            SelectionItemTexts::stockBadge(part.quantity.value_or(QString())))
        spec.afterName << badge(stock->text, QStringLiteral("stockBadge"), stock->foreground,
                                stock->background, stock->background);
    if (spec.picked && spec.expanded)
        spec.editors = editors_->buildPartSelectedBody(id, part, withGst());
    spec.onFavourite = [weak, id] {
        if (auto self = weak.lock())
            platform::async::fireAndForget(self->vehicleproductFaviourite(QString::number(id)));
    };
    spec.onToggle = [weak, part] {
        if (auto self = weak.lock())
            self->toggleVehicleProductsSelection(part);
    };
    const QString key = spec.key;
    spec.onArrow = [this, key] { flipExpanded(key); };
    return new SelectionItemRow(std::move(spec));
}

} // namespace corvane
