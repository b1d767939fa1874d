/*
 * Draws a bill from the figures of its BillCardSource and starts the edit and delete actions on
 * recorded payments. A change in a watched value or text field queues one redraw, which sets the
 * visibility of the inline editors and raises tick_; the three rebuilders watch tick_ and build
 * their rows anew from the derived getters. A payment action resolves the job sheet id, opens a
 * dialog and hands the writing to a free coroutine, which reloads the job sheet after success.
 * That reload feeds the observables and so leads back to a redraw. The coroutines hold the source
 * by shared pointer, so a running write does not depend on the card.
 */
#include "corvane/widget/cards/payment/bill_amount_card.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/payment/discount_edit_row.h"
#include "corvane/widget/cards/payment/round_off_edit_row.h"
#include "corvane/widget/cards/payment/transport_edit_row.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/payment/payment_edit_dialog.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/number/money.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/rx_rebuilder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::number::Money;

const QColor kGrey = detail::argb(Shades::grey600);
const QColor kTeal = detail::argb(Shades::materialTeal);

// Cuts the kind at its first space, so "Advance Payment" gives "Advance" and the drawn label
// becomes "Advance 1".
QString wordOf(const QString& kind) {
    return kind.section(QLatin1Char(' '), 0, 0);
}

// A payment without an id gives an empty string, which is then passed on as the payment id.
QString idText(const std::optional<qint64>& id) {
    return id ? QString::number(*id) : QString();
}

// A free function with by-value parameters: they live in the coroutine frame, so the save can run
// on after the card or the clicked row is destroyed. The result is false for a refused update and
// for any exception, which is logged here and does not reach the dialog.
QCoro::Task<bool> savePaymentEdit(std::shared_ptr<BillCardSource> source, QString jobsheetId,
                                  BillAmountCard::PaymentLine payment, PaymentEditResult result) {
    try {
        const auto writer = platform::state::Registry::instance().put<CustomAddUpdateController>(
            [] { return std::make_shared<CustomAddUpdateController>(); }, QString(), true);
        JobsheetPaymentOptions options;
        options.accountId = result.accountId;
        // For a discount the edited amount travels twice, as the payment amount and as the
        // discount amount in the options. Other kinds leave the option unset.
        if (payment.kind.contains(QLatin1String("Discount")))
            options.discountAmount = result.amount;
        auto updating = writer->updateJobsheetPayment(jobsheetId, result.amount, result.paymentDate,
                                                      idText(payment.id), result.paymentBy,
                                                      payment.kind, options);
        const bool updated = co_await std::move(updating);
        // The reload is awaited before returning, so a true result means the job sheet has already
        // been fetched again.
        if (updated) {
            auto reloading = source->fetchJobListDetail(jobsheetId);
            co_await std::move(reloading);
        }
        co_return updated;
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error updating payment: "));
    }
    co_return false;
}

// Works through shared handles only: busy is the confirm button's loading flag, and dialog is a
// guarded pointer that turns null when the dialog is destroyed. Neither needs the card to be
// alive.
QCoro::Task<> runDiscountDelete(std::shared_ptr<BillCardSource> source,
                                std::optional<QString> jobsheetId, QString paymentId,
                                std::shared_ptr<platform::state::Rx<bool>> busy,
                                std::shared_ptr<QPointer<QWidget>> dialog) {
    try {
        // Without a job sheet id nothing is sent. The message goes to the owner's callback if
        // there is one, else to a toast, and the dialog then closes below as after a request.
        if (!jobsheetId) {
            const auto onError = source->onErrorMessage();
            if (onError)
                onError(QString(BillAmountCard::kMissingJobsheetId), *dialog);
            else
                ModernToast::showError(QString(BillAmountCard::kMissingJobsheetId));
        } else {
            const auto writer =
                platform::state::Registry::instance().put<CustomAddUpdateController>(
                    [] { return std::make_shared<CustomAddUpdateController>(); }, QString(), true);
            auto deleting = writer->deleteJobsheetPayment(*jobsheetId, paymentId);
            const bool deleted = co_await std::move(deleting);
            if (deleted) {
                auto reloading = source->fetchJobListDetail(*jobsheetId);
                co_await std::move(reloading);
            }
        }
        // Reached by each path that did not throw. The dialog may have been destroyed during the
        // awaits, so the guarded pointer is tested first.
        if (*dialog)
            platform::ui::OverlayHost::closeEnclosing(*dialog);
    } catch (...) {
        // The dialog stays open for another try.
        ControllerRequest::logCaught(QStringLiteral("Error deleting discount: "));
    }
    // Placed after the catch so that success and failure both clear it; left true, it would make
    // the dialog's confirm handler ignore further clicks.
    busy->set(false);
}

} // namespace

