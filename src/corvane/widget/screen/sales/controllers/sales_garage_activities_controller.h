// The visit history of one business: the salesmen's recorded visits and calls, looked up by the
// owner's calling code and phone number ("salesman_user_history"), page by page. One
// registered controller serves every opening of the activities sheet: each opening stores the
// new contact and loads page 1, whose answer replaces the list. The list ends with the first
// empty page; failures are only logged and change nothing.
#pragma once

#include "corvane/api/paged_list.h"
#include "corvane/models/salesmen/salesmen_garage_activities_entity.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

class SalesGarageActivitiesController final : public platform::state::Controller {
    Q_OBJECT
public:
    static constexpr QLatin1String kEndpoint{"salesman_user_history"};

    explicit SalesGarageActivitiesController(QObject* parent = nullptr);

private:
    PagedList<SalesmenGarageActivitiesSalesmanActivities> list_;

public:
    platform::state::RxList<SalesmenGarageActivitiesSalesmanActivities>& activities = list_.items;
    platform::state::Rx<int>& currentPage = list_.page;
    platform::state::Rx<bool>& hasMore = list_.hasMore;
    platform::state::Rx<bool>& isLoadingMore = list_.loadingMore;
    // A first page is on its way (the sheet's spinner while it has no rows yet).
    platform::state::Rx<bool>& isLoading = list_.loading;
    std::optional<QString> countryCode{};
    std::optional<QString> phoneNumber{};

    // Stores the contact and loads its page 1.
    QCoro::Task<> setGarageDetailsAndFetch(QString code, QString phone);
    // Page `page` of the stored contact; page 1 or `reset` replaces the list. Nothing without
    // a contact.
    QCoro::Task<> fetchActivitiesData(int page = 1, bool reset = false);
    // The next page, unless one is loading or the last page came back empty.
    QCoro::Task<> loadMoreData();
    // Page 1 again.
    QCoro::Task<> refreshAllData();
};

} // namespace corvane
