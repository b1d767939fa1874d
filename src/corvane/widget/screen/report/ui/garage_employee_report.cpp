/*
 * Hosts the generic work and payment report, giving it two shared controllers, the texts for the
 * login's role and the actions of its cards. The constructor registers or finds the controllers,
 * builds the body and queues the switch to the wanted tab. The first show reads the login type and
 * queues the first load; after that, a change of the controller's selected tab picks which
 * controller loads. Because that tab lives in a shared controller, the destructor puts the earlier
 * one back.
 */
#include "corvane/widget/screen/report/ui/garage_employee_report.h"

#include "corvane/core/app_logger.h"
#include "corvane/core/session.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/work_report_tab.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/employee_permission_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/screen/report/controllers/payment_report_controller.h"
#include "corvane/widget/screen/report/controllers/work_report_controller.h"
#include "corvane/widget/screen/report/generic/generic_report.h"
#include "corvane/widget/screen/report/generic/work_report_rows.h"
#include "corvane/widget/screen/report/ui/payment_report_tab.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

using Row = GarageShopEmployeeReportData;
using Registry = platform::state::Registry;

// Rethrows the exception to learn its type. `error` must not be null, so call this from a catch
// block with std::current_exception(), as the callers here do.
QString errorOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// The shared employee cache as report choices; empty (and a debug line) when it cannot be read.
QList<ReportEmployeeChoice> employeeChoices() {
    QList<ReportEmployeeChoice> choices;
    try {
        const auto lists = Registry::instance().find<CustomListController>();
        for (const EmployeeListData& employee : lists->employeeList.get()) {
            // An employee without an id gets an empty id text, and one without a phone number an
            // empty number; the entry itself is kept.
            choices.append({employee.id ? QString::number(*employee.id) : QString(),
                            employee.username, employee.phoneno.value_or(QString())});
        }
    } catch (...) {
        AppLogger::d(QStringLiteral("Error getting employee list: ") +
                     errorOf(std::current_exception()));
        // Returns a fresh empty list, so entries gathered before the failure are dropped and the
        // choices are never half a list.
        return {};
    }
    return choices;
}

// A failure is logged and ends here, so a caller awaiting this goes on with whatever the cache
// holds. The local `lists` keeps the controller alive while the coroutine is suspended.
QCoro::Task<> fetchEmployeeChoices() {
    try {
        const auto lists = Registry::instance().find<CustomListController>();
        auto fetching = lists->fetchEmployeeList();
        co_await std::move(fetching);
    } catch (...) {
        AppLogger::d(QStringLiteral("Error fetching employee list: ") +
                     errorOf(std::current_exception()));
    }
}

// Registers (first registration wins) outside any page, so the shells' tab and the report
// pages share one instance and closing a page leaves it for the others.
template <typename Key, typename Factory>
std::shared_ptr<Key> putShared(Factory factory) {
    Registry& registry = Registry::instance();
    // The binding is in force for the put() below and is released right after it, so that
    // registrations made later are not affected. `Key` is named by the caller, which lets a
    // WorkReportController be registered under GenericReportController.
    platform::state::RouteBinding unbound = registry.bindToRoute(QString());
    std::shared_ptr<Key> found = registry.put<Key>(std::move(factory));
    unbound.release();
    return found;
}

// Gives nothing when the profile controller is not registered or reading it fails. The check comes
// first so that a missing profile is an ordinary answer and not an exception. The text is read
// anew on each call, so edits to the profile are picked up.
std::optional<QString> coreBusiness() {
    try {
        auto& registry = Registry::instance();
        if (!registry.isRegistered<ProfileDetailController>())
            return std::nullopt;
        return registry.find<ProfileDetailController>()->coreBusinessController.text().trimmed();
    } catch (...) {
        return std::nullopt;
    }
}