// Builds the sections once, in their order on screen. Only the contents of the three rebuilders
// are replaced later; the editor rows between them keep their widgets and with them focus and
// cursor. The body must use source_, since the parameter has been moved from.
BillAmountCard::BillAmountCard(std::shared_ptr<BillCardSource> source,
                               std::optional<QString> jobsheetId, OnDeletePayment onDeletePayment,
                               FormatAmount formatAmount, QWidget* parent)
    : QFrame(parent)
    , source_(std::move(source))
    , jobsheetId_(std::move(jobsheetId))
    , onDeletePayment_(std::move(onDeletePayment))
    , formatAmount_(std::move(formatAmount)) {
    // The style sheet selects by this name, so the outline and radius apply to the card alone and
    // are not inherited by its child widgets.
    setObjectName(QStringLiteral("billAmountCard"));
    setStyleSheet(AppTheme::cardSheet(QStringLiteral("#billAmountCard"),
                                      CardLook().withOutline(AppColors::grey300).withRadius(14)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(4);
    // The rebuilder calls its builder again when tick_ changes; the builders take no arguments and
    // read the current state through the getters.
    taxSplit_ = new platform::ui::RxRebuilder([this] { return buildTaxSplit(); }, this);
    taxSplit_->watch(tick_);
    layout->addWidget(taxSplit_);
    transport_ = new TransportEditRow(source_, this);
    layout->addWidget(transport_);
    fixedDiscount_ = new platform::ui::RxRebuilder([this] { return buildFixedDiscount(); }, this);
    fixedDiscount_->watch(tick_);
    layout->addWidget(fixedDiscount_);
    discount_ = new DiscountEditRow(source_, this);
    layout->addWidget(discount_);
    roundOff_ = new RoundOffEditRow(source_, this);
    layout->addWidget(roundOff_);
    totals_ = new platform::ui::RxRebuilder([this] { return buildTotals(); }, this);
    totals_->watch(tick_);
    layout->addWidget(totals_);
    // The watchers report only changes, so the explicit redraw gives the rows their first
    // visibility and the editors their first total.
    watch();
    redraw();
}

// The text fields belong to the controller and can outlive the card. QObject would cut these
// connections itself, but only after the members here are gone, so they are cut first.
BillAmountCard::~BillAmountCard() {
    for (const auto& connection : connections_)
        disconnect(connection);
}

// Runs once, from the constructor. The branch on isVoucher() is therefore taken once as well, and
// the source must keep its kind for the life of the card. A getter that reads a new observable
// needs that observable added here, or its line goes stale.
void BillAmountCard::watch() {
    const auto on = [this](auto& observable) {
        watches_.push_back(observable.listen([this](const auto&) { scheduleRedraw(); }));
    };
    BillCardSource& s = *source_;
    // A voucher has no trigger and returns null here.
    if (auto* trigger = s.paymentAmountTrigger())
        on(*trigger);
    on(s.isEditMode());
    on(s.jobListDetail());
    on(s.finalTotalAmount());
    on(s.advancePayments());
    on(s.receivedPayments());
    on(s.discountPayments());
    on(s.shouldDisableFields());
    on(s.selectedJobsheetId());
    on(s.roundOffAmount());
    if (s.isVoucher()) {
        on(s.taxableAmount());
        on(s.igstAmount());
        on(s.sgstAmount());
        on(s.cgstAmount());
        on(s.totalTax());
        on(s.gstType());
        on(s.totalAmount());
    } else {
        on(s.totalTaxableAmount());
        on(s.totalIgstAmount());
        on(s.totalSgstAmount());
        on(s.totalCgstAmount());
        on(s.calculatedInvoiceType());
        on(s.totalAmountWithTax());
    }
    // The two amounts are typed into text fields and not held in an Rx, so their textChanged
    // signal takes the place of listen().
    for (TextEditingController* field :
         {&s.receivedDiscountController(), &s.transportationAmountController()})
        connections_.push_back(connect(field, &TextEditingController::textChanged, this,
                                       [this] { scheduleRedraw(); }));
}

// Merges a burst of changes: a recalculation that sets taxable, SGST, CGST and total in one go
// calls this four times but queues one redraw, which then sees all four new values. With the card
// as context object, the timer call is dropped if the card is destroyed first.
void BillAmountCard::scheduleRedraw() {
    if (redrawPending_)
        return;
    redrawPending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before redrawing, so a change caused by the redraw itself can queue another one.
        redrawPending_ = false;
        redraw();
    });
}

