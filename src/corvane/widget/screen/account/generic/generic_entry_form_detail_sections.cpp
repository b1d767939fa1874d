// The voucher form's sections below the header: a cash or bank voucher's cheque or DD details
// and amount, an expense's total and every kind's remark. Each field writes into the controller
// and follows its error and filled marks.
#include "corvane/widget/screen/account/generic/generic_entry_form_screen.h"

#include "corvane/widget/screen/account/generic/generic_entry_form_fields.h"

#include "corvane/utils/expandable_section_meta.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "platform/ui/rx_rebuilder.h"

namespace corvane {

namespace {

using namespace entry_form_fields;

// The amount a text reads as; 0 when it is no number.
double amountOf(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

// Sets up only what the two amount fields share. The change handler and the marks are left to the
// caller, because the cash or bank amount and the expense total judge their text differently.
BorderTextField* amountField(const QString& label, GenericEntryController::Field controller) {
    auto* field = new BorderTextField;
    field->setLabel(label);
    field->setHint(QStringLiteral("0.00"));
    field->setAccessibleName(label);
    field->setController(controller.get());
    field->setInputFormatters({std::make_shared<DecimalTextInputFormatter>()});
    return field;
}

} // namespace

// The callbacks hold the voucher controller as a plain pointer, so it has to outlive the widgets
// built here. The settings controller is kept alive by the builder's own shared pointer.
QWidget* GenericEntryFormScreen::buildCashBankDetailsSection() {
    GenericEntryController* c = c_.get();
    const std::shared_ptr<AccountSettingController> settings = c_->accountSettingController;
    // The cheque or DD block follows the business's setting at once.
    auto* cheque = new platform::ui::RxRebuilder([c, settings]() -> QWidget* {
        // With the setting off there is no widget at all. When it comes on again the fields are
        // made anew and show the earlier date and number, because these live in the controller and
        // not in the fields.
        if (!settings->showChequeNumber.get())
            return nullptr;
        auto* date =
            dateField(QStringLiteral("Check / DD Date"), c->checkDdDate, c->checkDdDateError,
                      c->checkDdDateValid, [c](const std::optional<QDateTime>& value) {
                          // A cleared date arrives as an empty optional, which sets the error mark
                          // and takes the filled mark away.
                          c->checkDdDate.set(value);
                          c->checkDdDateError.set(!value);
                          c->checkDdDateValid.set(value.has_value());
                      });
        date->setObjectName(QStringLiteral("checkDdDateField"));
        // The handler passed here replaces numberField()'s own, which would switch the error off
        // even for an empty text. Here "" gives error on and filled off, and "12" the reverse.
        auto* number =
            numberField(*c, QStringLiteral("Cheque Number"), QStringLiteral("Cheque Number"),
                        c->checkDdNumberController, c->checkDdNumberError, c->checkDdNumberValid,
                        false, nullptr, [c](const QString& typed) {
                            c->checkDdNumberText.set(typed);
                            c->checkDdNumberError.set(typed.isEmpty());
                            c->checkDdNumberValid.set(!typed.isEmpty());
                        });
        number->setObjectName(QStringLiteral("checkDdNumberField"));
        return titled(
            QStringLiteral("CHECK / DD DETAILS"),
            FormUIHelper::buildRedesignCard({FormUIHelper::buildRedesignRow({date, number})}));
    });
    cheque->setObjectName(QStringLiteral("chequeDetails"));
    cheque->watch(settings->showChequeNumber);

    BorderTextField* amount = amountField(QStringLiteral("Amount (₹)"), c->amountController);
    amount->setObjectName(QStringLiteral("cashBankAmountField"));
    // After an edit exactly one of the two marks is on. "0.00", "-5" and an empty text are errors,
    // "0.5" is valid.
    amount->setOnChanged([c](const QString& typed) {
        c->amountText.set(typed);
        const bool above = !typed.isEmpty() && amountOf(typed) > 0.0;
        c->amountValid.set(above);
        c->amountError.set(!above);
    });
    // watch() also applies the mark once right away, so marks set before the field existed show
    // from the start.
    watch(amount, c->amountError, [amount, c] { amount->setHasError(c->amountError.get()); });
    watch(amount, c->amountValid, [amount, c] { amount->setShowValidState(c->amountValid.get()); });
    auto* total = titled(QStringLiteral("AMOUNT"), FormUIHelper::buildRedesignCard({amount}));
    return column({cheque, total}, 0);
}

QWidget* GenericEntryFormScreen::buildExpenseTotalSection() {
    GenericEntryController* c = c_.get();
    BorderTextField* amount = amountField(QStringLiteral("Total Amount (₹)"), c->amountController);
    amount->setObjectName(QStringLiteral("expenseTotalField"));
    // Reads the controller's text, not the typed one, so the same function serves typing, changes
    // made in code and the first display.
    const auto filled = [amount, c] {
        amount->setShowValidState(!c->amountController->text().isEmpty());
    };
    // Only an empty total is an error here: "0" clears the mark, unlike the cash or bank amount,
    // which must be above zero.
    amount->setOnChanged([c, filled](const QString& typed) {
        c->amountError.set(typed.isEmpty());
        filled();
    });
    watch(amount, c->amountError, [amount, c] { amount->setHasError(c->amountError.get()); });
    // Covers a total put into the controller by code. The field is the connection's context, so
    // the connection ends with it.
    connect(c->amountController.get(), &TextEditingController::textChanged, amount,
            [filled](const QString&) { filled(); });
    // Gives a text that was there before the field was built its filled mark.
    filled();
    return titled(QStringLiteral("AMOUNT"), FormUIHelper::buildRedesignCard({amount}));
}

// A remark may stay empty: the field has a filled mark but no error mark, and no change handler,
// since the text goes straight to its controller.
QWidget* GenericEntryFormScreen::buildRemarkSection() {
    GenericEntryController* c = c_.get();
    auto* remark = new BorderTextField;
    remark->setObjectName(QStringLiteral("remarkField"));
    remark->setLabel(QStringLiteral("Remark"));
    remark->setHint(QStringLiteral("Add a note or remark..."));
    remark->setAccessibleName(QStringLiteral("Remark"));
    remark->setMultiline(true);
    remark->setMaxLines(3);
    remark->setController(c->remarkController.get());
    remark->setInputFormatters({std::make_shared<CapitalizingTextInputFormatter>()});
    const auto filled = [remark, c] {
        remark->setShowValidState(!c->remarkController->text().isEmpty());
    };
    // Keeps the filled mark right for text that is typed and for text set by code; the call below
    // covers the starting text.
    connect(c->remarkController.get(), &TextEditingController::textChanged, remark,
            [filled](const QString&) { filled(); });
    filled();
    QWidget* section = FormUIHelper::buildRedesignExpandableSection(
        {remark}, BoolFlagRef::of(remarkExpanded_), QStringLiteral("REMARK"));
    section->setObjectName(QStringLiteral("remarkSection"));
    return section;
}

} // namespace corvane
