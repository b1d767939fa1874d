#include "corvane/screens/garage/garage_job_card_item.h"

#include "corvane/core/app_logger.h"
#include "corvane/screens/garage/job_card_item_values.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/card_actions/employee_dropdown_builder.h"
#include "corvane/widget/chips/status_dropdown_helper.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "platform/async/fire_and_forget.h"

#include <QLabel>
#include <QSet>

namespace corvane {

namespace {

using Values = JobCardItemValues;
using Job = GarageJobCardItem::Job;
using Assignee = GarageShopCustomerEmployeeReminderJobCardListDataAssigneemployee;

GarageJobCardItem::EmployeeFormOpener& employeeFormOpener() {
    static GarageJobCardItem::EmployeeFormOpener opener;
    return opener;
}

QCoro::Task<QVariant> openEmployeeFormPlaceholder() {
    auto opening = AppNavigation::to(
        [](const platform::nav::RouteSettings&) -> QWidget* {
            auto* page = new QLabel(QStringLiteral("EmployeeForm"));
            page->setAlignment(Qt::AlignCenter);
            return page;
        },
        QStringLiteral("EmployeeForm"));
    QVariant result = co_await std::move(opening);
    co_return result;
}

QCoro::Task<> nothing() {
    co_return;
}

CardRecord::Text fixed(std::optional<QString> value) {
    return [value] { return value; };
}

} // namespace

GarageJobCardItem::GarageJobCardItem(Context context)
    : context_(std::move(context))
    , hideVehicleInfo_(std::make_shared<platform::state::Rx<bool>>(false))
    , hideMeterInfo_(std::make_shared<platform::state::Rx<bool>>(true))
    , previous_(std::make_shared<QHash<QString, Assignment>>()) {}

void GarageJobCardItem::setEmployeeFormOpener(EmployeeFormOpener opener) {
    employeeFormOpener() = std::move(opener);
}

// --- Permissions ---------------------------------------------------------------------------------

bool GarageJobCardItem::holds(Permission permission) const {
    if (!context_.employee)
        return true;
    return context_.permissions && context_.permissions->flag(permission).get();
}

bool GarageJobCardItem::allowed(Permission permission) const {
    if (!context_.employee)
        return true;
    if (!context_.permissions) {
        return EmployeePermissionController::checkPermission(
            context_.widget, std::nullopt,
            EmployeePermissionController::entryOf(permission).action);
    }
    return context_.permissions->check(permission, context_.widget);
}

GarageJobCardItem::Permission GarageJobCardItem::permissionFor(Action action) {
    switch (action) {
    case Action::Call:
        return Permission::CallToCustomer;
    case Action::WhatsApp:
        return Permission::WhatsAppToCustomer;
    case Action::Email:
        return Permission::Email;
    case Action::PdfView:
        return Permission::PdfView;
    case Action::PdfShare:
        return Permission::SharePdfToCustomer;
    case Action::History:
        return Permission::ViewHistory;
    case Action::Activity:
        return Permission::Activity;
    case Action::Print:
        return Permission::JobCardPdfView;
    }
    return Permission::Activity;
}

// --- The card ------------------------------------------------------------------------------------

GarageJobCardItem::Config GarageJobCardItem::config(int index, const Job& job) const {
    Config c;
    c.item = std::make_shared<const Job>(job);
    c.index = index;
    c.getCompanyBrand = [](const Job& j) {
        return j.vehicleInfo ? j.vehicleInfo->companyBrand : std::nullopt;
    };
    c.getId = [](const Job& j) { return Values::idText(j); };
    c.getStatus = [](const Job& j) -> std::optional<QString> { return Values::status(j); };
    c.getVehicleModel = [](const Job& j) {
        return j.vehicleInfo ? j.vehicleInfo->vehicleVariant : std::nullopt;
    };
    c.getVehicleName = [](const Job& j) {
        return j.vehicleInfo ? j.vehicleInfo->vehicleName : std::nullopt;
    };
    c.getVehicleNumber = [](const Job& j) { return Values::vehicleNumber(j); };
    c.getOwnerName = [](const Job& j) { return Values::customerName(j); };
    c.getOwnerImage = [](const Job& j) { return Values::ownerImage(j); };
    c.getMeterReading = [](const Job& j) { return j.meterReading; };
    c.getOwnerMobileNumber = [](const Job& j) { return Values::customerPhone(j); };
    c.getBillAmount = [](const Job& j) -> std::optional<QString> {
        return Values::billAmountText(j);
    };
    c.getDraftTag = [](const Job& j) { return j.draftTag; };
    c.getAssignedEmployeeId = [](const Job& j) { return j.garageEmployeeId; };
    c.getAssignedEmployeeName = [](const Job& j) { return Values::assignedEmployeeNames(j); };
    c.hideVehicleInfo = hideVehicleInfo_.get();
    c.hideMeterInfo = hideMeterInfo_.get();

    const GarageJobCardItem self = *this;
    c.buildStatusDropdown = [self](QString status, QString id) {
        return self.buildStatusDropdown(status, id);
    };
    c.buildEmployeeDropdown = [self](QString id, std::optional<EmployeeListData> selected,
                                     std::function<void(std::optional<EmployeeListData>)> onChanged,
                                     QString status) {
        return self.buildEmployeeDropdown(id, std::move(selected), std::move(onChanged), status);
    };
    c.onTap = [self](Config::Record record) {
        if (record)
            self.open(*record);
        return nothing();
    };
    const auto action = [self](Action which) -> Config::Action {
        return [self, which](Config::Record record) {
            return record ? self.run(which, *record) : nothing();
        };
    };
    c.onCall = action(Action::Call);
    c.onWhatsApp = action(Action::WhatsApp);
    c.onEmail = action(Action::Email);
    c.onPdfView = action(Action::PdfView);
    c.onPdfShare = action(Action::PdfShare);
    c.onHistory = action(Action::History);
    c.onActivity = action(Action::Activity);
    c.onJobsheetPrint = action(Action::Print);
    return c;
}

QWidget* GarageJobCardItem::build(QWidget* parent, int index, const Job& job) const {
    return makeJobsheetCard(config(index, job), parent);
}

void GarageJobCardItem::open(const Job& job) const {
    if (context_.employee && !holds(Permission::AddJobCard) && !holds(Permission::EditJobCard) &&
        !allowed(Permission::EditJobCard))
        return;
    if (context_.openJobCard)
        context_.openJobCard(job);
}

// --- Status chip ---------------------------------------------------------------------------------

bool GarageJobCardItem::statusChipLocked() const {
    return context_.employee && !holds(Permission::ChangeStatus);
}

bool GarageJobCardItem::employeeChipLocked() const {
    return context_.employee && !holds(Permission::ChangeAssignEmployee);
}

QWidget* GarageJobCardItem::buildStatusDropdown(const QString& status,
                                                const QString& jobSheetId) const {
    const GarageJobCardItem self = *this;
    return StatusDropdownHelper::buildJobCardStatusDropdown(
        status, jobSheetId, [self](QString id) { return self.recallStatus(std::move(id)); },
        [self](QString id, QString next) { return self.changeStatus(std::move(id), next); },
        statusChipLocked());
}

QCoro::Task<bool> GarageJobCardItem::changeStatus(QString jobSheetId, QString status) const {
    return changeStatusIn(*this, std::move(jobSheetId), std::move(status));
}

QCoro::Task<bool> GarageJobCardItem::changeStatusIn(GarageJobCardItem self, QString jobSheetId,
                                                    QString status) {
    if (!self.allowed(Permission::ChangeStatus))
        co_return false;
    const std::shared_ptr<GarageEmpHomeController> home = self.context_.home;
    if (!home)
        co_return false;
    auto updating = home->statusUpdateJobsheet(std::move(jobSheetId), std::move(status));
    const bool accepted = co_await std::move(updating);
    co_return accepted;
}

QCoro::Task<bool> GarageJobCardItem::recallStatus(QString jobSheetId) const {
    return recallStatusIn(*this, std::move(jobSheetId));
}

QCoro::Task<bool> GarageJobCardItem::recallStatusIn(GarageJobCardItem self, QString jobSheetId) {
    auto changing = self.changeStatus(std::move(jobSheetId), QStringLiteral("Created"));
    const bool accepted = co_await std::move(changing);
    co_return accepted;
}

// --- Employee chip -------------------------------------------------------------------------------

QList<EmployeeListData>
GarageJobCardItem::distinctEmployees(const QList<EmployeeListData>& employees) {
    QList<EmployeeListData> out;
    QSet<qint64> taken;
    for (const EmployeeListData& employee : employees) {
        const qint64 id = employee.id.value_or(0);
        if (id <= 0 || taken.contains(id))
            continue;
        taken.insert(id);
        out.append(employee);
    }
    return out;
}

std::optional<Job> GarageJobCardItem::listedJob(const QString& jobSheetId) const {
    if (!context_.home)
        return std::nullopt;
    for (const Job& job : context_.home->jobList) {
        if (Values::idText(job) == jobSheetId)
            return job;
    }
    return std::nullopt;
}

QList<EmployeeListData>
GarageJobCardItem::preselectedEmployees(const QString& jobSheetId,
                                        const std::optional<EmployeeListData>& selected) const {
    QList<EmployeeListData> out;
    if (const std::optional<Job> job = listedJob(jobSheetId); job && job->assigneemployee) {
        QSet<qint64> taken;
        for (const Assignee& entry : *job->assigneemployee) {
            const qint64 id = entry.employeeId.value_or(0);
            if (id <= 0 || taken.contains(id))
                continue;
            taken.insert(id);
            std::optional<EmployeeListData> known;
            if (context_.lists) {
                for (const EmployeeListData& employee : context_.lists->employeeList) {
                    if (employee.id == id) {
                        known = employee;
                        break;
                    }
                }
            }
            if (!known) {
                EmployeeListData made;
                made.id = id;
                made.username = entry.employeeName;
                known = made;
            }
            out.append(*known);
        }
    }
    if (out.isEmpty() && selected)
        out.append(*selected);
    return out;
}

QWidget* GarageJobCardItem::buildEmployeeDropdown(
    const QString& jobSheetId, std::optional<EmployeeListData> selected,
    std::function<void(std::optional<EmployeeListData>)> onChanged, const QString& status) const {
    const GarageJobCardItem self = *this;
    EmployeeDropdownBuilder::Inputs<EmployeeListData> inputs;
    const std::shared_ptr<CustomListController> lists = context_.lists;
    inputs.getEmployees = [lists] {
        return lists ? lists->employeeList.get() : QList<EmployeeListData>{};
    };
    inputs.getEmployeeId = [](const EmployeeListData& e) -> std::optional<qint64> {
        return e.id.value_or(0);
    };
    inputs.getEmployeeName = [](const EmployeeListData& e) -> std::optional<QString> {
        return e.username.value_or(QString());
    };
    inputs.getEmployeeSubtitle = [](const EmployeeListData& e) { return e.phoneno; };
    inputs.recordId = jobSheetId;
    inputs.onAddEmployee = [self] { platform::async::fireAndForget(self.addEmployee()); };
    inputs.onAssign = [self](QString id, QList<EmployeeListData> chosen) {
        return self.assign(std::move(id), std::move(chosen));
    };
    inputs.onRefresh = [self] { platform::async::fireAndForget(self.loadEmployees()); };
    inputs.onSelectionChanged = [self, id = jobSheetId,
                                 onChanged = std::move(onChanged)](QList<EmployeeListData> chosen) {
        self.selectionChanged(id, chosen, onChanged);
    };
    inputs.selectedEmployees = preselectedEmployees(jobSheetId, selected);
    inputs.status = status;
    inputs.isDisabled = employeeChipLocked();
    return EmployeeDropdownBuilder::buildEmployeeDropdown(inputs);
}

QCoro::Task<> GarageJobCardItem::addEmployee() const {
    return addEmployeeIn(*this);
}

QCoro::Task<> GarageJobCardItem::addEmployeeIn(GarageJobCardItem self) {
    const EmployeeFormOpener opener = employeeFormOpener()
                                          ? employeeFormOpener()
                                          : EmployeeFormOpener(openEmployeeFormPlaceholder);
    auto opening = opener();
    const QVariant result = co_await std::move(opening);
    // The employee's home only opens the form; the owner's reloads the list after a save.
    if (self.context_.employee || result != QVariant(true) || !self.context_.lists)
        co_return;
    const std::shared_ptr<CustomListController> lists = self.context_.lists;
    auto fetching = lists->fetchEmployeeList({.reset = true, .force = true});
    co_await std::move(fetching);
}

QCoro::Task<> GarageJobCardItem::loadEmployees() const {
    return loadEmployeesIn(*this);
}

QCoro::Task<> GarageJobCardItem::loadEmployeesIn(GarageJobCardItem self) {
    const std::shared_ptr<CustomListController> lists = self.context_.lists;
    if (!lists)
        co_return;
    auto fetching =
        lists->fetchEmployeeList({.reset = true, .listType = QStringLiteral("jobcard_list")});
    co_await std::move(fetching);
}

void GarageJobCardItem::selectionChanged(
    const QString& jobSheetId, const QList<EmployeeListData>& chosen,
    const std::function<void(std::optional<EmployeeListData>)>& onChanged) const {
    if (context_.employee && !holds(Permission::ChangeAssignEmployee)) {
        [[maybe_unused]] const bool denied = !allowed(Permission::ChangeAssignEmployee);
        return;
    }
    const QList<EmployeeListData> counted = distinctEmployees(chosen);
    if (context_.home) {
        const std::shared_ptr<QHash<QString, Assignment>> previous = previous_;
        context_.home->jobList.update([&](QList<Job>& jobs) {
            for (Job& job : jobs) {
                if (Values::idText(job) != jobSheetId)
                    continue;
                if (!previous->contains(jobSheetId))
                    previous->insert(jobSheetId, {job.assigneemployee, job.garageEmployeeId});
                QList<Assignee> entries;
                for (const EmployeeListData& employee : counted)
                    entries.append(
                        Assignee{.employeeId = employee.id, .employeeName = employee.username});
                job.garageEmployeeId = counted.isEmpty() ? std::nullopt : counted.first().id;
                job.assigneemployee = entries;
                break;
            }
        });
    }
    if (!counted.isEmpty() && onChanged)
        onChanged(counted.first());
}

QCoro::Task<bool> GarageJobCardItem::assign(QString jobSheetId,
                                            QList<EmployeeListData> chosen) const {
    return assignIn(*this, std::move(jobSheetId), std::move(chosen));
}

QCoro::Task<bool> GarageJobCardItem::assignIn(GarageJobCardItem self, QString jobSheetId,
                                              QList<EmployeeListData> chosen) {
    const QList<EmployeeListData> counted = distinctEmployees(chosen);
    if (self.context_.employee) {
        if (!self.allowed(Permission::ChangeAssignEmployee))
            co_return false;
        // The garage employee's empty choice sends nothing; an assignment with a sender of its
        // own (the shop's) goes for an empty choice too and clears the row's employees.
        if (counted.isEmpty() && !self.context_.sendAssignment)
            co_return false;
    }
    const std::shared_ptr<GarageEmpHomeController> home = self.context_.home;
    if (!home)
        co_return false;
    QStringList ids;
    for (const EmployeeListData& employee : counted)
        ids.append(QString::number(*employee.id));
    std::optional<QList<EmployeeListData>> employees;
    if (!counted.isEmpty())
        employees = counted;
    std::optional<Job> record = self.listedJob(jobSheetId);
    const std::shared_ptr<QHash<QString, Assignment>> previous = self.previous_;
    QCoro::Task<bool> assigning =
        self.context_.sendAssignment
            ? self.context_.sendAssignment(jobSheetId, ids.join(QLatin1Char(',')),
                                           std::move(employees), std::move(record))
            // The employee's home sends no record, so no commissions go with its assignment.
            : home->assignEmployee(jobSheetId, ids.join(QLatin1Char(',')), std::move(employees),
                                   self.context_.employee ? std::nullopt : std::move(record));
    const bool accepted = co_await std::move(assigning);
    const std::optional<Assignment> before =
        previous->contains(jobSheetId) ? std::optional(previous->take(jobSheetId)) : std::nullopt;
    if (!accepted && before) {
        home->jobList.update([&](QList<Job>& jobs) {
            for (Job& job : jobs) {
                if (Values::idText(job) == jobSheetId) {
                    job.assigneemployee = before->assignees;
                    job.garageEmployeeId = before->employeeId;
                    break;
                }
            }
        });
    }
    co_return accepted;
}

// --- Card actions --------------------------------------------------------------------------------

bool GarageJobCardItem::hasDocument(const std::optional<QString>& url) {
    if (url && !url->trimmed().isEmpty())
        return true;
    // The server makes the document later (the invoice once the card is delivered): say so
    // rather than leave the press without an answer.
    ModernToast::showError(QString::fromUtf8(kNoPdfText));
    return false;
}

QCoro::Task<> GarageJobCardItem::run(Action action, Job job) const {
    return runIn(*this, action, std::move(job));
}

QCoro::Task<> GarageJobCardItem::runIn(GarageJobCardItem self, Action action, Job job) {
    if (!self.allowed(permissionFor(action)))
        co_return;
    switch (action) {
    case Action::Call: {
        CardRecord record;
        record.getPhoneNumber = fixed(Values::customerPhone(job));
        auto calling = CardActionHelper::handleCall(std::move(record));
        co_await std::move(calling);
        break;
    }
    case Action::WhatsApp: {
        CardRecord record;
        record.getCountryCode = fixed(Values::customerCountryCode(job));
        record.getId = fixed(Values::idText(job));
        record.getPhoneNumber = fixed(Values::customerPhone(job));
        record.getStatus = fixed(job.status);
        auto sending =
            CardActionHelper::handleWhatsApp(std::move(record), QStringLiteral("jobcard"));
        co_await std::move(sending);
        break;
    }
    case Action::Email: {
        CardRecord record;
        record.getEmail = fixed(Values::customerEmail(job));
        auto mailing = CardActionHelper::handleEmail(std::move(record));
        co_await std::move(mailing);
        break;
    }
    case Action::PdfView: {
        if (!hasDocument(job.invoiceUrl))
            break;
        CardRecord record;
        record.getInvoiceUrl = fixed(job.invoiceUrl);
        record.getJobCardNumber = fixed(job.jobCardNumber);
        record.getUsername = fixed(Values::customerName(job));
        record.getStatus = fixed(job.status);
        record.getVehicleNumber = fixed(Values::vehicleNumber(job));
        record.getInvoiceNumber = fixed(job.invoiceNumber);
        record.getInvoiceDownloadUrl = fixed(job.invoiceDownloadUrl);
        record.getCountryCode = fixed(Values::customerCountryCode(job));
        record.getPhoneNumber = fixed(Values::customerPhone(job));
        record.getQrUrl = fixed(job.qrUrl);
        if (!self.context_.employee) {
            const std::optional<double> due = job.dueAmount;
            record.getDueAmount = [due] { return due; };
        }
        CardActionHelper::handlePdfView(std::move(record));
        break;
    }
    case Action::PdfShare: {
        CardRecord record;
        record.getCountryCode = fixed(Values::customerCountryCode(job));
        record.getEstimateNumber = fixed(job.estimateNumber);
        record.getInvoiceNumber = fixed(job.invoiceNumber);
        record.getInvoiceUrl = fixed(job.invoiceUrl);
        record.getJobCardNumber = fixed(job.jobCardNumber);
        record.getPhoneNumber = fixed(Values::customerPhone(job));
        record.getStatus = fixed(job.status);
        record.getUsername = fixed(Values::customerName(job));
        record.getVehicleNumber = fixed(Values::vehicleNumber(job));
        auto sharing = CardActionHelper::handlePdfShareWhatsApp(std::move(record));
        co_await std::move(sharing);
        break;
    }
    case Action::History:
        CardActionHelper::handleHistory<Job>(
            self.context_.widget, job,
            [](const Job& j) -> std::optional<QString> {
                return j.vehicleId ? std::optional(QString::number(*j.vehicleId)) : std::nullopt;
            },
            [](const Job& j) { return Values::vehicleNumber(j); },
            QStringLiteral("No vehicle data available for this report"));
        break;
    case Action::Activity: {
        CardActionHelper::ActivityAccessors<Job> accessors;
        accessors.errorMessage = QStringLiteral("No data available for activity");
        accessors.getJobsheetId = [](const Job& j) -> std::optional<QString> {
            return j.id ? std::optional(QString::number(*j.id)) : std::nullopt;
        };
        CardActionHelper::handleActivity<Job>(
            QStringLiteral("job_sheet"), self.context_.widget, job,
            [](const Job& j) { return Values::vehicleNumber(j); }, accessors);
        break;
    }
    case Action::Print: {
        if (!hasDocument(job.jobsheetPrintUrl))
            break;
        CardRecord record;
        record.getCountryCode = fixed(Values::customerCountryCode(job));
        record.getJobCardNumber = fixed(job.jobCardNumber);
        record.getUsername = fixed(Values::customerName(job));
        record.getPhoneNumber = fixed(Values::customerPhone(job));
        record.getJobsheetPrintDownloadUrl = fixed(job.jobsheetPrintDownloadUrl);
        record.getJobsheetPrintUrl = fixed(job.jobsheetPrintUrl);
        record.getVehicleNumber = fixed(Values::vehicleNumber(job));
        auto printing = CardActionHelper::handleJobsheetPrint(std::move(record));
        co_await std::move(printing);
        break;
    }
    }
}

} // namespace corvane
