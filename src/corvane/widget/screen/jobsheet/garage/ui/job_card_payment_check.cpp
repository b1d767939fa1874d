/*
 * Finds the first reason to refuse a job card's payments, or returns nullopt when there is none.
 * firstRefusal turns the typed texts into paise once, runs the pairing checks, then compares with
 * the due, single amounts before sums, so an amount that is too large by itself is named before
 * any total. No state is kept between calls.
 */
#include "corvane/widget/screen/jobsheet/garage/ui/job_card_payment_check.h"

#include "platform/number/money.h"

namespace corvane {

namespace {

// The pairing of one payment's amount and account.
std::optional<QString> pairingRefusal(qint64 amount, const QString& account) {
    // An amount of 0 or less counts as not entered: 0 without an account passes, 0 with an account
    // asks for the amount.
    if (amount > 0 && account.isEmpty())
        return JobCardPaymentCheck::kSelectAccount;
    if (!account.isEmpty() && amount <= 0)
        return JobCardPaymentCheck::kEnterAmount;
    return std::nullopt;
}

QString limitMessage(bool edit, const char* subject, bool exceed) {
    const QString verb =
        exceed ? QStringLiteral(" cannot exceed ") : QStringLiteral(" cannot be greater than ");
    const QString limit = edit ? QStringLiteral("remaining due") : QStringLiteral("total");
    return QString::fromUtf8(subject) + verb + limit;
}

} // namespace

qint64 JobCardPaymentCheck::paiseOf(const QString& text) {
    return platform::number::Money::fromTextOrZero(text.trimmed()).paise();
}

std::optional<QString> JobCardPaymentCheck::firstRefusal(const JobCardPaymentInput& in) {
    const qint64 advance = paiseOf(in.advanceText);
    const qint64 received = paiseOf(in.receivedText);
    const QString discountText = in.discountText.trimmed();
    const qint64 discount = paiseOf(discountText);
    const qint64 due = in.due.paise();

    if (!in.settlementStatus && (advance > 0 || !in.advanceAccount.isEmpty())) {
        if (auto refusal = pairingRefusal(advance, in.advanceAccount))
            return refusal;
    }
    if (in.settlementStatus && in.paymentReceived && due > 0 &&
        (received > 0 || !in.receivedAccount.isEmpty())) {
        if (auto refusal = pairingRefusal(received, in.receivedAccount))
            return refusal;
    }
    if (!discountText.isEmpty() && discount > due)
        return limitMessage(in.edit, "Discount amount", false);
    if (received > 0 && received > due)
        return limitMessage(in.edit, "Received amount", false);
    if (advance > 0 && advance > due)
        return limitMessage(in.edit, "Advance amount", false);
    // Catches parts that fit singly but not together: with 1000.00 due, 700.00 received and a
    // 400.00 discount make 110000 paise against 100000.
    if ((received > 0 || !discountText.isEmpty()) && received + discount > due)
        return limitMessage(in.edit, "Received amount + discount", true);
    // The advance counts here whatever the status, although its pairing is checked only while the
    // status does not settle the card.
    if (received + advance + discount > due)
        return limitMessage(in.edit, "Total of payments and discounts", true);
    return std::nullopt;
}

QString JobCardPaymentCheck::advanceTextOf(const QString& text) {
    return platform::number::Money::fromTextOrZero(text.trimmed()).toTextWithoutPointZero();
}

} // namespace corvane
