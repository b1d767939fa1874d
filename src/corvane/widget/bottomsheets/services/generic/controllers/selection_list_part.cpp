#include "corvane/widget/bottomsheets/services/generic/controllers/selection_list_part.h"

#include "corvane/api/controller_request.h"
#include "corvane/models/entity/complain_list_complaints.h"
#include "corvane/models/entity/service_list_vehicle_service.h"
#include "corvane/models/entity/vehicle_product_list_vehicle_products.h"
#include "platform/json/text_forms.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace corvane {

namespace {

template <class T>
qint64 idOf(const T& item) {
    return item.id.value_or(0);
}

template <class T>
QSet<qint64> idsOf(const QList<T>& items) {
    QSet<qint64> ids;
    ids.reserve(items.size());
    for (const T& item : items)
        ids.insert(idOf(item));
    return ids;
}

} // namespace

template <class Row>
SelectionListPart<Row>::SelectionListPart(const QObject* owner, Config config)
    : list(owner, {.logPrefix = config.logPrefix,
                   .rows = {},
                   .hasMore = [this](const JsonObject&, int, qsizetype) { return rowsRead_ > 0; },
                   .accept = {}})
    , owner_(owner)
    , config_(std::move(config)) {
    // The first page counts as loading until it is asked for.
    list.loading.set(true);
}

template <class Row>
std::optional<QString> SelectionListPart<Row>::employeeText(const std::optional<QList<qint64>>& ids,
                                                            const std::optional<qint64>& single) {
    if (ids && !ids->isEmpty()) {
        QStringList kept;
        for (const qint64 id : *ids) {
            if (id > 0)
                kept.append(QString::number(id));
        }
        if (kept.isEmpty())
            return std::nullopt;
        return kept.join(QLatin1Char(','));
    }
    if (single && *single > 0)
        return QString::number(*single);
    return std::nullopt;
}

template <class Row>
platform::json::JsonObject SelectionListPart<Row>::requestBody(const Fetch& args,
                                                               const SelectionListShared& shared) {
    const bool firstPage = args.page == 1 || args.reset;
    const bool withEmployees = config_.status != nullptr;
    std::optional<qint64>& core = *shared.coreServiceId;
    if (firstPage) {
        lastSearch = args.search;
        if (withEmployees) {
            lastEmployeeId = args.employeeId ? args.employeeId : shared.selectedEmployeeId;
            if (args.employeeIds)
                lastEmployeeIds = args.employeeIds;
            else if (!shared.selectedEmployeeIds.isEmpty())
                lastEmployeeIds = shared.selectedEmployeeIds;
            else
                lastEmployeeIds.reset();
        }
        if (args.coreServiceId)
            core = args.coreServiceId;
    }
    JsonObject body;
    body["search"] = ControllerRequest::textOrNull(args.search ? args.search : lastSearch);
    body["page"] = args.page;
    if (withEmployees) {
        body["status"] = platform::json::toJsonString(config_.status->get());
        const std::optional<qint64> single =
            args.employeeId ? args.employeeId
                            : (lastEmployeeId ? lastEmployeeId : shared.selectedEmployeeId);
        body["employee_id"] = ControllerRequest::textOrNull(
            employeeText(args.employeeIds ? args.employeeIds : lastEmployeeIds, single));
    }
    const qint64 coreId = args.coreServiceId.value_or(core.value_or(0));
    if (coreId > 0)
        body["core_service_id"] = platform::json::toJsonString(QString::number(coreId));
    return body;
}

template <class Row>
QCoro::Task<bool> SelectionListPart<Row>::fetch(Fetch args, SelectionListShared shared) {
    const bool firstPage = args.page == 1 || args.reset;
    const bool hasSearch = args.search && !args.search->isEmpty();
    typename PagedList<Row>::Page page;
    page.call = ApiCall::post(config_.endpoint(), requestBody(args, shared));
    page.page = args.page;
    page.firstPage = firstPage;
    page.showLoading = firstPage && !hasSearch;
    page.rows = [this, firstPage](const JsonObject& answer) { return readPage(answer, firstPage); };
    return send(std::move(page), hasSearch);
}

