/*
 * Connects the generic commission list to the rows of this report: the constructor takes the
 * shared controller, fills an Inputs struct with small readers and card actions, hands it to the
 * list and then starts the first load. The vehicle readers ask for the core business again at each
 * call, so a profile that is registered later takes effect the next time a row is read. The login
 * type is kept in the page and compared again at each show, which updates the amount label and the
 * summary. The controller and the map of expanded rows are shared pointers, so the callbacks
 * holding them do not depend on the page being alive.
 */
#include "corvane/widget/screen/commission_report/ui/commission_report.h"

#include "corvane/core/app_logger.h"
#include "corvane/core/session.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/login_type_helper.h"
#include "corvane/widget/screen/commission_report/generic/commission_report_rows.h"
#include "corvane/widget/screen/commission_report/generic/generic_commission_report_list.h"
#include "corvane/widget/screen/commission_report/ui/employee_performance_block.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

#include <QPointer>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

using Registry = platform::state::Registry;
using Rows = CommissionReportRows;
using Row = GarageShopEmployeeCommissionReportData;

// An exception_ptr cannot be read directly, so it is thrown again and caught by type. The pointer
// must not be null, since rethrowing a null one is undefined; the caller passes
// current_exception() from inside a catch block, where one is present.
QString errorOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// The match is exact and case-sensitive. An empty type, as for a missing login, counts as not an
// employee and so leads to the bill amount wording.
bool isEmployeeType(const QString& loginType) {
    return loginType == u"garage_employee" || loginType == u"shop_employee";
}

// Derived anew at each call and not stored, because the profile controller may be registered after
// the page is built. Without it coreBusiness() gives none, and that is what flowsOf receives.
Rows::Flows flows() {
    return Rows::flowsOf(CommissionReport::coreBusiness());
}

// Each getter captures its own copy of one value, so the record stays usable after the row is gone
// and does not follow later changes of it. This matters for the card actions that run as
// coroutines.
CardRecord recordOf(const Row& row) {
    CardRecord record;
    record.getPhoneNumber = [phone = Rows::ownerPhone(row)] { return phone; };
    record.getCountryCode = [code = Rows::ownerCountryCode(row)] { return code; };
    record.getEmail = [email = Rows::ownerEmail(row)] { return email; };
    // A missing id stays missing; it is not turned into "0", which would look like a real id.
    record.getId = [id = row.id] {
        return id ? std::optional<QString>(QString::number(*id)) : std::nullopt;
    };
    record.getStatus = [status = row.status] { return status; };
    record.getInvoiceUrl = [url = row.invoiceUrl] { return url; };
    record.getInvoiceDownloadUrl = [url = row.invoiceDownloadUrl] { return url; };
    record.getInvoiceNumber = [number = row.invoiceNumber] { return number; };
    record.getEstimateNumber = [number = row.estimateNumber] { return number; };
    record.getJobCardNumber = [number = row.jobCardNumber] { return number; };
    // The nested customer is optional, so it is tested before its name is read. A row without a
    // customer and a customer without a name both give none.
    record.getUsername = [name = row.shopcustomer ? row.shopcustomer->username : std::nullopt] {
        return name;
    };
    record.getVehicleNumber = [vehicle = row.vehicleInfo ? row.vehicleInfo->vehicleNumber
                                                         : std::nullopt] { return vehicle; };
    record.getTitle = [item = Rows::itemName(row)] { return item; };
    record.getQrUrl = [url = row.qrUrl] { return url; };
    return record;
}

} // namespace

// An employee without an id becomes a choice with an empty id text, and a missing phone number
// becomes an empty text. If reading fails halfway, the choices gathered so far are dropped, so
// callers get either the full list or an empty one.
QList<ReportEmployeeChoice> CommissionReport::cachedEmployees() {
    QList<ReportEmployeeChoice> choices;
    try {
        const auto lists = Registry::instance().put<CustomListController>(
            [] { return std::make_shared<CustomListController>(); });
        // The local shared pointer keeps the controller, and with it the list being walked, alive
        // for the whole loop.
        for (const EmployeeListData& employee : lists->employeeList.get())
            choices.append({employee.id ? QString::number(*employee.id) : QString(),
                            employee.username, employee.phoneno.value_or(QString())});
    } catch (...) {
        AppLogger::e(QStringLiteral("Error getting employee list: ") +
                     errorOf(std::current_exception()));
        return {};
    }
    return choices;
}