// The getters capture copies of the values, not the row, so the record can outlive the row while
// an action is still running.
CardRecord recordOf(const Row& row) {
    CardRecord record;
    record.getPhoneNumber = [phone = WorkReportRows::customerPhone(row)] { return phone; };
    record.getCountryCode = [code = WorkReportRows::customerCountryCode(row)] {
        return std::optional<QString>(code);
    };
    record.getEmail = [email = WorkReportRows::customerEmail(row)] {
        return std::optional<QString>(email);
    };
    // A row without an id gives no value rather than an empty text.
    record.getId = [id = row.id] {
        return id ? std::optional<QString>(QString::number(*id)) : std::nullopt;
    };
    record.getStatus = [status = row.status] { return status; };
    record.getInvoiceUrl = [url = row.invoiceUrl] { return url; };
    record.getInvoiceDownloadUrl = [url = row.invoiceDownloadUrl] { return url; };
    record.getInvoiceNumber = [number = row.invoiceNumber] { return number; };
    record.getEstimateNumber = [number = row.estimateNumber] { return number; };
    record.getJobCardNumber = [number = row.jobCardNumber] { return number; };
    record.getUsername = [name = WorkReportRows::customerName(row)] { return name; };
    record.getVehicleNumber = [vehicle = WorkReportRows::vehicleNumber(row)] {
        return std::optional<QString>(vehicle);
    };
    record.getQrUrl = [url = row.qrUrl] { return url; };
    return record;
}

// Any other login type, an empty one included, counts as the owner's side and gets the "Billing"
// texts.
bool isEmployeeType(const QString& loginType) {
    return loginType == u"garage_employee" || loginType == u"shop_employee";
}

} // namespace

// `mode` is the index of the tab to open, and 2 also changes the title to "Payment".
GarageEmployeeReport::GarageEmployeeReport(int mode, QWidget* parent)
    : QWidget(parent)
    , mode_(mode) {
    setObjectName(QStringLiteral("garageEmployeeReport"));
    const std::shared_ptr<GenericReportController> registered =
        putShared<GenericReportController>([] {
            return std::make_shared<WorkReportController>(employeeChoices, fetchEmployeeChoices);
        });
    // The homes' "Job Card" tiles pick the report through the controller registered when they
    // ask (this page may have been closed and another made since).
    WorkReportTab::setSelector([](int tab) {
        if (const auto shared = Registry::instance().tryFind<GenericReportController>())
            shared->selectedTab.set(tab);
    });
    // The instance registered under the generic type may be of another kind. The cast then gives
    // null, and the page works on a controller of its own that is not shared through the registry.
    reportController_ = std::dynamic_pointer_cast<WorkReport>(registered);
    if (!reportController_)
        reportController_ =
            std::make_shared<WorkReportController>(employeeChoices, fetchEmployeeChoices);
    paymentReportController_ = putShared<PaymentReportController>([] {
        return std::make_shared<PaymentReportController>(employeeChoices, fetchEmployeeChoices);
    });
    permissionController_ = EmployeePermissionController::put();

    // Starts with the owner's view, which the total amount input below also describes.
    // readLoginType() returns early while the login agrees with this flag, so the body's texts are
    // replaced only when the role differs.
    employeeTexts_ = false;
    GenericReport::Inputs inputs;
    inputs.title = mode == 2 ? QStringLiteral("Payment") : QStringLiteral("Work Report");
    inputs.controller = reportController_;
    inputs.paymentTabBuilder = [payment = paymentReportController_](QWidget* parent) -> QWidget* {
        return new PaymentReportTab(payment, parent);
    };
    // Before an answer has arrived there is no total, which is different from a total of zero.
    inputs.getTotalCount = [](const std::optional<GarageShopEmployeeReportEntity>& answer) {
        return answer ? answer->totalDeleverCount : std::nullopt;
    };
    inputs.getTotalAmount = [](const std::optional<GarageShopEmployeeReportEntity>& answer) {
        return answer ? answer->totalEarning : std::nullopt;
    };
    // The template is built when the body asks for it, so it takes the role known at that moment.
    inputs.card = [this] { return cardTemplate(); };
    inputs.coreBusiness = coreBusiness;
    body_ = new GenericReport(std::move(inputs), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(body_);

    // Must be read before the queued switch below, or the destructor would put back this page's
    // own tab.
    previousTab_ = reportController_->selectedTab.get();
    // Tab changes before the first show load nothing; showEvent() queues a load for whichever tab
    // is selected by then.
    watches_.push_back(reportController_->selectedTab.listen([this](int tab) {
        if (shownOnce_)
            loadDataForCurrentTab(tab);
    }));
    const QPointer<GarageEmployeeReport> self(this);
    // Runs from the event loop, after construction is complete. With `this` as its context, the
    // call is dropped if the page is deleted first.
    QTimer::singleShot(0, this, [this] { reportController_->selectedTab.set(mode_); });
}

// The listener goes first, so putting the tab back cannot start a load through this dying page. A
// page opened with mode 2 while tab 0 was selected sets 0 again.
GarageEmployeeReport::~GarageEmployeeReport() {
    watches_.clear();
    if (previousTab_) {
        const std::weak_ptr<WorkReport> report = reportController_;
        const int previous = *previousTab_;
        // No context object is given, because the call must still run after this page is gone. The
        // weak pointer does not extend the controller's life, and a closed controller is left
        // alone.
        QTimer::singleShot(0, [report, previous] {
            if (const auto c = report.lock(); c && !c->isClosed())
                c->selectedTab.set(previous);
        });
    }
}

// The login type is read on each show, so a page shown again after a change of login gets the
// right texts; the load queued here happens on the first show alone.
void GarageEmployeeReport::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    readLoginType();
    if (!shownOnce_) {
        shownOnce_ = true;
        // Queued calls for one object run in the order they were posted, so the tab switch queued
        // by the constructor has taken place before this reads the tab.
        QTimer::singleShot(0, this,
                           [this] { loadDataForCurrentTab(reportController_->selectedTab.get()); });
    }
}

