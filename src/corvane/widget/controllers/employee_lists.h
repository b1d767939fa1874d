// The paged employee list of the employee screens and the job sheet's assignment, with its
// search text. One part of the list cache (CustomListController).
#pragma once

#include "corvane/api/paged_list.h"
#include "corvane/models/entity/employee_list_entity.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include "platform/async/shared_operation.h"

#include <memory>
#include <optional>

namespace corvane {

// Arguments of an employee page. `listType` "jobcard_list" asks for the employees a job sheet
// may be assigned to; none asks for all.
struct EmployeeListQuery {
    QString query{};
    int page = 1;
    bool reset = false;
    QString listType{};
    bool force = false;
};

class EmployeeLists final : public platform::state::Controller {
    Q_OBJECT

public:
    explicit EmployeeLists(QObject* parent = nullptr);
    ~EmployeeLists() override;

    // More employees are not expected until a page brought some.
    PagedList<EmployeeListData> employees;
    platform::state::RxList<EmployeeListData>& employeeList = employees.items;
    platform::state::Rx<bool>& isEmployeeLoading = employees.loading;
    platform::state::Rx<bool>& isEmployeeLoadingMore = employees.loadingMore;
    platform::state::Rx<int>& employeePage = employees.page;
    platform::state::Rx<bool>& hasMoreEmployees = employees.hasMore;
    platform::state::Rx<bool>& hasFetchedEmployees = employees.hasFetched;
    platform::state::Rx<QString> employeeSearch;

    QCoro::Task<bool> fetchEmployeeList(EmployeeListQuery options = {});
    // Serves the cached list unless forced, searched, paged or empty; concurrent identical
    // first-page calls share one request.
    QCoro::Task<bool> fetchemployee(EmployeeListQuery options = {});
    // Starts a fresh first page for the text (none when empty), without awaiting it.
    void updateSearchEmployee(const QString& text);
    QCoro::Task<bool> loadMoreEmployees();

    // The session ends: the rows, the paging, the search text and the shared first page go.
    void clear();

private:
    // The first-page fetch in flight that identical callers join.
    QString activeEmployeeKey_;
    std::shared_ptr<platform::async::SharedOperation<bool>> activeEmployeeFetch_;
};

} // namespace corvane
