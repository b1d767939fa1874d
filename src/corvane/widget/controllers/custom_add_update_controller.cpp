/*
 * Runs each write action along one path: build a JSON body, post it through ControllerRequest,
 * await the ApiResult, then sort the reply. The sorting order is fixed: owner gone, request
 * failed, HTTP status not OK, and last the action's acceptance rule on the decoded object. Actions
 * that touch members after the wait post with this as owner; payment, job sheet and image requests
 * post with nullptr and use no member state afterwards. A job sheet payment can be sent directly
 * or through SaveGuard, and both ways share one sender. Stored payment changes start a reload of
 * the home dashboard without waiting for it.
 */
#include "corvane/widget/controllers/custom_add_update_controller.h"

#include "corvane/widget/controllers/jobsheet_payment_add.h"
#include "corvane/widget/controllers/payment_entry_check.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/models/entity/job_sheet_assign_employee_entity.h"
#include "corvane/utils/helper/order_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "platform/async/guard.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"

#include <QStringList>

namespace corvane {

namespace {

using platform::async::Guard;
using platform::json::JsonArray;
using platform::json::JsonObject;

const QString kSomethingWentWrong = QStringLiteral("Something went wrong. Please try again.");
const QString kFailedToUpdateStatus = QStringLiteral("Failed to update status");

// Makes no check for emptiness, so a field that may have to be left out goes through presentText
// or paymentAmount instead.
boost::json::value text(const QString& value) {
    return platform::json::toJsonString(value);
}

// A text sent only when given and not empty.
boost::json::value presentText(const std::optional<QString>& value) {
    // Missing and empty both become JSON null. The key is still in the body handed to
    // ControllerRequest::post, so leaving it out of the request depends on how null fields are
    // treated there.
    if (!value || value->isEmpty())
        return nullptr;
    return text(*value);
}

// The amount of a payment: left out when empty or exactly "0" ("0.00" is sent).
boost::json::value paymentAmount(const QString& amount) {
    // The comparison is on the text, not on a number: "0" gives null, while "0.0" or "00" would be
    // sent as typed.
    if (amount.isEmpty() || amount == QLatin1String("0"))
        return nullptr;
    return text(amount);
}

// To be called inside a catch block: std::current_exception() holds an exception only while one is
// being handled.
QString errorText() {
    return ControllerRequest::errorText(std::current_exception());
}

// Turns a Task<bool> into the Task<> form for a start without a waiting caller. The task is taken
// by value, so this coroutine's frame owns it until it ends, and an exception thrown in it still
// passes on through the co_await.
QCoro::Task<> discardResult(QCoro::Task<bool> task) {
    co_await std::move(task);
}

// Whether the current route is the shop's ("/shop", "/shopEmployee", ...).
bool inShopContext() {
    try {
        const auto* navigator = platform::nav::Navigator::current();
        // A prefix test: "/shopEmployee" matches, "/garage/shop" does not. Without a navigator the
        // answer is false, as it is when the lookup throws, so an assignment then counts as made
        // outside the shop.
        return navigator && navigator->currentRoute().startsWith(QLatin1String("/shop"));
    } catch (...) {
        return false;
    }
}

// Formats ids for the log lines of assignEmployee: 3 and 7 give "[3, 7]", no ids give "[]".
QString idListText(const QList<qint64>& ids) {
    QStringList parts;
    for (const qint64 id : ids)
        parts.append(QString::number(id));
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// A missing key and a value that is no array both give an empty list, so callers need only test
// empty(). The result is a copy and does not depend on the map's lifetime.
JsonArray listUnder(const JsonObject& map, std::string_view key) {
    const auto* value = platform::json::find(map, key);
    if (value && value->is_array())
        return value->as_array();
    return {};
}

// "Order Now" on the product cards places its orders through this controller.
[[maybe_unused]] const bool kOrderWriterBinding =
    OrderHelper::bindOrderWriter<CustomAddUpdateController>();

} // namespace

CustomAddUpdateController::CustomAddUpdateController(QObject* parent)
    : platform::state::Controller(parent) {}

CustomAddUpdateController::~CustomAddUpdateController() = default;

// --- Acceptance rules --------------------------------------------------------------------------

bool CustomAddUpdateController::paymentAddAccepted(const JsonObject& answer) {
    // Any one of the four matches is enough: {"status": 0, "success": "1"} counts as recorded. The
    // direct and the guarded payment both judge by this rule, so a change here moves both
    // together.
    return isNumber(answer, "status", 1) || isText(answer, "status", QLatin1String("1")) ||
           isNumber(answer, "success", 1) || isText(answer, "success", QLatin1String("1"));
}

// Narrower than paymentAddAccepted: {"status": "1"}, with the 1 as text, is a refusal here but an
// accepted answer there.
bool CustomAddUpdateController::changeAccepted(const JsonObject& answer) {
    return isNumber(answer, "status", 1) || isNumber(answer, "success", 1);
}

bool CustomAddUpdateController::orderAccepted(const JsonObject& answer) {
    return isStatusOneOrTrue(answer);
}

bool CustomAddUpdateController::imageDeleteAccepted(const BusinessImageDeleteEntity& answer) {
    return answer.success == 1;
}

bool CustomAddUpdateController::acceptedUnlessStatusIsZero(const JsonObject& answer) {
    // An answer without any "status" passes too, {} included. assignEmployee therefore still has
    // to read the answer as an entity before it reports success.
    return !isNumber(answer, "status", 0);
}

QString CustomAddUpdateController::reasonPhrase(int statusCode) {
    // The callers in this class ask only after isHttpOk() was false, so 200 has no case. An
    // unlisted code keeps its number: 418 gives "HTTP 418".
    switch (statusCode) {
    case 400:
        return QStringLiteral("Bad Request");
    case 401:
        return QStringLiteral("Unauthorized");
    case 403:
        return QStringLiteral("Forbidden");
    case 404:
        return QStringLiteral("Not Found");
    case 405:
        return QStringLiteral("Method Not Allowed");
    case 408:
        return QStringLiteral("Request Timeout");
    case 409:
        return QStringLiteral("Conflict");
    case 422:
        return QStringLiteral("Unprocessable Entity");
    case 429:
        return QStringLiteral("Too Many Requests");
    case 500:
        return QStringLiteral("Internal Server Error");
    case 502:
        return QStringLiteral("Bad Gateway");
    case 503:
        return QStringLiteral("Service Unavailable");
    case 504:
        return QStringLiteral("Gateway Timeout");
    default:
        return QStringLiteral("HTTP %1").arg(statusCode);
    }
}

// --- Employees ---------------------------------------------------------------------------------

namespace {

// A function-local static is built on first use, so a builder can be installed even during the
// static initialisation of another source file, whatever the order.
CustomAddUpdateController::CommissionBuilder& appCommissionBuilder() {
    static CustomAddUpdateController::CommissionBuilder builder;
    return builder;
}

} // namespace

void CustomAddUpdateController::setCommissionBuilder(CommissionBuilder builder) {
    // Replaces the earlier builder for later assignments. One that is already waiting on its
    // builder is not affected, because assignEmployee works on its own copy.
    appCommissionBuilder() = std::move(builder);
}

// The reference is to the shared slot itself, so a later setCommissionBuilder changes what it
// shows. Copy it before holding it across a co_await.
const CustomAddUpdateController::CommissionBuilder&
CustomAddUpdateController::installedCommissionBuilder() {
    return appCommissionBuilder();
}

// Waits up to twice, first for the commission builder and then for the request, and the controller
// may end during either wait. The arguments are taken by value so that they live in the coroutine
// frame across both. An exception from any step inside the try is logged and the call answers
// false.
QCoro::Task<bool>
CustomAddUpdateController::assignEmployee(QString jobsheetId, QString employeeIds,
                                          std::optional<QList<EmployeeListData>> employees,
                                          AssignJobCards jobCards) {
    // Tells after a wait whether this controller still exists. It covers the builder's wait and
    // the exception path, where no ApiResult is at hand to ask for ownerGone().
    const Guard alive(this);
    isLoading.set(true);
    bool accepted = false;
    try {
        // Feeds the log lines only; the request uses the joined text in ids. It stays empty when
        // the ids come from the employeeIds text.
        QList<qint64> validIds;
        QString ids;
        // A non-empty employee list wins over the id text, even when none of its ids is usable:
        // the text is not a fallback then, and ids stays empty. Ids 4, missing, 0 and 9 give
        // "4,9".
        if (employees && !employees->isEmpty()) {
            QStringList parts;
            for (const EmployeeListData& employee : *employees) {
                // A missing id becomes 0 and is dropped by the same test as zero and negative ids.
                const qint64 id = employee.id.value_or(0);
                if (id > 0) {
                    validIds.append(id);
                    parts.append(QString::number(id));
                }
            }
            ids = parts.join(QLatin1Char(','));
        } else {
            // The text is passed on as given apart from the outer blanks; its parts are not parsed
            // or filtered.
            ids = employeeIds.trimmed();
        }
        // Read before the first wait, so the route is the one current when the assignment was
        // asked for, not one reached while the builder runs.
        const bool shopContext = inShopContext();

        JsonObject body;
        body["jobsheet_id"] = text(jobsheetId);
        if (!ids.isEmpty())
            body["employee_id"] = text(ids);

        const bool hasJobCard = jobCards.garageJobsheet || jobCards.shopJobsheet;
        // Counts the list as given, not the usable ids, and the builder receives that same
        // unfiltered list.
        const qsizetype employeeCount = employees ? employees->size() : 0;
        if (hasJobCard && employeeCount > 0) {
            JsonObject commissions;
            // The instance's own builder goes before the app-wide one. It is copied because the
            // callable, with all it captured, must stay alive through the co_await below, even if
            // the member is replaced or the controller ends meanwhile.
            const CommissionBuilder builder =
                commissionBuilder ? commissionBuilder : installedCommissionBuilder();
            if (builder) {
                auto building = builder(*employees, jobCards.garageJobsheet, shopContext,
                                        jobCards.shopJobsheet);
                commissions = co_await std::move(building);
                // With the controller gone no member may be touched, so this leaves without
                // lowering isLoading and without sending the assignment.
                if (!alive)
                    co_return false;
            } else {
                AppLogger::w(QStringLiteral(
                    "No commission builder installed: the assignment goes without commissions"));
                ModernToast::showInfo(
                    QStringLiteral("Employees are assigned without their commissions"));
            }
            // Without a builder, commissions is still an empty object: both lists come out empty,
            // neither commission key is added, and the assignment itself is still sent.
            const JsonArray services = listUnder(commissions, "service_commission");
            const JsonArray products = listUnder(commissions, "product_commission");
            if (!services.empty()) {
                const QString json = platform::json::compactJson(services);
                // The list travels as JSON text inside the JSON body, not as a nested array:
                // compactJson makes the string and text() wraps it as one string value.
                body["employee_service_commisson"] = text(json);
                AppLogger::d(QStringLiteral("Employee Service Commission JSON: ") + json);
            } else {
                AppLogger::d(QStringLiteral("No service commission data found for employees: ") +
                             idListText(validIds));
            }
            if (!products.empty()) {
                const QString json = platform::json::compactJson(products);
                body["employee_product_commisson"] = text(json);
                AppLogger::d(QStringLiteral("Employee Part Commission JSON: ") + json);
            } else {
                AppLogger::d(QStringLiteral("No part commission data found for employees: ") +
                             idListText(validIds));
            }
        } else {
            // The two-text arg() fills %1 and %2 in one pass; the next arg() then takes the lowest
            // marker left, which is %3.
            AppLogger::d(
                QStringLiteral("Skipping commission JSON - garageJobsheet: %1, "
                               "shopJobsheet: %2, employees: %3")
                    .arg(jobCards.garageJobsheet ? QStringLiteral("true") : QStringLiteral("false"),
                         jobCards.shopJobsheet ? QStringLiteral("true") : QStringLiteral("false"))
                    .arg(employeeCount));
        }

        // Passing this as owner is what lets result.ownerGone() report that the controller must
        // not be touched any more.
        auto pending = ControllerRequest::post(
            this, QStringLiteral("garage_shop_jobcard_assign_employee"), std::move(body));
        const ApiResult result = co_await std::move(pending);
        if (result.ownerGone())
            co_return false;
        if (result.failed()) {
            ControllerRequest::logFailure(result, QStringLiteral("Error assigning employee: "));
            // Told, not only logged: the chip that asked brings the old selection back.
            ModernToast::showError(result.failure());
        } else if (!result.isHttpOk()) {
            AppLogger::e(QStringLiteral("Error assigning employee: HTTP ") +
                         QString::number(result.httpStatus()));
            ModernToast::showError(QStringLiteral("Failed to assign employee: ") +
                                   reasonPhrase(result.httpStatus()));
        } else {
            // A refusal is judged on the raw object before fromJson, so the server's message is
            // shown even when the answer does not have the shape of an assignment.
            if (!acceptedUnlessStatusIsZero(result.object())) {
                ModernToast::showError(result.messageOr(kSomethingWentWrong));
            } else {
                const JobSheetAssignEmployeeEntity entity =
                    JobSheetAssignEmployeeEntity::fromJson(result.object());
                QList<JobSheetAssignEmployeeGarageJobsheet> jobsheets;
                if (entity.garageJobsheet)
                    jobsheets.append(*entity.garageJobsheet);
                // Replaces the earlier content: an accepted answer without a job sheet empties the
                // list instead of leaving the last one in place.
                assignedJobsheetList.assignAll(std::move(jobsheets));
                // Set last, so that an exception from fromJson above still ends with false.
                accepted = true;
            }
        }
    } catch (...) {
        AppLogger::e(QStringLiteral("Error assigning employee: ") + errorText());
    }
    // Success, refusal and exception all come through here. The check is needed because the catch
    // block can be reached without any test that the controller still exists.
    if (alive)
        isLoading.set(false);
    co_return accepted;
}

QCoro::Task<bool> CustomAddUpdateController::statusUpdateEmployee(QString employeeId,
                                                                  QString status) {
    bool accepted = false;
    // Cleared before the wait, so that a request that fails cannot leave the message of an earlier
    // call for the caller to show.
    statusUpdateMessage.clear();
    try {
        JsonObject body;
        body["employee_id"] = text(employeeId);
        body["status"] = text(status);
        auto pending = ControllerRequest::post(this, QStringLiteral("employee_status_update"),
                                               std::move(body));
        const ApiResult result = co_await std::move(pending);
        if (result.ownerGone())
            co_return false;
        if (result.failed()) {
            ControllerRequest::logFailure(result,
                                          QStringLiteral("Error updating employee status: "));
        } else if (result.isHttpOk()) {
            // The employee and the message are taken from any answer with an OK HTTP status, also
            // from one that refuses the change.
            const EmployeeStatusUpdateEntity entity =
                EmployeeStatusUpdateEntity::fromJson(result.object());
            QList<EmployeeStatusUpdateEmployee> employees;
            if (entity.employee)
                employees.append(*entity.employee);
            statusUpdatedEmployees.assignAll(std::move(employees));
            // The result and the message are settled before the list reload is set up, so an
            // exception from the reload step is logged but does not turn an accepted change into a
            // failure.
            accepted = entity.status == 1;
            statusUpdateMessage = entity.message.value_or(QString()).trimmed();
            // The cached employee list would keep the old status: reload it.
            const auto lists = platform::state::Registry::instance().find<CustomListController>();
            // Started, not awaited: the caller gets its answer before the list is fresh. It runs
            // for a refused change as well, since it does not depend on accepted.
            ControllerRequest::startLogged(
                discardResult(lists->fetchemployee({.page = 1, .reset = true, .force = true})),
                QStringLiteral("Error updating employee status: "), lists.get());
        }
    } catch (...) {
        AppLogger::e(QStringLiteral("Error updating employee status: ") + errorText());
    }
    co_return accepted;
}

// --- Payments and job sheet deletion -----------------------------------------------------------

void CustomAddUpdateController::notifyHomeDashboardRefresh() {
    // The home is looked up in the registry, so this static function also works for
    // guardedJobsheetPaymentAdd, which has no controller instance. An exception here is logged and
    // goes no further, because the payment is already stored and its caller must not see a
    // failure.
    try {
        auto& registry = platform::state::Registry::instance();
        // No registered home means nothing to refresh, which is a normal case and is not logged.
        if (!registry.isRegistered<GarageEmpHomeController>())
            return;
        const auto home = registry.find<GarageEmpHomeController>();
        const QString prefix = QStringLiteral("Error notifying home dashboard refresh: ");
        // Both reloads are started side by side and neither is awaited, so the payment's answer is
        // not held up by them.
        ControllerRequest::startLogged(home->fetchDashboardOverview(true), prefix, home.get());
        ControllerRequest::startLogged(home->refreshAllData(), prefix, home.get());
    } catch (...) {
        AppLogger::e(QStringLiteral("Error notifying home dashboard refresh: ") + errorText());
    }
}

// The one place that builds the body of a new payment, used by addJobsheetPayment and
// guardedJobsheetPaymentAdd, so a field added here reaches both.
QCoro::Task<ApiResult> sendJobsheetPaymentAdd(QString jobsheetId, QString amount,
                                              QString paymentDate, QString paymentMethod,
                                              QString paymentType, JobsheetPaymentOptions options) {
    JsonObject body;
    body["jobsheet_id"] = text(jobsheetId);
    body["payment_by"] = text(paymentMethod);
    body["payment_amount"] = paymentAmount(amount);
    body["payment_date"] = text(paymentDate);
    body["payment_type"] = text(paymentType);
    // A missing discount amount goes as empty text, unlike the two account ids below, which become
    // null when missing or empty.
    body["discount_amount"] = text(options.discountAmount.value_or(QString()));
    body["discount_account_id"] = presentText(options.discountAccountId);
    body["account_id"] = presentText(options.accountId);
    body["payment_note"] = text(options.note);
    // A null owner ties the request to no controller, so its answer can still be handled after the
    // screen that asked has closed.
    auto pending = ControllerRequest::post(
        nullptr, QStringLiteral("garage_shop_jobcard_payment_add"), std::move(body));
    co_return co_await std::move(pending);
}

QCoro::Task<SaveGuard::Result> guardedJobsheetPaymentAdd(QString jobsheetId, QString amount,
                                                         QString paymentDate, QString paymentMethod,
                                                         QString paymentType,
                                                         JobsheetPaymentOptions options,
                                                         QString checkType, QString checkAmount) {
    // Captures copies, so SaveGuard can call it after this function's arguments have changed or
    // gone. The lambda is no coroutine itself: sendJobsheetPaymentAdd copies the values into its
    // own frame, so the running request does not depend on the lambda's life.
    std::function<QCoro::Task<ApiResult>()> send = [=] {
        return sendJobsheetPaymentAdd(jobsheetId, amount, paymentDate, paymentMethod, paymentType,
                                      options);
    };
    // The entry's own success test also tells an unreadable status from a refusal.
    SaveCheck check = PaymentEntryCheck::check(jobsheetId, checkType, checkAmount);
    check.accepted = &CustomAddUpdateController::paymentAddAccepted;
    // The key and the check are built from the same three values and must stay in step. checkType
    // and checkAmount are separate from the payment type and amount that are sent.
    auto guarding =
        SaveGuard::run(PaymentEntryCheck::key(jobsheetId, checkType, checkAmount), check, send);
    SaveGuard::Result saved = co_await std::move(guarding);
    if (saved.answer.ownerGone())
        co_return saved;
    // Two ways count as stored: a Confirmed outcome, whatever the answer holds, or an Answered one
    // that passes every test. The order of the tests matters, as the object is read only once the
    // request has not failed and its HTTP status is OK. Answered with {"status": "1"} is stored,
    // with {"status": 0} it is not.
    const bool stored = saved.outcome == SaveGuard::Outcome::Confirmed ||
                        (saved.outcome == SaveGuard::Outcome::Answered && !saved.answer.failed() &&
                         saved.answer.isHttpOk() &&
                         CustomAddUpdateController::paymentAddAccepted(saved.answer.object()));
    if (stored)
        CustomAddUpdateController::notifyHomeDashboardRefresh();
    else if (saved.outcome == SaveGuard::Outcome::Answered && saved.answer.failed())
        ControllerRequest::logFailure(saved.answer,
                                      QStringLiteral("Error during addJobsheetPayment: "));
    // Handed back unchanged: a refusal is neither logged nor shown here, so the caller has to tell
    // the user.
    co_return saved;
}

QCoro::Task<std::optional<JsonObject>>
CustomAddUpdateController::addJobsheetPayment(QString jobsheetId, QString amount,
                                              QString paymentDate, QString paymentMethod,
                                              QString paymentType, JobsheetPaymentOptions options) {
    try {
        auto pending = sendJobsheetPaymentAdd(std::move(jobsheetId), std::move(amount),
                                              std::move(paymentDate), std::move(paymentMethod),
                                              std::move(paymentType), std::move(options));
        const ApiResult result = co_await std::move(pending);
        // The account that sent it has ended: the next account's home is not refreshed.
        if (result.ownerGone())
            co_return std::nullopt;
        // A failed request and a wrong HTTP status both give no value, so the caller cannot tell
        // them apart; the difference is only in the log.
        if (result.failed()) {
            ControllerRequest::logFailure(result,
                                          QStringLiteral("Error during addJobsheetPayment: "));
            co_return std::nullopt;
        }
        if (!result.isHttpOk()) {
            AppLogger::d(QStringLiteral("Payment addition failed: ") +
                         reasonPhrase(result.httpStatus()));
            co_return std::nullopt;
        }
        if (paymentAddAccepted(result.object()))
            notifyHomeDashboardRefresh();
        else
            AppLogger::d(QStringLiteral("Payment addition failed: ") + result.message());
        // A refused answer is returned too, so having a value does not mean that the payment was
        // recorded. The caller has to apply paymentAddAccepted itself.
        co_return result.object();
    } catch (...) {
        AppLogger::e(QStringLiteral("Error during addJobsheetPayment: ") + errorText());
    }
    co_return std::nullopt;
}

QCoro::Task<bool> CustomAddUpdateController::updateJobsheetPayment(
    QString jobsheetId, QString amount, QString paymentDate, QString paymentId,
    QString paymentMethod, QString paymentType, JobsheetPaymentOptions options) {
    // Trimming serves this test only: an id of blanks is turned away before any request, any other
    // id is sent as given.
    if (jobsheetId.trimmed().isEmpty()) {
        ModernToast::showError(QStringLiteral("Jobsheet ID is required"));
        co_return false;
    }
    JsonObject body;
    body["jobsheet_id"] = text(jobsheetId);
    body["payment_id"] = text(paymentId);
    body["payment_amount"] = paymentAmount(amount);
    body["payment_by"] = text(paymentMethod);
    body["payment_date"] = text(paymentDate);
    body["payment_type"] = text(paymentType);
    body["discount_amount"] = text(options.discountAmount.value_or(QString()));
    body["discount_account_id"] = presentText(options.discountAccountId);
    body["account_id"] = presentText(options.accountId);
    // The last argument keeps the failure text out of the toast: the user sees the general message
    // and the details go to the log.
    auto pending = changePayment(QStringLiteral("garage_shop_jobcard_payment_update"),
                                 std::move(body), QStringLiteral("Payment update failed: "),
                                 QStringLiteral("Error updating payment: "), false);
    co_return co_await std::move(pending);
}

QCoro::Task<bool> CustomAddUpdateController::deleteJobsheetPayment(QString jobsheetId,
                                                                   QString paymentId) {
    JsonObject body;
    body["jobsheet_id"] = text(jobsheetId);
    body["payment_id"] = text(paymentId);
    // Here the last argument is true, so the toast of a failed request also carries the failure
    // text.
    auto pending = changePayment(QStringLiteral("garage_shop_jobcard_payment_delete"),
                                 std::move(body), QStringLiteral("Payment deletion failed: "),
                                 QStringLiteral("Error deleting payment: "), true);
    co_return co_await std::move(pending);
}

QCoro::Task<bool> CustomAddUpdateController::changePayment(QString endpoint, JsonObject body,
                                                           QString statusFailurePrefix,
                                                           QString logPrefix, bool errorInToast) {
    // Posted with a null owner, since everything used after the wait is static or lives in this
    // coroutine's frame.
    auto pending = ControllerRequest::post(nullptr, endpoint, std::move(body));
    const ApiResult result = co_await std::move(pending);
    if (result.ownerGone())
        co_return false;
    if (result.failed()) {
        ControllerRequest::logFailure(result, logPrefix);
        ModernToast::showError(errorInToast ? kSomethingWentWrong + QStringLiteral(": ") +
                                                  result.failureLog()
                                            : kSomethingWentWrong);
        co_return false;
    }
    if (!result.isHttpOk()) {
        ModernToast::showError(statusFailurePrefix + reasonPhrase(result.httpStatus()));
        co_return false;
    }
    const QString message = result.message();
    // The message decides only about the toast. An accepted answer without one still refreshes the
    // home and returns true, and a refusal without one returns false with no toast, leaving it to
    // the caller to speak.
    if (changeAccepted(result.object())) {
        notifyHomeDashboardRefresh();
        if (!message.isEmpty())
            ModernToast::showSuccess(message);
        co_return true;
    }
    if (!message.isEmpty())
        ModernToast::showError(message);
    co_return false;
}

QCoro::Task<bool> CustomAddUpdateController::deleteJobsheet(QString jobsheetId) {
    try {
        // A missing login type becomes empty text and so takes the job card branch, like any role
        // other than "customer". For id "15" a customer sends job_draft_id "15" to the draft
        // endpoint, others send jobsheet_id "15" to the job card one.
        const QString loginType = Session::loginType().value_or(QString());
        JsonObject body;
        QString endpoint;
        if (loginType == QLatin1String("customer")) {
            endpoint = QStringLiteral("customer_job_draft_delete");
            body["job_draft_id"] = text(jobsheetId);
        } else {
            endpoint = QStringLiteral("garage_shop_jobcard_delete");
            body["jobsheet_id"] = text(jobsheetId);
        }
        auto pending = ControllerRequest::post(nullptr, endpoint, std::move(body));
        const ApiResult result = co_await std::move(pending);
        if (result.ownerGone())
            co_return false;
        if (result.failed()) {
            ControllerRequest::logFailure(result, QStringLiteral("Error deleting jobsheet: "));
            ModernToast::showError(kSomethingWentWrong + QStringLiteral(": ") +
                                   result.failureLog());
            co_return false;
        }
        if (!result.isHttpOk()) {
            ModernToast::showError(QStringLiteral("Failed to delete jobsheet: ") +
                                   reasonPhrase(result.httpStatus()));
            co_return false;
        }
        if (changeAccepted(result.object())) {
            // A fallback text stands in for a missing message, so unlike changePayment a deletion
            // tells the user its outcome even when the server sends no words.
            ModernToast::showSuccess(
                result.messageOr(QStringLiteral("Jobsheet deleted successfully")));
            co_return true;
        }
        ModernToast::showError(result.messageOr(QStringLiteral("Failed to delete jobsheet")));
        co_return false;
    } catch (...) {
        const QString error = errorText();
        AppLogger::e(QStringLiteral("Error deleting jobsheet: ") + error);
        ModernToast::showError(kSomethingWentWrong + QStringLiteral(": ") + error);
    }
    co_return false;
}

// --- Catalogue, orders, images -----------------------------------------------------------------

QCoro::Task<std::optional<JsonObject>>
CustomAddUpdateController::deleteProductService(QString itemId, bool isService) {
    isLoading.set(true);
    JsonObject body;
    QString endpoint;
    if (isService) {
        endpoint = QStringLiteral("service_delete");
        body["service_id"] = text(itemId);
    } else {
        endpoint = QStringLiteral("product_delete");
        body["product_id"] = text(itemId);
    }
    auto pending = ControllerRequest::post(this, endpoint, std::move(body));
    const ApiResult result = co_await std::move(pending);
    // isLoading belongs to the controller that has gone, so it is not lowered here. The other
    // outcomes fall through to the single reset further down.
    if (result.ownerGone())
        co_return std::nullopt;
    // Stays empty for a failed request and for any HTTP status that is not OK; a refusal in an OK
    // reply is returned for the caller to judge.
    std::optional<JsonObject> answer;
    if (result.failed())
        ControllerRequest::logFailure(result, QStringLiteral("Error deleting product/service: "));
    else if (result.isHttpOk())
        answer = result.object();
    isLoading.set(false);
    co_return answer;
}

QCoro::Task<bool> CustomAddUpdateController::createOrder(JsonArray orderItems, QString shopId,
                                                         QString totalAmount) {
    isLoading.set(true);
    // No order is sent without a shop. This early exit has to lower the flag itself, because it
    // does not reach the reset at the end.
    if (shopId.isEmpty()) {
        isLoading.set(false);
        co_return false;
    }
    JsonObject body;
    body["shop_id"] = text(shopId);
    body["total_amount"] = text(totalAmount);
    // The items go out as given: neither their fields nor their sum against totalAmount is tested
    // here.
    body["order_items"] = std::move(orderItems);
    auto pending = ControllerRequest::post(this, QStringLiteral("order_create"), std::move(body));
    const ApiResult result = co_await std::move(pending);
    if (result.ownerGone())
        co_return false;
    // Failure, wrong HTTP status and refusal all leave this false, and no toast is shown, so
    // telling the user is up to the caller.
    bool accepted = false;
    if (result.failed())
        ControllerRequest::logFailure(result, QStringLiteral("Error creating order: "));
    else if (result.isHttpOk())
        accepted = orderAccepted(result.object());
    isLoading.set(false);
    co_return accepted;
}

QCoro::Task<bool> CustomAddUpdateController::updateOrderStatus(QString orderId, QString status) {
    isLoading.set(true);
    // An empty id ends the call without a request or a toast, and lowers the flag before leaving.
    if (orderId.isEmpty()) {
        isLoading.set(false);
        co_return false;
    }
    JsonObject body;
    body["order_id"] = text(orderId);
    body["status"] = text(status);
    auto pending =
        ControllerRequest::post(this, QStringLiteral("order_status_update"), std::move(body));
    const ApiResult result = co_await std::move(pending);
    if (result.ownerGone())
        co_return false;
    bool accepted = false;
    if (result.failed()) {
        ControllerRequest::logFailure(result, QStringLiteral("Error updating order status: "));
        ModernToast::showError(kFailedToUpdateStatus);
    } else if (!result.isHttpOk()) {
        ModernToast::showError(kFailedToUpdateStatus);
    } else {
        accepted = orderAccepted(result.object());
        // The server's own words are preferred; the general text is used when it sent none, so a
        // refusal is not shown as an empty toast.
        if (!accepted) {
            const QString message = result.message();
            AppLogger::e(QStringLiteral("updateOrderStatus error: ") + message);
            ModernToast::showError(message.isEmpty() ? kFailedToUpdateStatus : message);
        }
    }
    isLoading.set(false);
    co_return accepted;
}

QCoro::Task<bool> CustomAddUpdateController::deleteUserImage(QString imageId) {
    auto pending = deleteImage(QStringLiteral("user_image_delete"), std::move(imageId),
                               QStringLiteral("Error deleting user image: "));
    co_return co_await std::move(pending);
}

QCoro::Task<bool> CustomAddUpdateController::deleteBusinessImage(QString imageId) {
    auto pending = deleteImage(QStringLiteral("business_image_delete"), std::move(imageId),
                               QStringLiteral("Error deleting business image: "));
    co_return co_await std::move(pending);
}

// Carries both image deletions, which differ only in endpoint and log prefix. The request has a
// null owner, and nothing after the wait uses a member variable.
QCoro::Task<bool> CustomAddUpdateController::deleteImage(QString endpoint, QString imageId,
                                                         QString logPrefix) {
    JsonObject body;
    body["image_id"] = text(imageId);
    auto pending = ControllerRequest::post(nullptr, endpoint, std::move(body));
    const ApiResult result = co_await std::move(pending);
    if (result.ownerGone())
        co_return false;
    // Capturing logPrefix by reference holds because the parameter lives in the coroutine frame
    // and the lambda is used only before this coroutine ends.
    const auto failed = [&logPrefix](const QString& error) {
        AppLogger::e(logPrefix + error);
        ModernToast::showError(kSomethingWentWrong + QStringLiteral(": ") + error);
    };
    if (result.failed()) {
        failed(result.failureLog());
        co_return false;
    }
    if (!result.isHttpOk()) {
        ModernToast::showError(QStringLiteral("Failed to delete image: ") +
                               reasonPhrase(result.httpStatus()));
        co_return false;
    }
    BusinessImageDeleteEntity answer;
    // An answer that cannot be read as the entity is logged and shown like a failed request, so
    // the exception does not reach the caller.
    try {
        answer = BusinessImageDeleteEntity::fromJson(result.object());
    } catch (...) {
        failed(errorText());
        co_return false;
    }
    const QString message = answer.message.value_or(QString());
    if (imageDeleteAccepted(answer)) {
        ModernToast::showSuccess(message.isEmpty() ? QStringLiteral("Image deleted successfully")
                                                   : message);
        co_return true;
    }
    // Reached for an answer that was read but not accepted: the server's message is shown, or the
    // fixed text when it is missing or empty.
    ModernToast::showError(message.isEmpty() ? QStringLiteral("Failed to delete image") : message);
    co_return false;
}

} // namespace corvane
