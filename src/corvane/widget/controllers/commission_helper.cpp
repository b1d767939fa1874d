/*
 * Builds the commission rows in three steps: it collects item ids from the job sheet, walks the
 * catalogue pages that hold those items, then pairs each item with each employee. Services and
 * products go through the same templates, told apart by a Catalogue value and an id reader lambda.
 * The catalogue supplies the commission and the job sheet supplies the tick. The ids must be known
 * before the fetches start, because they decide whether a kind is asked for and when its page walk
 * may stop.
 */
#include "corvane/widget/controllers/commission_helper.h"

#include "corvane/api/controller_request.h"
#include "corvane/api/page_rules.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/service_list_entity.h"
#include "corvane/models/entity/vehicle_product_list_entity.h"
#include "platform/json/rules.h"

#include <QSet>
#include <QStringList>

#include <utility>

namespace corvane {

namespace {

using platform::json::JsonArray;
using platform::json::JsonObject;

boost::json::value text(const QString& value) {
    return platform::json::toJsonString(value);
}

// The ids above 0, in order, repeats kept.
QList<qint64> validEmployeeIds(const QList<EmployeeListData>& employees) {
    // An employee listed twice therefore gets two rows per item in buildCommissionJson and appears
    // twice in "employee_id".
    QList<qint64> ids;
    for (const EmployeeListData& employee : employees)
        if (employee.id && *employee.id > 0)
            ids.append(*employee.id);
    return ids;
}

// The "employee_id" of the catalogue requests: the ids above 0 joined with ",".
QString employeeIdText(const QList<qint64>& ids) {
    // The ids are filtered again because the public fetch functions accept a caller's list as it
    // is. The list 4, 0, 9 gives "4,9"; a list with no id above 0 gives an empty text, on which
    // fetchCatalogue leaves the key out.
    QStringList parts;
    for (const qint64 id : ids)
        if (id > 0)
            parts.append(QString::number(id));
    return parts.join(QLatin1Char(','));
}

// The ordered set of item ids above 0 of a job sheet list.
template <typename Row, typename IdOf>
QList<qint64> orderedIds(const std::optional<QList<Row>>& rows, IdOf idOf) {
    QList<qint64> ids;
    if (!rows)
        return ids;
    // The set only answers whether an id was met before; the list carries the order, which later
    // becomes the order of the rows. Ids 7, 3, null, 7, 0 give 7, 3.
    QSet<qint64> seen;
    for (const Row& row : *rows) {
        const std::optional<qint64> id = idOf(row);
        if (!id || *id <= 0 || seen.contains(*id))
            continue;
        seen.insert(*id);
        ids.append(*id);
    }
    return ids;
}

// One kind of catalogue: its endpoint, how its rows are read and its log prefix.
template <typename Item>
struct Catalogue {
    QString endpoint;
    // A plain function pointer that turns one whole answer into rows. It has to give an empty
    // list, not fail, when the answer has no rows, since fetchCatalogue reads an empty page as the
    // end.
    QList<Item> (*rows)(const JsonObject& answer);
    QString errorPrefix;
};

QList<ServiceListVehicleService> serviceRows(const JsonObject& answer) {
    return ServiceListEntity::fromJson(answer).services.value_or(
        QList<ServiceListVehicleService>{});
}

QList<VehicleProductListVehicleProducts> productRows(const JsonObject& answer) {
    return VehicleProductListEntity::fromJson(answer).vehicleParts.value_or(
        QList<VehicleProductListVehicleProducts>{});
}

// Asks page after page while wanted items are missing (see the header), and gives every row
// read. The answer's page total, when it gives one, ends the walk; so does the page cap.
template <typename Item>
QCoro::Task<QList<Item>> fetchCatalogue(Catalogue<Item> catalogue, QList<qint64> employeeIds,
                                        QList<qint64> wantedIds) {
    // Declared outside the try so that a failure on page 3 still returns the rows of pages 1 and
    // 2.
    QList<Item> rows;
    // Wanted ids not yet met on a page. Without wanted ids it starts empty, which makes the check
    // at the end of page 1 stop the walk.
    QSet<qint64> missing(wantedIds.cbegin(), wantedIds.cend());
    const QString ids = employeeIdText(employeeIds);
    const PageHasMore belowTotal = PageRules::belowTotal(
        {"total_page", "total_pages", "totalPages"}, platform::json::rules::tolerantInteger,
        CommissionHelper::kMaxCataloguePages);
    try {
        for (int page = 1; page <= CommissionHelper::kMaxCataloguePages; ++page) {
            JsonObject body;
            body["page"] = page;
            if (!ids.isEmpty())
                body["employee_id"] = text(ids);
            auto sending = ControllerRequest::post(nullptr, catalogue.endpoint, std::move(body));
            const ApiResult result = co_await std::move(sending);
            // Unlike a failure, this exit also drops the rows of earlier pages.
            if (result.ownerGone())
                co_return QList<Item>{};
            // A failed request leaves through the catch below and is logged, while the status
            // check that follows ends the walk without a log entry.
            result.throwIfFailed();
            // Another HTTP status: no rows from this page, silently.
            if (!result.isHttpOk())
                break;
            const QList<Item> pageRows = catalogue.rows(result.object());
            // Unwanted rows are kept too; catalogueCommission picks the matching ones by id later.
            // Rows without an id are kept but can't shorten the walk.
            for (const Item& row : pageRows) {
                if (row.id)
                    missing.remove(*row.id);
                rows.append(row);
            }
            // With 4 and 9 wanted, 4 on page 1 and 9 on page 3, the walk asks for pages 1 to 3 and
            // stops there, as long as the page total allows it. An empty page stops it even while
            // ids are missing.
            if (missing.isEmpty() || pageRows.isEmpty() ||
                !belowTotal(result.object(), page, pageRows.size()))
                break;
        }
    } catch (...) {
        ControllerRequest::logCaught(catalogue.errorPrefix);
    }
    co_return rows;
}

// The catalogue's commission of one employee on one item: trimmed, "0" when the item, the
// employee's entry or the value is missing or blank.
template <typename Item>
QString catalogueCommission(const QList<Item>& catalogue, qint64 itemId, qint64 employeeId) {
    for (const Item& item : catalogue) {
        // The id is optional, and an empty optional differs from every number, so rows without an
        // id are passed over.
        if (item.id != itemId)
            continue;
        if (item.employeeCommission) {
            for (const auto& entry : *item.employeeCommission) {
                if (entry.employeeId != employeeId)
                    continue;
                // The employee's first entry decides, even when it is blank: " 12.5 " gives
                // "12.5", and a text of spaces gives "0" without a look at later entries.
                const QString value = entry.commission.value_or(QString()).trimmed();
                return value.isEmpty() ? QStringLiteral("0") : value;
            }
        }
        // Only the first catalogue row with this id is read. If the employee is not in it, the
        // result is "0" even when a later row repeats the item.
        break;
    }
    return QStringLiteral("0");
}

// "1" when the job sheet's entry of the item holds this employee with is_check 1.
template <typename Row, typename IdOf>
QString jobsheetCheck(const std::optional<QList<Row>>& rows, IdOf idOf, qint64 itemId,
                      qint64 employeeId) {
    if (!rows)
        return QStringLiteral("0");
    for (const Row& row : *rows) {
        if (idOf(row) != itemId)
            continue;
        if (row.employeeCommission) {
            for (const auto& entry : *row.employeeCommission) {
                if (entry.employeeId != employeeId)
                    continue;
                // An absent is_check compares unequal to 1 and so counts as not ticked.
                return entry.isCheck == 1 ? QStringLiteral("1") : QStringLiteral("0");
            }
        }
        // A job sheet may list one item in several rows, which orderedIds folds into one id. The
        // tick is taken from the first of those rows only.
        break;
    }
    return QStringLiteral("0");
}

// Only the item key differs between the two lists. Ids go out as texts: employee 5 on service 12
// gives "employee_id" "5" and "service_id" "12".
JsonObject row(const char* itemKey, qint64 employeeId, qint64 itemId, const QString& commission,
               const QString& isCheck) {
    JsonObject out;
    out["employee_id"] = text(QString::number(employeeId));
    out[itemKey] = text(QString::number(itemId));
    out["commission"] = text(commission);
    out["is_check"] = text(isCheck);
    return out;
}

// The same reader serves orderedIds and jobsheetCheck, so the tick is looked up by the very field
// the id was collected from. Using another field in one of them would turn ticks into "0".
auto serviceIdOf = [](const GarageShopCustomerEmployeeReminderJobCardListDataJobsheetService& r) {
    return r.serviceId;
};
auto productIdOf = [](const GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProduct& r) {
    return r.productId;
};

} // namespace

QList<qint64>
CommissionHelper::extractServiceIdsFromGarageJobsheet(const std::optional<JobCard>& jobsheet) {
    if (!jobsheet)
        return {};
    return orderedIds(jobsheet->jobsheetService, serviceIdOf);
}

QList<qint64>
CommissionHelper::extractProductIdsFromGarageJobsheet(const std::optional<JobCard>& jobsheet) {
    if (!jobsheet)
        return {};
    return orderedIds(jobsheet->jobsheetProduct, productIdOf);
}

QCoro::Task<QList<ServiceListVehicleService>>
CommissionHelper::fetchServiceListWithEmployees(QList<qint64> employeeIds,
                                                QList<qint64> wantedIds) {
    Catalogue<ServiceListVehicleService> catalogue{
        QStringLiteral("service_list"), &serviceRows,
        QStringLiteral("CommissionHelper.fetchServiceListWithEmployees error: ")};
    auto fetching =
        fetchCatalogue(std::move(catalogue), std::move(employeeIds), std::move(wantedIds));
    QList<ServiceListVehicleService> rows = co_await std::move(fetching);
    co_return rows;
}

QCoro::Task<QList<VehicleProductListVehicleProducts>>
CommissionHelper::fetchVehicleProductListWithEmployees(QList<qint64> employeeIds,
                                                       QList<qint64> wantedIds) {
    Catalogue<VehicleProductListVehicleProducts> catalogue{
        QStringLiteral("product_list"), &productRows,
        QStringLiteral("CommissionHelper.fetchVehicleProductListWithEmployees error: ")};
    auto fetching =
        fetchCatalogue(std::move(catalogue), std::move(employeeIds), std::move(wantedIds));
    QList<VehicleProductListVehicleProducts> rows = co_await std::move(fetching);
    co_return rows;
}

QCoro::Task<JsonObject> CommissionHelper::buildCommissionJson(QList<EmployeeListData> employees,
                                                              std::optional<JobCard> garageJobsheet,
                                                              bool useShopJobsheet,
                                                              std::optional<JobCard> shopJobsheet) {
    JsonObject result;
    // Both keys are set before the first exit, so the early return below still hands back two
    // empty arrays.
    result["service_commission"] = JsonArray();
    result["product_commission"] = JsonArray();

    const QList<qint64> employeeIds = validEmployeeIds(employees);
    if (employeeIds.isEmpty()) {
        AppLogger::w(QStringLiteral("CommissionHelper: No valid employee IDs provided"));
        co_return result;
    }

    // Refers to one of the by-value parameters without copying it. They live in the coroutine's
    // frame, so the reference stays valid across the awaits below.
    const std::optional<JobCard>& jobsheet = useShopJobsheet ? shopJobsheet : garageJobsheet;
    const QList<qint64> serviceIds = extractServiceIdsFromGarageJobsheet(jobsheet);
    const QList<qint64> productIds = extractProductIdsFromGarageJobsheet(jobsheet);
    AppLogger::d(QStringLiteral("CommissionHelper: Extracted %1 service IDs, %2 part IDs")
                     .arg(serviceIds.size())
                     .arg(productIds.size()));

    // Both kinds are asked for at once (each task runs up to its request when made), then
    // awaited in turn.
    QList<ServiceListVehicleService> services;
    QList<VehicleProductListVehicleProducts> products;
    // Left empty for a kind with no ids on the job sheet. Calling the fetch with an empty wanted
    // list would not skip the request; it would still ask for page 1.
    std::optional<QCoro::Task<QList<ServiceListVehicleService>>> servicesFetch;
    std::optional<QCoro::Task<QList<VehicleProductListVehicleProducts>>> productsFetch;
    if (!serviceIds.isEmpty())
        servicesFetch.emplace(fetchServiceListWithEmployees(employeeIds, serviceIds));
    if (!productIds.isEmpty())
        productsFetch.emplace(fetchVehicleProductListWithEmployees(employeeIds, productIds));
    if (servicesFetch) {
        const QList<ServiceListVehicleService> fetched = co_await std::move(*servicesFetch);
        services.append(fetched);
    }
    if (productsFetch) {
        const QList<VehicleProductListVehicleProducts> fetched = co_await std::move(*productsFetch);
        products.append(fetched);
    }
    AppLogger::d(QStringLiteral("CommissionHelper: Fetched %1 services, %2 parts with commission "
                                "data")
                     .arg(services.size())
                     .arg(products.size()));

    // Services 7 and 3 with employees 5 and 8 give four rows, in the order 7/5, 7/8, 3/5, 3/8. An
    // item the catalogue did not return still gets its rows, with commission "0".
    JsonArray serviceRowsOut;
    // The job sheet is dereferenced inside without a check: a null one yields no ids, so the loop
    // body never runs for it. The product loop relies on the same rule.
    for (const qint64 serviceId : serviceIds) {
        for (const qint64 employeeId : employeeIds) {
            serviceRowsOut.push_back(
                row("service_id", employeeId, serviceId,
                    catalogueCommission(services, serviceId, employeeId),
                    jobsheetCheck(jobsheet->jobsheetService, serviceIdOf, serviceId, employeeId)));
        }
    }
    JsonArray productRowsOut;
    for (const qint64 productId : productIds) {
        for (const qint64 employeeId : employeeIds) {
            productRowsOut.push_back(
                row("product_id", employeeId, productId,
                    catalogueCommission(products, productId, employeeId),
                    jobsheetCheck(jobsheet->jobsheetProduct, productIdOf, productId, employeeId)));
        }
    }
    AppLogger::d(QStringLiteral("CommissionHelper.buildCommissionJson: Built %1 service "
                                "commissions, %2 part commissions")
                     .arg(serviceRowsOut.size())
                     .arg(productRowsOut.size()));
    result["service_commission"] = std::move(serviceRowsOut);
    result["product_commission"] = std::move(productRowsOut);
    co_return result;
}

} // namespace corvane
