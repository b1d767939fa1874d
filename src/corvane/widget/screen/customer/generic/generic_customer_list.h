// The customer book's list body, shared by the customer list and the accounting account list:
// app bar (with "+ Add Bulk" and the "Customer List Report" export menu while customer import is
// allowed), the search row with its filter button, the paged list of customer cards with its
// spinner and empty state, and the add button at the bottom. It holds no rows and calls no API:
// the rows, the flags and every action come in its parameters. It keeps only the filter sheet's
// state (the four text fields and the ticked party kinds); the filter values themselves are the
// shared list controller's and outlive the screen.
#pragma once

#include "corvane/models/entity/customer_list_data.h"
#include "corvane/widget/cards/record_list_page.h"

#include "platform/state/subscription.h"

#include <QAbstractButton>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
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
struct GenericFilterTab;
class GenericSearchFilterRow;
class PagedListView;
class TextEditingController;

struct GenericCustomerListParams {
    using Row = CustomerListData;
    using RowAction = std::function<QCoro::Task<>(Row)>;

    QString title;
    QString addButtonText;
    // The observables must outlive the list.
    platform::state::RxList<Row>* customers = nullptr;
    platform::state::Rx<bool>* isLoading = nullptr;
    platform::state::Rx<bool>* isLoadingMore = nullptr;
    std::shared_ptr<platform::state::Rx<QString>> searchText;
    platform::state::Rx<QString>* customerType = nullptr;
    bool isAccountView = false;
    platform::state::Rx<bool>* compactSubtitle = nullptr;
    platform::state::Rx<bool>* hideServiceInfo = nullptr;
    platform::state::Rx<bool>* hideMeterReading = nullptr;
    std::function<void(const QString&)> onSearchChanged;
    std::function<void()> onRefresh;
    std::function<void()> onLoadMore;
    RowAction onCustomerTap;
    RowAction onCall;
    RowAction onWhatsApp;
    RowAction onDelete;
    std::function<void()> onAdd;
    std::function<void(const QString&)> onExport;
    std::function<void()> onImport;
    std::function<void(const QString&)> onCustomerTypeChanged;
    std::function<QWidget*(const Row&)> buildHeaderCustomContent;
    std::function<void()> onBackPressed;
};

class GenericCustomerList final : public QWidget {
    Q_OBJECT
public:
    explicit GenericCustomerList(GenericCustomerListParams params, QWidget* parent = nullptr);
    ~GenericCustomerList() override;

    // ---- Row rules ----

    // The trimmed user name unless empty or the unnamed placeholder (any case); else the
    // company under the same rule; else the trimmed mobile number; else "--".
    [[nodiscard]] static QString displayName(const CustomerListData& customer);
    // The first vehicle as "number|variant|brand" (missing parts empty); none without vehicles.
    [[nodiscard]] static std::optional<QString> vehicleSummary(const CustomerListData& customer);
    // "Follow-up", "Inquiry" or "New".
    [[nodiscard]] static QString statusOf(const CustomerListData& customer);
    // False for the system ledger groups (exact after lower-casing); true otherwise and with no
    // group.
    [[nodiscard]] static bool shouldShowMobileActions(const std::optional<QString>& groupName);
    [[nodiscard]] static bool isAdminParty(const CustomerListData& customer);

    // ---- Filter sheet ----

    void openFilterSheet();
    void syncFilters();
    void applyFilters();
    void resetFilters();

    [[nodiscard]] PagedListView* body() const { return body_; }
    [[nodiscard]] GenericSearchFilterRow* searchRow() const { return searchRow_; }
    [[nodiscard]] QAbstractButton* addBulkButton() const { return frame_.addBulk; }
    [[nodiscard]] QAbstractButton* exportButton() const { return frame_.exportMenu; }
    [[nodiscard]] QAbstractButton* addButton() const { return add_; }
    [[nodiscard]] const std::shared_ptr<platform::state::RxList<QString>>&
    tempSelectedType() const {
        return tempSelectedType_;
    }
    [[nodiscard]] TextEditingController* groupField() const { return group_; }
    [[nodiscard]] TextEditingController* cityField() const { return city_; }
    [[nodiscard]] TextEditingController* stateField() const { return state_; }
    [[nodiscard]] TextEditingController* countryField() const { return country_; }

private:
    // The app bar as import is allowed now.
    [[nodiscard]] RecordListPage::AppBar appBar() const;
    [[nodiscard]] QWidget* buildCard(QWidget* parent, int index,
                                     std::shared_ptr<class RecordCardState> state);
    [[nodiscard]] QList<GenericFilterTab> filterTabs();
    [[nodiscard]] QWidget* buildLocationTab();
    void onRouteCurrent(bool current);

    GenericCustomerListParams params_;
    std::shared_ptr<CustomListController> lists_;
    RecordListPage frame_;
    GenericSearchFilterRow* searchRow_ = nullptr;
    PagedListView* body_ = nullptr;
    QAbstractButton* add_ = nullptr;
    TextEditingController* group_ = nullptr;
    TextEditingController* city_ = nullptr;
    TextEditingController* state_ = nullptr;
    TextEditingController* country_ = nullptr;
    std::shared_ptr<platform::state::RxList<QString>> tempSelectedType_;
    std::shared_ptr<platform::state::RxList<QVariant>> groupSuggestions_;
    std::shared_ptr<platform::state::Rx<bool>> groupLoading_;
    platform::nav::PageReturnWatcher* routeWatcher_ = nullptr;
    bool firstLoadChecked_ = false;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
