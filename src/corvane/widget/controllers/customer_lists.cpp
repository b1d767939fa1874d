/*
 * Fetches customers in two ways that share one endpoint but no state. The paged path checks for
 * repeats, builds a body with the filters, hands it to the paged list, and after the answer
 * records what the last applied first page asked for; those records decide whether the next call
 * sends anything. The silent path keeps a table of running searches by argument key, lets equal
 * calls wait on one operation, and returns rows without touching the paged list. Both resume after
 * a suspension, so they check that the controller still exists before using its private state.
 */
#include "corvane/widget/controllers/customer_lists.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/page_rules.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/customer_list_entity.h"
#include "corvane/widget/controllers/customer_choice_search.h"
#include "corvane/widget/controllers/list_requests.h"
#include "platform/async/clock.h"
#include "platform/async/shared_operation.h"
#include "platform/json/json.h"
#include "platform/json/rules.h"

#include <QHash>
#include <QPointer>

#include <functional>

namespace corvane {

using listrequests::answerObject;
using listrequests::postJson;
using listrequests::requestKey;
using listrequests::text;
using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
namespace rules = platform::json::rules;

namespace {

// A page the service refused ("status" 0) is no page: its rows, none or some, are not shown in
// place of those the list holds. Other answers of HTTP 200 are read as they come.
bool customerPageAccepted(const JsonObject& answer) {
    return !isNumber(answer, "status", 0);
}

QList<CustomerListData> customerRows(const JsonObject& answer) {
    return CustomerListEntity::fromJson(answer).data.value_or(QList<CustomerListData>());
}

} // namespace

struct CustomerLists::Private {
    // The in-flight pair is set when a first page is asked for. An absent value also stands for a
    // null query or type, so it means something only together with the loading flag.
    std::optional<QString> inFlightCustomerQuery;
    std::optional<QString> inFlightCustomerType;
    std::optional<QString> lastCustomerQuery;
    std::optional<QString> lastCustomerType;
    std::optional<QString> lastCustomerGroupName;
    std::optional<QString> lastCustomerCity;
    std::optional<QString> lastCustomerState;
    std::optional<QString> lastCustomerCountry;
    // Absent until a first page is applied, and again after customersChanged; without it no first
    // page counts as a repeat.
    std::optional<qint64> lastCustomerFetchMs;
    // customersChanged came after the last first page was asked for.
    bool changedSinceFirstPageAsked = false;
    // Silent customer searches in flight, by their arguments.
    QHash<QString, std::shared_ptr<platform::async::SharedOperation<QList<CustomerListData>>>>
        customerSearches;
};

CustomerLists::CustomerLists(QObject* parent)
    : platform::state::Controller(parent)
    , customers(this, {.logPrefix = QStringLiteral("Error fetching Customer: "),
                       .rows = customerRows,
                       .hasMore = PageRules::belowTotal({"total_page"}, rules::numberAsInteger, 1),
                       .accept = customerPageAccepted})
    , d_(std::make_unique<Private>()) {}

// Defined here because destroying the unique_ptr needs the complete Private type, which the header
// only declares.
CustomerLists::~CustomerLists() = default;

// The remembered last query and time stay, but with the rows gone the repeat check in
// fetchCustomers fails on its empty-list test, so the next first page is sent.
void CustomerLists::clear() {
    // Answers still on their way belong to the session that ends: they must not refill these.
    customers.clear();
    customerSearch.set(QString());
}

void CustomerLists::customersChanged() {
    // Dropping the time defeats the two-second check; the flag below lets an identical first page
    // go out while another is loading.
    d_->lastCustomerFetchMs.reset();
    d_->changedSinceFirstPageAsked = true;
}

bool CustomerLists::changedSinceFirstPageAsked() const {
    return d_->changedSinceFirstPageAsked;
}

namespace {

JsonObject customerPageBody(int page, const QString& type, const CustomerListFilters& filters) {
    JsonObject body;
    body["customer_id"] = text(QString());
    // A null query is sent as JSON null, while an empty but non-null one goes through text() like
    // any other string.
    body["search"] = filters.query.isNull() ? Json(nullptr) : text(filters.query);
    body["page"] = page;
    if (!type.isEmpty())
        body["type"] = text(type);
    // The table points into filters, which outlives it within this call. Empty values add no key:
    // with only city set, the loop adds just "city".
    const std::pair<const char*, const QString*> optional[] = {
        {"group_name", &filters.groupName},
        {"city", &filters.city},
        {"state", &filters.state},
        {"country", &filters.country},
        {"company_brand", &filters.companyBrand},
        {"vehicle_type", &filters.vehicleType},
        {"fuel_type", &filters.fuelType},
        {"gear_type", &filters.gearType}};
    for (const auto& [name, value] : optional)
        if (!value->isEmpty())
            body[name] = text(*value);
    return body;
}

} // namespace

QCoro::Task<bool> CustomerLists::fetchCustomers(int page, bool reset, QString type,
                                                CustomerListFilters filters) {
    Private& d = *d_;
    const qint64 nowMs = platform::async::Clock::instance().nowMs();
    // QString compares null and empty as equal, so null becomes an absent optional to keep the two
    // apart in the comparisons below.
    const std::optional<QString> query =
        filters.query.isNull() ? std::nullopt : std::optional<QString>(filters.query);
    const auto nullable = [](const QString& value) {
        return value.isNull() ? std::nullopt : std::optional<QString>(value);
    };
    const std::optional<QString> typeValue = nullable(type);
    // With reset, any page number counts as a first page: page 3 with reset still sends 3 but
    // takes the first-page path.
    const bool firstPage = page == 1 || reset;

    // With the last page applied at 10000 ms, a repeat at 11999 is skipped and one at 12000 is
    // sent. The rows must still be there, since true tells the caller that the list already holds
    // the answer.
    if (page == 1 && reset && !customerList.isEmpty() && query == d.lastCustomerQuery &&
        typeValue == d.lastCustomerType && nullable(filters.groupName) == d.lastCustomerGroupName &&
        nullable(filters.city) == d.lastCustomerCity &&
        nullable(filters.state) == d.lastCustomerState &&
        nullable(filters.country) == d.lastCustomerCountry && d.lastCustomerFetchMs &&
        nowMs - *d.lastCustomerFetchMs < 2000) {
        AppLogger::d(QStringLiteral(
            "fetchCustomers: duplicate sequential fetch requested within 2s, skipping."));
        co_return true;
    }

    // The key covers the type, the query and every filter, so a first page that differs only in
    // gear type replaces the one on its way.
    const QString key = requestKey({type, filters.query, filters.groupName, filters.city,
                                    filters.state, filters.country, filters.companyBrand,
                                    filters.vehicleType, filters.fuelType, filters.gearType});
    if (firstPage) {
        // The same first page is already on its way; one with other arguments replaces it, and
        // so does one asked for after a change (the page on its way may predate it).
        if (customers.isLoadingFirstPage(key) && !d.changedSinceFirstPageAsked)
            co_return false;
    } else {
        // A further page is refused while a first page for the same query and type loads, as that
        // answer is about to restart the list.
        if (isCustomerLoading.get() && d.inFlightCustomerQuery == query &&
            d.inFlightCustomerType == typeValue)
            co_return false;
        if (isCustomerLoadingMore.get())
            co_return false;
    }
    if (firstPage) {
        d.inFlightCustomerQuery = query;
        d.inFlightCustomerType = typeValue;
        // Lowered before the request goes out, so a change reported while the answer is awaited
        // raises it again and stays visible.
        d.changedSinceFirstPageAsked = false;
    }

    // The controller may be destroyed during the wait, and d with it; nothing of either may be
    // touched before this pointer is checked.
    const QPointer<CustomerLists> self(this);
    auto fetching = customers.fetch({.call = ApiCall::post(QStringLiteral("customer_list"),
                                                           customerPageBody(page, type, filters)),
                                     .page = page,
                                     .firstPage = firstPage,
                                     .key = key});
    const bool applied = co_await std::move(fetching);
    if (!self)
        co_return false;
    // Refused or failed pages and further pages leave the record of the last good first page as it
    // was. The clock is read again so the window runs from the answer: asked at 10000 and applied
    // at 11500, it ends at 13500.
    if (applied && firstPage) {
        d.lastCustomerQuery = query;
        d.lastCustomerType = typeValue;
        d.lastCustomerGroupName = nullable(filters.groupName);
        d.lastCustomerCity = nullable(filters.city);
        d.lastCustomerState = nullable(filters.state);
        d.lastCustomerCountry = nullable(filters.country);
        d.lastCustomerFetchMs = platform::async::Clock::instance().nowMs();
    }
    // If a newer first page is still loading, the in-flight values are that page's, and this older
    // call must not erase them.
    if (firstPage && !isCustomerLoading.get()) {
        d.inFlightCustomerQuery.reset();
        d.inFlightCustomerType.reset();
    }
    co_return applied;
}

namespace {

// Takes its arguments by value, so the coroutine owns them across the wait. Exceptions end here,
// so whoever shares the search gets an empty list instead of a throw.
QCoro::Task<QList<CustomerListData>> searchCustomers(QString query, int page, QString type) {
    QList<CustomerListData> rows;
    try {
        const ApiResult response = co_await postJson(QStringLiteral("customer_list"),
                                                     customerSearchBody(query, page, type));
        if (response.isHttpOk())
            rows = CustomerListEntity::fromJson(answerObject(response))
                       .data.value_or(QList<CustomerListData>());
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error fetching Customer List (silent): "));
    }
    co_return rows;
}

} // namespace

QCoro::Task<QList<CustomerListData>> CustomerLists::fetchCustomersList(QString query, int page,
                                                                       QString type) {
    Private& d = *d_;
    const QString key = requestKey({query, QString::number(page), type});
    // A missing key yields a null pointer, which means that no such search is running. The page is
    // part of the key, so pages 1 and 2 of one query run separately.
    std::shared_ptr<platform::async::SharedOperation<QList<CustomerListData>>> search =
        d.customerSearches.value(key);
    if (search) {
        // The same search is on its way: share its answer rather than send it twice.
        AppLogger::d(QStringLiteral("fetchCustomersList: skipping duplicate call for query=") +
                     query);
    } else {
        search = std::make_shared<platform::async::SharedOperation<QList<CustomerListData>>>();
        d.customerSearches.insert(key, search);
    }
    // Captures copies and no pointer to the controller, so the search itself does not depend on
    // the controller staying alive.
    std::function<QCoro::Task<QList<CustomerListData>>()> factory = [query, page, type] {
        return searchCustomers(query, page, type);
    };
    QPointer<CustomerLists> self(this);
    auto pending = search->run(std::move(factory));
    QList<CustomerListData> rows = co_await std::move(pending);
    // Several callers may resume from one operation. The first removes the entry; a later one
    // finds it gone or replaced by a newer search, and the pointer comparison keeps it from
    // removing that one.
    if (self && d.customerSearches.value(key) == search)
        d.customerSearches.remove(key);
    co_return rows;
}

} // namespace corvane