void GarageEmployeeReport::readLoginType() {
    const bool employee = isEmployeeType(Session::loginTypeOrEmpty());
    if (employee == employeeTexts_)
        return;
    employeeTexts_ = employee;
    // The caption and the amount change together: an employee sees the total commission, others
    // the total earning. cardAmount() makes the same choice for single cards.
    body_->setRoleTexts(employee ? QStringLiteral("Commission") : QStringLiteral("Billing"),
                        employee ? QStringLiteral("Commission Amount")
                                 : QStringLiteral("Bill Amount"),
                        [employee](const std::optional<GarageShopEmployeeReportEntity>& answer) {
                            if (!answer)
                                return std::optional<double>();
                            return employee ? answer->totalCommission : answer->totalEarning;
                        });
}

// Tab numbers mean different things by role: tab 1 loads payments for an employee but the work
// report for others, and tab 0 loads the work report for an employee and nothing otherwise. Tab 2
// loads payments for both, and other numbers are ignored. The role comes from the work controller
// here, not from employeeTexts_.
void GarageEmployeeReport::loadDataForCurrentTab(int tab) {
    const bool employee = reportController_->isEmployee.get();
    WorkReport* work = reportController_.get();
    PaymentReportController* payment = paymentReportController_.get();
    switch (tab) {
    case 0:
        if (employee)
            platform::async::fireAndForget(work->initializeData(), work);
        break;
    case 1:
        if (employee)
            platform::async::fireAndForget(payment->initializeData(), payment);
        else
            platform::async::fireAndForget(work->initializeData(), work);
        break;
    case 2:
        platform::async::fireAndForget(payment->initializeData(), payment);
        break;
    default:
        break;
    }
}

void GarageEmployeeReport::scrollToTop() {
    body_->scrollToTop();
}

void GarageEmployeeReport::refresh() {
    body_->refresh();
}