// Settles the three editor rows first and bumps tick_ last, so the rebuilt sections are drawn
// after the editors are up to date.
void BillAmountCard::redraw() {
    ++redrawCount_;
    const bool transport = showsTransportation();
    // The message is cleared only on the step from visible to hidden, not on each redraw while the
    // row is hidden anyway.
    if (!transport && transport_->isVisible())
        transport_->clearMessage();
    transport_->setVisible(transport);
    // The complement of the test in buildFixedDiscount(): while the bill is adjustable, a voucher
    // or a loaded job sheet gets the editor, and any other job sheet gets the read-only line.
    // Change both together, or the discount shows twice or not at all.
    const bool discountEditor = isAdjustable() && (source_->isVoucher() || isDetailsMode());
    if (!discountEditor && discount_->isVisible())
        discount_->clearMessage();
    discount_->setVisible(discountEditor);
    // The row gets the total in either case, and hiding comes after it, so the row ends up hidden
    // whatever setTotal() does to its visibility.
    const bool roundOff = isAdjustable() && showsRoundOff();
    roundOff_->setTotal(total());
    if (!roundOff)
        roundOff_->setVisible(false);
    // Counting up makes the value differ at each redraw, which is what makes the rebuilders run;
    // the number itself has no meaning.
    tick_.set(tick_.get() + 1);
}

// --- Derived values ------------------------------------------------------------------------

Money BillAmountCard::total() const {
    return source_->computedTotal();
}

Money BillAmountCard::typedDiscount() const {
    return Money::fromTextOrZero(source_->receivedDiscountController().text().trimmed());
}

// Requires a loaded record as well as edit mode, so code behind this check may call first() on the
// list.
bool BillAmountCard::isDetailsMode() const {
    return source_->isEditMode().get() && !source_->jobListDetail().get().isEmpty();
}

// With a loaded record the due amount is worked out from that record; otherwise from the bill
// being entered.
Money BillAmountCard::due() const {
    return isDetailsMode() ? source_->computedDynamicDueFromDetails() : source_->computedDue();
}

// Discount and round-off need a bill above zero. A job sheet must also have reached a ready
// status, while a voucher can be adjusted at any time.
bool BillAmountCard::isAdjustable() const {
    return total().isPositive() && (source_->isVoucher() || source_->isReadyStatus());
}

// Governs only the edit and delete icons of the payment lines; the inline editors follow
// isAdjustable().
bool BillAmountCard::isEditable() const {
    return !source_->isDeliveredStatus() && !source_->shouldDisableFields().get();
}

bool BillAmountCard::showsTransportation() const {
    // Off without the settings.
    return source_->invoiceTransportationSetting() == QStringLiteral("1") && total().isPositive() &&
           (source_->isVoucher() || source_->isReadyStatus());
}

