// The app-wide controller of one-off write actions that screens of many features share: job
// sheet payments (record, change, remove), deleting a job sheet or a customer's draft, assigning
// employees to a job sheet with their commissions, an employee's status, deleting a catalogue
// item, placing and changing product orders, and deleting profile and business images.
//
// Each action posts one JSON request, judges the answer by its own acceptance rule, shows a
// toast where its screens rely on one, and answers the result; none throws. Callers find the
// registered instance, or create and register one when none is registered.
#pragma once

#include "corvane/models/entity/business_image_delete_entity.h"
#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/models/entity/employee_status_update_entity.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "corvane/models/entity/job_sheet_assign_employee_garage_jobsheet.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QList>
#include <QString>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvane {

struct ApiResponse;

// The job card records an employee assignment takes its commissions from.
struct AssignJobCards {
    std::optional<GarageShopCustomerEmployeeReminderJobCardListData> garageJobsheet{};
    std::optional<GarageShopCustomerEmployeeReminderJobCardListData> shopJobsheet{};
};

// The optional parts of a job sheet payment. Absent or empty ids are not sent.
struct JobsheetPaymentOptions {
    std::optional<QString> accountId{};
    std::optional<QString> discountAccountId{};
    std::optional<QString> discountAmount{};
    // Sent by addJobsheetPayment only.
    QString note{};
};

class CustomAddUpdateController : public platform::state::Controller {
    Q_OBJECT

public:
    explicit CustomAddUpdateController(QObject* parent = nullptr);
    ~CustomAddUpdateController() override;

    // The employee of the last statusUpdateEmployee answer (one element or none).
    platform::state::RxList<EmployeeStatusUpdateEmployee> statusUpdatedEmployees;
    // The service's message of the last statusUpdateEmployee answer; empty when it gave none
    // (or no answer came), so the caller says its own text.
    QString statusUpdateMessage;
    // The job sheet of the last accepted assignment (one element or none).
    platform::state::RxList<JobSheetAssignEmployeeGarageJobsheet> assignedJobsheetList;
    // Up while createOrder, updateOrderStatus, deleteProductService or assignEmployee runs.
    platform::state::Rx<bool> isLoading{false};

    // Builds the per-employee commissions of an assignment: a map with the lists
    // "service_commission" and "product_commission". The shop context picks the shop record.
    using CommissionBuilder = std::function<QCoro::Task<boost::json::object>(
        QList<EmployeeListData> employees,
        std::optional<GarageShopCustomerEmployeeReminderJobCardListData> garageJobsheet,
        bool shopContext,
        std::optional<GarageShopCustomerEmployeeReminderJobCardListData> shopJobsheet)>;
    // Set on the registered instance by the part of the app that computes commissions. Without
    // it (and without an app-wide builder), an assignment that expects commissions goes without
    // them, logged and told in a toast.
    CommissionBuilder commissionBuilder;
    // The builder of every instance whose own commissionBuilder is empty, installed once at
    // start-up; an empty builder uninstalls it.
    static void setCommissionBuilder(CommissionBuilder builder);
    [[nodiscard]] static const CommissionBuilder& installedCommissionBuilder();

    // --- Employees ----------------------------------------------------------------------

    // Assigns employees to a job sheet, with their commissions when a job card record and
    // employees are given (see commissionBuilder). The ids are those of the given employees
    // (ids above 0), else the trimmed id text; none sends the job sheet id alone. A refusal
    // shows the server's message; a failed request or another HTTP status shows an error too.
    // True when the server accepted it.
    QCoro::Task<bool> assignEmployee(QString jobsheetId, QString employeeIds,
                                     std::optional<QList<EmployeeListData>> employees,
                                     AssignJobCards jobCards = {});
    // Changes an employee's status and reloads the shared employee list. True when the
    // server accepted the change.
    QCoro::Task<bool> statusUpdateEmployee(QString employeeId, QString status);

    // --- Job sheet payments and deletion --------------------------------------------------

    // Records a payment. The amount is left out when empty or exactly "0". The decoded answer
    // of an HTTP 200 reply (accepted or not); none otherwise. No toast.
    QCoro::Task<std::optional<boost::json::object>>
    addJobsheetPayment(QString jobsheetId, QString amount, QString paymentDate,
                       QString paymentMethod, QString paymentType,
                       JobsheetPaymentOptions options = {});
    QCoro::Task<bool> updateJobsheetPayment(QString jobsheetId, QString amount, QString paymentDate,
                                            QString paymentId, QString paymentMethod,
                                            QString paymentType,
                                            JobsheetPaymentOptions options = {});
    QCoro::Task<bool> deleteJobsheetPayment(QString jobsheetId, QString paymentId);
    // Deletes a job sheet, or for the customer role a draft.
    QCoro::Task<bool> deleteJobsheet(QString jobsheetId);

    // --- Catalogue, orders, images --------------------------------------------------------

    // The decoded answer of an HTTP 200 reply; none otherwise. The caller judges it.
    QCoro::Task<std::optional<boost::json::object>> deleteProductService(QString itemId,
                                                                         bool isService);
    // Items are objects with "product_id", "quantity", "price" and "total_price".
    QCoro::Task<bool> createOrder(boost::json::array orderItems, QString shopId,
                                  QString totalAmount);
    // A refusal shows the server's message (or "Failed to update status").
    QCoro::Task<bool> updateOrderStatus(QString orderId, QString status);
    QCoro::Task<bool> deleteUserImage(QString imageId);
    QCoro::Task<bool> deleteBusinessImage(QString imageId);

    // --- Acceptance rules of the answers --------------------------------------------------

    // Payment recorded: "status" or "success" is 1 or the text "1".
    [[nodiscard]] static bool paymentAddAccepted(const boost::json::object& answer);
    // Payment changed or removed, job sheet deleted: "status" or "success" is the number 1.
    [[nodiscard]] static bool changeAccepted(const boost::json::object& answer);
    // Orders: "status" is 1, true or the text "true".
    [[nodiscard]] static bool orderAccepted(const boost::json::object& answer);
    // Images: "success" is 1.
    [[nodiscard]] static bool imageDeleteAccepted(const BusinessImageDeleteEntity& answer);
    // Employee assignment: refused only when "status" is the number 0, anything else is
    // accepted (an answer whose "status" is no number then fails to read as the assignment).
    [[nodiscard]] static bool acceptedUnlessStatusIsZero(const boost::json::object& answer);

    // The standard reason phrase of an HTTP status ("HTTP <code>" for an unknown one).
    [[nodiscard]] static QString reasonPhrase(int statusCode);

    // After an accepted payment change: reloads the business home when one is registered.
    static void notifyHomeDashboardRefresh();

private:
    // The answer handling of a payment change or removal.
    QCoro::Task<bool> changePayment(QString endpoint, boost::json::object body,
                                    QString statusFailurePrefix, QString logPrefix,
                                    bool errorInToast);
    QCoro::Task<bool> deleteImage(QString endpoint, QString imageId, QString logPrefix);
};

} // namespace corvane
