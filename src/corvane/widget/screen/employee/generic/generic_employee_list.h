// The list of the business's employees: the app bar, the search box, one employee card per
// record (built only near the view) with its status chip, call and WhatsApp and two small links,
// and "Add Employee" at the bottom. It holds no rows and calls no API: the records, the loading
// flags, the texts of a record and every action come in its parameters (the employee list screen
// passes the shared employee list's).
//
// States: a spinner while there are no records and a first page loads or none has loaded yet;
// the cards (with a spinner row while a next page loads); else the empty state, "No Employees
// Found" without a search and "No Employees are currently available" with one. Each time the
// page becomes current (shown first, or a page above it closed) the search is cleared after
// the frame. By keys: Tab goes from the search box through each card (Enter opens it) and its
// actions to "Add Employee".
#pragma once

#include "corvane/models/entity/employee_list_entity.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"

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
class RxList;
}

namespace corvane {

class CustomSearchField;
class NormalButton;
class PagedListView;
class RecordCardState;

struct GenericEmployeeListParams {
    using Row = EmployeeListData;
    using RowAction = std::function<QCoro::Task<>(Row)>;
    using Text = std::function<std::optional<QString>(const Row&)>;

    QString title;
    // The observables must outlive the list.
    platform::state::RxList<Row>* records = nullptr;
    platform::state::Rx<bool>* isLoading = nullptr;
    platform::state::Rx<bool>* isLoadingMore = nullptr;
    platform::state::Rx<bool>* hasFetched = nullptr;
    platform::state::Rx<QString>* searchText = nullptr;
    std::function<void(const QString&)> onSearchChanged;
    std::function<void()> onRefresh;
    std::function<void()> onLoadMore;
    std::function<void()> onAdd;
    RowAction onEdit;
    RowAction onCall;
    RowAction onWhatsApp;
    // (employee id, status): whether the server took the change.
    std::function<QCoro::Task<bool>(QString, QString)> onStatusChange;
    RowAction onAddCommission;
    std::function<void()> onReport;
    std::function<QString(const Row&)> getId;
    Text getName;
    Text getStatus;
    Text getTimeAgo;
    Text getCountryCode;
    Text getPhone;
    Text getEmail;
    Text getJobTitle;
    std::function<QWidget*(const Row&)> buildExtraSection;
};

class GenericEmployeeList final : public QWidget {
    Q_OBJECT
public:
    using Row = EmployeeListData;

    explicit GenericEmployeeList(GenericEmployeeListParams params, QWidget* parent = nullptr);
    ~GenericEmployeeList() override;

    // "No Employees Found" without a search, "No Employees are currently available" with one.
    [[nodiscard]] static QString emptyText(const QString& search);

    // Empties the search, drops the focus and reports an empty search.
    void _clearSearch();

    [[nodiscard]] PagedListView* body() const { return body_; }
    [[nodiscard]] CustomSearchField* searchField() const { return search_; }
    [[nodiscard]] NormalButton* addButton() const { return add_; }

private:
    [[nodiscard]] QWidget* buildCard(QWidget* parent, int index,
                                     std::shared_ptr<RecordCardState> state);
    void onRouteCurrent(bool current);

    GenericEmployeeListParams params_;
    platform::state::Rx<bool> hideMeterReading_{true};
    CustomSearchField* search_ = nullptr;
    PagedListView* body_ = nullptr;
    NormalButton* add_ = nullptr;
    platform::nav::PageReturnWatcher* routeWatcher_ = nullptr;
    bool wasCurrent_ = false;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
