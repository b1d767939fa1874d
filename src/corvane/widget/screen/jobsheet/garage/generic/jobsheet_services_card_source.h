// The job sheet as the services-and-parts card reads it: a ServicesCardJobsheet over a
// GenericJobsheetController, handing its members through under the card's names.
//
//     o.jobsheet = std::make_shared<JobsheetServicesCardSource>(jobsheetController);
#pragma once

#include "corvane/widget/bottomsheets/services/generic/widgets/services_card_jobsheet.h"

#include <memory>

namespace corvane {

// A declaration is enough for the shared pointer and the reference below, so including this header
// does not pull in the controller's.
class GenericJobsheetController;

// Has no state beyond its controller, so two sources over the same controller show and change the
// same job sheet.
class JobsheetServicesCardSource final : public ServicesCardJobsheet {
public:
    explicit JobsheetServicesCardSource(std::shared_ptr<GenericJobsheetController> controller);
    ~JobsheetServicesCardSource() override;

    // Not part of the card's interface. It gives a modifiable controller even from a const source,
    // and the reference holds only as long as some owner keeps the controller alive.
    [[nodiscard]] GenericJobsheetController& controller() const { return *controller_; }

    [[nodiscard]] std::shared_ptr<ServiceSelectionControllerInterface> selection() override;
    platform::state::Rx<std::optional<QString>>& selectedJobsheetId() override;
    platform::state::RxList<EmployeeListData>& selectedEmployees() override;
    platform::state::Rx<bool>& servicesError() override;
    platform::state::Rx<QString>& jobStatus() override;
    platform::state::Rx<bool>& shouldDisableFields() override;
    [[nodiscard]] bool isDeliveredStatus() const override;
    [[nodiscard]] QList<EmployeeListData> employeeList() override;
    // May be an empty function, so test it before calling; the subscription it returns belongs to
    // the caller.
    [[nodiscard]] std::function<platform::state::Subscription(std::function<void()>)>
    employeeListWatch() override;
    QCoro::Task<> refreshEmployeeList() override;
    StatusMap& checkStatus(bool isService) override;
    [[nodiscard]] int getCheckStatus(bool isService, qint64 employeeId,
                                     qint64 itemId) const override;
    void updateCheckStatus(bool isService, qint64 employeeId, qint64 itemId, int status) override;
    [[nodiscard]] bool getCheckDisabled(bool isService, qint64 employeeId,
                                        qint64 itemId) const override;
    QCoro::Task<bool> changeItemEmployees(QString employeeIds, QString jobsheetId, bool isService,
                                          qint64 itemId) override;
    QCoro::Task<bool> updateCheckWorkStatus(qint64 employeeId, int status, QString jobsheetId,
                                            bool isService, qint64 itemId) override;

private:
    // Set once in the constructor and not replaced afterwards. This share keeps the references
    // returned above valid for as long as the source exists.
    std::shared_ptr<GenericJobsheetController> controller_;
};

} // namespace corvane
