// The checks before a voucher is sent: which field each kind requires and the one message the
// user reads first, the messages that speak while the form keeps ordinary toasts quiet, the line
// rows of notes, expenses and journals, the round-off, a return's limits and the cash and bank
// rules.
#include "corvane/account_entry/voucher_fixture.h"

#include "corvane/utils/form_validation_ux.h"
#include "corvane/widget/screen/account/controllers/vouchers/cash_bank_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/credit_note_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/debit_note_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/estimate_purchase_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/estimate_sale_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/expense_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/gst_expense_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/journal_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/purchase_entry_controller.h"
#include "corvane/widget/screen/account/controllers/vouchers/sales_entry_controller.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using platform::number::Money;
using vouchertest::complete;
using vouchertest::completeCashBank;
using vouchertest::Fixture;
using vouchertest::money;
using vouchertest::pick;

namespace {

using Flag = GenericEntryController::Flag;

// The error marks of the header, by name.
QList<std::pair<QString, Flag*>> errorMarks(GenericEntryController& c) {
    // The order of this list is part of the tests: raisedMarks reports names in it and the tables
    // compare whole lists, so a moved entry breaks rows that expect several marks. The pointers
    // lead into the controller and hold as long as it lives.
    return {{"paymentTypeError", &c.paymentTypeError},
            {"partyError", &c.partyError},
            {"invoiceTypeError", &c.invoiceTypeError},
            {"voucherDateError", &c.voucherDateError},
            {"voucherNumberError", &c.voucherNumberError},
            {"invNumberError", &c.invNumberError},
            {"invDateError", &c.invDateError},
            {"effectOnError", &c.effectOnError},
            {"cashBankAccountError", &c.cashBankAccountError},
            {"paymentReceiptTypeError", &c.paymentReceiptTypeError},
            {"amountError", &c.amountError},
            {"checkDdNumberError", &c.checkDdNumberError},
            {"checkDdDateError", &c.checkDdDateError},
            {"expenseAccountError", &c.expenseAccountError},
            {"itemsError", &c.itemsError},
            {"journalMismatchError", &c.journalMismatchError}};
}

// Collects the names of the marks that are set, so a comparison fails for a mark too many as well
// as for one too few, and the output names the difference.
QStringList raisedMarks(GenericEntryController& c) {
    QStringList raised;
    for (const auto& [name, flag] : errorMarks(c)) {
        if (flag->get())
            raised.append(name);
    }
    return raised;
}

// Writes one state to all the listed marks. Tests clear them just before the check, so that
// nothing raised while the voucher was filled or changed is counted as a result of the run.
void setMarks(GenericEntryController& c, bool value) {
    for (const auto& [name, flag] : errorMarks(c))
        flag->set(value);
}

// Takes one thing away from a complete voucher (or, with "name=value", sets it).
void apply(GenericEntryController& c, const QString& change) {
    // The name is the part before the first "="; the value is everything after it and is empty
    // when there is no "=". So "amount=" empties the field and "amount=  " leaves two blanks in
    // it. An unknown name ends in QFAIL, which records the failure but returns from this function
    // only, not from the test that called it.
    const QString name = change.section(QLatin1Char('='), 0, 0);
    const QString value = change.section(QLatin1Char('='), 1);
    if (name == "paymentType")
        c.paymentType.set(std::nullopt);
    else if (name == "party")
        c.selectedParty.set(std::nullopt);
    else if (name == "invoiceType")
        c.invoiceType.set(std::nullopt);
    else if (name == "items") {
        // Items live in three places: the picked services, the picked products and the voucher's
        // own lines. All three are emptied, so none is left to count as an item.
        c.serviceSelectionController->selectedServices.clear();
        c.serviceSelectionController->selectedVehicleProducts.clear();
        c.items.clear();
    } else if (name == "voucherDate")
        c.voucherDate.set(std::nullopt);
    else if (name == "invDate")
        c.invDate.set(std::nullopt);
    else if (name == "number") {
        // Clears both number fields, because one of them alone would stand for the other. The
        // change "invNumber" below clears just the one.
        c.voucherNumberController->clear();
        c.invNumberController->clear();
    } else if (name == "invNumber")
        c.invNumberController->clear();
    else if (name == "showNumber")
        c.showVoucherNumber.set(true);
    else if (name == "expenseAccount")
        c.selectedExpenseAccount.set(std::nullopt);
    else if (name == "effectOn")
        c.effectOn.set(std::nullopt);
    else if (name == "amount")
        c.amountController->setText(value);
    else if (name == "account") {
        // Removes the name and the id together, while "accountId" keeps the name and so gives an
        // account that was typed but not chosen.
        c.cashBankAccountName.set(std::nullopt);
        c.cashBankAccountId.set(std::nullopt);
    } else if (name == "accountId")
        c.cashBankAccountId.set(std::nullopt);
    else if (name == "receiptType")
        c.paymentReceiptType.set(std::nullopt);
    else
        QFAIL(qPrintable("unknown change " + change));
}

// Expense and journal lines carry the account id in quantity and the amount in rate. A null name
// leaves itemName unset, while "" sets it to an empty text; the tables use both.
AccountingEntryItem accountLine(const char* type, const char* name, std::optional<double> account,
                                std::optional<double> amount) {
    AccountingEntryItem line;
    line.itemType = QString::fromLatin1(type);
    if (name != nullptr)
        line.itemName = QString::fromLatin1(name);
    line.quantity = account;
    line.rate = amount;
    // The HSN code and the slab are filled in, so a failing row can only be about its account or
    // its amount.
    line.hsnCode = QStringLiteral("9987");
    line.gstTax = QStringLiteral("18");
    return line;
}

// A journal line as a table writes it: "Dr|Rent|7|500"; an empty field is none.
AccountingEntryItem journalLine(const QString& text) {
    // split keeps empty parts, so the text always needs its three bars: "Dr|Rent|7|" still has a
    // fourth, empty part and leaves the amount unset, whereas a shorter text would read past the
    // list.
    const QStringList p = text.split(QLatin1Char('|'));
    AccountingEntryItem line;
    line.itemType = p.at(0);
    if (!p.at(1).isEmpty())
        line.itemName = p.at(1);
    if (!p.at(2).isEmpty())
        line.quantity = p.at(2).toDouble();
    if (!p.at(3).isEmpty())
        line.rate = p.at(3).toDouble();
    return line;
}

} // namespace

