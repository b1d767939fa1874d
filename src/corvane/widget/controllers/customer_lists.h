// The paged customer list of the customer screens with the filters and search text the screens
// keep here, and the silent customer search of the pickers. One part of the list cache
// (CustomListController).
#pragma once

#include "corvane/api/paged_list.h"
#include "corvane/models/entity/customer_list_data.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace corvane {

// Filters of a customer page (each sent only when not empty).
struct CustomerListFilters {
    QString query{};
    QString groupName{};
    QString city{};
    QString state{};
    QString country{};
    QString companyBrand{};
    QString vehicleType{};
    QString fuelType{};
    QString gearType{};
};

class CustomerLists final : public platform::state::Controller {
    Q_OBJECT

public:
    explicit CustomerLists(QObject* parent = nullptr);
    ~CustomerLists() override;

    // The fetched flag is false while a first page is under way and true once it ended; list
    // screens may set it back to false to show a skeleton until the next answer.
    PagedList<CustomerListData> customers;
    platform::state::RxList<CustomerListData>& customerList = customers.items;
    platform::state::Rx<bool>& isCustomerLoading = customers.loading;
    platform::state::Rx<bool>& isCustomerLoadingMore = customers.loadingMore;
    platform::state::Rx<int>& customerPage = customers.page;
    platform::state::Rx<bool>& hasMoreCustomers = customers.hasMore;
    platform::state::Rx<bool>& hasFetchedCustomers = customers.hasFetched;
    // Filters that the customer list screen keeps here.
    platform::state::Rx<QString> customerGroupFilter;
    platform::state::Rx<QString> customerCityFilter;
    platform::state::Rx<QString> customerStateFilter;
    platform::state::Rx<QString> customerCountryFilter;
    // The customer list screen's search text, shared by the screens that start its first page.
    platform::state::Rx<QString> customerSearch;

    // `type` is the customer kind ("customer", "account_customer"); empty sends none. A first
    // page that repeats the last successful one (query, type, group, city, state, country)
    // within 2 seconds sends nothing and answers true.
    QCoro::Task<bool> fetchCustomers(int page, bool reset, QString type,
                                     CustomerListFilters filters = {});
    // The silent search of customer pickers: stores nothing. A call while the same search runs
    // shares its answer. Any failure gives an empty list.
    QCoro::Task<QList<CustomerListData>> fetchCustomersList(QString query, int page = 1,
                                                            QString type = {});

    // The service's customers changed (a save, a delete, an import): the next first page is
    // fetched even when it repeats the last one within 2 seconds, or the same first page is
    // already on its way (asked for before the change, its answer may not hold it), so the
    // change shows.
    void customersChanged();
    // The customers changed since the first page now on its way (if any) was asked for: a
    // reload must not wait for that page.
    [[nodiscard]] bool changedSinceFirstPageAsked() const;

    // The session ends: the rows, the paging and the search text go.
    void clear();

private:
    struct Private;
    std::unique_ptr<Private> d_;
};

} // namespace corvane
