/*
 * Runs an amount field whose value rounds a bill to the whole rupee and keeps it in step with the
 * shared bill source in both directions. A user edit goes through applyRoundOff, which compares
 * the typed value with the suggestion for the current base and then writes round-off, flag and
 * final total to the source. A change from the source comes back through followController, and
 * `lastWritten_` tells such a change from the echo of the row's own write. Messages from either
 * side meet in refreshMessage.
 */
#include "corvane/widget/cards/payment/round_off_edit_row.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/jobsheet_bill_calculator.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/payment/bill_card_source.h"
#include "corvane/widget/cards/payment/bill_edit_line.h"
#include "corvane/widget/decimal_amount_input_formatter.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/number/money.h"

#include <QFrame>
#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::number::Money;

// Zero becomes empty text so that the field shows its "±0.00" hint; 0.5 becomes "0.50".
QString fieldText(Money amount) {
    return amount.isZero() ? QString() : amount.toFixed2();
}

} // namespace

RoundOffEditRow::RoundOffEditRow(std::shared_ptr<BillCardSource> source, QWidget* parent)
    : QWidget(parent)
    , source_(std::move(source))
    , text_(std::make_unique<TextEditingController>()) {
    setObjectName(QStringLiteral("roundOffEditRow"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(AppTheme::dividerSheet(AppColors::grey200, AppTheme::Divider::Rule));
    divider_ = divider;
    layout->addWidget(divider);
    line_ = new BillEditLine(QStringLiteral("Round Off"), QStringLiteral("calculate"),
                             detail::argb(Shades::grey900), QStringLiteral("±0.00"), this);
    line_->editor()->setInputFormatters(
        {std::make_shared<DecimalAmountInputFormatter>(std::nullopt, true)});
    // The field is filled before the edit signal is connected, and `lastWritten_` starts at the
    // same value, so a later notification carrying that amount changes nothing.
    text_->setText(fieldText(source_->roundOffAmount().get()));
    lastWritten_ = source_->roundOffAmount().get();
    line_->setController(text_.get());
    connect(line_->editor(), &FormattedLineEdit::userEdited, this, [this] { applyRoundOff(); });
    layout->addWidget(line_);
    errorWatch_ = source_->roundOffErrorText().listen([this](const QString&) { refreshMessage(); });
    amountWatch_ =
        source_->roundOffAmount().listen([this](const Money& amount) { followController(amount); });
    refreshMessage();
    // Keeps the row hidden until the card passes a positive total.
    setTotal(Money{});
}

// `text_` is destroyed with the members, before the QWidget base deletes the child line, so the
// line has to let go of the controller first.
RoundOffEditRow::~RoundOffEditRow() {
    line_->setController(nullptr);
}

void RoundOffEditRow::setTotal(Money total) {
    total_ = total;
    setVisible(total_.isPositive());
}

// For a job sheet with 1000.00 including tax, 50.75 transportation, a 20.00 discount and one
// discount payment of 5.00, the base is 1025.75.
Money RoundOffEditRow::base() const {
    if (source_->isVoucher())
        return source_->totalAmount().get();
    const Money transport =
        Money::fromTextOrZero(source_->transportationAmountController().text().trimmed());
    Money discounts = Money::fromTextOrZero(source_->receivedDiscountController().text().trimmed());
    for (const auto& payment : source_->discountPayments().get())
        discounts += Money::fromNumberOrZero(payment.paymentAmount);
    return JobsheetBillCalculator::bill(source_->totalAmountWithTax().get(), transport, discounts);
}

// A base of 1025.75 gives 0.25, and 1025.40 gives -0.40.
Money RoundOffEditRow::suggestionFor(Money base) {
    return JobsheetBillCalculator::suggestedRoundOff(base);
}

void RoundOffEditRow::applyRoundOff() {
    source_->noteTotalsInputEdited();
    const QString typed = text_->text().trimmed();
    const Money value = Money::fromTextOrZero(typed);
    const Money g = base();
    const Money suggestion = suggestionFor(g);
    // No round-off at all is as acceptable as the suggested one. Any other value gets the hint but
    // is still written below, so the message does not block the edit.
    if (typed.isEmpty() || value.isZero() || value == suggestion) {
        error_.reset();
    } else {
        error_ = QStringLiteral("Suggested: ") +
                 (suggestion.isPositive() ? QStringLiteral("+") : QString()) +
                 suggestion.toFixed2();
    }
    refreshMessage();
    // Set before the source is written: a notification raised by that write then finds an equal
    // amount and returns early in followController.
    lastWritten_ = value;
    source_->roundOffAmount().set(value);
    source_->roundOffFlag().set(!value.isZero());
    // Uses the base read at the start of this edit: 1025.75 with 0.25 typed gives 1026.00.
    source_->finalTotalAmount().set(g + value);
}

void RoundOffEditRow::followController(Money amount) {
    if (lastWritten_ && *lastWritten_ == amount)
        return;
    lastWritten_ = amount;
    // The user's own typing stays as it is: the field keeps its text while it is the focus of
    // its window.
    if (line_->editor()->window()->focusWidget() == line_->editor())
        return;
    text_->setText(fieldText(amount));
}

void RoundOffEditRow::clearMessage() {
    error_.reset();
    refreshMessage();
}

// The row's own hint wins over the source's error text, which shows only when there is no hint.
// That is why clearMessage can still leave a message standing.
void RoundOffEditRow::refreshMessage() {
    std::optional<QString> shown = error_;
    if (!shown && !source_->roundOffErrorText().get().isEmpty())
        shown = source_->roundOffErrorText().get();
    line_->setMessage(shown);
    line_->setAlert(shown.has_value());
}

} // namespace corvane