std::optional<QString> CommissionReport::coreBusiness() {
    try {
        auto& registry = Registry::instance();
        // Tested first so that asking for the core business neither creates a profile controller
        // nor relies on an error for the ordinary case of none being registered.
        if (!registry.isRegistered<ProfileDetailController>())
            return std::nullopt;
        // Blanks at the ends are cut. A field holding only blanks therefore gives an empty text,
        // which is not the same as the none returned when there is no profile controller.
        return registry.find<ProfileDetailController>()->coreBusinessController.text().trimmed();
    } catch (...) {
        return std::nullopt;
    }
}

QString CommissionReport::billAmountLabel(const QString& loginType) {
    return isEmployeeType(loginType) ? QStringLiteral("Commission Amount")
                                     : QStringLiteral("Bill Amount");
}

void CommissionReport::openHistory(QWidget* context, const Row& row) {
    // Taken once and copied into the title reader, so the title is built from the state at the
    // moment of the tap and the reader holds no reference to this local variable.
    const Rows::Flows now = flows();
    CardActionHelper::handleHistory<Row>(
        context, row,
        [](const Row& r) {
            return r.vehicleId ? std::optional<QString>(QString::number(*r.vehicleId))
                               : std::nullopt;
        },
        [now](const Row& r) { return std::optional<QString>(Rows::historyTitle(r, now)); },
        QStringLiteral("No vehicle data available for this report"));
}

