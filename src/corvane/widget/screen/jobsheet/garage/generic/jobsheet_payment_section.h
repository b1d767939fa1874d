// The payment entry of the job card form: an advance payment (account, amount, date and time)
// while work is open, and once the job is ready the payment status ("Received" or "Pending")
// with the received account, amount and discount. Nothing is shown without a picked service
// or spare part, nor at settlement when nothing is due. The block is rebuilt only when it
// changes kind or lock, so typing into its fields is never interrupted; the lock is read when
// a block is built and its edits are ignored while it was set.
#pragma once

#include "corvane/widget/screen/jobsheet/garage/generic/jobsheet_money_sections.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

namespace corvane {

class CashBankAccountDropdown;
class GenericCustomerController;
class GenericJobsheetController;

class JobsheetPaymentSection final : public QWidget {
    Q_OBJECT
public:
    using PaymentBlock = JobsheetMoneySections::PaymentBlock;

    static constexpr QLatin1String kReceived{"received"};
    static constexpr QLatin1String kPending{"pending"};
    static constexpr QLatin1String kStatusErrorText{"Please select payment status"};

    explicit JobsheetPaymentSection(std::shared_ptr<GenericJobsheetController> controller,
                                    QWidget* parent = nullptr);
    ~JobsheetPaymentSection() override;

    [[nodiscard]] PaymentBlock block() const { return block_; }
    // The shown block's header ("Advance payment", "Payment status"); empty when none.
    [[nodiscard]] QString headerText() const;

    // A tap on "Received" or "Pending" (`choice` in lower case; empty clears): stores it,
    // clears the status error and, unless it is "received", empties what only a received
    // payment carries. Ignored while `disabled`.
    static void choosePaymentStatus(GenericJobsheetController& c, const QString& choice,
                                    bool disabled);
    // Asks the service for the cash and bank accounts while none are listed (not loaded yet,
    // or the last load failed); a load already on its way is joined, never sent twice.
    static void
    askForAccountsWhenMissing(const std::shared_ptr<GenericCustomerController>& customers);

private:
    // An account field opened on an empty list asks for the accounts again.
    static void askWhenOpenedEmpty(CashBankAccountDropdown* dropdown,
                                   std::shared_ptr<GenericCustomerController> customers);
    void refresh();
    QWidget* buildAdvance(bool disabled);
    QWidget* buildFinal(bool disabled);
    QWidget* buildReceivedDetails(bool disabled);

    std::shared_ptr<GenericJobsheetController> c_;
    PaymentBlock block_ = PaymentBlock::None;
    bool builtDisabled_ = false;
    bool built_ = false;
    QPointer<QWidget> content_;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