// Shows the row if a round-off is already set, even with the setting off, or if the setting is on
// and the bill has odd paise. Total 1000.40, transport 50 and discount 20 make 1030.40, so the row
// shows; with a discount of 20.40 the bill is 1030.00 and the row hides unless a round-off is set.
bool BillAmountCard::showsRoundOff() const {
    const Money t = total();
    if (!t.isPositive())
        return false;
    // Unlike the transportation, the round-off counts as on without the settings.
    const auto roundOffSetting = source_->invoiceRoundOffSetting();
    const bool setting = !roundOffSetting || *roundOffSetting == QLatin1String("1");
    const Money r = source_->roundOffAmount().get();
    const Money transport =
        Money::fromTextOrZero(source_->transportationAmountController().text().trimmed());
    Money discounts = typedDiscount();
    // On a job sheet, discounts already recorded as payments lower the bill along with the typed
    // one.
    if (!source_->isVoucher()) {
        for (const auto& payment : source_->discountPayments().get())
            discounts += Money::fromNumberOrZero(payment.paymentAmount);
    }
    const Money bill = transport + t - discounts;
    return !r.isZero() || (setting && !bill.paisePart().isZero());
}

// Tries the sources in order: the computed final amount, zero for a bill that really computes to
// zero, the loaded record's amount, then total less typed discount. Example: items of 500 with a
// discount of 500 give a final amount of 0 and a positive total, so 0 is shown and not the older
// stored bill.
Money BillAmountCard::totalBillAmount() const {
    const Money final = source_->finalTotalAmount().get();
    if (!final.isZero())
        return final;
    // A computed bill of 0 shows 0; the loaded figures stand in only while none is computed.
    if (total().isPositive())
        return Money{};
    if (isDetailsMode())
        return Money::fromNumberOrZero(source_->jobListDetail().get().first().billAmount);
    return total() - typedDiscount();
}

// Joins the three lists in a fixed order while numbering restarts in each. Two advances and one
// received payment become Advance 1, Advance 2 and Received 1, at positions 0, 1 and 2;
// editButton() and deleteButton() take these positions.
QList<BillAmountCard::PaymentLine> BillAmountCard::paymentLines() const {
    QList<PaymentLine> lines;
    if (!isDetailsMode())
        return lines;
    // Generic because the three lists hold different element types that share the same field
    // names.
    const auto add = [&lines](const QString& kind, const auto& list) {
        int number = 0;
        for (const auto& payment : list) {
            lines.append(PaymentLine{kind, ++number, payment.id, payment.paymentBy,
                                     payment.paymentAmount, payment.paymentDate});
        }
    };
    add(QStringLiteral("Advance Payment"), source_->advancePayments().get());
    add(QStringLiteral("Received Payment"), source_->receivedPayments().get());
    add(QStringLiteral("Discount Payment"), source_->discountPayments().get());
    return lines;
}

// --- Drawing -------------------------------------------------------------------------------

QString BillAmountCard::money(Money amount) const {
    // The number handed to the format is the nearest double to the exact amount, so any
    // two-decimal text of it shows the amount itself.
    return QStringLiteral("₹") +
           (formatAmount_ ? formatAmount_(amount.toNumber()) : amount.toFixed2());
}

// The row starts without a parent; the layout it is added to, or the rebuilder it is returned to,
// takes it over. rowLabels() and valueOf() find the two labels by their object names, so these
// must stay in step.
QWidget* BillAmountCard::billRow(const QString& label, Money amount, bool bold,
                                 const QString& prefix, const QColor& valueColor) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(4, 3, 4, 3);
    auto* name = new QLabel(label, row);
    name->setObjectName(QStringLiteral("billRowLabel"));
    // The mixed 14 and 12.5 make the argument a double, which arg() prints as "14" or "12.5", both
    // valid in a style sheet.
    name->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: %2px;")
                            .arg((bold ? QColor(Qt::black) : kGrey).name())
                            .arg(bold ? 14 : 12.5));
    line->addWidget(name, 1);
    auto* value = new QLabel(prefix + money(amount), row);
    value->setObjectName(QStringLiteral("billRowValue"));
    value->setStyleSheet(
        QStringLiteral("color: %1; font-weight: bold; font-size: 14px;").arg(valueColor.name()));
    line->addWidget(value);
    return row;
}

