// The money checks of a job card submit: the account and amount of a payment go together, and
// the discount, the received payment and the advance stay within what is still due. Amounts
// are read as exact money (what does not read counts as 0) and compared in whole paise, so "1,500"
// is checked as 1500 and 0.10 + 0.20 against a due of 0.30 passes.
//
//     JobCardPaymentInput in;
//     in.advanceText = c->advancePaymentController.text();
//     ...
//     if (const auto refusal = JobCardPaymentCheck::firstRefusal(in))
//         ModernToast::showError(*refusal, this);
#pragma once

#include "platform/number/money.h"

#include <QString>

#include <optional>

namespace corvane {

struct JobCardPaymentInput {
    // The typed texts of the advance, the received payment and the discount.
    QString advanceText{};
    QString receivedText{};
    QString discountText{};
    // The chosen accounts as text (id, else name); empty when none is chosen.
    QString advanceAccount{};
    QString receivedAccount{};
    // What is still due before the payment being typed.
    platform::number::Money due{};
    // An existing job card is saved (the messages speak of the remaining due).
    bool edit = false;
    // The job card's status settles it (ready, job done, awaiting pickup, delivered, closed).
    bool settlementStatus = false;
    // The payment status is "received".
    bool paymentReceived = false;
};

class JobCardPaymentCheck final {
public:
    JobCardPaymentCheck() = delete;

    static inline const QString kSelectAccount =
        QStringLiteral("Please select Cash / Bank Account when entering amount");
    static inline const QString kEnterAmount =
        QStringLiteral("Please enter payment amount when selecting Cash / Bank Account");

    // A money text in paise, 0 when the text does not read.
    [[nodiscard]] static qint64 paiseOf(const QString& text);

    // The first message that refuses the submit, in the order: advance pairing (only while
    // the status does not settle the job card), received pairing (only for a settling status
    // with the payment received and something due), then the five amount limits.
    [[nodiscard]] static std::optional<QString> firstRefusal(const JobCardPaymentInput& in);

    // The advance text rewritten from its amount: 500.00 gives "500", 0250.50 gives "250.5".
    [[nodiscard]] static QString advanceTextOf(const QString& text);
};

} // namespace corvane