CommissionReport::CommissionReport(bool hideScaffold, QWidget* parent)
    : QWidget(parent)
    , expandedRows_(std::make_shared<QHash<QString, bool>>()) {
    setObjectName(QStringLiteral("commissionReport"));
    // The function itself is handed over, not its result, so the employee cache is read when the
    // controller calls it and not while the page is being built.
    controller_ = Registry::instance().put<GenericCommissionReportController>(
        [] { return std::make_shared<GenericCommissionReportController>(cachedEmployees); });
    // Must be set before the inputs are filled, because the label of the amount column is derived
    // from it below.
    loginType_ = Session::loginTypeOrEmpty();

    GenericCommissionReportList::Inputs inputs;
    inputs.title = QStringLiteral("Commission Report");
    inputs.hideScaffold = hideScaffold;
    // With its own frame the report is a page pushed over the Dashboard: its bar leads back.
    inputs.showBackButton = !hideScaffold;
    inputs.controller = controller_;
    inputs.billAmountLabel = billAmountLabel(loginType_);
    const std::shared_ptr<GenericCommissionReportController> shared = controller_;
    inputs.buildEmployeeList = [shared] { return new EmployeePerformanceBlock(shared); };
    // All details sections receive the same map of expanded rows, so that state belongs to the
    // page and can outlast a single section widget.
    inputs.buildCommissionDetails = [shared, rows = expandedRows_](const Row& row) -> QWidget* {
        return CommissionDetailsSection::make(row, shared, rows);
    };
    using Answer = GarageShopEmployeeCommissionReportEntity;
    // For the three totals, no answer yet and an answer without the total both give none, while a
    // real total of 0 is passed on as 0.
    inputs.getTotalJobsheet = [](const std::optional<Answer>& a) {
        return a ? a->totalJobsheet : std::nullopt;
    };
    inputs.getTotalAmount = [](const std::optional<Answer>& a) {
        return a ? a->totalAmount : std::nullopt;
    };
    inputs.getTotalCommission = [](const std::optional<Answer>& a) {
        return a ? a->totalCommission : std::nullopt;
    };
    inputs.getId = [](const Row& r) { return r.id ? QString::number(*r.id) : QString(); };
    inputs.getStatus = [](const Row& r) {
        return std::optional<QString>(r.status.value_or(QStringLiteral("Unknown")));
    };
    inputs.getOwnerName = [](const Row& r) { return std::optional<QString>(Rows::ownerName(r)); };
    inputs.getOwnerMobileNumber = [](const Row& r) { return Rows::ownerPhone(r); };
    // The callbacks are stored in the list, so they hold a guarded pointer that turns null once
    // the page is destroyed.
    QPointer<CommissionReport> self(this);
    // The login type is read at each call, not captured, so a change found by readLoginType()
    // reaches the amounts without new inputs. Without the page the row is read as for a login that
    // is not an employee.
    inputs.getBillAmount = [self](const Row& r) {
        const bool employeeLogin = self && isEmployeeType(self->loginType_);
        return std::optional<QString>(Rows::billAmount(r, employeeLogin));
    };
    inputs.getAssignedEmployeeName = [](const Row& r) { return Rows::assignedEmployeeNames(r); };
    inputs.getBillingDate = [](const Row& r) { return r.createdDate; };
    inputs.getVehicleNumber = [](const Row& r) {
        return std::optional<QString>(Rows::vehicleNumber(r, flows()));
    };
    inputs.getVehicleName = [](const Row& r) { return Rows::vehicleName(r, flows()); };
    inputs.getVehicleModel = [](const Row& r) { return Rows::vehicleModel(r, flows()); };
    inputs.getCompanyBrand = [](const Row& r) { return Rows::companyBrand(r, flows()); };
    inputs.coreBusiness = [] { return coreBusiness(); };
    inputs.isSalesman = [] { return LoginTypeHelper::isSalesman(); };
    using Shared = std::shared_ptr<const Row>;
    // The row comes as a shared pointer by value and is copied into the coroutine, so it stays
    // alive across the wait even if the list has replaced its rows meanwhile. The same holds for
    // the other actions that wait.
    inputs.onCall = [](Shared r) -> QCoro::Task<> {
        QCoro::Task<> calling = CardActionHelper::handleCall(recordOf(*r));
        co_await std::move(calling);
    };
    inputs.onWhatsApp = [](Shared r) -> QCoro::Task<> {
        QCoro::Task<> sending =
            CardActionHelper::handleWhatsApp(recordOf(*r), QStringLiteral("inquiry"));
        co_await std::move(sending);
    };
    inputs.onEmail = [](Shared r) -> QCoro::Task<> {
        QCoro::Task<> sending = CardActionHelper::handleEmail(recordOf(*r));
        co_await std::move(sending);
    };
    inputs.onPdfView = [](Shared r) -> QCoro::Task<> {
        CardActionHelper::handlePdfView(recordOf(*r));
        // Nothing is awaited here, but the co_return makes the lambda a coroutine; without it the
        // function would end without returning its task.
        co_return;
    };
    inputs.onPdfShare = [](Shared r) -> QCoro::Task<> {
        QCoro::Task<> sharing = CardActionHelper::handlePdfShareWhatsApp(recordOf(*r));
        co_await std::move(sharing);
    };
    // The task type starts running at once and nothing is awaited, so the captured pointer is read
    // before the call returns. If the page is gone, the tap does nothing.
    inputs.onHistory = [self](Shared r) -> QCoro::Task<> {
        if (self)
            openHistory(self, *r);
        co_return;
    };
    list_ = new GenericCommissionReportList(std::move(inputs), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);

    // Started last: the task runs up to its first wait immediately, and by then the list is
    // already built and in the layout.
    platform::async::fireAndForget(controller_->initializeData(), controller_.get());
}

CommissionReport::~CommissionReport() = default;

// The summary is refreshed in both cases, but the label is set only when the type changed. The new
// type is stored before the list is touched, so amounts read during the refresh already follow it.
// For example, going from "shop_employee" to an empty type changes "Commission Amount" to "Bill
// Amount".
void CommissionReport::readLoginType() {
    const QString type = Session::loginTypeOrEmpty();
    if (type == loginType_) {
        list_->refreshSummary();
        return;
    }
    loginType_ = type;
    list_->setBillAmountLabel(billAmountLabel(loginType_));
    list_->refreshSummary();
}

// Runs at the first show as well as at later ones, including when the window system shows a
// minimized window again, so a login that changed while the page was hidden is noticed here.
void CommissionReport::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    readLoginType();
}

} // namespace corvane
