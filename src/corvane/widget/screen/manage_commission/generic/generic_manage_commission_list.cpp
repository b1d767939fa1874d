/*
 * Shows the employees' commissions as a searchable, paged list of cards and opens the form to add
 * or edit one. The rows, the loading flags and the fetches belong to the shared controller; the
 * widget itself keeps the search text and which rows are expanded. Typing, clearing the box and
 * returning to the page all lead to a search on the controller, and the changed rows then reset
 * the list view, which builds its cards through buildCard(). A tap on a card fetches that
 * commission first and opens the form only if the fetch succeeds.
 */
#include "corvane/widget/screen/manage_commission/generic/generic_manage_commission_list.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/commission/commission_card_config.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/elided_label.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/record_card_state.h"
#include "corvane/widget/screen/manage_commission/controllers/commission_amounts.h"
#include "corvane/widget/screen/manage_commission/controllers/generic_manage_commission_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/rules.h"
#include "platform/nav/page_return_watcher.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane {

namespace {

using Row = EmployeeCommissionListData;

// The busy flag of a card whose saved commission is being fetched for the form.
const QString kOpeningFlag = QStringLiteral("openCommission");

// A missing value and a JSON null both come back as no text, so a caller's fallback covers the two
// cases alike: a job title of null is shown as the dash.
std::optional<QString> jsonText(const std::optional<platform::json::Json>& value) {
    if (!value || value->is_null())
        return std::nullopt;
    return platform::json::rules::anyAsText(*value);
}

// A task that is already complete, for callbacks that must return one but have nothing to wait
// for.
QCoro::Task<> finished() {
    co_return;
}

} // namespace

// ---- Row readers ----

QString GenericManageCommissionList::idOf(const Row& row) {
    // The text form of the id is also the key for the expanded rows and the value the form is
    // opened with: id 17 becomes "17", and a row without an id gives an empty string.
    return row.id ? QString::number(*row.id) : QString();
}

QString GenericManageCommissionList::subLineOf(const Row& row) {
    return jsonText(row.jobTitleName).value_or(QStringLiteral("—"));
}

QString GenericManageCommissionList::statusOf(const Row& row) {
    // An empty status counts as missing, so the card shows the prompt and not a blank.
    if (row.employeeStatus && !row.employeeStatus->isEmpty())
        return *row.employeeStatus;
    return QStringLiteral("Select Status");
}

QString GenericManageCommissionList::ownerOf(const Row& row) {
    return row.username.value_or(QStringLiteral("Unknown Employee"));
}

QString GenericManageCommissionList::emptyText(const QString& search) {
    // With a search in the box an empty list means that nothing matched, without one that there is
    // nothing to show, hence the two texts.
    return search.isEmpty() ? QStringLiteral("No commissions found")
                            : QStringLiteral("No Data found");
}

// ---- Screen ----