// Reads the voucher's or the job sheet's own set of observables into common variables, then draws
// both alike. Lines with a zero or negative amount are left out.
QWidget* BillAmountCard::buildTaxSplit() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    BillCardSource& s = *source_;
    bool shown = false;
    Money taxable, igst, sgst, cgst, tax;
    QString type;
    if (s.isVoucher()) {
        shown = s.isGstSettingOn() || s.isGstRelated();
        taxable = s.taxableAmount().get();
        igst = s.igstAmount().get();
        sgst = s.sgstAmount().get();
        cgst = s.cgstAmount().get();
        tax = s.totalTax().get();
        type = s.gstType().get().value_or(QString());
    } else {
        shown = !s.resolvedGstOption().contains(QLatin1String("Without"));
        taxable = s.totalTaxableAmount().get();
        igst = s.totalIgstAmount().get();
        sgst = s.totalSgstAmount().get();
        cgst = s.totalCgstAmount().get();
        // A job sheet has no total-tax observable, so the parts are added: SGST 90 and CGST 90
        // give 180.
        tax = igst + sgst + cgst;
        type = s.calculatedInvoiceType().get();
    }
    // Returns a hidden box and not null; rowLabels() skips a hidden container.
    if (!shown) {
        box->hide();
        return box;
    }
    if (taxable.isPositive())
        column->addWidget(billRow(QStringLiteral("Basic Amount"), taxable));
    // IGST replaces the SGST and CGST pair, so only the parts matching the type are listed. With
    // any other type the parts are left out, but a positive total tax still gets its line.
    if (type == QLatin1String("IGST") && igst.isPositive()) {
        column->addWidget(billRow(QStringLiteral("Integrated Tax (IGST)"), igst));
    } else if (type == QLatin1String("GST")) {
        if (sgst.isPositive())
            column->addWidget(billRow(QStringLiteral("State Tax (SGST)"), sgst));
        if (cgst.isPositive())
            column->addWidget(billRow(QStringLiteral("Central Tax (CGST)"), cgst));
    }
    if (tax.isPositive())
        column->addWidget(billRow(QStringLiteral("Total Tax"), tax));
    if (tax.isPositive() || taxable.isPositive()) {
        auto* divider = new QFrame(box);
        divider->setFrameShape(QFrame::HLine);
        divider->setStyleSheet(AppTheme::dividerSheet(AppColors::grey200, AppTheme::Divider::Rule));
        column->addWidget(divider);
    }
    return box;
}

// Null means no line at all, so code that reads the rebuilder's child has to allow for null.
QWidget* BillAmountCard::buildFixedDiscount() {
    if (!isAdjustable() || source_->isVoucher() || isDetailsMode())
        return nullptr;
    return billRow(QStringLiteral("Discount"), typedDiscount(), false, QStringLiteral("— "), kTeal);
}

// Draws the total, the pending amount for job sheets and one row per recorded payment. The whole
// box is rebuilt at each redraw, so pointers to its buttons must not be kept.
QWidget* BillAmountCard::buildTotals() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(billRow(QStringLiteral("Total Bill Amount"), totalBillAmount(), true));
    if (!source_->isVoucher())
        column->addWidget(billRow(QStringLiteral("Pending Payment"), due(), true, QString(),
                                  ThemeColors::danger()));
    const QList<PaymentLine> lines = paymentLines();
    const bool editable = isEditable();
    // Counts across all kinds, unlike payment.number, which makes the button names unique within
    // the box.
    int index = 0;
    for (const PaymentLine& payment : lines) {
        QString label = wordOf(payment.kind) + QLatin1Char(' ') + QString::number(payment.number);
        if (payment.paymentBy && !payment.paymentBy->isEmpty())
            label += QStringLiteral(" (") + *payment.paymentBy + QLatin1Char(')');
        auto* row = new QWidget(box);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(4, 2, 4, 2);
        auto* name = new QLabel(label, row);
        name->setObjectName(QStringLiteral("billRowLabel"));
        name->setStyleSheet(themed(QStringLiteral("color: @grey600; font-size: 12px;")));
        line->addWidget(name);
        if (editable) {
            auto* edit = new QToolButton(row);
            edit->setObjectName(QStringLiteral("paymentEdit%1").arg(index));
            edit->setAutoRaise(true);
            edit->setToolTip(QStringLiteral("Edit"));
            edit->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("edit"), 14,
                                                                 ThemeColors::accent())));
            // Captures a copy of the line, because the list is local to this call while the button
            // lives on. The coroutine takes its own copy too, as a redraw can delete the button
            // while the dialog is open.
            connect(edit, &QToolButton::clicked, this, [this, payment] {
                platform::async::fireAndForget(_editPayment(payment), this);
            });
            line->addWidget(edit);
            auto* remove = new QToolButton(row);
            remove->setObjectName(QStringLiteral("paymentDelete%1").arg(index));
            remove->setAutoRaise(true);
            remove->setToolTip(QStringLiteral("Delete"));
            remove->setIcon(QIcon(platform::ui::materialIconPixmap(QStringLiteral("delete"), 14,
                                                                   ThemeColors::danger())));
            // Only discounts are deleted by the card itself. Advance and received payments go to
            // the owner's callback by id, and without a callback the click does nothing.
            connect(remove, &QToolButton::clicked, this, [this, payment] {
                if (payment.kind.startsWith(QLatin1String("Discount"))) {
                    platform::async::fireAndForget(_deleteDiscount(payment), this);
                } else if (onDeletePayment_) {
                    onDeletePayment_(idText(payment.id));
                }
            });
            line->addWidget(remove);
        }
        line->addStretch(1);
        // A payment recorded without an amount is shown as zero.
        auto* value = new QLabel(money(Money::fromNumberOrZero(payment.amount)), row);
        value->setObjectName(QStringLiteral("billRowValue"));
        value->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13px;"));
        line->addWidget(value);
        column->addWidget(row);
        ++index;
    }
    return box;
}

