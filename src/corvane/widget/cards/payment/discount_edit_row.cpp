/*
 * Turns each user edit of the shared discount field into a limit check, a message and a
 * recalculation by the source. A message comes either from the check made here or from the
 * source's own error text, which is watched; refreshMessage merges the two for the line.
 */
#include "corvane/widget/cards/payment/discount_edit_row.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/payment/bill_card_source.h"
#include "corvane/widget/cards/payment/bill_edit_line.h"
#include "corvane/widget/decimal_amount_input_formatter.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/number/money.h"

#include <QVBoxLayout>

namespace corvane {

DiscountEditRow::DiscountEditRow(std::shared_ptr<BillCardSource> source, QWidget* parent)
    : QWidget(parent)
    , source_(std::move(source)) {
    setObjectName(QStringLiteral("discountEditRow"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    line_ = new BillEditLine(QStringLiteral("Discount"), QStringLiteral("local_offer"),
                             detail::argb(Shades::materialTeal), QStringLiteral("0.00"), this);
    line_->editor()->setInputFormatters({std::make_shared<DecimalAmountInputFormatter>()});
    line_->setController(&source_->receivedDiscountController());
    connect(line_->editor(), &FormattedLineEdit::userEdited, this, [this] { applyDiscount(); });
    layout->addWidget(line_);
    errorWatch_ = source_->discountErrorText().listen([this](const QString&) { refreshMessage(); });
    // Shows an error text that the source already holds when the row is built.
    refreshMessage();
}

void DiscountEditRow::applyDiscount() {
    const QString text = source_->receivedDiscountController().text().trimmed();
    using platform::number::Money;
    // A discount equal to the limit passes: with a limit of 500.00, 500 is accepted and 500.01
    // gives "Max discount: ₹500.00". The recalculation below runs in both cases.
    const Money value = Money::fromTextOrZero(text);
    const Money limit =
        source_->isVoucher() ? source_->totalAmount().get() : source_->totalAmountWithTax().get();
    if (value > limit)
        error_ = QStringLiteral("Max discount: ₹") + limit.toFixed2();
    else
        error_.reset();
    refreshMessage();
    if (source_->isVoucher()) {
        source_->calculateTotals();
        return;
    }
    source_->recalculateRoundOff();
    // Tests the text, not the amount, so emptying the field recalculates but leaves the payment
    // state as it was.
    if (!text.isEmpty())
        source_->paymentReceiveOrPending().set(QStringLiteral("received"));
}

void DiscountEditRow::clearMessage() {
    // Drops this row's own error; an error text of the source can still show afterwards.
    error_.reset();
    refreshMessage();
}

void DiscountEditRow::refreshMessage() {
    // The row's own error wins over the source's text, which is ignored for a voucher.
    std::optional<QString> shown = error_;
    if (!shown && !source_->isVoucher() && !source_->discountErrorText().get().isEmpty())
        shown = source_->discountErrorText().get();
    line_->setMessage(shown);
}

} // namespace corvane
