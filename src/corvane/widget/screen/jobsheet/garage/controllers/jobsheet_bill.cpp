/*
 * Works out the bill from what the form holds and writes the results back into the form's fields.
 * forEachItem prices and taxes each line, recalculateTotals adds the garments and publishes the
 * five sums a turn later, and applyFinalTotal then derives the round-off and final total from
 * them. applyStoredTotals fills the same fields straight from a loaded record instead. Whether tax
 * counts comes from resolvedGstOption and its split from gstType, so both affect every line. The
 * due methods read the published fields, so they are only as fresh as the last publication.
 */
#include "corvane/widget/screen/jobsheet/garage/controllers/jobsheet_bill.h"

#include "corvane/utils/gst_validator.h"
#include "corvane/utils/helper/core_business_flow_helper.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/async/clock.h"
#include "platform/async/next_turn.h"
#include "platform/json/text_forms.h"
#include "platform/number/amount.h"
#include "platform/state/registry.h"

#include <QPointer>

namespace corvane {

namespace {

// A record value that is a text; anything else is the empty text.
QString textValue(const std::optional<platform::json::Json>& value) {
    if (!value || !value->is_string())
        return {};
    return platform::json::anyAsText(*value);
}

} // namespace

const QString JobsheetBill::kLaundryGarmentGstRate = QStringLiteral("18");

JobsheetBill::JobsheetBill(GenericJobsheetController& form)
    : form_(form) {}

Quantity JobsheetBill::partQuantity(double quantity) {
    return Quantity::fromNumber(quantity).value_or(Quantity::whole(0));
}

// The business state comes from the first business profile entry and, when that gives none, from
// the profile's own state. Only this side is trimmed and lower-cased here; the customer's values
// go on as stored. With no customer selected both are empty texts and determineGstType still
// decides.
QString JobsheetBill::gstType() const {
    const auto profile = platform::state::Registry::instance().put<ProfileDetailController>(
        [] { return std::make_shared<ProfileDetailController>(); });
    QString businessState;
    if (!profile->businessProfileData.isEmpty())
        businessState =
            profile->businessProfileData.get().first().businessState.value_or(QString());
    if (businessState.isEmpty())
        businessState = profile->state.get();
    businessState = businessState.trimmed().toLower();
    QString gstin;
    QString customerState;
    if (const auto& customer = form_.selectedCustomer.get()) {
        gstin = customer->gstNumber.value_or(QString());
        customerState = textValue(customer->state);
    }
    return GstValidator::determineGstType(businessState, gstin, customerState);
}

// The account settings give the base answer, which needs both GST switches on. It holds for a form
// without a loaded record, for a creation date that is missing or unreadable, and for a record
// created today. For an older record only its stored tax counts: one saved with 90 of SGST stays
// "With GST" after the switches are turned off.
QString JobsheetBill::resolvedGstOption() const {
    const auto settings = form_.accountSettingCtrl();
    const QString base = settings->isGstEnabled() && settings->isSubGstEnabled()
                             ? QStringLiteral("With GST")
                             : QStringLiteral("Without GST");
    if (!hasLoadedRecord())
        return base;
    const JobCard& record = form_.jobListDetail.get().first();
    const QString created = record.createdAt.value_or(QString()).trimmed();
    if (created.isEmpty())
        return base;
    QDate createdOn;
    // A full time stamp is moved to local time before its day is taken, because it is compared
    // with the local today: 20:00 UTC is already the next day at UTC+5:30. A plain day-month-year
    // text has no zone and is taken as it stands.
    const QDateTime stamp = QDateTime::fromString(created, Qt::ISODateWithMs);
    if (stamp.isValid())
        createdOn = stamp.toLocalTime().date();
    else
        createdOn = QDate::fromString(created, QStringLiteral("dd-MM-yyyy"));
    if (!createdOn.isValid())
        return base;
    if (createdOn == platform::async::Clock::instance().now().toLocalTime().date())
        return base;

    // Absent amounts count as zero, so a line with no tax fields at all is untaxed.
    const auto taxed = [](const std::optional<double>& sgst, const std::optional<double>& cgst,
                          const std::optional<double>& igst) {
        return (Money::fromNumberOrZero(sgst) + Money::fromNumberOrZero(cgst) +
                Money::fromNumberOrZero(igst))
            .isPositive();
    };
    bool withGst = taxed(record.totalSgstAmount, record.totalCgstAmount, record.totalIgstAmount);
    // The lines are searched only when the record's own totals show no tax, so a record that
    // carries its tax on a service or part alone still counts as taxed.
    if (!withGst && record.jobsheetService) {
        for (const auto& service : *record.jobsheetService)
            withGst = withGst || taxed(service.sgstAmount, service.cgstAmount, service.igstAmount);
    }
    if (!withGst && record.jobsheetProduct) {
        for (const auto& part : *record.jobsheetProduct)
            withGst = withGst || taxed(part.sgstAmount, part.cgstAmount, part.igstAmount);
    }
    return withGst ? QStringLiteral("With GST") : QStringLiteral("Without GST");
}

ItemGstBreakdown JobsheetBill::itemGst(const QString& rateText, bool gstOn, bool inclusive,
                                       Money amount) const {
    // The test looks for "Without" because "With" is also the start of "Without GST" and would
    // match both options.
    const bool withGst = !resolvedGstOption().contains(QStringLiteral("Without"));
    return JobsheetBillCalculator::itemGst(rateText, gstOn, inclusive, amount, withGst,
                                           gstType() == QStringLiteral("IGST"));
}

void JobsheetBill::forEachItem(const std::function<void(const ItemGstBreakdown&)>& add) {
    auto& selection = *form_.serviceSelectionController;
    // The GST option and type are the same for every line of one pass. In GST mode every item
    // is taxed at its rate (untaxed means rate 0); its switch says whether the price includes
    // the GST or has it added on top.
    const bool withGst = !resolvedGstOption().contains(QStringLiteral("Without"));
    const bool igst = gstType() == QStringLiteral("IGST");
    const auto unitPrice = [](const GenericServiceSelectionController::TextFields& fields,
                              qint64 id, const std::optional<double>& itemPrice) {
        // Typed text that reads as money wins over the item's own price, even when it is zero. A
        // missing field or unreadable text falls back to the item's price, and a missing price
        // counts as zero.
        if (const auto field = fields.value(id)) {
            if (const auto typed = Money::fromText(field->text()))
                return *typed;
        }
        return Money::fromNumberOrZero(itemPrice);
    };

    for (const auto& service : selection.selectedServices) {
        // Services marked "1" here never reach `add`, so they are absent both from the published
        // sums and from computedTotal.
        if (service.isAmcService.value_or(QString()) == QStringLiteral("1"))
            continue;
        const qint64 id = service.id.value_or(0);
        const Money amount = unitPrice(selection.priceControllers, id, service.price)
                                 .times(JobsheetBillCalculator::serviceQuantity(service.quantity));
        QString rate;
        // The rate is looked up in order: the selection's rate map, the text of the line's rate
        // field, the service's own gstTax, then "0". An entry in the map ends the search whatever
        // it holds.
        if (selection.serviceGstTaxs.contains(id)) {
            rate = selection.serviceGstTaxs.value(id);
        } else {
            rate = selection.getServiceGstTaxController(id, QString())->text();
            if (rate.isEmpty())
                rate = service.gstTax.value_or(QStringLiteral("0"));
        }
        add(JobsheetBillCalculator::itemGst(rate, true, selection.getServiceIsInclusive(id), amount,
                                            withGst, igst));
    }
    for (const auto& part : selection.selectedVehicleProducts) {
        const qint64 id = part.id.value_or(0);
        // A part without a quantity entry counts as one piece, so a price of 250 gives an amount
        // of 250. An entry holding 0 is kept and bills nothing.
        const auto quantity = selection.vehicleProductQuantityControllers.value(id);
        const Money amount = unitPrice(selection.vehicleProductPriceControllers, id, part.price)
                                 .times(partQuantity(quantity ? quantity->get() : 1.0));
        QString rate;
        // Same order of rate sources as for services, read from the product maps.
        if (selection.productGstTaxs.contains(id)) {
            rate = selection.productGstTaxs.value(id);
        } else {
            rate = selection.getProductGstTaxController(id, QString())->text();
            if (rate.isEmpty())
                rate = part.gstTax.value_or(QStringLiteral("0"));
        }
        add(JobsheetBillCalculator::itemGst(rate, true, selection.getProductIsInclusive(id), amount,
                                            withGst, igst));
    }
}

void JobsheetBill::recalculateTotals() {
    (void)form_.serviceSelectionController->refreshUI.get();
    // The sums are gathered in a local value, so the form never shows a half-finished pass.
    BillSums sums;
    forEachItem([&sums](const ItemGstBreakdown& item) { sums.add(item); });
    const Money garments = garmentSum();
    // The garments join as a single item with tax added on top: with GST in force, garments of
    // 1000 add 180 of tax and 1180 to the total.
    if (garments.isPositive())
        sums.add(itemGst(kLaundryGarmentGstRate, true, false, garments));

    // Published on the next turn: readers in this synchronous stretch still see the previous
    // totals, and the final total always follows the published sums.
    form_.startDetached(
        [](QPointer<GenericJobsheetController> self, BillSums published) -> QCoro::Task<> {
            co_await platform::async::nextTurn();
            // The form may be destroyed or disposed of during the wait, so it is checked before
            // its fields are touched. Form and sums are passed as parameters, which live in the
            // coroutine's frame; captures would vanish with the lambda object.
            if (!self || self->isDisposed())
                co_return;
            self->totalTaxableAmount.set(published.taxable);
            self->totalSgstAmount.set(published.sgst);
            self->totalCgstAmount.set(published.cgst);
            self->totalIgstAmount.set(published.igst);
            self->totalAmountWithTax.set(published.total);
            self->bill_->applyFinalTotal();
        }(QPointer<GenericJobsheetController>(&form_), sums));
}

// Rounding is asked for only when its switch is on and the job sheet has the ready status. The
// input is the published total, so a call made right after recalculateTotals still works on the
// previous sums until the next turn.
void JobsheetBill::applyFinalTotal() {
    const BillFinal result = JobsheetBillCalculator::finalTotal(
        form_.totalAmountWithTax.get(), transportation(), discount(),
        form_.isRoundOffEnabled.get() && form_.isReadyStatus());
    form_.roundOffAmount.set(result.roundOff);
    form_.finalTotalAmount.set(result.finalTotal);
}

// The stamp only has to change: the due methods read paymentAmountTrigger and discard its value.
void JobsheetBill::recalculateRoundOff() {
    applyFinalTotal();
    form_.paymentAmountTrigger.set(platform::async::Clock::instance().now().toMSecsSinceEpoch());
}

// The type changes at once, while the sums that depend on it follow on the next turn.
void JobsheetBill::updateCalculatedInvoiceType() {
    form_.calculatedInvoiceType.set(gstType());
    recalculateTotals();
}

void JobsheetBill::applyStoredTotals(const JobCard& record) {
    form_.totalTaxableAmount.set(Money::fromNumberOrZero(record.totalTaxableAmount));
    form_.totalSgstAmount.set(Money::fromNumberOrZero(record.totalSgstAmount));
    form_.totalCgstAmount.set(Money::fromNumberOrZero(record.totalCgstAmount));
    form_.totalIgstAmount.set(Money::fromNumberOrZero(record.totalIgstAmount));
    // The fallback applies when totalAmount is absent; a stored total of 0 is kept as 0.
    form_.totalAmountWithTax.set(
        Money::fromNumberOrZero(record.totalAmount ? record.totalAmount : record.finalTotalAmount));
    const Money storedRoundOff = Money::fromNumberOrZero(record.roundOffAmount);
    // A stored round-off switches rounding on even without the flag, so a record with -0.40 and no
    // flag loads with the switch on.
    form_.isRoundOffEnabled.set(record.isCheckRoundOff.value_or(0) == 1 ||
                                !storedRoundOff.isZero());
    form_.roundOffAmount.set(storedRoundOff);
    if (record.transportationAmount.value_or(0.0) > 0.0)
        form_.transportationAmountController.setText(
            platform::number::textWithPointZero(*record.transportationAmount));
    // Set directly and not through applyFinalTotal, which would replace the stored round-off and
    // final total with newly computed ones.
    form_.finalTotalAmount.set(Money::fromNumberOrZero(record.finalTotalAmount));
    // The stored IGST decides here, not gstType, so the loaded type matches the loaded amounts. An
    // untaxed record shows "GST".
    form_.calculatedInvoiceType.set(
        form_.totalIgstAmount.get().isPositive() ? QStringLiteral("IGST") : QStringLiteral("GST"));
}

// Adds everything up on the spot without reading the published sums, so it does not have to wait
// for the next turn.
Money JobsheetBill::computedTotal() {
    Money total;
    if ((form_.countsGarmentsForAnyLogin() || form_.isShopUserSync()) &&
        CoreBusinessFlowHelper::isLaundryFlow(form_.coreBusiness.get())) {
        total = itemGst(kLaundryGarmentGstRate, true, false, garmentSum()).totalAmount;
    }
    forEachItem([&total](const ItemGstBreakdown& item) { total += item.totalAmount; });
    return total + transportation();
}

Money JobsheetBill::garmentSum() const {
    Money sum;
    for (const auto& line : form_.garmentItems) {
        // Unticked lines and lines without a garment name add nothing, so a row still being filled
        // in leaves the bill alone.
        if (!line || !line->isSelected.get() ||
            line->garmentNameController.get().trimmed().isEmpty())
            continue;
        if (!Money::fromTextOrZero(line->priceController.get()).isPositive())
            continue;
        sum += line->total();
    }
    return sum;
}

Money JobsheetBill::transportation() const {
    return Money::fromTextOrZero(form_.transportationAmountController.text().trimmed());
}

// Typed and stored discounts add up: 50 typed with one stored record of 100 gives 150. Unreadable
// text counts as zero.
Money JobsheetBill::discount() const {
    Money discount = Money::fromTextOrZero(form_.receivedDiscountController.text().trimmed());
    for (const auto& record : form_.discountPayments)
        discount += Money::fromNumberOrZero(record.paymentAmount);
    return discount;
}

// Amounts still being typed are not part of this. Stored discounts are left out too, because
// discount() already holds them and dueAfterDiscounts subtracts both.
Money JobsheetBill::paidEarlier() const {
    Money paid;
    for (const auto& record : form_.advancePayments)
        paid += Money::fromNumberOrZero(record.paymentAmount);
    for (const auto& record : form_.receivedPayments)
        paid += Money::fromNumberOrZero(record.paymentAmount);
    return paid;
}

// Unlike dueBeforeCurrentPayment, this also hands over the advance and received amounts now typed
// in the form.
Money JobsheetBill::dueFromDetails() const {
    (void)form_.paymentAmountTrigger.get();
    const Money entered = Money::fromTextOrZero(form_.advancePaymentController.text().trimmed()) +
                          Money::fromTextOrZero(form_.receivedPaymentController.text().trimmed());
    return JobsheetBillCalculator::due(form_.finalTotalAmount.get(), paidEarlier(), entered,
                                       hasLoadedRecord());
}

Money JobsheetBill::dueBeforeCurrentPayment() const {
    (void)form_.paymentAmountTrigger.get();
    return JobsheetBillCalculator::dueBeforeCurrentPayment(form_.finalTotalAmount.get(),
                                                           paidEarlier(), hasLoadedRecord());
}

// Built from its parts, not from finalTotalAmount. A taxed total of 1180 with 100 transportation,
// 80 discount, no round-off and 500 paid leaves 700. No floor at zero is applied here.
Money JobsheetBill::dueAfterDiscounts() const {
    return form_.totalAmountWithTax.get() + transportation() - discount() +
           form_.roundOffAmount.get() - paidEarlier();
}

// The list check also protects resolvedGstOption, which takes the first record right after this
// returns true.
bool JobsheetBill::hasLoadedRecord() const {
    return form_.isEditMode.get() && !form_.jobListDetail.isEmpty();
}

} // namespace corvane
