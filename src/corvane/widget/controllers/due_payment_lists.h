// The paged list of job sheets with a payment due. One part of the list cache
// (CustomListController).
#pragma once

#include "corvane/api/paged_list.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace corvane {

class DuePaymentLists final : public platform::state::Controller {
    Q_OBJECT

public:
    explicit DuePaymentLists(QObject* parent = nullptr);
    ~DuePaymentLists() override;

    PagedList<GarageShopCustomerEmployeeReminderJobCardListData> duePayments;
    platform::state::RxList<GarageShopCustomerEmployeeReminderJobCardListData>& duePaymentList =
        duePayments.items;
    platform::state::Rx<bool>& isDuePaymentLoading = duePayments.loading;
    platform::state::Rx<bool>& isDuePaymentLoadingMore = duePayments.loadingMore;
    platform::state::Rx<int>& duePaymentPage = duePayments.page;
    platform::state::Rx<bool>& hasMoreDuePayments = duePayments.hasMore;
    platform::state::Rx<bool>& hasFetchedDuePayments = duePayments.hasFetched;

    QCoro::Task<bool> fetchDuePaymentList(int page, QString search, bool reset);
    QCoro::Task<bool> loadMoreDuePaymentList(QString search);

    // The session ends: the rows and the paging go.
    void clear();
};

} // namespace corvane
