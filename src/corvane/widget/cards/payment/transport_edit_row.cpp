/*
 * Binds an amount field straight to the bill source's transportation text, so the row keeps no
 * amount of its own. Each user edit runs applyTransport, which sets or clears the row's message
 * and then starts the recompute that fits the kind of bill. The source's error text is watched
 * too, and refreshMessage decides which of the two messages is shown.
 */
#include "corvane/widget/cards/payment/transport_edit_row.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/payment/bill_card_source.h"
#include "corvane/widget/cards/payment/bill_edit_line.h"
#include "corvane/widget/decimal_amount_input_formatter.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/number/money.h"

#include <QVBoxLayout>

namespace corvane {

TransportEditRow::TransportEditRow(std::shared_ptr<BillCardSource> source, QWidget* parent)
    : QWidget(parent)
    , source_(std::move(source)) {
    setObjectName(QStringLiteral("transportEditRow"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    line_ = new BillEditLine(QStringLiteral("Transportation"), QStringLiteral("local_shipping"),
                             detail::argb(Shades::materialBlueGrey), QStringLiteral("0.00"), this);
    line_->editor()->setInputFormatters({std::make_shared<DecimalAmountInputFormatter>()});
    line_->setController(&source_->transportationAmountController());
    connect(line_->editor(), &FormattedLineEdit::userEdited, this, [this] { applyTransport(); });
    layout->addWidget(line_);
    errorWatch_ =
        source_->transportationErrorText().listen([this](const QString&) { refreshMessage(); });
    // The listener reports later changes; this call shows an error text the source already holds.
    refreshMessage();
}

// By the time this runs, the source's controller already has the new text. Empty text counts as
// zero and clears the message.
void TransportEditRow::applyTransport() {
    const auto value = platform::number::Money::fromTextOrZero(
        source_->transportationAmountController().text().trimmed());
    if (value.isNegative())
        error_ = QStringLiteral("Invalid amount");
    else
        error_.reset();
    refreshMessage();
    // Runs for a negative amount as well, since the check only sets the message. A voucher has its
    // totals calculated, while a job sheet has its round-off recalculated.
    if (source_->isVoucher())
        source_->calculateTotals();
    else
        source_->recalculateRoundOff();
}

void TransportEditRow::clearMessage() {
    error_.reset();
    refreshMessage();
}

void TransportEditRow::refreshMessage() {
    std::optional<QString> shown = error_;
    // The source's transportation error is used for job sheets only; a voucher row shows nothing
    // but its own message.
    if (!shown && !source_->isVoucher() && !source_->transportationErrorText().get().isEmpty())
        shown = source_->transportationErrorText().get();
    line_->setMessage(shown);
}

} // namespace corvane