// --- Reading back (tests, gallery) -----------------------------------------------------------

QStringList BillAmountCard::rowLabels() const {
    QStringList out;
    // Tests isHidden(), not isVisible(), so the labels can be read even when the card or its
    // window has not been shown.
    const auto labelsIn = [&out](QWidget* container) {
        if (container == nullptr || container->isHidden())
            return;
        for (QLabel* label : container->findChildren<QLabel*>(QStringLiteral("billRowLabel")))
            if (!label->isHidden() && !label->parentWidget()->isHidden())
                out.append(label->text());
    };
    // Follows the layout order of the constructor. The inline editors are not built by billRow(),
    // so their names are added as fixed words.
    labelsIn(taxSplit_->child());
    if (!transport_->isHidden())
        out.append(QStringLiteral("Transportation"));
    labelsIn(fixedDiscount_->child());
    if (!discount_->isHidden())
        out.append(QStringLiteral("Discount"));
    if (!roundOff_->isHidden())
        out.append(QStringLiteral("Round Off"));
    labelsIn(totals_->child());
    return out;
}

// Returns the first match among the rebuilt sections. The inline editors are not searched, so
// "Round Off" gives an empty string, and "Discount" has a value only while the read-only line is
// drawn.
QString BillAmountCard::valueOf(const QString& label) const {
    for (auto* container : {taxSplit_->child(), fixedDiscount_->child(), totals_->child()}) {
        if (container == nullptr)
            continue;
        for (QLabel* name : container->findChildren<QLabel*>(QStringLiteral("billRowLabel"))) {
            if (name->text() != label)
                continue;
            auto* value = name->parentWidget()->findChild<QLabel*>(QStringLiteral("billRowValue"));
            return value ? value->text() : QString();
        }
    }
    return {};
}

// Null when the position does not exist or the bill is not editable, since the icons are then not
// created.
QAbstractButton* BillAmountCard::editButton(int index) const {
    return totals_->child() ? totals_->child()->findChild<QAbstractButton*>(
                                  QStringLiteral("paymentEdit%1").arg(index))
                            : nullptr;
}

QAbstractButton* BillAmountCard::deleteButton(int index) const {
    return totals_->child() ? totals_->child()->findChild<QAbstractButton*>(
                                  QStringLiteral("paymentDelete%1").arg(index))
                            : nullptr;
}

// --- Payment actions ---------------------------------------------------------------------------

std::optional<QString> BillAmountCard::_resolveJobsheetId() const {
    // An empty given id counts as none and falls through to the next source.
    if (jobsheetId_ && !jobsheetId_->isEmpty())
        return jobsheetId_;
    const auto& details = source_->jobListDetail().get();
    // Once a record is loaded its answer is final: a record without an id gives none, and the
    // selected id is not tried, as it could name another job sheet.
    if (!details.isEmpty()) {
        const auto id = details.first().id;
        return id ? std::optional<QString>(QString::number(*id)) : std::nullopt;
    }
    const auto selected = source_->selectedJobsheetId().get();
    if (selected && !selected->isEmpty())
        return selected;
    return std::nullopt;
}

