// The job card form of a laundry business: the customer search card, the customer's address,
// the garment rows, the bill, the advance or final payment, delivery details, employees, the
// rework toggle of a delivered or closed job card and the notes, over one submit bar. Every
// value is the job sheet controller's; the form keeps only a few view flags. Its own laundry
// checks run before the host's submit handler, which saves.
//
//     LaundryJobsheetFormOptions o;
//     o.controller = jobsheet;
//     o.onSubmit = [this]() -> QCoro::Task<> { co_await handleJobCardSubmit(); };
//     auto* form = new LaundryJobsheetForm(std::move(o));
#pragma once

#include "corvane/models/entity/employee_list_entity.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QScrollArea;

namespace corvane {

class GenericJobsheetController;
class JobsheetSubmitBar;
class LaundryCustomerSelectionCard;
class NormalButton;
class ShakeWidget;

struct LaundryJobsheetFormOptions {
    QString title = QStringLiteral("Laundry Job Card");
    // The host's check of the fields it wraps (shows their errors); none counts as valid.
    std::function<bool()> formKey{};
    std::shared_ptr<GenericJobsheetController> controller{};
    // The host's id of the job card on screen, handed to the bill card.
    platform::state::Rx<std::optional<QString>>* currentJobsheetId = nullptr;
    // Loaded when the form opens, through the loader.
    std::optional<QString> jobSheetId{};
    std::function<QCoro::Task<>(QString)> onFetchJobSheetDetail{};
    platform::state::RxList<EmployeeListData>* employeeList = nullptr;
    std::function<void()> onAddEmployee{};
    std::function<QCoro::Task<>()> onSubmit{};
    // Consulted first on every press; when it answers true only onSubmitBlocked runs.
    std::function<bool()> isSubmitBlocked{};
    std::function<void()> onSubmitBlocked{};
    // A tab of a shell with a bottom bar: no app bar, the submit bar lifted clear of it.
    bool isNestedInTabBar = false;
};

class LaundryJobsheetForm final : public QWidget {
    Q_OBJECT

public:
    static inline const QString kNoCustomer =
        QStringLiteral("Please search and select a customer.");
    static inline const QString kNoName = QStringLiteral("Please enter customer name.");
    static inline const QString kNoGarment = QStringLiteral("Please select at least one garment.");
    static inline const QString kNoItemName =
        QStringLiteral("Please enter item name for selected garments.");
    static inline const QString kNoQuantity =
        QStringLiteral("Quantity must be greater than 0 for selected garments.");
    static inline const QString kNoPrice =
        QStringLiteral("Please enter a price for the selected garments.");
    static inline const QString kNoNameAndPrice =
        QStringLiteral("Please enter item name and price for selected garments.");
    static constexpr int kScrollMs = 300;
    static constexpr int kFocusDelayMs = 350;
    static constexpr const char* kScrollAnimationName = "laundryScroll";

    // What the payment block shows.
    enum class PaymentBlock { None, Advance, Status };

    explicit LaundryJobsheetForm(LaundryJobsheetFormOptions options, QWidget* parent = nullptr);
    ~LaundryJobsheetForm() override;

    // The laundry checks; reports the first failure (toast, scroll, delayed focus).
    bool _validateLaundryForm();
    // The press of the submit button.
    void submit();
    // Fills the address from a place the location search returned.
    void applyLocationResult(const QVariantMap& map);

    [[nodiscard]] PaymentBlock paymentBlock() const;
    [[nodiscard]] QString submitLabel() const;
    // The submit button takes no press (a delivered or closed job card without rework).
    [[nodiscard]] bool isSubmitLocked() const;
    [[nodiscard]] bool isSubmitting() const;
    [[nodiscard]] int submitBarBottomPadding() const;
    [[nodiscard]] ShakeWidget* submitShakeKey() const;
    [[nodiscard]] NormalButton* submitButton() const;
    [[nodiscard]] QScrollArea* scrollArea() const;
    [[nodiscard]] LaundryCustomerSelectionCard* customerCard() const;

    platform::state::Rx<bool> notesExpanded{false};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] GenericJobsheetController& c() const { return *controller_; }
    QWidget* buildAppBar();
    QWidget* buildFormContent();
    QWidget* buildAddressDetailsSection();
    QWidget* buildLocationField();
    QWidget* buildAddressPart(const char* name, const QString& label, const QString& hint,
                              int part);
    QWidget* buildMobileField();
    QWidget* buildBillSummaryCard();
    QWidget* buildPaymentDetailsSection();
    QWidget* buildAdvancePaymentSection();
    QWidget* buildFinalPaymentSection();
    QWidget* buildReceivedPaymentDetails(bool locked);
    QWidget* buildLaundryDetailsCard();
    QWidget* buildEmployeeSelectionCard();
    QWidget* buildReworkOrCallbackSection();
    QWidget* buildNotesAndRemarksCard();
    QWidget* buildBottomBar();
    void refreshPaymentBlock();
    void scrollTo(int value);
    void focusLater(std::function<QWidget*()> target);
    QCoro::Task<> openLocationSearch();
    QCoro::Task<> runOpening();

    LaundryJobsheetFormOptions options_;
    std::shared_ptr<GenericJobsheetController> controller_;
    QPointer<QScrollArea> scroll_;
    QPointer<JobsheetSubmitBar> submitBar_;
    QPointer<LaundryCustomerSelectionCard> customerCard_;
    // Follows what the payment block shows, so typing an amount does not rebuild it.
    platform::state::Rx<int> paymentBlock_{0};
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
