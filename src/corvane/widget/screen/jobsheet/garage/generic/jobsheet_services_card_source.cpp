/*
 * Answers the card from one shared job sheet controller and keeps no copy of its data. The plain
 * getters return references to the controller's own reactive values, so what the card writes there
 * changes the job sheet directly. Calls with an isService flag are routed to either the service or
 * the product member of the controller. The coroutines take their own share of the controller
 * before they wait, so it stays alive even if this source is destroyed meanwhile.
 */
#include "corvane/widget/screen/jobsheet/garage/generic/jobsheet_services_card_source.h"

#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"

namespace corvane {

// A controller is required: the other methods dereference it without a test, and the assertion
// reports a null one in debug builds.
JobsheetServicesCardSource::JobsheetServicesCardSource(
    std::shared_ptr<GenericJobsheetController> controller)
    : controller_(std::move(controller)) {
    Q_ASSERT(controller_);
}

JobsheetServicesCardSource::~JobsheetServicesCardSource() = default;

std::shared_ptr<ServiceSelectionControllerInterface> JobsheetServicesCardSource::selection() {
    return controller_->serviceSelectionController;
}

// The reference points into the controller, so it must not be kept longer than the controller
// lives.
platform::state::Rx<std::optional<QString>>& JobsheetServicesCardSource::selectedJobsheetId() {
    return controller_->selectedJobsheetId;
}

platform::state::RxList<EmployeeListData>& JobsheetServicesCardSource::selectedEmployees() {
    return controller_->selectedEmployees;
}

platform::state::Rx<bool>& JobsheetServicesCardSource::servicesError() {
    return controller_->servicesError;
}

platform::state::Rx<QString>& JobsheetServicesCardSource::jobStatus() {
    return controller_->jobStatus;
}

platform::state::Rx<bool>& JobsheetServicesCardSource::shouldDisableFields() {
    return controller_->shouldDisableFields;
}

// A plain answer for the moment of the call; a caller that has to follow the status listens to
// jobStatus().
bool JobsheetServicesCardSource::isDeliveredStatus() const {
    return controller_->isDeliveredStatus();
}

// getEmployeeList is optional on the controller. Without it the card gets an empty list; with it,
// a copy of the current list that later changes do not touch.
QList<EmployeeListData> JobsheetServicesCardSource::employeeList() {
    return controller_->getEmployeeList ? controller_->getEmployeeList().get()
                                        : QList<EmployeeListData>();
}

// Hands back a function that starts the listening, not a running subscription. An empty function
// tells the caller that there is no list to watch, so it must be tested before it is called.
std::function<platform::state::Subscription(std::function<void()>)>
JobsheetServicesCardSource::employeeListWatch() {
    if (!controller_->getEmployeeList)
        return {};
    // Captures the controller and not this source, so the returned function still works after the
    // source is gone.
    return [controller = controller_](std::function<void()> changed) {
        // The new list is not passed on; the callback only learns of a change and can read
        // employeeList() again.
        return controller->getEmployeeList().listen(
            [changed = std::move(changed)](const auto&) { changed(); });
    };
}

QCoro::Task<> JobsheetServicesCardSource::refreshEmployeeList() {
    // The copy lives in the coroutine frame and keeps the controller alive until the refresh has
    // ended.
    const std::shared_ptr<GenericJobsheetController> controller = controller_;
    auto refresh = controller->refreshEmployeeList();
    co_await std::move(refresh);
}

// Returns the live map, not a copy, so changes made through the reference are seen by the
// controller at once.
ServicesCardJobsheet::StatusMap& JobsheetServicesCardSource::checkStatus(bool isService) {
    return isService ? controller_->employeeServiceCheckStatus
                     : controller_->employeeProductCheckStatus;
}

int JobsheetServicesCardSource::getCheckStatus(bool isService, qint64 employeeId,
                                               qint64 itemId) const {
    // Employee first, then item. Both are qint64, so swapped ids would still compile: (true, 7,
    // 42) asks for employee 7 on service 42.
    return isService ? controller_->getEmployeeServiceCheckStatus(employeeId, itemId)
                     : controller_->getEmployeeProductCheckStatus(employeeId, itemId);
}

void JobsheetServicesCardSource::updateCheckStatus(bool isService, qint64 employeeId, qint64 itemId,
                                                   int status) {
    if (isService)
        controller_->updateEmployeeServiceCheckStatus(employeeId, itemId, status);
    else
        controller_->updateEmployeeProductCheckStatus(employeeId, itemId, status);
}

bool JobsheetServicesCardSource::getCheckDisabled(bool isService, qint64 employeeId,
                                                  qint64 itemId) const {
    return isService ? controller_->getEmployeeServiceCheckDisabled(employeeId, itemId)
                     : controller_->getEmployeeProductCheckDisabled(employeeId, itemId);
}

QCoro::Task<bool> JobsheetServicesCardSource::changeItemEmployees(QString employeeIds,
                                                                  QString jobsheetId,
                                                                  bool isService, qint64 itemId) {
    const std::shared_ptr<GenericJobsheetController> controller = controller_;
    // Exactly one of the two ids is filled, as text: item 42 gives serviceId "42" for a service,
    // or productId "42" for a part, and the other keeps its default.
    JobsheetEmployeeChangeItem item;
    (isService ? item.serviceId : item.productId) = QString::number(itemId);
    // The strings were taken by value and `item` is a local, so all three stay valid in the frame
    // while the change is awaited.
    auto change = controller->changeJobsheetEmployees(employeeIds, jobsheetId, item);
    const bool taken = co_await std::move(change);
    co_return taken;
}

QCoro::Task<bool> JobsheetServicesCardSource::updateCheckWorkStatus(qint64 employeeId, int status,
                                                                    QString jobsheetId,
                                                                    bool isService, qint64 itemId) {
    const std::shared_ptr<GenericJobsheetController> controller = controller_;
    // The product id comes before the service id in this call: item 42 is passed as (42, nullopt)
    // for a part and as (nullopt, 42) for a service.
    auto update = controller->updateCheckWorkStatus(
        employeeId, status, jobsheetId, isService ? std::nullopt : std::optional<qint64>(itemId),
        isService ? std::optional<qint64>(itemId) : std::nullopt);
    const bool ok = co_await std::move(update);
    co_return ok;
}

} // namespace corvane