// Unlike the same message in runDiscountDelete(), this one is attached to the card, since no
// dialog is open yet.
void BillAmountCard::_showMissingJobsheetId() {
    const auto onError = source_->onErrorMessage();
    if (onError)
        onError(QString(kMissingJobsheetId), this);
    else
        ModernToast::showError(QString(kMissingJobsheetId), this);
}

// Resolves the id before opening anything, so the dialog never appears for a payment that cannot
// be saved. The line is taken by value because the coroutine outlives the click that started it.
QCoro::Task<> BillAmountCard::_editPayment(PaymentLine payment) {
    const std::optional<QString> jobsheetId = _resolveJobsheetId();
    if (!jobsheetId) {
        _showMissingJobsheetId();
        co_return;
    }
    // The save callback captures this copy, the id and the payment, but not the card, so a save
    // under way needs nothing from it.
    const auto source = source_;
    // Stays empty without a customer controller, and the dialog then opens with no accounts to
    // offer.
    QList<CustomerListData> accounts;
    if (const auto customers = source->genericCustomerController())
        accounts = customers->cashBankList.get();
    const QString id = *jobsheetId;
    PaymentEditDialog::OnSave save = [source, id, payment](PaymentEditResult result) {
        return savePaymentEdit(source, id, payment, std::move(result));
    };
    // A missing amount opens an empty field, not a 0 that looks like a recorded value.
    const QString amountText =
        payment.amount ? Money::fromNumberOrZero(*payment.amount).toTextWithoutPointZero()
                       : QString();
    try {
        auto showing = showPaymentEditDialog(
            this, accounts, amountText, payment.paymentBy.value_or(QString()), save,
            QStringLiteral("Edit ") + payment.kind, payment.paymentDate.value_or(QString()));
        co_await std::move(showing);
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error editing payment: "));
    }
}

// The busy flag and the dialog holder are created first because the confirm callback must capture
// them before the dialog exists. Both are shared, so the callback, the dialog and the running
// deletion see the same state.
QCoro::Task<> BillAmountCard::_deleteDiscount(PaymentLine payment) {
    auto busy = std::make_shared<platform::state::Rx<bool>>(false);
    auto holder = std::make_shared<QPointer<QWidget>>();
    const auto source = source_;
    const QString paymentId = idText(payment.id);
    QPointer<BillAmountCard> self(this);
    CustomLogoutDialog::Params params;
    params.title = QStringLiteral("Delete Discount");
    params.message = QStringLiteral("Are you sure you want to delete this discount?");
    params.icon = QStringLiteral("delete");
    params.color = ThemeColors::danger();
    params.confirmText = QStringLiteral("Delete");
    params.cancelText = QStringLiteral("Cancel");
    params.confirmLoading = busy;
    params.onConfirm = [busy, holder, source, paymentId, self] {
        // Ignores a second click while a deletion runs, so one payment is not deleted twice.
        // runDiscountDelete() clears the flag when it ends.
        if (busy->get())
            return;
        busy->set(true);
        // The id is looked up at confirmation, not when the dialog opens, so it reflects the
        // record loaded by then. If the card is gone, no id results and the missing-id message is
        // shown.
        const std::optional<QString> jobsheetId = self ? self->_resolveJobsheetId() : std::nullopt;
        platform::async::fireAndForget(
            runDiscountDelete(source, jobsheetId, paymentId, busy, holder));
    };
    // Filled in as soon as the dialog exists and before it is shown, so a confirmation always
    // finds the dialog to close.
    auto* dialog = new CustomLogoutDialog(params);
    *holder = dialog;
    try {
        auto showing = AppDialogHelper::getDialog(dialog, false, this);
        // No member is touched after this await, because the card may be destroyed while the
        // dialog is open.
        co_await std::move(showing);
    } catch (...) {
        ControllerRequest::logCaught(QStringLiteral("Error deleting discount: "));
    }
}

} // namespace corvane
