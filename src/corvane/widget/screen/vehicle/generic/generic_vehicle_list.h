// The business's vehicle list body, shared by the vehicle list page and the customer's own
// vehicle list: the "Vehicle List" app bar (with "+ Add Bulk" and the "Vehicle List Report"
// export menu while vehicle import is allowed and those actions are given), a plain search box,
// the paged list of vehicle cards with its spinner and empty state, and the "Add Vehicle"
// button. It holds no rows and calls no API: rows, flags and actions come in its parameters;
// call, WhatsApp, delete, export and import are optional.
//
// Its first load goes through the search action with an empty text; coming back to its page
// clears the search box (and reloads through the same action).
#pragma once

#include "corvane/models/entity/garage_vehicle_list_data.h"
#include "corvane/widget/cards/record_list_page.h"

#include "platform/state/subscription.h"

#include <QAbstractButton>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <vector>

namespace platform::nav {
class PageReturnWatcher;
}
namespace platform::state {
template <typename T>
class Rx;
template <typename T>
class RxList;
} // namespace platform::state

namespace corvane {

class CustomListController;
class CustomSearchField;
class PagedListView;
class RecordCardState;

struct GenericVehicleListParams {
    using Row = GarageVehicleListData;
    using RowAction = std::function<QCoro::Task<>(Row)>;

    // The observables must outlive the list.
    platform::state::RxList<Row>* vehicles = nullptr;
    platform::state::Rx<bool>* isLoading = nullptr;
    platform::state::Rx<bool>* isLoadingMore = nullptr;
    std::shared_ptr<platform::state::Rx<QString>> searchText;
    // A fetch has completed since the last first-page start; without one, the shared list
    // controller's vehicle flag.
    platform::state::Rx<bool>* hasFetched = nullptr;
    // The newest load failed: with no rows the empty state says "Could not load vehicles".
    platform::state::Rx<bool>* loadFailed = nullptr;
    platform::state::Rx<bool>* compactSubtitle = nullptr;
    platform::state::Rx<bool>* hideServiceInfo = nullptr;
    platform::state::Rx<bool>* hideMeterReading = nullptr;
    std::function<void(const QString&)> onSearchChanged;
    std::function<void()> onRefresh;
    std::function<void()> onLoadMore;
    RowAction onVehicleTap;
    std::function<void()> onAdd;
    std::function<void()> onBackPressed;
    // Optional: a card shows its call, WhatsApp and delete buttons only when given.
    RowAction onCall;
    RowAction onWhatsApp;
    RowAction onDelete;
    // Optional: "excel", "pdf", "print" or "whatsapp".
    std::function<void(const QString&)> onExport;
    std::function<void()> onImport;
};

class GenericVehicleList final : public QWidget {
    Q_OBJECT
public:
    explicit GenericVehicleList(GenericVehicleListParams params, QWidget* parent = nullptr);
    ~GenericVehicleList() override;

    // ---- Row rules ----

    // The vehicle number, or "No Vehicle Number" when it has none.
    [[nodiscard]] static QString displayName(const GarageVehicleListData& vehicle);
    // "number|model|brand", a missing part as an empty text.
    [[nodiscard]] static QString vehicleSummary(const GarageVehicleListData& vehicle);
    // "Could not load vehicles" after a failed load, "No Data found" with a search, else
    // "No vehicles found".
    [[nodiscard]] QString emptyText() const;

    // Empties the search box and drops the keyboard focus; reloads through the search action
    // when there are no rows or the box held a search.
    void clearSearch();

    [[nodiscard]] PagedListView* body() const { return body_; }
    [[nodiscard]] CustomSearchField* searchField() const { return search_; }
    [[nodiscard]] QAbstractButton* addBulkButton() const { return frame_.addBulk; }
    [[nodiscard]] QAbstractButton* exportButton() const { return frame_.exportMenu; }
    [[nodiscard]] QAbstractButton* addButton() const { return add_; }

private:
    // The app bar as import is allowed now.
    [[nodiscard]] RecordListPage::AppBar appBar() const;
    [[nodiscard]] QWidget* buildCard(QWidget* parent, int index,
                                     std::shared_ptr<RecordCardState> state);
    void onRouteCurrent(bool current);
    void searchEmptyIfStillEmpty();

    GenericVehicleListParams params_;
    std::shared_ptr<CustomListController> lists_;
    RecordListPage frame_;
    CustomSearchField* search_ = nullptr;
    PagedListView* body_ = nullptr;
    QAbstractButton* add_ = nullptr;
    platform::nav::PageReturnWatcher* routeWatcher_ = nullptr;
    bool wasCurrent_ = false;
    bool beenCurrent_ = false;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
