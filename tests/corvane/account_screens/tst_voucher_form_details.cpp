// The voucher form's sections below the header: the cheque or DD block following the business's
// setting, the cash or bank amount and the expense total with their marks (a cash voucher
// submitted without its amount scrolls to it), and the remark that opens on a click and
// capitalises its words.
#include "corvane/account_screens/voucher_form_host.h"

#include "corvane/utils/form_validation_ux.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/text_editing_controller.h"
#include "support/test_registry.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVariantAnimation>

using namespace corvane;
using voucherformtest::clearEditor;
using voucherformtest::Host;
using voucherformtest::shows;

namespace {

BorderTextField* textField(QWidget* root, const char* name) {
    for (auto* field : root->findChildren<BorderTextField*>(QString::fromLatin1(name)))
        if (field->isVisibleTo(root))
            return field;
    return nullptr;
}

} // namespace

class VoucherFormDetailsTest : public QObject {
    Q_OBJECT

private slots:
    // Off: only the amount; on: the cheque or DD block at once, with today's date; emptied
    // date and number turn red.
    void chequeBlock() {
        Host host;
        const auto cash = vouchertest::makeKind(host.f, "Cash");
        host.f.settings->showChequeNumber.set(false);
        auto* form = host.open(cash);
        QVERIFY(form);
        QWidget* details = form->section(GenericEntryFormScreen::Section::CashBankDetails);
        QVERIFY(details);
        QVERIFY(!shows(details, "checkDdDateField"));
        QVERIFY(shows(details, "cashBankAmountField"));
        host.f.settings->showChequeNumber.set(true);
        customertest::settle();
        QVERIFY(shows(details, "checkDdDateField"));
        QVERIFY(shows(details, "checkDdNumberField"));
        auto* date = details->findChild<CustomDateTimePicker*>(QStringLiteral("checkDdDateField"));
        QCOMPARE(date->text(), QStringLiteral("15-03-2025"));
        clearEditor(date->editor());
        QVERIFY(!cash->checkDdDate.get());
        QVERIFY(cash->checkDdDateError.get());
        BorderTextField* number = textField(details, "checkDdNumberField");
        QVERIFY(number);
        number->editor()->setFocus();
        QTest::keyClicks(number->editor(), QStringLiteral("ch 01"));
        QCOMPARE(cash->checkDdNumberText.get(), QStringLiteral("CH 01"));
        QVERIFY(cash->checkDdNumberValid.get());
        clearEditor(number->editor());
        QVERIFY(cash->checkDdNumberError.get());
        QVERIFY(!cash->checkDdNumberValid.get());
    }

