// The controller behind the due payments screen: the job sheets on which customers still owe
// money. It owns no list of its own: the due list, its page and its loading flags live in the
// app-wide CustomListController, and this controller mirrors them into its own observables
// (isLoading alone is its own: a list fetch it asked for without `silent`). It decides when a
// fetch is needed at all, keeps the state of the one payment form that may be open on a card,
// and exports the due payment report.
//
//     DuePaymentCallbacks callbacks;
//     callbacks.onErrorMessage = [](const QString& m, QWidget* c) { ModernToast::showError(m, c);
//     }; auto due = Registry::instance().put<GenericDuePaymentController>(
//         [callbacks] { return std::make_shared<GenericDuePaymentController>(callbacks); });
//     co_await due->fetchDuePaymentList({.forceRefresh = true, .silent = true});
//
// The records are the job sheet records of the shared list (one type; a lookup in the registry
// uses this class). Registration runs onInit, which starts the mirror and, when the shared list
// was never loaded, a silent first page. The subscriptions end with the controller.
#pragma once

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "corvane/utils/helper/export_helper.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/rx_map.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class CustomListController;

// What the screen is told; each may be empty.
struct DuePaymentCallbacks {
    // A list fetch or an export failed (the error's text).
    std::function<void(const QString& error)> onError{};
    // An export failed: the message for the user.
    std::function<void(const QString& message, QWidget* context)> onErrorMessage{};
    // Awaited after a list load asked without notifySuccessRefresh.
    std::function<QCoro::Task<>()> onRefresh{};
    // Awaited after a list load asked with notifySuccessRefresh (a payment was written).
    std::function<QCoro::Task<>()> onSuccessRefresh{};
};

// The arguments of a list fetch.
struct DuePaymentFetch {
    bool forceRefresh = false;
    bool notifySuccessRefresh = false;
    // A search text; none asks for the whole list.
    std::optional<QString> query{};
    // Leaves isLoading alone.
    bool silent = false;
};

class GenericDuePaymentController final : public platform::state::Controller {
    Q_OBJECT
public:
    using Item = GarageShopCustomerEmployeeReminderJobCardListData;

    // The export endpoint and the report's names.
    static constexpr QLatin1String kExportEndpoint{"garage_shop_due_payment_excel_export"};
    static constexpr QLatin1String kReportTitle{"Due Payment Report"};
    static constexpr QLatin1String kReportParent{"Due Payments"};

    explicit GenericDuePaymentController(DuePaymentCallbacks callbacks = {});
    ~GenericDuePaymentController() override;

    // ---- Observable state, in this order ----
    platform::state::Rx<bool> isLoading{false};
    platform::state::Rx<bool> isLoadingMore{false};
    platform::state::Rx<bool> hasMore{true};
    platform::state::Rx<int> currentPage{1};
    // A payment is being written: the form's submit shows busy.
    platform::state::Rx<bool> isSubmitting{false};
    platform::state::RxList<Item> duePaymentList;
    // The fields of the one open payment form (shared by every card; one form is open at most).
    TextEditingController amountController;
    TextEditingController discountController;
    // The screen shows no note field: it stays empty there.
    TextEditingController noteController;
    platform::state::Rx<std::optional<QDateTime>> selectedPaymentDate;
    // The display text of the date: written when a form opens and by the card when a date is
    // picked; requests never read it.
    platform::state::Rx<QString> paymentDateText;
    // The display name of the chosen cash or bank account.
    platform::state::Rx<QString> selectedPaymentMethod;
    // Job sheet id to whether its form is open; at most one entry is true.
    platform::state::RxMap<QString, bool> formVisibility;
    platform::state::Rx<std::optional<QDate>> exportStartDate;
    platform::state::Rx<std::optional<QDate>> exportEndDate;
    platform::state::Rx<QString> exportSearch;

    [[nodiscard]] const DuePaymentCallbacks& callbacks() const { return callbacks_; }

    // ---- The list ----

    // Fetches only when forced, searched or while the copy is empty; otherwise does nothing.
    QCoro::Task<> fetchDuePaymentList(DuePaymentFetch fetch = {});
    // The next page of the shared list with the search text (nothing while one loads or when
    // none is left).
    QCoro::Task<> loadMore(QString query);
    // A full reload when the screen's route is opened again (isLoading shows).
    QCoro::Task<> forceRefreshOnOpen();

    // ---- The payment form ----

    [[nodiscard]] bool isFormVisible(const QString& jobsheetId) const;
    // Opens the form of `jobsheetId` (closing any other; the date starts at now, amount and
    // account empty, discount and note as they were) or closes it (and resets the form).
    void toggleFormVisibility(const QString& jobsheetId);
    // Empties the account, the amount, discount and note fields and the date.
    void resetPaymentForm();

    // ---- Export ----

    // "print" prints the report, "whatsapp" shares it, another action with "pdf" opens it in
    // the in-app viewer, anything else downloads it into Downloads and opens it. A failure is
    // logged and shown through onErrorMessage as "Could not open export: " and the error.
    QCoro::Task<> exportDuePayments(QString format, QString action);
    // The export's parameters in order: "start_date", "end_date", "search" (each when set),
    // "format".
    [[nodiscard]] ExportParams exportParams(const QString& format) const;

    // ---- Rules ----

    // "05-03-2025 02:07 PM": two-digit day and month, the year, the 12-hour clock (12 for hours
    // 0 and 12) and AM for hours 0 to 11, PM otherwise.
    [[nodiscard]] static QString _formatPaymentDateForApi(const QDateTime& dateTime);

    // The steps of the fetch and of init (tests call them).
    void _loadDataFromCustomListControllerIfAvailable();
    QCoro::Task<> _fetchDuePaymentListFromCustomListController(bool silent,
                                                               DuePaymentFetch fetch = {});

protected:
    void onInit() override;

private:
    [[nodiscard]] std::shared_ptr<CustomListController> lists();
    void copySharedList();
    QCoro::Task<> notifyLoaded(bool notifySuccessRefresh);
    void reportExportError(const QString& error);

    DuePaymentCallbacks callbacks_;
    std::shared_ptr<CustomListController> lists_;
};

} // namespace corvane
