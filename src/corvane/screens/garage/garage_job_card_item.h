// The wiring of one row of the garage homes' "Job Card" tab: which fields of the job card fill
// the JobsheetCard, the status chip with its recall, the employee assignment chip and the card's
// actions (call, WhatsApp, e-mail, PDF view and share, history, activity, print, open).
//
// On the employee's home every action first passes the employee's permission check; the
// status chip is locked without CHANGE STATUS and the employee chip without CHANGE ASSIGN
// EMPLOYEE.
#pragma once

#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "corvane/widget/cards/jobsheet/jobsheet_card_config.h"
#include "corvane/widget/controllers/employee_permission_controller.h"
#include "platform/state/rx.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class CustomListController;
class GarageEmpHomeController;

class GarageJobCardItem final {
public:
    using Job = GarageShopCustomerEmployeeReminderJobCardListData;
    using Config = JobsheetCardConfig<Job, EmployeeListData>;
    using Permission = EmployeePermissionController::Permission;
    // Opens the empty employee form; gives what it closed with (true after a save).
    using EmployeeFormOpener = std::function<QCoro::Task<QVariant>()>;
    // Sends an assignment: the job card id, the chosen ids joined by ",", the chosen employees
    // (none when nothing is chosen) and the listed record; answers whether it was taken.
    using AssignmentSender = std::function<QCoro::Task<bool>(
        QString jobSheetId, QString employeeIds, std::optional<QList<EmployeeListData>> employees,
        std::optional<Job> record)>;

    struct Context {
        std::shared_ptr<GarageEmpHomeController> home;
        std::shared_ptr<CustomListController> lists;
        // The employee's home only; null on the owner's.
        std::shared_ptr<EmployeePermissionController> permissions;
        bool employee = false;
        // Opens the job card for editing (the card's tap).
        std::function<void(const Job&)> openJobCard;
        // Toasts, history and activity sheets show in this widget's window.
        QPointer<QWidget> widget;
        // Sends the assignment, also an employee's empty choice; none: the home controller's
        // assignEmployee (which reloads the job cards), with the record on the owner's home
        // only and nothing for an employee's empty choice.
        AssignmentSender sendAssignment;
    };

    explicit GarageJobCardItem(Context context);

    // The empty employee form the chip's add action opens; a placeholder page by default.
    static void setEmployeeFormOpener(EmployeeFormOpener opener);

    [[nodiscard]] const Context& context() const { return context_; }

    [[nodiscard]] Config config(int index, const Job& job) const;
    [[nodiscard]] QWidget* build(QWidget* parent, int index, const Job& job) const;

    // --- The chips ---------------------------------------------------------------------------

    [[nodiscard]] QWidget* buildStatusDropdown(const QString& status,
                                               const QString& jobSheetId) const;
    [[nodiscard]] bool statusChipLocked() const;
    [[nodiscard]] bool employeeChipLocked() const;
    QCoro::Task<bool> changeStatus(QString jobSheetId, QString status) const;
    QCoro::Task<bool> recallStatus(QString jobSheetId) const;

    [[nodiscard]] QWidget*
    buildEmployeeDropdown(const QString& jobSheetId, std::optional<EmployeeListData> selected,
                          std::function<void(std::optional<EmployeeListData>)> onChanged,
                          const QString& status) const;
    // The employees the chip starts with.
    [[nodiscard]] QList<EmployeeListData>
    preselectedEmployees(const QString& jobSheetId,
                         const std::optional<EmployeeListData>& selected) const;
    // Posts the assignment; a refusal gives the row back its previous employees.
    QCoro::Task<bool> assign(QString jobSheetId, QList<EmployeeListData> chosen) const;
    // Keeps the row in step with a new choice before the server answers.
    void
    selectionChanged(const QString& jobSheetId, const QList<EmployeeListData>& chosen,
                     const std::function<void(std::optional<EmployeeListData>)>& onChanged) const;
    QCoro::Task<> addEmployee() const;
    QCoro::Task<> loadEmployees() const;

    // --- The card's actions ------------------------------------------------------------------

    enum class Action { Call, WhatsApp, Email, PdfView, PdfShare, History, Activity, Print };
    // What PDF and print say for a job card whose document link is still empty.
    static constexpr const char* kNoPdfText = "No PDF is available for this job card yet";
    // True when `url` holds a link; otherwise shows kNoPdfText and gives false.
    [[nodiscard]] static bool hasDocument(const std::optional<QString>& url);
    // The permission an employee needs for `action`.
    [[nodiscard]] static Permission permissionFor(Action action);
    // The employee's check before `action` (the refusal toast when it fails); true on the
    // owner's home.
    [[nodiscard]] bool permits(Action action) const { return allowed(permissionFor(action)); }
    // Runs `action` for `job` (after the employee's check); ends when the action has.
    QCoro::Task<> run(Action action, Job job) const;
    // The card's tap: opens the job card (the employee needs ADD or EDIT JOB CARD).
    void open(const Job& job) const;

    // Employees with an id above 0, one per id, in order.
    [[nodiscard]] static QList<EmployeeListData>
    distinctEmployees(const QList<EmployeeListData>& employees);

private:
    // The coroutines run on a copy of the item, so a card that goes away meanwhile leaves
    // nothing dangling.
    static QCoro::Task<bool> changeStatusIn(GarageJobCardItem self, QString jobSheetId,
                                            QString status);
    static QCoro::Task<bool> recallStatusIn(GarageJobCardItem self, QString jobSheetId);
    static QCoro::Task<> addEmployeeIn(GarageJobCardItem self);
    static QCoro::Task<> loadEmployeesIn(GarageJobCardItem self);
    static QCoro::Task<bool> assignIn(GarageJobCardItem self, QString jobSheetId,
                                      QList<EmployeeListData> chosen);
    static QCoro::Task<> runIn(GarageJobCardItem self, Action action, Job job);

    // True on the owner's home; the employee's check otherwise (toast when refused).
    [[nodiscard]] bool allowed(Permission permission) const;
    [[nodiscard]] bool holds(Permission permission) const;
    [[nodiscard]] std::optional<Job> listedJob(const QString& jobSheetId) const;

    Context context_;
    std::shared_ptr<platform::state::Rx<bool>> hideVehicleInfo_;
    std::shared_ptr<platform::state::Rx<bool>> hideMeterInfo_;
    // The row's employees before a choice not yet answered, by job sheet id.
    struct Assignment {
        std::optional<QList<GarageShopCustomerEmployeeReminderJobCardListDataAssigneemployee>>
            assignees;
        std::optional<qint64> employeeId;
    };
    std::shared_ptr<QHash<QString, Assignment>> previous_;
};

} // namespace corvane