    // The cash or bank amount: green only above 0; letters never get in.
    void cashBankAmount_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("green");
        QTest::newRow("zero") << "0"
                              << "0" << false;
        QTest::newRow("half") << "0.5"
                              << "0.5" << true;
        QTest::newRow("letters refused") << "12a"
                                         << "12" << true;
        QTest::newRow("second point refused") << "1.2.3"
                                              << "1.23" << true;
    }
    void cashBankAmount() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, green);
        Host host;
        const auto bank = vouchertest::makeKind(host.f, "Bank");
        auto* form = host.open(bank);
        QVERIFY(form);
        BorderTextField* amount = textField(form, "cashBankAmountField");
        QVERIFY(amount);
        QCOMPARE(amount->editor()->placeholderText(), QStringLiteral("0.00"));
        amount->editor()->setFocus();
        QTest::keyClicks(amount->editor(), typed);
        QCOMPARE(amount->editor()->text(), shown);
        QCOMPARE(bank->amountText.get(), shown);
        QCOMPARE(bank->amountValid.get(), green);
        QCOMPARE(bank->amountError.get(), !green);
    }

    // A cash voucher submitted without its amount: the amount is marked, nothing is sent, and
    // the form scrolls the field up to a quarter of the view and gives it the keys.
    void cashSubmittedWithoutAmount() {
        Host host;
        host.f.env.app->window.resize(1000, 420);
        const auto cash = vouchertest::makeKind(host.f, "Cash");
        auto* form = host.open(cash);
        QVERIFY(form);
        cash->cashBankAccountId.set(11);
        cash->cashBankAccountName.set(QStringLiteral("Cash"));
        cash->paymentReceiptType.set(QStringLiteral("Receipt"));
        cash->selectedParty.set(vouchertest::account(5, "Ravi Traders"));
        customertest::settle();
        BorderTextField* amount = textField(form, "cashBankAmountField");
        QVERIFY(amount);
        QCOMPARE(amount->accessibleName(), QStringLiteral("Amount (₹)"));
        auto* area = qobject_cast<QAbstractScrollArea*>([amount] {
            for (QWidget* w = amount->parentWidget(); w; w = w->parentWidget())
                if (qobject_cast<QAbstractScrollArea*>(w))
                    return w;
            return static_cast<QWidget*>(nullptr);
        }());
        QVERIFY(area);
        QCOMPARE(area->verticalScrollBar()->value(), 0);
        QVERIFY2(amount->mapTo(area->viewport(), QPoint(0, 0)).y() > area->viewport()->height(),
                 "the amount starts below the view");
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        QTRY_VERIFY(!form->isSubmitting());
        QVERIFY(cash->amountError.get());
        QVERIFY(!cash->partyError.get());
        QVERIFY(!cash->paymentReceiptTypeError.get());
        QVERIFY(!cash->cashBankAccountError.get());
        QVERIFY(textField(form, "cashBankAmountField")->hasError());
        QCOMPARE(host.f.env.countOf(QStringLiteral("cash_add")), 0);
        QVariantAnimation* scroll = nullptr;
        QTRY_VERIFY((scroll = area->verticalScrollBar()->findChild<QVariantAnimation*>(
                         QString::fromLatin1(FormValidationUX::scrollAnimationName))) != nullptr);
        scroll->setCurrentTime(scroll->duration());
        customertest::settle();
        amount = textField(form, "cashBankAmountField");
        const int top = amount->mapTo(area->viewport(), QPoint(0, 0)).y();
        QVERIFY(area->verticalScrollBar()->value() > 0);
        QVERIFY2(top >= 0 && top + amount->height() <= area->viewport()->height(),
                 qPrintable(QString::number(top)));
        QTRY_VERIFY(amount->editor()->hasFocus());
    }

    // An empty save of an expense says why, in words, and sends nothing. Its first failure,
    // the party, is one the check only marks: the general line speaks for it.
    void anEmptyExpenseSaveSaysWhy() {
        Host host;
        const auto expense = vouchertest::makeKind(host.f, "Expense");
        auto* form = host.open(expense);
        QVERIFY(form);
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        QTRY_VERIFY(!form->isSubmitting());
        QTRY_COMPARE(host.f.env.app->toastText(), FormValidationUX::markedFieldsMessage);
        QVERIFY(expense->partyError.get());
        QVERIFY(textField(form, "expenseTotalField")->hasError());
        QVERIFY(host.f.env.server->roundTrip());
        QCOMPARE(host.f.env.countOf(QStringLiteral("expense_add")), 0);
    }

    // The expense total: red once emptied, green with any text.
    void expenseTotal() {
        Host host;
        const auto expense = vouchertest::makeKind(host.f, "Expense");
        auto* form = host.open(expense);
        QVERIFY(form);
        BorderTextField* total = textField(form, "expenseTotalField");
        QVERIFY(total);
        QCOMPARE(total->accessibleName(), QStringLiteral("Total Amount (₹)"));
        total->editor()->setFocus();
        QTest::keyClicks(total->editor(), QStringLiteral("250"));
        QVERIFY(!expense->amountError.get());
        QVERIFY(total->validLook());
        clearEditor(total->editor());
        QVERIFY(expense->amountError.get());
        QVERIFY(!total->validLook());
    }

    // The remark starts closed even with a stored remark; its title opens it; words are
    // capitalised as typed.
    void remark() {
        Host host;
        boost::json::object stored{
            {"id", 9},
            {"inv_number", "S-9"},
            {"remark", "stored note"},
            {"party_detail", boost::json::object{{"id", 5}, {"company_name", "Ravi"}}},
            {"voucher_date", "2025-03-14"},
            {"inv_date", "2025-03-14"}};
        const auto sales = vouchertest::makeKind(host.f, "Sales");
        auto* form = host.open(sales, voucherformtest::record(stored));
        QVERIFY(form);
        QTRY_VERIFY(sales->isEditMode.get());
        QVERIFY(!form->remarkExpanded().get());
        QWidget* section = form->section(GenericEntryFormScreen::Section::Remark);
        QVERIFY(section);
        QVERIFY(!shows(section, "remarkField"));
        auto* toggle = section->findChild<QWidget*>(QStringLiteral("redesignSectionToggle"));
        QVERIFY(toggle);
        QTest::mouseClick(toggle, Qt::LeftButton);
        customertest::settle();
        QVERIFY(form->remarkExpanded().get());
        BorderTextField* field = textField(section, "remarkField");
        QVERIFY(field);
        sales->remarkController->clear();
        field->editor()->setFocus();
        QTest::keyClicks(field->editor(), QStringLiteral("ok done"));
        QCOMPARE(sales->remarkController->text(), QStringLiteral("ok done"));
        QVERIFY(field->validLook());
    }
};

VELKORA_TEST(VoucherFormDetailsTest)
#include "tst_voucher_form_details.moc"
