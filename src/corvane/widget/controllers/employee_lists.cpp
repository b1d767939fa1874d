/*
 * Loads the garage's employees page by page into one PagedList and remembers the search text for
 * further pages. Calls funnel through fetchemployee, which answers from the rows already held,
 * sends a further page directly, or joins or starts a shared first-page fetch. The request itself
 * is built in performEmployeeFetch, which holds the controller by QPointer because it may be
 * destroyed while an answer is awaited.
 */
#include "corvane/widget/controllers/employee_lists.h"

#include "corvane/api/controller_request.h"
#include "corvane/api/page_rules.h"
#include "corvane/core/app_logger.h"
#include "corvane/widget/controllers/list_requests.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/shared_operation.h"

#include <QPointer>

#include <functional>

namespace corvane {

using listrequests::requestKey;
using listrequests::text;
using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

QList<EmployeeListData> employeeRows(const JsonObject& answer) {
    return EmployeeListEntity::fromJson(answer).data.value_or(QList<EmployeeListData>());
}

} // namespace

EmployeeLists::EmployeeLists(QObject* parent)
    : platform::state::Controller(parent)
    , employees(this, {.logPrefix = QStringLiteral("Error fetching Employee: "),
                       .rows = employeeRows,
                       .hasMore = PageRules::rowsBrought()}) {
    // While this is false loadMoreEmployees sends nothing, so scrolling an untouched list cannot
    // ask for page 2 before page 1.
    employees.hasMore.set(false);
}

EmployeeLists::~EmployeeLists() = default;

void EmployeeLists::clear() {
    // Answers still on their way belong to the session that ends: they must not refill these.
    employees.clear();
    employees.hasMore.set(false);
    // Letting go of the shared fetch does not stop it: callers awaiting it hold their own pointer.
    // It only keeps later calls from joining a fetch of the ended session.
    activeEmployeeFetch_.reset();
    activeEmployeeKey_.clear();
    employeeSearch.set(QString());
}

QCoro::Task<bool> EmployeeLists::fetchEmployeeList(EmployeeListQuery options) {
    return fetchemployee(std::move(options));
}

namespace {

QCoro::Task<bool> performEmployeeFetch(QPointer<EmployeeLists> self, QString listType, int page,
                                       QString query, bool reset) {
    if (!self)
        co_return false;
    JsonObject body;
    body["employee_id"] = text(QString());
    // A null query is sent as an empty, non-null string, whereas employee_id above is built from a
    // null one.
    body["search"] = text(query.isNull() ? QString(QLatin1String("")) : query);
    body["page"] = page;
    if (!listType.isNull())
        body["list_type"] = text(listType);
    auto fetching = self->employees.fetch(
        {.call = ApiCall::post(QStringLiteral("garage_shop_employee_list"), std::move(body)),
         .page = page,
         .firstPage = page == 1 || reset,
         .key = requestKey({listType, query})});
    const bool applied = co_await std::move(fetching);
    // The controller may have gone during the await, so it is tested again before its list is read
    // for the log.
    if (applied && self)
        AppLogger::d(QStringLiteral("Employee list fetched. Count: ") +
                     QString::number(self->employeeList.size()));
    co_return applied;
}

} // namespace

QCoro::Task<bool> EmployeeLists::fetchemployee(EmployeeListQuery options) {
    // A reset is treated as a first page whatever its number: page 2 without reset is a further
    // page, page 2 with reset is not.
    const bool furtherPage = options.page != 1 && !options.reset;
    // With rows held, a plain call for page 1 without a query ends here with true and no request.
    // A reset alone does not get past this; force does.
    if (!options.force && options.query.isEmpty() && !employeeList.isEmpty() && !furtherPage) {
        AppLogger::d(QStringLiteral("fetchemployee: returning cached employeeList (count: ") +
                     QString::number(employeeList.size()) + QStringLiteral(")"));
        co_return true;
    }

    QPointer<EmployeeLists> self(this);
    if (furtherPage) {
        auto pending = performEmployeeFetch(self, options.listType, options.page, options.query,
                                            options.reset);
        const bool loaded = co_await std::move(pending);
        co_return loaded;
    }

    const QString key = requestKey({options.listType, options.query});
    // This local pointer keeps the operation alive through the await, even if clear() or a newer
    // search replaces the member meanwhile.
    std::shared_ptr<platform::async::SharedOperation<bool>> fetch = activeEmployeeFetch_;
    if (fetch && activeEmployeeKey_ == key) {
        AppLogger::d(QStringLiteral("fetchemployee: duplicate fetch requested while fetch is in "
                                    "progress, reusing active future."));
    } else {
        // A first page with other arguments is sent; the older one's answer is dropped.
        fetch = std::make_shared<platform::async::SharedOperation<bool>>();
        activeEmployeeFetch_ = fetch;
        activeEmployeeKey_ = key;
    }
    // The lambda owns copies of the arguments, so the request it starts does not lean on this
    // call's locals.
    std::function<QCoro::Task<bool>()> factory = [self, options] {
        return performEmployeeFetch(self, options.listType, options.page, options.query,
                                    options.reset);
    };
    auto pending = fetch->run(std::move(factory));
    const bool loaded = co_await std::move(pending);
    // Only the fetch still in the slot may empty it. If search "a" ends after search "ab" took the
    // slot, the pointers differ and "ab" stays joinable; of several callers sharing one fetch, the
    // first to resume clears it.
    if (self && activeEmployeeFetch_ == fetch) {
        activeEmployeeFetch_.reset();
        activeEmployeeKey_.clear();
    }
    co_return loaded;
}

void EmployeeLists::updateSearchEmployee(const QString& text) {
    employeeSearch.set(text);
    hasMoreEmployees.set(true);
    employeePage.set(1);
    // Force is needed when the text is emptied: the query is then empty too, and the cache branch
    // would hand back the rows of the previous search.
    platform::async::fireAndForget(fetchEmployeeList({.query = text.isEmpty() ? QString() : text,
                                                      .page = 1,
                                                      .reset = true,
                                                      .listType = {},
                                                      .force = true}),
                                   this);
}

QCoro::Task<bool> EmployeeLists::loadMoreEmployees() {
    if (isEmployeeLoadingMore.get() || !hasMoreEmployees.get())
        co_return false;
    // The stored search text makes page 2 continue the same result as page 1, and an empty one
    // becomes a null query just as in updateSearchEmployee.
    const QString search = employeeSearch.get();
    auto pending = fetchEmployeeList({.query = search.isEmpty() ? QString() : search,
                                      .page = employeePage.get() + 1,
                                      .reset = false,
                                      .listType = {},
                                      .force = false});
    const bool loaded = co_await std::move(pending);
    co_return loaded;
}

} // namespace corvane
