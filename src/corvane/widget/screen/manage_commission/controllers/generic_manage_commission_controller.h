// The per-employee commissions: the paged list of employees with their saved commissions, the
// employee being edited, the loading of that employee's saved commission into the picked
// items, the checks of the amounts against the item prices, and the save. One instance serves
// the account (CommissionRegistration registers it); logout removes it.
#pragma once

#include "corvane/models/entity/employee_commission_list_entity.h"
#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/widget/screen/manage_commission/controllers/commission_selection_forwarder.h"
#include "platform/async/coalescing_runner.h"
#include "platform/async/completion.h"
#include "platform/async/request_generation.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace corvane {

// The arguments of a commission list fetch; what is left out takes these defaults.
struct CommissionListFetch {
    bool isRefresh = false;
    int page = 1;
    std::optional<QString> search{};
    bool operator==(const CommissionListFetch&) const = default;
};

class GenericManageCommissionController final : public CommissionSelectionForwarder {
    Q_OBJECT

public:
    using ReloadEmployees = std::function<QCoro::Task<>()>;
    using GetEmployees = std::function<platform::state::RxList<EmployeeListData>*()>;

    using CommissionFetch = CommissionListFetch;
    struct Refresh {
        bool silent = false;
    };

    GenericManageCommissionController(
        ReloadEmployees reloadEmployees, GetEmployees getEmployees,
        std::shared_ptr<ServiceSelectionControllerInterface> selection);
    ~GenericManageCommissionController() override;

    // ---- State ----
    // A non-silent first-page fetch runs, or a form loads a saved commission.
    platform::state::Rx<bool> isLoading{false};
    platform::state::Rx<bool> isSubmitting{false};
    platform::state::Rx<bool> isLoadingMore{false};
    // False while a first-page fetch runs, true when it has ended whatever its outcome.
    platform::state::Rx<bool> isFirstPageLoaded{false};
    platform::state::RxList<EmployeeCommissionListData> commissionList;
    platform::state::Rx<int> currentPage{1};
    platform::state::Rx<int> totalPages{0};
    platform::state::Rx<QString> searchQuery{};
    platform::state::Rx<std::optional<EmployeeCommissionListData>> selectedCommission{};
    platform::state::Rx<std::optional<EmployeeListData>> selectedEmployee{};
    platform::state::Rx<QString> selectedEmployeeId{};
    QMap<qint64, QString> originalServicePrices;
    QMap<qint64, QString> originalProductPrices;
    platform::state::Rx<bool> isEditMode{false};
    platform::state::Rx<bool> isLoadingExistingCommission{false};
    // The saved commission of the chosen employee could not be loaded: a save would overwrite
    // it with what the form shows, so it is refused until a load for that employee succeeds.
    platform::state::Rx<bool> commissionLoadFailed{false};

    // ---- The list ----
    // One fetch runs at a time. A first-page fetch asked for during one waits for it when its
    // arguments are the running ones, else runs after it (only the latest such request is
    // kept); a further page asked for during any fetch is dropped.
    QCoro::Task<> fetchCommissionList(bool silent, CommissionFetch args = {});
    // A list fetch runs now.
    [[nodiscard]] bool isFetching() const { return fetchRunner_.isRunning(); }
    QCoro::Task<> refreshAllData(Refresh options);
    using CommissionSelectionForwarder::refreshAllData;
    QCoro::Task<> refreshEmployeeList();
    void loadMoreCommissions();
    // Every change of the search box. An empty text reloads page 1 without a search when the
    // list is empty or a search had been applied.
    void searchCommissions(const QString& text);

    // ---- One employee's saved commission ----
    void selectCommission(const EmployeeCommissionListData& row);
    // True when the server answered: its first row becomes selectedCommission, or none. A failed
    // fetch for another employee than the selected commission's unsets it.
    QCoro::Task<bool> fetchCommissionDetails(QString employeeId);
    QCoro::Task<> selectEmployee(std::optional<EmployeeListData> employee);
    QCoro::Task<> getCommissionForEdit(QString employeeId);

    // ---- The form ----
    void clearAllSelections();
    void clearServicesAndParts();
    void triggerInitialValidation();
    void updatePricesFromControllers();
    [[nodiscard]] QString getServicePrice(qint64 id) const;
    [[nodiscard]] QString getProductPrice(qint64 id) const;
    [[nodiscard]] std::optional<QString> validateCommissionValue(qint64 id, const QString& text,
                                                                 bool isService) const;
    [[nodiscard]] bool areAllCommissionsValid() const;
    bool validateForm();
    QCoro::Task<> submitCommission(std::optional<QString> commissionId,
                                   std::function<void()> onSuccess = {});
    void resetSearchState() override;

    // The employees the form chooses from (the shared list's, read at each call); null when
    // there is none.
    [[nodiscard]] platform::state::RxList<EmployeeListData>* employees() const {
        return getEmployees_ ? getEmployees_() : nullptr;
    }

    // The save body as sent (for the screens' checks and the tests).
    [[nodiscard]] boost::json::object saveBody() const;

    // The form was shown once (triggerInitialValidation).
    [[nodiscard]] bool initialValidationTriggered() const { return initialValidation_; }

protected:
    void onInit() override;

private:
    QCoro::Task<> runFetch(bool silent, CommissionFetch args);
    void populateFormForEdit(const EmployeeCommissionListData& row);
    void clearPicksAndCommissions(bool complaintsToo);
    // selectedCommission when it belongs to the chosen employee.
    [[nodiscard]] const EmployeeCommissionListData* savedForSelectedEmployee() const;

    ReloadEmployees reloadEmployees_;
    GetEmployees getEmployees_;

    platform::async::CoalescingRunner<bool, CommissionFetch> fetchRunner_;
    std::optional<CommissionFetch> runningFetch_{};
    std::shared_ptr<platform::async::detail::Completion> runningDone_{};
    // The search of the last first page asked for ("" for none).
    QString requestedSearch_{};
    platform::async::RequestGeneration detailGeneration_;
    platform::async::RequestGeneration selectGeneration_;
    bool initialValidation_ = false;
};

} // namespace corvane