template <class Row>
QCoro::Task<bool> SelectionListPart<Row>::send(typename PagedList<Row>::Page page, bool searching) {
    const QPointer<const QObject> owner = owner_;
    const bool firstPage = page.firstPage;
    quint64 ticket = 0;
    if (firstPage) {
        ticket = ++firstPages_;
        if (searching)
            isSearching.set(true);
    }
    auto fetching = list.fetch(std::move(page));
    const bool applied = co_await std::move(fetching);
    // The part lives inside its owner.
    if (!owner)
        co_return false;
    if (firstPage && ticket == firstPages_)
        isSearching.set(false);
    co_return applied;
}

template <class Row>
QList<Row> SelectionListPart<Row>::readPage(const JsonObject& answer, bool firstPage) {
    QList<Row> rows = config_.read(answer);
    rowsRead_ = rows.size();
    if (!firstPage) {
        const QSet<qint64> known = idsOf(list.items.get());
        QList<Row> added;
        for (const Row& row : rows) {
            if (!known.contains(idOf(row)))
                added.append(row);
        }
        return added;
    }
    return config_.mergeFirstPage ? config_.mergeFirstPage(std::move(rows)) : rows;
}

template <class Row>
void SelectionListPart<Row>::typed(const QString& text) {
    typed_ = text;
    searchEdits.set(searchEdits.get() + 1); // every change restarts the pause
}

template <class Row>
std::optional<typename SelectionListPart<Row>::Fetch>
SelectionListPart<Row>::searchAfterPause(std::optional<qint64> coreServiceId) {
    const QString query = typed_.trimmed();
    if (query.size() == 1)
        return std::nullopt;
    searchQuery.set(query);
    if (query.isEmpty())
        lastSearch.reset();
    list.restart();
    return Fetch{.search = query.isEmpty() ? std::nullopt : std::optional<QString>(query),
                 .page = 1,
                 .reset = true,
                 .coreServiceId = coreServiceId};
}

template <class Row>
std::optional<typename SelectionListPart<Row>::Fetch>
SelectionListPart<Row>::nextPage(std::optional<qint64> coreServiceId) const {
    if (list.loadingMore.get() || !list.hasMore.get())
        return std::nullopt;
    return Fetch{.search = lastSearch,
                 .page = list.page.get() + 1,
                 .reset = false,
                 .employeeId = lastEmployeeId,
                 .employeeIds = lastEmployeeIds,
                 .coreServiceId = coreServiceId};
}

template <class Row>
QList<Row> SelectionListPart<Row>::ordered(const QList<Row>& picked) const {
    // (i) with an active search a matching row first, (ii) picked rows, (iii) favourites,
    // (iv) the loaded order. One sort over precomputed keys.
    const QList<Row>& loaded = list.items.get();
    const QSet<qint64> pickedIds = idsOf(picked);
    const QString search = lastSearch.value_or(QString()).trimmed().toLower();
    const bool searching = !search.isEmpty();
    struct Key {
        bool match;
        bool picked;
        bool favourite;
        qsizetype position;
    };
    std::vector<Key> keys;
    keys.reserve(std::size_t(loaded.size()));
    for (qsizetype i = 0; i < loaded.size(); ++i) {
        const Row& row = loaded.at(i);
        keys.push_back({searching && config_.matches(row, search), pickedIds.contains(idOf(row)),
                        row.isFavourite == QStringLiteral("1"), i});
    }
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.match != b.match)
            return a.match;
        if (a.picked != b.picked)
            return a.picked;
        if (a.favourite != b.favourite)
            return a.favourite;
        return a.position < b.position;
    });
    QList<Row> rows;
    rows.reserve(loaded.size());
    for (const Key& key : keys)
        rows.append(loaded.at(key.position));
    return rows;
}

template <class Row>
void SelectionListPart<Row>::resetSearch() {
    lastSearch.reset();
    lastEmployeeId.reset();
    lastEmployeeIds.reset();
    searchQuery.set(QString());
}

template class SelectionListPart<ComplainListComplaints>;
template class SelectionListPart<ServiceListVehicleService>;
template class SelectionListPart<VehicleProductListVehicleProducts>;

} // namespace corvane
