#include "corvane/widget/cards/payment/round_off_edit_row.h"

#include "corvane/widget/cards/payment/bill_card_source.h"
#include "corvane/widget/cards/payment/bill_edit_line.h"
#include "corvane/widget/decimal_amount_input_formatter.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/number/amount.h"

#include <QFrame>
#include <QVBoxLayout>

namespace corvane {

namespace {

QString fieldText(double amount) {
    return amount == 0.0 ? QString() : platform::number::fixed2(amount);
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
    divider->setStyleSheet(QStringLiteral("color: #EEEEEE;"));
    divider_ = divider;
    layout->addWidget(divider);
    line_ = new BillEditLine(QStringLiteral("Round Off"), QStringLiteral("calculate"),
                             QColor(0x21, 0x21, 0x21), QStringLiteral("±0.00"), this);
    line_->editor()->setInputFormatters(
        {std::make_shared<DecimalAmountInputFormatter>(std::nullopt, true)});
    text_->setText(fieldText(source_->roundOffAmount().get()));
    lastWritten_ = source_->roundOffAmount().get();
    line_->setController(text_.get());
    connect(line_->editor(), &FormattedLineEdit::userEdited, this, [this] { applyRoundOff(); });
    layout->addWidget(line_);
    errorWatch_ = source_->roundOffErrorText().listen([this](const QString&) { refreshMessage(); });
    amountWatch_ = source_->roundOffAmount().listen(
        [this](const double& amount) { followController(amount); });
    refreshMessage();
    setTotal(0.0);
}

RoundOffEditRow::~RoundOffEditRow() {
    line_->setController(nullptr);
}

void RoundOffEditRow::setTotal(double total) {
    total_ = total;
    setVisible(total_ > 0);
}

double RoundOffEditRow::base() const {
    using platform::number::parseAmount;
    const double transport =
        parseAmount(source_->transportationAmountController().text().trimmed());
    if (source_->isVoucher())
        return source_->totalAmount().get();
    double discounts = parseAmount(source_->receivedDiscountController().text().trimmed());
    for (const auto& payment : source_->discountPayments().get())
        discounts += payment.paymentAmount.value_or(0.0);
    return platform::number::roundTo2(source_->totalAmountWithTax().get() + transport - discounts);
}

double RoundOffEditRow::suggestionFor(double base) {
    return platform::number::roundTo2(platform::number::roundToRupee(base) - base);
}

void RoundOffEditRow::applyRoundOff() {
    const QString typed = text_->text().trimmed();
    const double value = platform::number::parseAmount(typed);
    const double g = base();
    const double suggestion = suggestionFor(g);
    if (typed.isEmpty() || value == 0.0 || platform::number::roundTo2(value) == suggestion) {
        error_.reset();
    } else {
        error_ = QStringLiteral("Suggested: ") +
                 (suggestion > 0 ? QStringLiteral("+") : QString()) +
                 platform::number::fixed2(suggestion);
    }
    refreshMessage();
    lastWritten_ = value;
    source_->roundOffAmount().set(value);
    source_->roundOffFlag().set(value != 0.0);
    source_->finalTotalAmount().set(platform::number::roundTo2(g + value));
}

void RoundOffEditRow::followController(double amount) {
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

void RoundOffEditRow::refreshMessage() {
    std::optional<QString> shown = error_;
    if (!shown && !source_->roundOffErrorText().get().isEmpty())
        shown = source_->roundOffErrorText().get();
    line_->setMessage(shown);
    line_->setAlert(shown.has_value());
}

} // namespace corvane
