/*
 * Builds a searchable, paged vehicle page by filling a RecordListPage config from the host's
 * params; rows, loading flags and actions stay with the host. Both the first load and every reload
 * after a cleared search go out through onSearchChanged, the same callback that typing uses.
 * Changes come back through the observed rows, search text and flags, whose subscriptions are held
 * in watches_. Returning to the page clears the search, which may ask for the rows again. Each row
 * is copied into its card's config by buildCard, so a card does not read the live list.
 */
#include "corvane/widget/screen/vehicle/generic/generic_vehicle_list.h"

#include "corvane/widget/cards/customer/customer_card.h"
#include "corvane/widget/cards/customer/customer_card_config.h"
#include "corvane/widget/cards/record_list_page.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/record_card_state.h"
#include "platform/async/next_turn.h"
#include "platform/json/rules.h"
#include "platform/nav/page_return_watcher.h"
#include "platform/state/registry.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QPushButton>
#include <QTimer>

namespace corvane {

namespace {

using platform::state::Registry;

// An absent value stays nullopt, so the conversion only runs on a value that exists.
std::optional<QString> jsonText(const std::optional<platform::json::Json>& value) {
    if (!value)
        return std::nullopt;
    return platform::json::rules::anyAsText(*value);
}

} // namespace

// ---- Row rules ----

QString GenericVehicleList::displayName(const GarageVehicleListData& vehicle) {
    // The fallback covers only a missing number; a number that is present but empty is shown as
    // the empty string.
    return vehicle.vehicleNumber.value_or(QStringLiteral("No Vehicle Number"));
}

// Missing parts become empty text but both bars stay, so each part keeps its position: number
// "AB12", no model and brand "Xy" give "AB12||Xy".
QString GenericVehicleList::vehicleSummary(const GarageVehicleListData& vehicle) {
    return vehicle.vehicleNumber.value_or(QString()) + QLatin1Char('|') +
           vehicle.vehicleModel.value_or(QString()) + QLatin1Char('|') +
           vehicle.companyBrand.value_or(QString());
}

// A failed load outranks the search text, so the user does not read a failure as an empty result.
// The failure flag is optional; searchText is not checked because the constructor guarantees it.
QString GenericVehicleList::emptyText() const {
    if (params_.loadFailed && params_.loadFailed->get())
        return QStringLiteral("Could not load vehicles");
    return params_.searchText->get().isEmpty() ? QStringLiteral("No vehicles found")
                                               : QStringLiteral("No Data found");
}

// ---- Screen ----

GenericVehicleList::GenericVehicleList(GenericVehicleListParams params, QWidget* parent)
    : QWidget(parent)
    , params_(std::move(params))
    , lists_(Registry::instance().tryFind<CustomListController>()) {
    setObjectName(QStringLiteral("genericVehicleList"));
    // The search field, emptyText, the watches and clearSearch all dereference searchText
    // unchecked, so a host that gave none gets a private one before any of them is set up.
    if (!params_.searchText)
        params_.searchText = std::make_shared<platform::state::Rx<QString>>();
    // The list counts as not fetched from now on: the spinner shows until a fetch completes.
    if (lists_)
        lists_->hasFetchedVehicles.set(false);
    // The host's own flag wins over the shared controller's; with neither, the list gets a null
    // pointer.
    platform::state::Rx<bool>* hasFetched =
        params_.hasFetched ? params_.hasFetched : (lists_ ? &lists_->hasFetchedVehicles : nullptr);

    RecordListPage::Config config;
    config.appBar = appBar();
    config.makeSearch = [this] {
        search_ = new CustomSearchField(*params_.searchText, QStringLiteral("Search"),
                                        [this](const QString& text) {
                                            // Host callbacks are tested when the event fires, so
                                            // an absent one turns the event into a no-op instead
                                            // of a call on an empty function.
                                            if (params_.onSearchChanged)
                                                params_.onSearchChanged(text);
                                        });
        search_->setObjectName(QStringLiteral("vehicleSearchField"));
        return search_;
    };
    // This is a reference into config, so everything must be set through it before config is moved
    // into build.
    PagedListView::Config& body = config.list;
    body.isLoading = params_.isLoading;
    body.isLoadingMore = params_.isLoadingMore;
    body.hasFetched = hasFetched;
    RecordListPage::bindRows(body, params_.vehicles);
    body.factory = [this](QWidget* parent, int index, std::shared_ptr<RecordCardState> state) {
        return buildCard(parent, index, std::move(state));
    };
    body.emptyText = [this] { return emptyText(); };
    body.onRefresh = [this] {
        if (params_.onRefresh)
            params_.onRefresh();
    };
    body.onLoadMore = [this] {
        if (params_.onLoadMore)
            params_.onLoadMore();
    };
    body.emptyRefreshable = false;
    config.addText = QStringLiteral("Add Vehicle");
    config.addName = QStringLiteral("addVehicleButton");
    config.onAdd = [this] {
        if (params_.onAdd)
            params_.onAdd();
    };
    frame_ = RecordListPage::build(this, std::move(config));
    body_ = frame_.list;
    add_ = frame_.add;

    watches_ = frame_.watch(params_.vehicles, *params_.searchText);
    // emptyText reads this flag only when it is called, so a change has to prompt the list to
    // update.
    if (params_.loadFailed)
        watches_.push_back(params_.loadFailed->listen([this](const bool&) { body_->update(); }));
    // appBar() copies the import flag's value at the time of the call, so a change needs a newly
    // made bar.
    if (lists_)
        watches_.push_back(
            lists_->isVehicleImport.listen([this](const bool&) { frame_.showAppBar(appBar()); }));

    routeWatcher_ = new platform::nav::PageReturnWatcher(
        this, [this](bool current) { onRouteCurrent(current); }, this);
    // The first load goes through the search action, after the first frame.
    QTimer::singleShot(0, this, [this] {
        searchEmptyIfStillEmpty();
        routeWatcher_->check();
    });
}

// Subscriptions go first, so resetting the index cannot call back into this half-destroyed widget
// through them. The registry is asked again, so a controller that is no longer registered is
// skipped.
GenericVehicleList::~GenericVehicleList() {
    watches_.clear();
    if (const auto lists = Registry::instance().tryFind<CustomListController>())
        lists->selectedIndex.set(-1);
}

// Rows already present, for instance kept by the host from an earlier visit, are shown without
// another request.
void GenericVehicleList::searchEmptyIfStillEmpty() {
    if (params_.vehicles && params_.vehicles->isEmpty() && params_.onSearchChanged)
        params_.onSearchChanged(QString());
}

// Only a return to the page clears the search. With both flags starting false, the calls true,
// false, true clear once, on the third; a repeated true does nothing because wasCurrent_ is
// already set.
void GenericVehicleList::onRouteCurrent(bool current) {
    if (current && !wasCurrent_ && beenCurrent_) {
        QTimer::singleShot(0, this, [this] { clearSearch(); });
    }
    wasCurrent_ = current;
    if (current)
        beenCurrent_ = true;
}

void GenericVehicleList::clearSearch() {
    // Must be read before the next line empties the text, or a cleared search would never count as
    // a reason to reload.
    const bool hadSearch = !params_.searchText->get().isEmpty();
    params_.searchText->set(QString());
    if (QWidget* focused = focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    search_->editor()->clearFocus();
    // With an empty box and 12 rows nothing is requested; with an empty box and 0 rows, or any
    // earlier search text, a reload follows.
    const bool reload = hadSearch || (params_.vehicles && params_.vehicles->isEmpty());
    if (!reload)
        return;
    // An emptied box shows the whole list again; the search action decides whether the rows
    // shown already are that list.
    QTimer::singleShot(0, this, [this] {
        if (params_.onSearchChanged)
            params_.onSearchChanged(QString());
    });
}

RecordListPage::AppBar GenericVehicleList::appBar() const {
    RecordListPage::AppBar bar;
    bar.title = QStringLiteral("Vehicle List");
    bar.objectName = QStringLiteral("vehicleListAppBar");
    bar.onBackPressed = params_.onBackPressed;
    bar.importAllowed = lists_ && lists_->isVehicleImport.get();
    // Each action shows only when the page gives it.
    bar.onImport = params_.onImport;
    bar.onExport = params_.onExport;
    bar.reportTitle = QStringLiteral("Vehicle List Report");
    return bar;
}

QWidget* GenericVehicleList::buildCard(QWidget* parent, int index,
                                       std::shared_ptr<RecordCardState> state) {
    // With 3 rows, only indexes 0 to 2 give a card; an index left over from a longer list gives
    // null instead of reading past the end.
    if (!params_.vehicles || index < 0 || index >= params_.vehicles->size())
        return nullptr;
    using Row = GarageVehicleListData;
    CustomerCardConfig<Row> config;
    // The card shares this copy with its getters and actions, so they keep working on the same
    // vehicle if the list later changes or shrinks.
    config.item = std::make_shared<const Row>(params_.vehicles->at(index));
    config.getId = [](const Row& v) { return v.id ? QString::number(*v.id) : QString(); };
    config.getName = [](const Row& v) { return std::optional<QString>(displayName(v)); };
    config.getOwnerName = [](const Row& v) { return v.username; };
    config.getOwnerMobileNumber = [](const Row& v) { return v.phoneno; };
    config.getLocation = [](const Row& v) { return jsonText(v.location); };
    config.getTimeAgo = [](const Row& v) { return v.timeAgo; };
    config.getCustomerGrade = [](const Row& v) { return v.customerGradeName; };
    config.getVehicleName = [](const Row& v) { return v.vehicleName; };
    config.getVehicleSummary = [](const Row& v) {
        return std::optional<QString>(vehicleSummary(v));
    };
    config.hideStatusBanner = true;
    config.hideVehicleInfo = params_.compactSubtitle;
    config.hideMeterInfo = params_.hideMeterReading;
    config.hideServiceInfo = params_.hideServiceInfo;
    config.index = index;
    const auto bindAction =
        [](const GenericVehicleListParams::RowAction& action) -> CustomerCardConfig<Row>::Action {
        // An empty action must stay empty: wrapped in the lambda below it would look callable and
        // fail only when invoked.
        if (!action)
            return {};
        return [action](std::shared_ptr<const Row> v) { return action(*v); };
    };
    config.onTap = bindAction(params_.onVehicleTap);
    config.onCall = bindAction(params_.onCall);
    config.onWhatsApp = bindAction(params_.onWhatsApp);
    config.onDelete = bindAction(params_.onDelete);
    return makeCustomerCard(config, parent, std::move(state));
}

} // namespace corvane
