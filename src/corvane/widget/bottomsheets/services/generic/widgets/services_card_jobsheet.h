// What the services-and-parts card reads and changes of a job sheet: its id, lock, error flag,
// assigned employees and the per-item employee statuses (1: assigned / work ticked), and the
// item employee and work tick requests. The job sheet controller lives in a higher layer, so
// the job card form hands the card an adapter of it (JobsheetServicesCardSource).
#pragma once

#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/service_selection_controller_interface.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/subscription.h"

#include <QHash>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace corvane {

class ServicesCardJobsheet {
public:
    // employee id -> (service or part id -> status)
    using StatusMap = QHash<qint64, QHash<qint64, int>>;

    ServicesCardJobsheet() = default;
    ServicesCardJobsheet(const ServicesCardJobsheet&) = delete;
    ServicesCardJobsheet& operator=(const ServicesCardJobsheet&) = delete;
    virtual ~ServicesCardJobsheet() = default;

    // The job sheet's own selection of complaints, services and parts.
    [[nodiscard]] virtual std::shared_ptr<ServiceSelectionControllerInterface> selection() = 0;

    // Observables the card redraws on.
    virtual platform::state::Rx<std::optional<QString>>& selectedJobsheetId() = 0;
    virtual platform::state::RxList<EmployeeListData>& selectedEmployees() = 0;
    virtual platform::state::Rx<bool>& servicesError() = 0;
    virtual platform::state::Rx<QString>& jobStatus() = 0;
    virtual platform::state::Rx<bool>& shouldDisableFields() = 0;
    // The status word is "Delivered" (any case).
    [[nodiscard]] virtual bool isDeliveredStatus() const = 0;

    // The business's employees offered in the chip's picker (empty when none is known), and
    // a watch of that list when it is observable (none otherwise).
    [[nodiscard]] virtual QList<EmployeeListData> employeeList() = 0;
    [[nodiscard]] virtual std::function<platform::state::Subscription(std::function<void()>)>
    employeeListWatch() = 0;
    virtual QCoro::Task<> refreshEmployeeList() = 0;

    // Per-item statuses and locked ticks.
    virtual StatusMap& checkStatus(bool isService) = 0;
    [[nodiscard]] virtual int getCheckStatus(bool isService, qint64 employeeId,
                                             qint64 itemId) const = 0;
    virtual void updateCheckStatus(bool isService, qint64 employeeId, qint64 itemId,
                                   int status) = 0;
    [[nodiscard]] virtual bool getCheckDisabled(bool isService, qint64 employeeId,
                                                qint64 itemId) const = 0;

    // Sends the employees (ids joined by ",") of one service or part; true when accepted.
    virtual QCoro::Task<bool> changeItemEmployees(QString employeeIds, QString jobsheetId,
                                                  bool isService, qint64 itemId) = 0;
    // Sets one employee's tick on one item at once and sends it; true when the tick stands.
    virtual QCoro::Task<bool> updateCheckWorkStatus(qint64 employeeId, int status,
                                                    QString jobsheetId, bool isService,
                                                    qint64 itemId) = 0;
};

} // namespace corvane
