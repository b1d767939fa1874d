// The page body of the due payments screen: the "Due Payments" app bar whose one action is the
// export menu ("Excel File", "PDF File", "Print", "Whatsapp"), the search box and the paged list
// of due payment cards, one per job sheet (built only near the view), with the payment form under
// the card whose form is open. It holds no data: the rows, flags, texts, readers and actions come
// in its parameters (the screen passes those of the due payment controller).
//
// States: a "Loading…" spinner while there are no rows and a load is under way or the shared due
// list never finished one; the cards (with one spinner row after the last while a further page
// loads); else the empty state, "No Data found" with a search or a status filter other than
// "All", "No due payments found" otherwise. The next page is asked for within 200 px of the end;
// the refresh button and F5 run the refresh action.
#pragma once

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "corvane/widget/cards/payment/due_payment_card_inputs.h"
#include "corvane/widget/cards/payment/due_payment_form_args.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QAbstractButton>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::state {
template <typename T>
class RxList;
} // namespace platform::state

namespace corvane {

class CustomSearchField;
class PagedListView;
class RecordCardState;
class TextEditingController;

struct GenericDuePaymentListParams {
    using Item = GarageShopCustomerEmployeeReminderJobCardListData;
    using Text = std::function<std::optional<QString>(const Item&)>;
    using Action = std::function<QCoro::Task<>(Item)>;

    QString title = QStringLiteral("Due Payments");
    // The observables must outlive the list.
    platform::state::RxList<Item>* items = nullptr;
    platform::state::Rx<bool>* isLoading = nullptr;
    platform::state::Rx<bool>* isLoadingMore = nullptr;
    // The shared due list has finished a load since its last first page started.
    platform::state::Rx<bool>* hasFetched = nullptr;
    // The shared due list's newest first page failed, and why (the error state with Retry).
    platform::state::Rx<bool>* failed = nullptr;
    platform::state::Rx<QString>* failure = nullptr;
    platform::state::Rx<QString>* searchText = nullptr;
    platform::state::Rx<QString>* statusFilter = nullptr;
    std::function<void()> onLoadMore;
    std::function<void(const QString&)> onSearchChanged;
    std::function<void()> onRefresh;
    // "excel", "pdf", "print" or "whatsapp".
    std::function<void(const QString&)> onExport;
    // A tap on a card.
    std::function<void(const Item&)> onEdit;

    // Readers of a record.
    std::function<QString(const Item&)> getId;
    Text getTitle;
    Text getBrand;
    Text getVariant;
    Text getCompanyBrand;
    Text getOwnerName;
    Text getStatus;
    Text getOwnerPhone;
    Text getBillingDate;
    Text getDueDays;
    Text getDueAmount;

    // The card actions.
    Action onCall;
    Action onWhatsApp;
    Action onPdfView;
    Action onPdfShare;
    Action onHistory;
    Action onActivity;

    // The payment form: the add-payment action, which form is open, its builder and its state.
    DuePaymentCardInputs::SubmitPayment onSubmitPayment;
    std::function<bool(QString)> isFormVisible;
    std::function<void(QString)> toggleFormVisibility;
    std::function<platform::state::Subscription(std::function<void()>)> watchForms;
    std::function<QWidget*(const Item&, const DuePaymentFormArgs&)> buildPaymentForm;
    TextEditingController* amountController = nullptr;
    TextEditingController* discountController = nullptr;
    platform::state::Rx<QString>* selectedPaymentMethod = nullptr;
    platform::state::Rx<std::optional<QDateTime>>* selectedPaymentDate = nullptr;
    platform::state::Rx<QString>* paymentDateText = nullptr;
    platform::state::Rx<bool>* isSubmitting = nullptr;
};

class GenericDuePaymentList final : public QWidget {
    Q_OBJECT
public:
    explicit GenericDuePaymentList(GenericDuePaymentListParams params, QWidget* parent = nullptr);
    ~GenericDuePaymentList() override;

    // "No Data found" with a search or a status filter other than "All", else
    // "No due payments found".
    [[nodiscard]] static QString emptyText(const QString& search, const QString& statusFilter);

    [[nodiscard]] PagedListView* body() const { return body_; }
    [[nodiscard]] CustomSearchField* searchField() const { return search_; }
    [[nodiscard]] QAbstractButton* exportButton() const { return export_; }

private:
    [[nodiscard]] QWidget* buildCard(QWidget* parent, int index,
                                     std::shared_ptr<RecordCardState> state);

    GenericDuePaymentListParams params_;
    // The flags the cards hand to the record card: the vehicle line shows, the meter does not.
    platform::state::Rx<bool> hideVehicleInfo_{false};
    platform::state::Rx<bool> hideMeterInfo_{true};
    CustomSearchField* search_ = nullptr;
    PagedListView* body_ = nullptr;
    QPointer<QAbstractButton> export_;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