QString GarageEmployeeReport::cardAmount(const Row& row, bool employee) {
    return employee ? WorkReportRows::commissionAmount(row) : WorkReportRows::billAmount(row);
}

// The role is fixed in the template when it is built, so cards made from an earlier template keep
// the earlier amounts and the earlier e-mail check.
ReportCardConfig<Row> GarageEmployeeReport::cardTemplate() {
    ReportCardConfig<Row> card;
    const bool employee = employeeTexts_;
    card.getId = [](const Row& r) { return r.id ? QString::number(*r.id) : QString(); };
    card.getStatus = [](const Row& r) { return r.status.value_or(QStringLiteral("Unknown")); };
    card.getOwnerName = [](const Row& r) { return WorkReportRows::customerName(r); };
    card.getOwnerMobileNumber = [](const Row& r) { return WorkReportRows::customerPhone(r); };
    card.getBillAmount = [employee](const Row& r) {
        return std::optional<QString>(cardAmount(r, employee));
    };
    card.getAssignedEmployeeName = [](const Row& r) {
        return WorkReportRows::assignedEmployeeName(r);
    };
    card.getBillingDate = [](const Row& r) { return r.createdDate; };
    // The row arrives as a shared pointer by value, so the coroutine keeps it alive until the call
    // has been handled, even if the list is reloaded meanwhile.
    card.onCall = [](std::shared_ptr<const Row> r) -> QCoro::Task<> {
        QCoro::Task<> calling = CardActionHelper::handleCall(recordOf(*r));
        co_await std::move(calling);
    };
    card.onWhatsApp = [](std::shared_ptr<const Row> r) -> QCoro::Task<> {
        QCoro::Task<> sending =
            CardActionHelper::handleWhatsApp(recordOf(*r), QStringLiteral("inquiry"));
        co_await std::move(sending);
    };
    const QPointer<GarageEmployeeReport> self(this);
    // Held weakly, so that a card's callback does not keep the permission controller alive.
    const std::weak_ptr<EmployeePermissionController> permissions = permissionController_;
    // Captures live in the lambda object, not in the coroutine, so they are read before the first
    // co_await; `r` is a parameter and stays valid afterwards. Keep that order when adding steps.
    card.onEmail = [self, permissions, employee](std::shared_ptr<const Row> r) -> QCoro::Task<> {
        // Only an employee's login needs the permission. If it is refused, or the permission
        // controller is gone, no e-mail is started.
        if (employee) {
            const auto granted = permissions.lock();
            if (!granted || !granted->checkEmailPermission(self))
                co_return;
        }
        QCoro::Task<> sending = CardActionHelper::handleEmail(recordOf(*r));
        co_await std::move(sending);
    };
    card.onPdfView = [](std::shared_ptr<const Row> r) -> QCoro::Task<> {
        CardActionHelper::handlePdfView(recordOf(*r));
        // Nothing is awaited here; the co_return makes the lambda a coroutine, so it has the Task
        // type the callback needs.
        co_return;
    };
    card.onPdfShare = [](std::shared_ptr<const Row> r) -> QCoro::Task<> {
        QCoro::Task<> sharing = CardActionHelper::handlePdfShareWhatsApp(recordOf(*r));
        co_await std::move(sharing);
    };
    card.onHistory = [self](std::shared_ptr<const Row> r) -> QCoro::Task<> {
        CardActionHelper::handleHistory<Row>(
            self, *r,
            [](const Row& row) {
                return row.vehicleId ? std::optional<QString>(QString::number(*row.vehicleId))
                                     : std::nullopt;
            },
            [](const Row& row) -> std::optional<QString> {
                // The number comes as plain text, so an empty one is turned into "no value", the
                // same form a missing vehicle id takes above.
                const QString number = WorkReportRows::vehicleNumber(row);
                return number.isEmpty() ? std::nullopt : std::optional<QString>(number);
            },
            QStringLiteral("No vehicle data available for this report"));
        co_return;
    };
    return card;
}

} // namespace corvane