// Most tests start from a voucher that passes, take something away and look at three results
// together: the answer of validateForm, the toast on the screen and the marks. Since the starting
// voucher is complete, a failure can be put down to the change alone.
class VoucherValidationTest : public QObject {
    Q_OBJECT

private slots:
    // One complete voucher of a kind with some things taken away: the one message the user
    // reads, every mark that turns red, and the agreement of the two dates and numbers.
    void firstFailureSpeaks_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QStringList>("marks");
        // These rows prove the starting point: if a complete voucher of a kind did not pass, the
        // rows that remove something from it would show nothing.
        for (const char* kind : {"Sales", "Purchase", "Estimate/Sales Order", "Purchase Order",
                                 "GstExpense", "Expense", "Credit Note", "Debit Note"})
            QTest::addRow("complete %s passes", kind)
                << kind << QStringList{} << true << "" << QStringList{};
        // Three things are missing and three marks turn red, but the toast is the first one's. The
        // check goes on after a failure without replacing its message.
        QTest::newRow("sale without payment type, party and items")
            << "Sales" << QStringList{"paymentType", "party", "items"} << false
            << "Please select Payment Type"
            << QStringList{"paymentTypeError", "partyError", "itemsError"};
        QTest::newRow("order without payment type")
            << "Estimate/Sales Order" << QStringList{"paymentType"} << false
            << "Please select Payment Type" << QStringList{"paymentTypeError"};
        QTest::newRow("GST expense asks no payment type")
            << "GstExpense" << QStringList{"paymentType"} << true << "" << QStringList{};
        // A missing party fails the form and shows no toast of its own, so the mark is the only
        // sign.
        QTest::newRow("party alone is marked without a message")
            << "Purchase" << QStringList{"party"} << false << "" << QStringList{"partyError"};
        QTest::newRow("purchase without dates")
            << "Purchase" << QStringList{"voucherDate", "invDate"} << false
            << "Please select Voucher Date" << QStringList{"voucherDateError", "invDateError"};
        // The invoice date fills the empty voucher date, so the purchase passes; the next row does
        // the same the other way round.
        QTest::newRow("purchase with the invoice date only")
            << "Purchase" << QStringList{"voucherDate"} << true << "" << QStringList{};
        QTest::newRow("purchase with the voucher date only")
            << "Purchase" << QStringList{"invDate"} << true << "" << QStringList{};
        // A sale names the invoice date and marks that one alone, unlike the purchase above, which
        // marks both.
        QTest::newRow("sale without dates asks the invoice date only")
            << "Sales" << QStringList{"voucherDate", "invDate"} << false
            << "Please select Invoice Date" << QStringList{"invDateError"};
        // A purchase asks for a number only while the number row is shown. The same empty fields
        // pass here and fail in the next row, where showNumber is set.
        QTest::newRow("purchase, number row hidden, no number")
            << "Purchase" << QStringList{"number"} << true << "" << QStringList{};
        QTest::newRow("purchase, number row shown, no number")
            << "Purchase" << QStringList{"showNumber", "number"} << false
            << "Please enter Invoice/Voucher Number"
            << QStringList{"voucherNumberError", "invNumberError"};
        // The voucher number that is left stands for the cleared invoice number, and the test body
        // then finds both fields equal.
        QTest::newRow("sale with the voucher number only")
            << "Sales" << QStringList{"invNumber"} << true << "" << QStringList{};
        // Unlike the purchase, this kind demands a number without showNumber being set first.
        QTest::newRow("GST expense without number")
            << "GstExpense" << QStringList{"number"} << false
            << "Please enter Invoice/Voucher Number"
            << QStringList{"voucherNumberError", "invNumberError"};
        QTest::newRow("GST expense without expense account")
            << "GstExpense" << QStringList{"expenseAccount"} << false
            << "Please select an Expense Account" << QStringList{"expenseAccountError"};
        QTest::newRow("credit note without effect on")
            << "Credit Note" << QStringList{"effectOn"} << false << "Please select Effect On"
            << QStringList{"effectOnError"};
        // Both marks are raised, and "Effect On" speaks because it is checked before the account.
        QTest::newRow("debit note without effect on and account")
            << "Debit Note" << QStringList{"effectOn", "expenseAccount"} << false
            << "Please select Effect On" << QStringList{"effectOnError", "expenseAccountError"};
        QTest::newRow("sale with no items")
            << "Sales" << QStringList{"items"} << false << "Please add at least one item/service"
            << QStringList{"itemsError"};
        QTest::newRow("sale without invoice type while GST is on")
            << "Sales" << QStringList{"invoiceType"} << false << "Please select Invoice Type"
            << QStringList{"invoiceTypeError"};
        // Blanks alone count as nothing entered; the amount is judged after trimming.
        QTest::newRow("expense without total")
            << "Expense" << QStringList{"amount=  "} << false << "Please enter total amount"
            << QStringList{"amountError"};
        QTest::newRow("expense total 0")
            << "Expense" << QStringList{"amount=0"} << false << "Please enter total amount"
            << QStringList{"amountError"};
        // The whole text has to be a number: the leading 12 of "12a" is not taken.
        QTest::newRow("expense total not a number")
            << "Expense" << QStringList{"amount=12a"} << false << "Please enter total amount"
            << QStringList{"amountError"};
        // The counterpart to the failing rows: blanks around a number do no harm, and an amount
        // below 1 is enough as long as it is above 0.
        QTest::newRow("expense total 0.5")
            << "Expense" << QStringList{"amount= 0.5 "} << true << "" << QStringList{};
    }
    void firstFailureSpeaks() {
        QFETCH(QString, kind);
        QFETCH(QStringList, changes);
        QFETCH(bool, valid);
        QFETCH(QString, toast);
        QFETCH(QStringList, marks);
        Fixture f;
        const auto c = complete(f, kind);
        for (const QString& change : changes)
            apply(*c, change);
        // Comes after the changes, so marks raised by them are gone before the check runs.
        setMarks(*c, false);
        QCOMPARE(c->validateForm(), valid);
        QCOMPARE(f.env.app->toastText(), toast);
        QCOMPARE(raisedMarks(*c), marks);
        // An expense is left out of the comparison of dates and numbers. For the other kinds it
        // also holds when both are missing, as two empty values are equal.
        if (kind != "Expense") {
            // One date or number given stands for both.
            QCOMPARE(c->voucherDate.get(), c->invDate.get());
            QCOMPARE(c->voucherNumberController->text(), c->invNumberController->text());
        }
        // The check is decided on the form alone: passing or failing, it sends nothing to the
        // server.
        QCOMPARE(f.env.server->requests().size(), 0);
    }

    // Inside the form's quiet run ordinary messages stay quiet, but the item, HSN and GST-slab
    // messages still tell the user what is missing.
    void quietRunStillSpeaks_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("toast");
        QTest::newRow("a picked part without HSN")
            << "Sales"
            << "part without HSN" << false << "Please enter HSN Code for Brake Pad";
        QTest::newRow("a picked service without slab")
            << "Purchase"
            << "service without slab" << false << "Please select GST Slab for Wash";
        // A slab of 0 is a chosen slab for a picked item, while no slab at all is a fault. In a
        // note the same 0 counts as not chosen, as the "Credit Note" row shows.
        QTest::newRow("a picked item with slab 0 passes") << "Sales"
                                                          << "slab 0" << true << "";
        // The same missing HSN code that stops a debit note below lets a GST expense pass.
        QTest::newRow("a GST expense is never checked for HSN")
            << "GstExpense"
            << "service without HSN" << true << "";
        QTest::newRow("a note line with slab 0")
            << "Credit Note"
            << "slab 0" << false << "Please select GST Slab for Wash";
        QTest::newRow("a note line without HSN")
            << "Debit Note"
            << "service without HSN" << false << "Please enter HSN Code for Wash";
        QTest::newRow("no items") << "Sales"
                                  << "no items" << false << "Please add at least one item/service";
        // An ordinary message is held back while the check runs, then shown once it failed.
        QTest::newRow("no payment type: shown after the check")
            << "Sales"
            << "no payment type" << false << "Please select Payment Type";
    }
    void quietRunStillSpeaks() {
        QFETCH(QString, kind);
        QFETCH(QString, setup);
        QFETCH(bool, valid);
        QFETCH(QString, toast);
        Fixture f;
        const auto c = complete(f, kind);
        GenericServiceSelectionController& picker = *c->serviceSelectionController;
        if (setup == "part without HSN") {
            // pick gets no HSN argument here, in contrast to the calls elsewhere that pass "9987"
            // or "8708", so the part is complete except for its code. It takes id 2, since id 1 is
            // the service that the complete voucher already holds.
            pick(picker, 2, "p|Brake Pad|800|1|18|plus");
        } else if (setup == "service without slab") {
            // Takes the entry out of the map instead of storing "0": the two cases have different
            // results.
            picker.serviceGstTaxs.remove(1);
        } else if (setup == "slab 0") {
            picker.serviceGstTaxs.insert(1, "0");
        } else if (setup == "service without HSN") {
            // Removes the whole entry for the code, so the check must cope with an id that has
            // none. syncAndCalculate then runs before the form is checked.
            picker.serviceHsnControllers.remove(1);
            c->syncAndCalculate();
        } else if (setup == "no items") {
            apply(*c, "items");
        } else if (setup == "no payment type") {
            apply(*c, "paymentType");
        }
        QWidget* form = &f.env.app->window;
        // runValidation is a task, so it has to be run to its end before the result and the toast
        // can be read. The lambda takes c by value and keeps the controller alive for as long as
        // the task holds it.
        const bool result = testsupport::runTask(FormValidationUX::runValidation(
            form, nullptr, std::function<bool()>([c] { return c->validateForm(); })));
        QCOMPARE(result, valid);
        QCOMPARE(f.env.app->toastText(), toast);
        if (setup == "part without HSN") {
            // The fault is pinned to the field that has it: the part's HSN mark is set, its slab
            // mark is not, and the service with id 1 stays unmarked. The marks are kept by item
            // id, not by position.
            QVERIFY(picker.productHsnErrors.value(2));
            QVERIFY(!picker.productGstTaxErrors.value(2));
            QVERIFY(!picker.serviceHsnErrors.value(1));
        }
        if (setup == "service without slab")
            QVERIFY(picker.serviceGstTaxErrors.value(1));
    }

    // The line rows of a GST expense: the first faulty row ends the run; its amount message
    // speaks even after an earlier failure.
    void expenseRows_data() {
        // Rows are numbered from 1 in the messages and in rowMark, while items counts from 0.
        QTest::addColumn<QList<AccountingEntryItem>>("lines");
        QTest::addColumn<bool>("earlierFailure");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("rowMark"); // "account N" or "amount N"
        // The missing expense account has failed already, yet the toast is about the row: the
        // amount message replaces the earlier one. An amount of 0 counts as none.
        QTest::newRow("row 2 without amount after an earlier failure")
            << QList<AccountingEntryItem>{accountLine("service", "Rent", 1, 100),
                                          accountLine("service", "Water", 2, 0)}
            << true << "Please enter Amount at row 2"
            << "amount 2";
        // Row 2 has a fault of its own, an amount of 0, but the run ends at row 1 and does not
        // reach it.
        QTest::newRow("row 1 without account")
            << QList<AccountingEntryItem>{accountLine("service", nullptr, 1, 100),
                                          accountLine("service", "Water", 2, 0)}
            << false << "Please select Account at row 1"
            << "account 1";
        // An empty name is treated like an unset one. The row is marked, but its account message,
        // unlike the amount message, gives way to the earlier failure.
        QTest::newRow("row 1 without account after an earlier failure")
            << QList<AccountingEntryItem>{accountLine("service", "", 1, 100)} << true
            << "Please select an Expense Account"
            << "account 1";
        // An amount that was never set gives the same message as an amount of 0.
        QTest::newRow("row 1 with no amount at all")
            << QList<AccountingEntryItem>{accountLine("service", "Rent", 1, std::nullopt)} << false
            << "Please enter Amount at row 1"
            << "amount 1";
    }
    void expenseRows() {
        QFETCH(QList<AccountingEntryItem>, lines);
        QFETCH(bool, earlierFailure);
        QFETCH(QString, toast);
        QFETCH(QString, rowMark);
        Fixture f;
        const auto c = complete(f, "GstExpense");
        if (earlierFailure)
            apply(*c, "expenseAccount");
        // The faulty rows replace the lines of the complete voucher, so row 1 is the first one of
        // the table.
        c->items.assignAll(lines);
        // A round-off beyond its limit would speak whatever failed before: the run stops first.
        c->roundOffAmount.set(money("1.50"));
        QVERIFY(!c->validateForm());
        QCOMPARE(f.env.app->toastText(), toast);
        // An empty message shows that the run ended at the faulty row: with 1.50 the round-off
        // check would have written its own text here.
        QCOMPARE(c->roundOffMessage.get(), QString());
        const int row = rowMark.section(' ', 1).toInt() - 1;
        const AccountingEntryItem& marked = c->items.at(row);
        // Both flags are compared, so a row with an amount fault must not carry the account mark
        // as well, and the other way round.
        QCOMPARE(marked.hasAccountError, rowMark.startsWith("account"));
        QCOMPARE(marked.hasAmountError, rowMark.startsWith("amount"));
    }

    // A journal's rows need a chosen account and an amount; the sides must balance to the paisa.
    void journalRows_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("mismatch");
        QTest::addColumn<QString>("rowMark");
        QTest::newRow("balanced") << QStringList{"Dr|Rent|7|500", "Cr|Cash|9|500"} << true << ""
                                  << false << "";
        // The sides differ by a single paisa, which is enough to fail. No toast appears; the
        // mismatch mark alone tells of it.
        QTest::newRow("500.00 against 499.99 only marks the mismatch")
            << QStringList{"Dr|Rent|7|500", "Cr|Cash|9|499.99"} << false << "" << true << "";
        // The name is there but quantity, which holds the account id, is empty: a name that was
        // typed without choosing an account is not accepted.
        QTest::newRow("a typed account never chosen")
            << QStringList{"Dr|Rent|7|500", "Cr|Cash||500"} << false
            << "Please select Account at row 2" << false << "account 2";
        // An id of 0 counts as no account, the same as a missing one.
        QTest::newRow("an account id of 0")
            << QStringList{"Dr|Rent|0|500", "Cr|Cash|9|500"} << false
            << "Please select Account at row 1" << false << "account 1";
        QTest::newRow("no account name")
            << QStringList{"Dr||7|500", "Cr|Cash|9|500"} << false
            << "Please select Account at row 1" << false << "account 1";
        QTest::newRow("no amount") << QStringList{"Dr|Rent|7|", "Cr|Cash|9|500"} << false
                                   << "Please enter Amount at row 1" << false << "amount 1";
    }
    void journalRows() {
        QFETCH(QStringList, lines);
        QFETCH(bool, valid);
        QFETCH(QString, toast);
        QFETCH(bool, mismatch);
        QFETCH(QString, rowMark);
        Fixture f;
        const auto c = f.make<JournalEntryController>("Journal");
        // The journal is built from a reset form and its rows, without the helper that completes
        // the other kinds.
        c->resetForm(true);
        QList<AccountingEntryItem> rows;
        for (const QString& line : lines)
            rows.append(journalLine(line));
        c->items.assignAll(rows);
        // Starts the mark in the opposite state to the expected one, so the run has to raise it or
        // clear it; a mark that was merely left alone would fail the test.
        c->journalMismatchError.set(!mismatch);
        QCOMPARE(c->validateForm(), valid);
        QCOMPARE(f.env.app->toastText(), toast);
        // The mismatch is compared only when no row is at fault. With a faulty row the table tells
        // which row and which flag, and says nothing about the sides.
        if (rowMark.isEmpty())
            QCOMPARE(c->journalMismatchError.get(), mismatch);
        else {
            const AccountingEntryItem& marked = c->items.at(rowMark.section(' ', 1).toInt() - 1);
            QCOMPARE(marked.hasAccountError, rowMark.startsWith("account"));
            QCOMPARE(marked.hasAmountError, rowMark.startsWith("amount"));
        }
    }

    // The round-off against the total it rounds: a round-off against the direction of the
    // total's decimals fails, beyond ±0.99 fails, the other way only warns.
    void roundOff_data() {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("roundOff");
        QTest::addColumn<bool>("earlierFailure");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("message");
        // The decimals .30 are at most .50, so the total goes down: 100.30 - 0.30 = 100.00.
        QTest::newRow("100.30 with -0.30") << "100.30"
                                           << "-0.30" << false << true << ""
                                           << "";
        // 100.30 + 0.70 also ends on a whole rupee, 101.00, but goes up where the decimals say
        // down, and that fails. The toast is the short text; the field's message gives the reason
        // too.
        QTest::newRow("100.30 with +0.70")
            << "100.30"
            << "0.70" << false << false << "Round off should be negative. Suggested: -0.30"
            << "Round off should be negative when decimal ≤ 0.50. Suggested: -0.30";
        // The two wrong directions are not treated alike. 100.70 - 0.70 = 100.00 goes down where
        // up is expected, which still passes: the toast and the message are a warning.
        QTest::newRow("100.70 with -0.70 warns")
            << "100.70"
            << "-0.70" << false << true << "Round off should be positive. Suggested: +0.30"
            << "Round off should be positive when decimal > 0.50. Suggested: +0.30";
        // The limit is ±0.99, so a whole rupee is already beyond it. It is reported in place of
        // the wrong direction, though the suggestion still follows the decimals.
        QTest::newRow("1.00") << "100.30"
                              << "1.00" << false << false << "Round off must be within ±0.99"
                              << "Round off must be within ±0.99. Suggested: -0.30";
        QTest::newRow("-1.00") << "100.70"
                               << "-1.00" << false << false << "Round off must be within ±0.99"
                               << "Round off must be within ±0.99. Suggested: +0.30";
        // 0.99 gets past the limit, so the direction is checked next, and there it fails: .01 asks
        // for -0.01.
        QTest::newRow("0.99 is within")
            << "100.01"
            << "0.99" << false << false << "Round off should be negative. Suggested: -0.01"
            << "Round off should be negative when decimal ≤ 0.50. "
               "Suggested: -0.01";
        // A round-off of 0 means none was given. It passes with no suggestion, although the total
        // has decimals.
        QTest::newRow("nothing") << "100.30"
                                 << "0" << false << true << ""
                                 << "";
        // A whole total has decimals of .00, which fall on the "at most .50" side, so a positive
        // round-off fails and the suggestion is 0.00.
        QTest::newRow("a whole total")
            << "100.00"
            << "0.50" << false << false << "Round off should be negative. Suggested: 0.00"
            << "Round off should be negative when decimal ≤ 0.50. "
               "Suggested: 0.00";
        // Exactly half is the exception: .50 belongs to the "at most .50" side, yet +0.50 passes
        // without a word, as -0.50 does in the next row.
        QTest::newRow("250.50 with +0.50") << "250.50"
                                           << "0.50" << false << true << ""
                                           << "";
        QTest::newRow("250.50 with -0.50") << "250.50"
                                           << "-0.50" << false << true << ""
                                           << "";
        // One paisa below half, the exception no longer applies and going up to 251.00 fails.
        QTest::newRow("250.49 with +0.51")
            << "250.49"
            << "0.51" << false << false << "Round off should be negative. Suggested: -0.49"
            << "Round off should be negative when decimal ≤ 0.50. Suggested: -0.49";
        QTest::newRow("beyond ±0.99 speaks after an earlier failure")
            << "100.30"
            << "1.20" << true << false << "Round off must be within ±0.99"
            << "Round off must be within ±0.99. Suggested: -0.30";
        QTest::newRow("the wrong direction speaks after an earlier failure")
            << "100.30"
            << "0.70" << true << false << "Round off should be negative. Suggested: -0.30"
            << "Round off should be negative when decimal ≤ 0.50. Suggested: -0.30";
        // The warning does not replace the toast of the failure before it, but it is still written
        // to roundOffMessage, so the field can show it.
        QTest::newRow("the warning waits behind an earlier failure")
            << "100.70"
            << "-0.70" << true << false << "Please select Payment Type"
            << "Round off should be positive when decimal > 0.50. Suggested: +0.30";
    }
    void roundOff() {
        QFETCH(QString, total);
        QFETCH(QString, roundOff);
        QFETCH(bool, earlierFailure);
        QFETCH(bool, valid);
        QFETCH(QString, toast);
        QFETCH(QString, message);
        Fixture f;
        const auto c = complete(f, "Sales");
        if (earlierFailure)
            apply(*c, "paymentType");
        // A stale text must not survive: the rows that expect an empty message prove that the run
        // clears it.
        c->roundOffMessage.set("an old message");
        // The total is set directly, apart from the picked items, so validateForm has to judge the
        // values as they stand and not compute them again. Money::fromText gives an optional; the
        // table's texts must be readable amounts, as the result is dereferenced unchecked.
        c->totalAmount.set(*Money::fromText(total));
        c->roundOffAmount.set(*Money::fromText(roundOff));
        QCOMPARE(c->validateForm(), valid);
        QCOMPARE(f.env.app->toastText(), toast);
        QCOMPARE(c->roundOffMessage.get(), message);
    }

    // The total the round-off rounds comes from the exact paise: 9 % of 150.50 is 13.545, so
    // each GST half is 13.55 and the total 177.60.
    void roundOffOfAComputedTotal() {
        Fixture f;
        const auto c = complete(f, "Sales");
        // Takes out the service of the complete voucher, so that the total comes from the one item
        // picked next.
        apply(*c, "items");
        pick(*c->serviceSelectionController, 3, "s|Tune|150.50|1|18|plus", "9987");
        QCOMPARE(c->totalAmount.get(), money("177.60"));
        // The decimals .60 are above .50, so up is the right way: 177.60 + 0.40 = 178.00, and no
        // message is left. The later -0.60 gives 177.00, which passes with a warning.
        c->roundOffAmount.set(money("0.40"));
        QVERIFY(c->validateForm());
        QCOMPARE(c->roundOffMessage.get(), QString());
        c->roundOffAmount.set(money("-0.60"));
        QVERIFY(c->validateForm());
        QCOMPARE(c->roundOffMessage.get(),
                 QString("Round off should be positive when decimal > 0.50. Suggested: +0.40"));
    }

    // A return's products against what may still be returned; services are not limited.
    void returnLimits_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("quantity"); // below 0: no quantity entry
        QTest::addColumn<double>("limit");    // below 0: no limit entry
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("toast");
        QTest::newRow("quantity 0") << "Brake Pad" << 0.0 << 5.0 << false
                                    << "Return quantity for \"Brake Pad\" must be greater than 0";
        // A product without a quantity entry counts as 0 and gives the same message as a typed 0.
        QTest::newRow("no quantity entry")
            << "Brake Pad" << -1.0 << 5.0 << false
            << "Return quantity for \"Brake Pad\" must be greater than 0";
        // A whole limit is written without decimals, "(2)", while 2.5 in the next row is written
        // as "(2.50)".
        QTest::newRow("3 against 2")
            << "Brake Pad" << 3.0 << 2.0 << false
            << "Return quantity for \"Brake Pad\" cannot exceed original quantity (2)";
        QTest::newRow("3 against 2.5")
            << "Brake Pad" << 3.0 << 2.5 << false
            << "Return quantity for \"Brake Pad\" cannot exceed original quantity (2.50)";
        // The limit itself may be returned; only more than that fails.
        QTest::newRow("2.5 against 2.5") << "Brake Pad" << 2.5 << 2.5 << true << "";
        // A product with an empty name is called "Item", so the message still reads as a sentence.
        QTest::newRow("a nameless product")
            << "" << 0.0 << 2.0 << false << "Return quantity for \"Item\" must be greater than 0";
        // A product without a limit entry gets 999999 as its limit. That quantity passes, and the
        // next row, one higher, fails with the figure in its message.
        QTest::newRow("no limit entry") << "Oil" << 999999.0 << -1.0 << true << "";
        QTest::newRow("beyond the open limit")
            << "Oil" << 1000000.0 << -1.0 << false
            << "Return quantity for \"Oil\" cannot exceed original quantity (999999)";
    }
    void returnLimits() {
        QFETCH(QString, name);
        QFETCH(double, quantity);
        QFETCH(double, limit);
        QFETCH(bool, valid);
        QFETCH(QString, toast);
        Fixture f;
        const auto c = complete(f, "Credit Note");
        GenericServiceSelectionController& picker = *c->serviceSelectionController;
        // The picked service is never limited.
        c->maxReturnQuantities.insert(1, 0.0);
        // The code "8708" is given so that rows expected to pass also get through the HSN check
        // when the whole form is validated at the end.
        pick(picker, 2, "p|" + name + "|300|1|18|plus", "8708");
        // A negative number in the table asks for the entry to be missing, not for a negative
        // quantity; the limit below is handled the same way.
        if (quantity < 0)
            picker.vehicleProductQuantityControllers.remove(2);
        else
            picker.vehicleProductQuantityControllers.value(2)->set(quantity);
        if (limit >= 0)
            c->maxReturnQuantities.insert(2, limit);
        // Outside a return nothing is limited.
        QVERIFY(c->validateReturnQuantities(&f.env.app->window));
        // The same quantities are judged twice: before this switch they pass whatever they are,
        // and after it the row's own answer counts.
        c->isReturnFlow.set(true);
        QCOMPARE(c->validateReturnQuantities(&f.env.app->window), valid);
        QCOMPARE(f.env.app->toastText(), toast);
        // The whole form fails with it.
        QCOMPARE(c->validateForm(), valid);
    }

    void returnLimitsReportTheFirstProductOnly() {
        Fixture f;
        const auto c = complete(f, "Debit Note");
        c->isReturnFlow.set(true);
        GenericServiceSelectionController& picker = *c->serviceSelectionController;
        // Both products are at fault: 3 Pads against a limit of 1, and 0 Oil, which needs no limit
        // entry to fail. The message must name the first one alone.
        pick(picker, 2, "p|Pads|300|3|18|plus", "8708");
        pick(picker, 3, "p|Oil|300|0|18|plus", "2710");
        c->maxReturnQuantities.insert(2, 1.0);
        QVERIFY(!c->validateReturnQuantities(&f.env.app->window));
        QCOMPARE(f.env.app->toastText(),
                 QString("Return quantity for \"Pads\" cannot exceed original quantity (1)"));
        // Without a context nothing is shown; the answer is the same.
        f.env.app->overlays->dismissToast();
        // The toast was dismissed just before, so an empty text here shows that this call raised
        // none. The answer still has to be false, because a caller without a window relies on it.
        QVERIFY(!c->validateReturnQuantities(nullptr));
        QCOMPARE(f.env.app->toastText(), QString());
    }

    // Without a window to speak in, the marks still tell what is missing.
    void withoutAWindowOnlyMarks() {
        Fixture f;
        const auto c = complete(f, "Purchase");
        apply(*c, "paymentType");
        apply(*c, "voucherDate");
        apply(*c, "invDate");
        setMarks(*c, false);
        // Destroys the application object, window included, while the controller lives on. From
        // here on validateForm has no place for a toast and must still finish its checks.
        f.env.app.reset();
        QVERIFY(!c->validateForm());
        // All three marks appear, so the run does not stop at the first failure for want of a
        // window. The extra parentheses keep the commas of the list from splitting the macro's
        // arguments.
        QCOMPARE(raisedMarks(*c),
                 (QStringList{"paymentTypeError", "voucherDateError", "invDateError"}));
    }

    // Cash and bank: every missing field is marked and one message tells of them all; passing
    // fields lose their marks.
    void cashBank_data() {
        // There is no toast column, as the text does not depend on what is missing: the body
        // expects one fixed message whenever valid is false.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QStringList>("marks");
        QTest::newRow("complete cash") << "Cash" << QStringList{} << true << QStringList{};
        QTest::newRow("complete bank") << "Bank" << QStringList{} << true << QStringList{};
        QTest::newRow("no account and no amount")
            << "Cash" << QStringList{"account", "amount="} << false
            << QStringList{"cashBankAccountError", "amountError"};
        // The account counts by its id; a name on its own is marked like an account that is
        // missing altogether.
        QTest::newRow("a name without an account id")
            << "Bank" << QStringList{"accountId"} << false << QStringList{"cashBankAccountError"};
        QTest::newRow("no party and no type")
            << "Bank" << QStringList{"party", "receiptType"} << false
            << QStringList{"partyError", "paymentReceiptTypeError"};
        QTest::newRow("amount 0") << "Cash" << QStringList{"amount=0"} << false
                                  << QStringList{"amountError"};
        // The amount follows the rules of the expense total: 0, a text such as "12a" and blanks
        // alone fail, while 0.5 and " 25 " pass.
        QTest::newRow("amount 12a")
            << "Cash" << QStringList{"amount=12a"} << false << QStringList{"amountError"};
        QTest::newRow("amount blanks")
            << "Cash" << QStringList{"amount=   "} << false << QStringList{"amountError"};
        QTest::newRow("amount 0.5") << "Cash" << QStringList{"amount=0.5"} << true << QStringList{};
        QTest::newRow("amount with blanks")
            << "Bank" << QStringList{"amount= 25 "} << true << QStringList{};
    }
    void cashBank() {
        QFETCH(QString, kind);
        QFETCH(QStringList, changes);
        QFETCH(bool, valid);
        QFETCH(QStringList, marks);
        Fixture f;
        const auto c = completeCashBank(f, kind);
        for (const QString& change : changes)
            apply(*c, change);
        // Every mark is set or cleared by the run; the cheque marks never hold it back.
        setMarks(*c, false);
        // The six marks start raised, so a field that passes must have its mark cleared by the
        // run. For a complete voucher the expected list is empty, which means that the two cheque
        // marks are cleared as well.
        for (Flag* flag : {&c->cashBankAccountError, &c->paymentReceiptTypeError, &c->partyError,
                           &c->amountError, &c->checkDdNumberError, &c->checkDdDateError})
            flag->set(true);
        QCOMPARE(c->validateForm(), valid);
        QCOMPARE(raisedMarks(*c), marks);
        // Two faults still give one general message, in contrast to the other kinds, where the
        // first failing field is named.
        QCOMPARE(f.env.app->toastText(),
                 valid ? QString() : QString("Please fill all required fields"));
        QCOMPARE(f.env.server->requests().size(), 0);
    }
};

// The moc output included after this line is needed because the Q_OBJECT class is defined in this
// source file and not in a header.
VELKORA_TEST(VoucherValidationTest)
#include "tst_voucher_validation.moc"