GenericManageCommissionList::GenericManageCommissionList(GenericManageCommissionListParams params,
                                                         QWidget* parent)
    : QWidget(parent)
    , params_(std::move(params)) {
    setObjectName(QStringLiteral("genericManageCommissionList"));
    GenericManageCommissionController* controller = params_.controller.get();
    // The list shows the spinner until a first page of this visit has ended.
    controller->isFirstPageLoaded.set(false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QWidget* appBar = customAppBar(params_.title, {}, this);
    appBar->setObjectName(QStringLiteral("manageCommissionAppBar"));
    column->addWidget(appBar);

    search_ = new CustomSearchField(searchText_, QStringLiteral("Search"),
                                    [this](const QString& text) { onSearchChanged(text); });
    search_->setObjectName(QStringLiteral("manageCommissionSearch"));
    search_->setInputFormatters(TextInputFormatterList{});
    // Clearing takes the same path as typing, so the controller drops its search together with the
    // box.
    search_->setOnClear([this] {
        searchText_.set(QString());
        onSearchChanged(QString());
    });

    body_ = new PagedListView(this);
    body_->setObjectName(QStringLiteral("manageCommissionList"));
    body_->setOpaquePage();
    body_->setTopBar(search_);
    // The configuration below points straight into the controller, at its flags and its row list.
    // The view is a child widget and is destroyed after this object's own members, so it needs its
    // own share of the controller to keep those pointers valid until then.
    body_->keepAlive(params_.controller);
    PagedListView::Config config;
    config.isLoading = &controller->isLoading;
    config.isLoadingMore = &controller->isLoadingMore;
    config.hasFetched = &controller->isFirstPageLoaded;
    config.count = PagedListView::countOf(&controller->commissionList);
    config.idAt = PagedListView::idsOf(&controller->commissionList);
    config.factory = [this](QWidget* parent, int index, std::shared_ptr<RecordCardState> state) {
        return buildCard(parent, index, std::move(state));
    };
    // The text is worked out when the view asks for it, so it follows the current search and not
    // the one at construction.
    config.emptyText = [this] { return emptyText(searchText_.get()); };
    config.onRefresh = [this] { refresh(); };
    config.onLoadMore = [controller] { controller->loadMoreCommissions(); };
    body_->configure(std::move(config));
    // The view may have no refresh button, and a button that already has an accessible name keeps
    // it.
    if (QAbstractButton* again = body_->refreshButton(); again && again->accessibleName().isEmpty())
        again->setAccessibleName(QStringLiteral("Refresh"));
    column->addWidget(body_, 1);

    add_ = new NormalButton(
        params_.addButtonLabel, [this] { openAdd(); }, this);
    add_->setObjectName(QStringLiteral("addCommissionButton"));
    add_->setAccessibleName(params_.addButtonLabel);
    add_->setPadding(QMargins(16, 8, 16, 16));
    column->addWidget(add_);

    PagedListView* shown = body_;
    watches_.push_back(
        controller->commissionList.listen([shown](const QList<Row>&) { shown->rowsReset(); }));
    // The message for an empty list depends on the search text, which can change while the rows
    // stay the same, so the view is repainted for that change as well.
    watches_.push_back(searchText_.listen([shown](const QString&) { shown->update(); }));

    routeWatcher_ = new platform::nav::PageReturnWatcher(
        this, [this](bool current) { onRouteCurrent(current); }, this);
    // The first check waits for the event loop, when the constructor has finished and the page can
    // have been put in its place.
    QTimer::singleShot(0, this, [this] { routeWatcher_->check(); });
}

// The listeners are removed before anything else, so a late change of the rows cannot reach a view
// that is going away. The selection in the shared list controller outlives this page and is put
// back to -1, which is no valid row; if no such controller is registered, there is nothing to
// reset.
GenericManageCommissionList::~GenericManageCommissionList() {
    watches_.clear();
    if (const auto lists = platform::state::Registry::instance().tryFind<CustomListController>())
        lists->selectedIndex.set(-1);
}

// Acts only on the change from not current to current: the reports false, true, true cause one
// reset, not two. The reset is deferred and then checks visibility, so a page that is hidden or
// deleted again in the meantime is left alone.
void GenericManageCommissionList::onRouteCurrent(bool current) {
    if (current && !wasCurrent_) {
        QTimer::singleShot(0, this, [self = QPointer<GenericManageCommissionList>(this)] {
            if (self && self->isVisible())
                self->resetSearchOnReturn();
        });
    }
    wasCurrent_ = current;
}

void GenericManageCommissionList::resetSearchOnReturn() {
    searchText_.set(QString());
    // Only a focused widget inside this page loses its focus; a field in another window keeps it.
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    GenericManageCommissionController* controller = params_.controller.get();
    // An empty list loads page 1, unless the first page is already under way (the controller's
    // own first load); a list filtered by an earlier search reloads without it, so the rows
    // follow the emptied box.
    if (controller->commissionList.isEmpty() && controller->isFetching())
        return;
    controller->searchCommissions(QString());
}

void GenericManageCommissionList::onSearchChanged(const QString& text) {
    // Stored before the search starts, so that the empty message and a later refresh() use the
    // same text as the running search.
    searchText_.set(text);
    params_.controller->searchCommissions(text);
}

// Reloads the rows with the text now in the box, and the employee list after them.
void GenericManageCommissionList::refresh() {
    const std::shared_ptr<GenericManageCommissionController> controller = params_.controller;
    const QString search = searchText_.get();
    controller->searchQuery.set(search);
    // The lambda captures nothing on purpose. The closure is gone once refresh() returns, while
    // the coroutine may still be waiting; its parameters are kept in the coroutine itself, so the
    // controller and the text remain valid across the awaits.
    const auto refreshing = [](std::shared_ptr<GenericManageCommissionController> c,
                               QString text) -> QCoro::Task<> {
        QPointer<GenericManageCommissionController> alive(c.get());
        // An empty box is passed as no search at all and not as a search for an empty string.
        auto fetching = c->fetchCommissionList(
            true, {.isRefresh = true,
                   .search = text.isEmpty() ? std::nullopt : std::optional<QString>(text)});
        co_await std::move(fetching);
        if (!alive)
            co_return;
        auto reloading = c->refreshEmployeeList();
        co_await std::move(reloading);
    };
    platform::async::fireAndForget(refreshing(controller, search), this);
}

// A row that was never toggled counts as collapsed. The flags are kept by row id and not by
// position, so a row stays open when a reload moves it.
bool GenericManageCommissionList::isExpanded(const QString& rowId) const {
    return expandedRows_.value(rowId, false);
}

// The flag is flipped first, because the rebuilt card reads it in buildDetails(). The loop does
// not stop at the first match: with the ids 5, 9, 9 a toggle of 9 redraws the rows at 1 and 2,
// which share one flag. An id that has left the list redraws nothing.
void GenericManageCommissionList::toggleExpanded(const QString& rowId) {
    expandedRows_[rowId] = !isExpanded(rowId);
    const auto& rows = params_.controller->commissionList;
    for (int i = 0; i < rows.size(); ++i) {
        if (idOf(rows.at(i)) == rowId)
            body_->rowsChanged(i, i);
    }
}

// The controller is shared with the form, so the selections of an earlier edit are cleared and the
// edit flag lowered before the form is built. Both happen even if there is no form to open.
void GenericManageCommissionList::openAdd() {
    GenericManageCommissionController* controller = params_.controller.get();
    controller->clearAllSelections();
    controller->isEditMode.set(false);
    if (!params_.formBuilder)
        return;
    // Copied, so the route can build its page without referring back to this list.
    auto builder = params_.formBuilder;
    platform::async::fireAndForget(
        AppNavigation::to(
            [builder](const platform::nav::RouteSettings&) { return builder(std::nullopt, false); },
            QStringLiteral("ManageCommissionForm")),
        this);
}

// Fetches the saved commission and then opens the form on it. All parameters are taken by value,
// because during the fetch the list can be deleted and its rows replaced; the card state and the
// controller are shared and stay usable after that.
QCoro::Task<>
GenericManageCommissionList::openEdit(QPointer<GenericManageCommissionList> self,
                                      std::shared_ptr<GenericManageCommissionController> controller,
                                      std::shared_ptr<RecordCardState> state, Row row) {
    // A second tap during the fetch ends here. There is no await between this test and raising the
    // flag, so two quick taps cannot both get through. A card without a state cannot be opened.
    if (!state || state->isBusy(kOpeningFlag))
        co_return;
    state->setBusy(kOpeningFlag, true);
    const QString id = idOf(row);
    controller->selectCommission(row);
    bool fetched = false;
    // An exception is treated like a fetch that reported failure. It must not leave this coroutine
    // early, or the card would stay busy and refuse every later tap.
    try {
        auto fetching = controller->fetchCommissionDetails(id);
        fetched = co_await std::move(fetching);
    } catch (...) {
        fetched = false;
    }
    state->setBusy(kOpeningFlag, false);
    // The form opens only on loaded data, and only if the list still exists after the wait.
    if (!fetched || !self || !self->params_.formBuilder)
        co_return;
    auto builder = self->params_.formBuilder;
    auto opening = AppNavigation::to(
        [builder, id](const platform::nav::RouteSettings&) { return builder(id, true); },
        QStringLiteral("ManageCommissionForm"));
    co_await std::move(opening);
}

QWidget* GenericManageCommissionList::buildCard(QWidget* parent, int index,
                                                std::shared_ptr<RecordCardState> state) {
    const auto& rows = params_.controller->commissionList;
    // The rows can shrink between the view's request and this call, so an index that no longer
    // fits yields no card.
    if (index < 0 || index >= rows.size())
        return nullptr;
    const auto none = [](const Row&) { return std::optional<QString>(); };
    QPointer<GenericManageCommissionList> self(this);
    // The card gets its own copy of the row, so its callbacks go on working when a reload replaces
    // the controller's list. Readers for details that an employee's row lacks return no value.
    CommissionCardConfig<Row> card{
        .buildCustomSection = [self](const Row& r) -> QWidget* {
            return self ? self->buildDetails(r) : nullptr;
        },
        .item = std::make_shared<const Row>(rows.at(index)),
        .getCompanyBrand = [](const Row& r) { return std::optional<QString>(subLineOf(r)); },
        .getId = [](const Row& r) { return idOf(r); },
        .getStatus = [](const Row& r) { return std::optional<QString>(statusOf(r)); },
        .getVehicleVariant = none,
        .getVehicleName = none,
        // No vehicle on an employee's row: the card's title line names the employee.
        .getVehicleNumber = [](const Row& r) { return std::optional<QString>(ownerOf(r)); },
        .onTap = nullptr};
    const std::shared_ptr<GenericManageCommissionController> controller = params_.controller;
    // The tap returns a finished task at once and leaves the fetch running by itself; the wait
    // shows through the card's busy flag. The lambda takes its own share of the state here, before
    // the state is moved into the card below.
    card.onTap = [self, controller, state](std::shared_ptr<const Row> r) {
        platform::async::fireAndForget(openEdit(self, controller, state, *r));
        return finished();
    };
    card.getOwnerName = [](const Row& r) { return std::optional<QString>(ownerOf(r)); };
    card.getOwnerMobileNumber = [](const Row& r) { return r.phoneno; };
    card.getOwnerEmail = [](const Row& r) { return jsonText(r.email); };
    card.getCountryCode = [](const Row& r) { return r.countryCode; };
    // The call and message actions are set only if the screen was given a handler, so the card
    // never holds a wrapper around an empty function.
    if (params_.onCall) {
        card.onCall = [call = params_.onCall](std::shared_ptr<const Row> r) { return call(*r); };
    }
    if (params_.onWhatsApp) {
        card.onWhatsApp = [send = params_.onWhatsApp](std::shared_ptr<const Row> r) {
            return send(*r);
        };
    }
    if (params_.statusChipBuilder)
        card.buildStatusDropdown = params_.statusChipBuilder;
    // Passed by address: the cards share the list's two flags and do not hold copies of them.
    card.hideVehicleInfo = &hideVehicleInfo_;
    card.hideMeterInfo = &hideMeterInfo_;
    card.isCommissionRow = true;
    QWidget* built = makeCommissionCard(card, parent, std::move(state));
    built->setObjectName(QStringLiteral("commissionCard_") + idOf(rows.at(index)));
    return built;
}

// Builds the part of a card that can be folded out. A row without service commissions gets none,
// so it has no toggle either. The box has no parent yet and is handed to the card that asked for
// it.
QWidget* GenericManageCommissionList::buildDetails(const Row& row) {
    const auto& services = row.serviceCommission;
    if (!services || services->isEmpty())
        return nullptr;
    const QString rowId = idOf(row);
    const bool open = isExpanded(rowId);

    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("commissionDetails"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(6);

    auto* header = new QPushButton(box);
    header->setObjectName(QStringLiteral("commissionDetailsToggle"));
    // The visible title is a label laid over the button, whose own text is empty, so the name for
    // assistive tools has to be set separately.
    header->setAccessibleName(QString(kDetailsTitle));
    header->setFlat(true);
    header->setCursor(Qt::PointingHandCursor);
    header->setStyleSheet(themed(QStringLiteral(
        "QPushButton { border: none; background: transparent; text-align: left; padding: 2px 0; }"
        "QPushButton:focus { border: 1px solid @focusRing; border-radius: 4px; }")));
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(4);
    auto* title = new QLabel(QString(kDetailsTitle), header);
    title->setObjectName(QStringLiteral("commissionDetailsTitle"));
    title->setStyleSheet(themed(QStringLiteral("color: @accent; font-weight: 600;")));
    headerRow->addWidget(title);
    headerRow->addStretch(1);
    QLabel* arrow = platform::ui::makeMaterialIcon(open ? QStringLiteral("keyboard_arrow_up")
                                                        : QStringLiteral("keyboard_arrow_down"),
                                                   20, ThemeColors::accent(), header);
    arrow->setObjectName(QStringLiteral("commissionDetailsArrow"));
    headerRow->addWidget(arrow);
    // A push button takes its size from its own text and icon, both empty here, and not from a
    // layout placed on it. Without a minimum height the labels could be cut off.
    header->setMinimumHeight(28);
    QPointer<GenericManageCommissionList> self(this);
    // The id is captured by value, since the row reference is valid only during this build. With
    // the box as context the connection ends together with the card's section.
    connect(header, &QPushButton::clicked, box, [self, rowId] {
        if (self)
            self->toggleExpanded(rowId);
    });
    column->addWidget(header);

    // A collapsed row creates no entry widgets at all; opening it rebuilds the card with them.
    if (open) {
        for (const auto& entry : *services) {
            auto* item = new QWidget(box);
            item->setObjectName(QStringLiteral("commissionDetailsEntry"));
            auto* lines = new QVBoxLayout(item);
            lines->setContentsMargins(8, 2, 0, 2);
            lines->setSpacing(2);
            auto* name = new ElidedLabel(item);
            name->setObjectName(QStringLiteral("commissionServiceName"));
            name->setText(entry.serviceName.value_or(QStringLiteral("Unknown Service")));
            name->setStyleSheet(themed(QStringLiteral("color: @strongText; font-weight: 600;")));
            // Without wrapping, a long service name stays on one line and is shortened, so the
            // entries keep the same height.
            name->setWordWrap(false);
            lines->addWidget(name);
            auto* amounts = new QHBoxLayout;
            amounts->setSpacing(16);
            // A missing price or commission is replaced by "0.0" before formatting, so it passes
            // through the same formatter as a real amount and a line never ends at the currency
            // sign for want of a value.
            auto* price = new QLabel(
                QStringLiteral("Price: ₹") +
                    commission::amountText(entry.servicePrice.value_or(QStringLiteral("0.0"))),
                item);
            price->setObjectName(QStringLiteral("commissionServicePrice"));
            price->setStyleSheet(themed(QStringLiteral("color: @secondaryText;")));
            auto* amount = new QLabel(
                QStringLiteral("Commission: ₹") +
                    commission::amountText(entry.commission.value_or(QStringLiteral("0.0"))),
                item);
            amount->setObjectName(QStringLiteral("commissionServiceAmount"));
            amount->setStyleSheet(themed(QStringLiteral("color: @accent; font-weight: 600;")));
            amounts->addWidget(price);
            amounts->addWidget(amount);
            amounts->addStretch(1);
            lines->addLayout(amounts);
            column->addWidget(item);
        }
    }
    return box;
}

} // namespace corvane
