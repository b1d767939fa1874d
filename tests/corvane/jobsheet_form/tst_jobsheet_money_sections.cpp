// The money sections of the job card form: amounts as printed, which payment block shows for
// which items, status and due, the payment status choice and what it clears, and the delete of
// a recorded payment from the bill summary.
#include "support/test_registry.h"

#include "corvane/jobsheet_form/money_test_support.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/cards/payment/bill_amount_card.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/payment/cash_bank_account_dropdown.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/jobsheet/garage/generic/jobsheet_money_sections.h"
#include "corvane/widget/screen/jobsheet/garage/generic/jobsheet_payment_section.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/text_forms.h"
#include "platform/ui/overlay_host.h"

#include <QAbstractButton>
#include <QTest>

using corvane::JobsheetMoneySections;
using corvane::JobsheetPaymentSection;
using jobformtest::FormHost;
using jobformtest::GenericJobsheetForm;
using jobformtest::GenericJobsheetFormOptions;
using jobformtest::settle;

namespace {

const QString kDelete = QStringLiteral("garage_shop_jobcard_payment_delete");
// Sent when a card is loaded again, so its request count tells whether a delete led to a reload.
const QString kDetail = QStringLiteral("garage_shop_jobcard_list");

// Looks the section up by object name in the whole form; null when there is none, which callers
// check before use if they are to fail cleanly.
JobsheetPaymentSection* paymentSection(GenericJobsheetForm& form) {
    return form.findChild<JobsheetPaymentSection*>(QStringLiteral("jobsheetPaymentSection"));
}

// A card at settlement with 500 still due and one service picked.
void settling(FormHost& f) {
    // The due is set after the first settle(), when the work set off by the pick and the status
    // has run. Set earlier, the 500 could be replaced by a total worked out from the items.
    f.selection().selectedServices.add(moneytest::service(1));
    f.c->jobStatus.set(QStringLiteral("Ready"));
    settle();
    f.c->finalTotalAmount.set(platform::number::Money::fromNumberOrZero(500));
    settle();
}

// Reads string values alone: a number or a missing key both give an empty text. A comparison with
// "9" therefore also proves that the id was sent as a string.
QString bodyText(const testsupport::RecordedRequest& request, const char* key) {
    const auto* value = request.jsonBody->as_object().if_contains(key);
    return value && value->is_string() ? QString::fromStdString(std::string(value->as_string()))
                                       : QString();
}

// A stored card in edit mode with one advance payment (id 9) on the bill.
void storedWithPayment(FormHost& f) {
    // The record's id 77 differs from the ids the tests hand to the form, so a request shows which
    // source its id came from.
    corvane::GenericJobsheetController::JobCard card;
    card.id = 77;
    card.billAmount = 1200;
    f.c->isEditMode.set(true);
    f.c->jobListDetail.assignAll({card});
    corvane::BillCardSource::AdvancePayment payment;
    // This id must turn up as payment_id in the delete request; 77 is the card's.
    payment.id = 9;
    payment.paymentAmount = 200;
    f.c->advancePayments.assignAll({payment});
    settle();
}

// The text of one plain field of a multipart request; empty when it was not sent.
QString partText(const testsupport::RecordedRequest& request, const QString& name) {
    // The first part with the name wins, and file parts are passed over even when their name
    // matches.
    for (const auto& part : request.parts) {
        if (!part.isFile() && part.name == name)
            return part.text();
    }
    return {};
}

// The GST figures and total of the first item record of a sent job sheet list, as sent.
QString firstItemFigures(const QString& listText) {
    // Text that does not parse, a value that is no array and an empty array all end in "<no
    // item>", so the comparison fails with a readable text and front() is never called on an empty
    // list.
    const auto list = platform::json::tryParseJson(listText.toStdString());
    if (!list || !list->is_array() || list->as_array().empty())
        return QStringLiteral("<no item>");
    const auto& item = list->as_array().front().as_object();
    QStringList out;
    // The fixed order of the keys lets one string comparison cover the four figures, whatever
    // order the record has them in.
    for (const char* key : {"taxable_amount", "cgst_amount", "sgst_amount", "total_amount"}) {
        const auto* value = item.if_contains(key);
        // The value is written as JSON, so its type shows as well: a number gives 13.55, a string
        // would give it in quotes.
        out << QString::fromLatin1(key) + QLatin1Char('=') +
                   (value ? platform::json::compactJson(*value) : QStringLiteral("<none>"));
    }
    return out.join(QLatin1Char(' '));
}

} // namespace

// The tests that need a form open their own FormHost, so the controller's state does not pass from
// one test to the next.
class JobsheetMoneySectionsTest : public QObject {
    Q_OBJECT

private slots:
    // The dialog lock is static and outlives a FormHost. Qt Test calls this after each test
    // function and each data row, so a dialog opened in one cannot hold up the next.
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    // Decimals are printed as far as they are needed: 12.5 does not become 12.50, and the inner
    // zero of 12.05 stays.
    void formatCurrency_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 1200.0 << "1200";
        QTest::newRow("one decimal") << 12.5 << "12.5";
        QTest::newRow("two decimals") << 12.05 << "12.05";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void formatCurrency() {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(JobsheetMoneySections::formatCurrency(amount), text);
    }

    // The whole form reacts: items, status and due choose the block.
    void paymentBlock_data() {
        QTest::addColumn<bool>("service");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("due");
        QTest::addColumn<QString>("header");
        // Complaints alone give no block, even with 500 due: a service has to be there.
        QTest::newRow("complaints only") << false << "In Progress" << 500.0 << "";
        // Before settlement the due plays no part: the advance block shows with 0 due.
        QTest::newRow("in progress") << true << "In Progress" << 0.0 << "Advance payment";
        // The status is compared without its outer spaces and without regard to case, so " ready "
        // counts as "Ready".
        QTest::newRow("ready, padded lower case") << true << " ready " << 500.0 << "Payment status";
        QTest::newRow("ready, nothing due") << true << "Ready" << 0.0 << "";
        QTest::newRow("job done") << true << "Job Done" << 500.0 << "Payment status";
        // A negative due is treated like 0: an overpaid card has nothing left to settle.
        QTest::newRow("delivered, overpaid") << true << "Delivered" << -20.0 << "";
    }
    // An empty header stands for no block at all. The header is checked first, then both blocks by
    // their visibility, so a header without its block, or both blocks at once, fails too.
    void paymentBlock() {
        QFETCH(bool, service);
        QFETCH(QString, status);
        QFETCH(double, due);
        QFETCH(QString, header);
        FormHost f;
        GenericJobsheetForm& form = f.open();
        // The complaint is there in every row, so rows with and without a service differ in the
        // service alone.
        f.selection().selectedComplaints.add(moneytest::complaint(3));
        if (service)
            f.selection().selectedServices.add(moneytest::service(1));
        f.c->jobStatus.set(status);
        settle();
        // Set after the items and the status have settled, for the same reason as in settling().
        f.c->finalTotalAmount.set(platform::number::Money::fromNumberOrZero(due));
        settle();
        JobsheetPaymentSection* section = paymentSection(form);
        QVERIFY(section);
        QCOMPARE(section->headerText(), header);
        QCOMPARE(moneytest::shown<QWidget>(&form, QStringLiteral("advancePaymentBlock")) != nullptr,
                 header == QLatin1String("Advance payment"));
        QCOMPARE(moneytest::shown<QWidget>(&form, QStringLiteral("finalPaymentBlock")) != nullptr,
                 header == QLatin1String("Payment status"));
    }

    void advanceRows() {
        FormHost f;
        GenericJobsheetForm& form = f.open();
        f.selection().selectedServices.add(moneytest::service(1));
        f.c->jobStatus.set(QStringLiteral("In Progress"));
        settle();
        QVERIFY(moneytest::shown<corvane::CashBankAccountDropdown>(
            &form, QStringLiteral("advanceAccountDropdown")));
        QVERIFY(moneytest::shown<QWidget>(&form, QStringLiteral("advanceDateTimeField")));
        auto* amount =
            moneytest::shown<corvane::BorderTextField>(&form, QStringLiteral("advanceAmountField"));
        QVERIFY(amount);
        // Remembered rather than taken as 0, because opening the form and picking the service may
        // already have moved the trigger.
        const qint64 before = f.c->paymentAmountTrigger.get();
        amount->editor()->setFocus();
        QTest::keyClicks(amount->editor(), QStringLiteral("25"));
        settle();
        QCOMPARE(f.c->advancePaymentController.text(), QStringLiteral("25"));
        // One step per key: "2" and then "25" each change the text, which makes two.
        QCOMPARE(f.c->paymentAmountTrigger.get(), before + 2);
        // The block is not rebuilt under the typing.
        QCOMPARE(
            moneytest::shown<corvane::BorderTextField>(&form, QStringLiteral("advanceAmountField")),
            amount);
    }

    // Every amount of the payment blocks keeps only the beginning of what is typed that reads
    // as rupees and paise, as the due payment's amount does: a key that would break the amount
    // is dropped (no letters, no second point, no third decimal).
    void amountsKeepOnlyAnAmount_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Three fields times four inputs: twelve rows, each named after its field so that a
        // failure tells which one let a key through.
        for (const char* field :
             {"advanceAmountField", "receivedAmountField", "receivedDiscountField"}) {
            const QString name = QString::fromLatin1(field);
            QTest::newRow(qPrintable(name + QStringLiteral(": letters"))) << name << "abc"
                                                                          << "";
            // The third decimal is dropped, not rounded: 12.345 stays at 12.34.
            QTest::newRow(qPrintable(name + QStringLiteral(": a third decimal")))
                << name << "12.345"
                << "12.34";
            // The refused key does not end the input: after 150.5 the x is dropped and the 0 still
            // fits as second decimal, which gives 150.50.
            QTest::newRow(qPrintable(name + QStringLiteral(": letters after digits")))
                << name << "150.5x0"
                << "150.50";
            QTest::newRow(qPrintable(name + QStringLiteral(": a second point"))) << name << "1..2"
                                                                                 << "1.2";
        }
    }
    void amountsKeepOnlyAnAmount() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        FormHost f;
        GenericJobsheetForm& form = f.open();
        // The fields live in different blocks, so the form is first brought to the state that
        // shows the wanted one: in progress for the advance, at settlement with "Received" chosen
        // for the other two.
        if (field == QLatin1String("advanceAmountField")) {
            f.selection().selectedServices.add(moneytest::service(1));
            f.c->jobStatus.set(QStringLiteral("In Progress"));
            settle();
        } else {
            settling(f);
            QVERIFY(moneytest::clickChip(f, QStringLiteral("Received")));
        }
        auto* amount = moneytest::shown<corvane::BorderTextField>(&form, field);
        QVERIFY(amount);
        QTest::mouseClick(amount->editor(), Qt::LeftButton);
        // Typed key by key and not set as one text, because the rule under test works on the keys
        // as they come in.
        QTest::keyClicks(amount->editor(), typed);
        settle();
        QCOMPARE(amount->editor()->text(), kept);
        // The controller's text is what the rest of the form reads, so it must hold the same kept
        // amount as the editor shows.
        const corvane::TextEditingController& text =
            field == QLatin1String("advanceAmountField")    ? f.c->advancePaymentController
            : field == QLatin1String("receivedAmountField") ? f.c->receivedPaymentController
                                                            : f.c->receivedDiscountController;
        QCOMPARE(text.text(), kept);
    }

    // The cash and bank accounts are asked for once the form is set up. While none are listed
    // (that load failed), the form shown again or an account field opened asks once more, one
    // request at a time; once they are listed nothing more is sent.
    void accountsAreAskedForAgainWhileNoneAreListed_data() {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("firstLoadFails");
        QTest::newRow("form shown again after a failed load") << "form shown" << true;
        QTest::newRow("advance account opened after a failed load") << "advance opened" << true;
        QTest::newRow("received account opened after a failed load") << "received opened" << true;
        QTest::newRow("form shown again, accounts listed") << "form shown" << false;
        QTest::newRow("advance account opened, accounts listed") << "advance opened" << false;
    }
    // Runs in three steps: the first load, two triggers while an answer is held back, and one more
    // trigger when the accounts are listed. The request count after each step tells whether a
    // trigger asked again.
    void accountsAreAskedForAgainWhileNoneAreListed() {
        QFETCH(QString, trigger);
        QFETCH(bool, firstLoadFails);
        const QString kAccounts = QStringLiteral("customer_list");
        // One cash and one bank account; both must be offered in the end, hence the two choices
        // below.
        const QByteArray accounts =
            R"({"status":1,"data":[{"id":4,"username":"Cash","group_name":"Cash"},)"
            R"({"id":5,"username":"HDFC","group_name":"Bank"}]})";
        FormHost f;
        // Queued ahead of the standing answer, so the first request alone meets the server error
        // and later ones get accounts.
        if (firstLoadFails)
            f.env.server.queueAnswer(
                QStringLiteral("/api/") + kAccounts,
                testsupport::FakeAnswer::raw("<html>Server Error</html>", "text/html", 500));
        f.answer(kAccounts, accounts);
        GenericJobsheetForm& form = f.open();
        QVERIFY(f.waitForSetup());
        const auto& customers = f.c->genericCustomerController;
        // The count shows that the request was sent, the empty in-flight set that its answer was
        // dealt with. Looking at the list after the count alone could come too early.
        QVERIFY(hometest::spinUntil(
            [&] { return f.count(kAccounts) == 1 && customers->partyFetchesInFlight.isEmpty(); }));
        QCOMPARE(customers->cashBankList.isEmpty(), firstLoadFails);

        const char* dropdownName = "advanceAccountDropdown";
        if (trigger == QLatin1String("received opened")) {
            settling(f);
            // Chosen straight through the section's function instead of a chip click, since the
            // account field is the matter here.
            JobsheetPaymentSection::choosePaymentStatus(*f.c, QStringLiteral("received"), false);
            dropdownName = "receivedAccountDropdown";
        } else {
            f.selection().selectedServices.add(moneytest::service(1));
            f.c->jobStatus.set(QStringLiteral("In Progress"));
        }
        settle();
        // Looked up anew on each call, so the test does not hold on to a dropdown that the form
        // may have replaced in the meantime.
        const auto dropdown = [&] {
            return moneytest::shown<corvane::CashBankAccountDropdown>(
                &form, QString::fromLatin1(dropdownName));
        };
        QVERIFY(dropdown());
        // Twice while the answer is held back: one request.
        f.queueHeld(kAccounts, accounts);
        for (int i = 0; i < 2; ++i) {
            if (trigger == QLatin1String("form shown")) {
                form.hide();
                settle();
                form.show();
            } else {
                corvane::BorderTextField* field = dropdown()->field();
                // In the second round the field is still open from the first. It is closed first,
                // because a lone toggle would close it and no opening would take place.
                if (field->isDropdownOpen())
                    field->toggleDropdown();
                field->toggleDropdown();
                QVERIFY(field->isDropdownOpen());
            }
            settle();
        }
        // Waits for a full trip to the server, so that a second request sent by mistake would have
        // arrived before the count is read.
        QVERIFY(f.env.server.roundTrip());
        // After a failed load: the first request plus one retry makes 2, as the second trigger
        // finds the retry under way. With accounts listed it stays at 1 and the held answer is not
        // used.
        QCOMPARE(f.count(kAccounts), firstLoadFails ? 2 : 1);
        if (firstLoadFails) {
            // The retry's answer comes in now; until then the list is empty, which is what the
            // wait below watches for.
            QVERIFY(f.env.server.releaseHeld());
            QVERIFY(hometest::spinUntil([&] { return !customers->cashBankList.isEmpty(); }));
            settle();
        }
        // The accounts are offered, and asked for no more.
        QCOMPARE(dropdown()->choices().size(), 2);
        if (trigger == QLatin1String("form shown")) {
            form.hide();
            settle();
            form.show();
        } else {
            dropdown()->field()->closeDropdown();
            dropdown()->field()->toggleDropdown();
        }
        settle();
        QVERIFY(f.env.server.roundTrip());
        // The same numbers as before the last trigger: a filled list ends the asking.
        QCOMPARE(f.count(kAccounts), firstLoadFails ? 2 : 1);
    }

    void accountIdByDisplayName() {
        corvane::CustomerListData cash;
        cash.id = 4;
        cash.username = QStringLiteral("Cash");
        corvane::CustomerListData bank;
        bank.id = 5;
        bank.username = QStringLiteral("HDFC");
        // Same display name as the bank, another id: the lookup has to choose between 5 and 6.
        corvane::CustomerListData twin = bank;
        twin.id = 6;
        // The first match in list order wins, so 5 comes back. An unknown name gives no value
        // rather than an id of 0.
        QCOMPARE(JobsheetMoneySections::accountIdByName({cash, bank, twin}, bank.displayName()),
                 std::optional<qint64>(5));
        QCOMPARE(JobsheetMoneySections::accountIdByName({cash}, QStringLiteral("Nobody")),
                 std::nullopt);
    }

    void receivedToggleAndPendingClears() {
        FormHost f;
        GenericJobsheetForm& form = f.open();
        settling(f);
        // Raised by hand so that the click on "Received" has an error to take away.
        f.c->paymentStatusError.set(true);
        settle();
        QVERIFY(moneytest::shown<QWidget>(&form, QStringLiteral("finalPaymentBlock")));
        // At settlement the block shows the choice alone; the account, amount and discount rows
        // appear once "Received" is chosen.
        QVERIFY(!moneytest::shown<QWidget>(&form, QStringLiteral("receivedAmountField")));

        QVERIFY(moneytest::clickChip(f, QStringLiteral("Received")));
        QCOMPARE(f.c->paymentReceiveOrPending.get(), QStringLiteral("received"));
        QVERIFY(!f.c->paymentStatusError.get());
        QVERIFY(moneytest::shown<QWidget>(&form, QStringLiteral("receivedAccountDropdown")));
        QVERIFY(moneytest::shown<QWidget>(&form, QStringLiteral("receivedAmountField")));
        QVERIFY(moneytest::shown<QWidget>(&form, QStringLiteral("receivedDiscountField")));

        // The chosen chip clicked again clears the choice.
        QVERIFY(moneytest::clickChip(f, QStringLiteral("Received")));
        QCOMPARE(f.c->paymentReceiveOrPending.get(), QString());
        QVERIFY(!moneytest::shown<QWidget>(&form, QStringLiteral("receivedAmountField")));

        // An amount typed under "Received" is not kept after "Pending".
        QVERIFY(moneytest::clickChip(f, QStringLiteral("Received")));
        // The amount's own error is raised too: typing in the field must clear it, without waiting
        // for the next save.
        f.c->receivedPaymentAmountError.set(true);
        settle();
        auto* amount = moneytest::shown<corvane::BorderTextField>(
            &form, QStringLiteral("receivedAmountField"));
        QVERIFY(amount);
        amount->editor()->setFocus();
        QTest::keyClicks(amount->editor(), QStringLiteral("500"));
        settle();
        QCOMPARE(f.c->receivedPaymentController.text(), QStringLiteral("500"));
        QVERIFY(!f.c->receivedPaymentAmountError.get());
        // Discount and account are filled through the controller, as the test is about what
        // "Pending" clears and not about how they are entered.
        f.c->receivedDiscountController.setText(QStringLiteral("20"));
        f.c->receivedPaymentAccountName.set(QStringLiteral("Cash"));
        f.c->receivedPaymentAccountId.set(4);
        QVERIFY(moneytest::clickChip(f, QStringLiteral("Pending")));
        QCOMPARE(f.c->paymentReceiveOrPending.get(), QStringLiteral("pending"));
        QCOMPARE(f.c->receivedPaymentController.text(), QString());
        QCOMPARE(f.c->receivedDiscountController.text(), QString());
        // Name and id go back to no value at all, not to an empty text or 0. Both must go
        // together, or the card would keep half an account.
        QCOMPARE(f.c->receivedPaymentAccountName.get(), std::nullopt);
        QCOMPARE(f.c->receivedPaymentAccountId.get(), std::nullopt);
        QVERIFY(!moneytest::shown<QWidget>(&form, QStringLiteral("receivedAmountField")));
    }

    void lockedFinalBlockIgnoresChoices() {
        FormHost f;
        GenericJobsheetForm& form = f.open();
        settling(f);
        f.c->shouldDisableFields.set(true);
        settle();
        // The chip is still found and clicked, so the check proves that the click reached a locked
        // block and changed nothing.
        QVERIFY(moneytest::clickChip(f, QStringLiteral("Received")));
        QCOMPARE(f.c->paymentReceiveOrPending.get(), QString());
        // Set on the controller, past the locked chips, because the amount field is not shown
        // until "received" is the choice.
        f.c->paymentReceiveOrPending.set(QStringLiteral("received"));
        settle();
        auto* amount = moneytest::shown<corvane::BorderTextField>(
            &form, QStringLiteral("receivedAmountField"));
        QVERIFY(amount);
        QVERIFY(amount->editor()->isReadOnly());
    }

    void billShowsAPickedService() {
        FormHost f;
        GenericJobsheetForm& form = f.open();
        QVERIFY(f.waitForSetup());
        corvane::ServiceListVehicleService wash = moneytest::service(1);
        wash.price = 350.5;
        // What the selection sheet does on a pick: the item joins and the selection is bumped.
        f.selection().selectedServices.add(wash);
        f.selection().refreshUI.set(f.selection().refreshUI.get() + 1);
        settle();
        auto* card = form.findChild<corvane::BillAmountCard*>(QStringLiteral("billAmountCard"));
        QVERIFY(card);
        // The total is worked out after the event that announces the pick, so the check retries.
        // 350.5 rupees are 35050 paise.
        QTRY_COMPARE(card->totalBillAmount(), platform::number::Money::fromPaise(35050));
        QCOMPARE(card->valueOf(QStringLiteral("Total Bill Amount")), QStringLiteral("₹350.5"));
        // Something to pay for: the advance block shows.
        QCOMPARE(paymentSection(form)->headerText(), QStringLiteral("Advance payment"));
    }

    // A service of 150.50 at 18 % GST: 9 % each is 13.545, a half paisa that goes away from
    // zero. The bill shows 13.55 twice, and the create and the update send 13.55 and the
    // matching totals.
    void exactGstOfAServiceThroughTheForm() {
        // Follows one item through the bill, the create request and the update request, so that a
        // figure rounded differently in one of them shows up.
        FormHost f;
        GenericJobsheetForm& form = f.open();
        QVERIFY(f.waitForSetup());
        // What the selection sheet does on a pick, and the rest of a job card that saves.
        const auto pick = [&f] {
            f.c->accountSettingCtrl()->isGst.set(1);
            f.c->accountSettingCtrl()->isSubGst.set(1);
            // The vehicle first: picking one starts its items afresh.
            f.c->selectedVehicle().set(jobsheettest::vehicle(1, 7, QStringLiteral("GJ01AB1234")));
            f.c->meterReadingController.setText(QStringLiteral("1200"));
            f.c->jobStatus.set(QStringLiteral("Created"));
            settle();
            corvane::ServiceListVehicleService oil = moneytest::service(5);
            oil.price = 150.5;
            // Both maps use the number the service was made with, 5, as key; rate and GST mode are
            // in place before the service joins the selection.
            f.selection().serviceGstTaxs.insert(5, QStringLiteral("18"));
            f.selection().serviceIsGstOn.insert(5, false); // "Plus GST": GST on top
            f.selection().selectedServices.add(oil);
            f.selection().selectedComplaints.add(moneytest::complaint(30));
            f.selection().refreshUI.set(f.selection().refreshUI.get() + 1);
            settle();
        };
        pick();
        auto* card = form.findChild<corvane::BillAmountCard*>(QStringLiteral("billAmountCard"));
        QVERIFY(card);
        // Kept in whole paise: 13.55 rupees are 1355, compared without any floating point rounding
        // in between.
        QTRY_COMPARE(f.c->totalCgstAmount.get(), platform::number::Money::fromPaise(1355));
        QCOMPARE(f.c->totalSgstAmount.get(), platform::number::Money::fromPaise(1355));
        QTRY_COMPARE(card->valueOf(QStringLiteral("Central Tax (CGST)")), QStringLiteral("₹13.55"));
        QCOMPARE(card->valueOf(QStringLiteral("State Tax (SGST)")), QStringLiteral("₹13.55"));
        // 150.50 + 13.55 + 13.55 = 177.60. Taking 18 % in one go would give 27.09 and a total of
        // 177.59, so each half has to be rounded before adding.
        QCOMPARE(card->valueOf(QStringLiteral("Total Bill Amount")), QStringLiteral("₹177.6"));
        QCOMPARE(f.c->finalTotalAmount.get(), platform::number::Money::fromPaise(17760));

        // The item's figures go out as JSON numbers, without a closing zero; the card's own
        // final_total_amount is a text with two decimals, so 177.6 here and "177.60" below are the
        // same amount.
        const QString sent = QStringLiteral(
            "taxable_amount=150.5 cgst_amount=13.55 sgst_amount=13.55 total_amount=177.6");
        f.answer(QStringLiteral("garage_shop_jobcard_create"),
                 R"({"status":1,"message":"","garage_jobsheet":{"id":88}})");
        QVERIFY(testsupport::runTask(f.c->addJobSheet({}, {}, std::nullopt, {}, {})));
        const auto created = f.last(QStringLiteral("garage_shop_jobcard_create"));
        QCOMPARE(firstItemFigures(partText(created, QStringLiteral("jobsheet_service"))), sent);
        QCOMPARE(partText(created, QStringLiteral("final_total_amount")), QStringLiteral("177.60"));

        // The stored job card opened again with its service, and saved.
        f.c->isEditMode.set(true);
        pick();
        // Waits for the new total before saving. It is again 17760, so the service counts once;
        // counted twice it would be 35520.
        QTRY_COMPARE(f.c->finalTotalAmount.get(), platform::number::Money::fromPaise(17760));
        f.answer(QStringLiteral("garage_shop_jobcard_update"), R"({"status":1,"message":"Done"})");
        QVERIFY(testsupport::runTask(
            f.c->editJobSheet({}, {}, QStringLiteral("88"), std::nullopt, {}, {})));
        const auto updated = f.last(QStringLiteral("garage_shop_jobcard_update"));
        // The update must send the very figures of the create, or saving an unchanged card would
        // alter its amounts.
        QCOMPARE(firstItemFigures(partText(updated, QStringLiteral("jobsheet_service"))), sent);
        QCOMPARE(partText(updated, QStringLiteral("final_total_amount")), QStringLiteral("177.60"));
    }

    // The header is looked for before the error is set too, so one that is always there would not
    // pass.
    void servicesHeaderTurnsRedOnError() {
        FormHost f;
        GenericJobsheetForm& form = f.open();
        QVERIFY(!moneytest::shown<QWidget>(&form, QStringLiteral("servicesErrorHeader")));
        f.c->servicesError.set(true);
        settle();
        QVERIFY(moneytest::shown<QWidget>(&form, QStringLiteral("servicesErrorHeader")));
    }

    // Confirm: the form's id is used when the host has none; the card is reloaded.
    void deleteSendsAndReloads() {
        FormHost f;
        // Left without a value: the host offers a place for the id but has none yet, which makes
        // the form turn to its own "55".
        platform::state::Rx<std::optional<QString>> current;
        GenericJobsheetFormOptions o = FormHost::pickers();
        o.currentJobSheetId = &current;
        o.jobSheetId = QStringLiteral("55");
        GenericJobsheetForm& form = f.open(std::move(o));
        storedWithPayment(f);
        // Both answers are in place before the click, since the reload follows on the delete's
        // answer without another step of the test.
        f.answer(kDelete, R"({"status":1,"message":"Deleted"})");
        f.answer(kDetail, R"({"status":1,"data":[]})");
        auto* card = form.findChild<corvane::BillAmountCard*>(QStringLiteral("billAmountCard"));
        QVERIFY(card);
        QVERIFY(card->deleteButton(0));
        QTest::mouseClick(card->deleteButton(0), Qt::LeftButton);
        settle();
        auto* confirm =
            qobject_cast<corvane::CustomLogoutDialog*>(f.window.overlays->topModalContent());
        QVERIFY(confirm);
        QCOMPARE(confirm->confirmButton()->text(), QStringLiteral("Delete"));
        QCOMPARE(confirm->cancelButton()->text(), QStringLiteral("Cancel"));
        // Not closed by a click outside.
        QTest::mouseClick(f.window.overlays->topLayer(), Qt::LeftButton, {}, QPoint(2, 2));
        settle();
        // The click near the corner lands outside the dialog, and the one modal must still be up.
        QCOMPARE(f.window.overlays->modalCount(), 1);
        QTest::mouseClick(confirm->confirmButton(), Qt::LeftButton);
        // The reload is the last request of the chain, so waiting for it means that the delete has
        // been answered.
        QTRY_COMPARE(f.count(kDetail), 1);
        QTRY_COMPARE(f.window.overlays->modalCount(), 0);
        QCOMPARE(f.count(kDelete), 1);
        // The loaded record carries 77, yet 55 is sent: the form's id goes before the record's.
        QCOMPARE(bodyText(f.last(kDelete), "jobsheet_id"), QStringLiteral("55"));
        QCOMPARE(bodyText(f.last(kDelete), "payment_id"), QStringLiteral("9"));
        // The reload asks for the same card as the delete, not for the id of the record on screen.
        QCOMPARE(bodyText(f.last(kDetail), "jobsheet_id"), QStringLiteral("55"));
    }

    void deleteRefusedDoesNotReload() {
        FormHost f;
        GenericJobsheetForm& form = f.open();
        storedWithPayment(f);
        f.answer(kDelete, R"({"status":0,"message":"No"})");
        auto* card = form.findChild<corvane::BillAmountCard*>(QStringLiteral("billAmountCard"));
        QTest::mouseClick(card->deleteButton(0), Qt::LeftButton);
        settle();
        auto* confirm =
            qobject_cast<corvane::CustomLogoutDialog*>(f.window.overlays->topModalContent());
        QVERIFY(confirm);
        QTest::mouseClick(confirm->confirmButton(), Qt::LeftButton);
        // The dialog closes on a refusal as well; what a refusal holds back is the reload.
        QTRY_COMPARE(f.window.overlays->modalCount(), 0);
        QCOMPARE(f.count(kDelete), 1);
        // The loaded record's id stands in when neither the host nor the form has one.
        QCOMPARE(bodyText(f.last(kDelete), "jobsheet_id"), QStringLiteral("77"));
        QCOMPARE(f.count(kDetail), 0);
    }

    void deleteWithoutIdSendsNothing() {
        FormHost f;
        f.open();
        // Started without waiting, because the task goes on until the dialog is answered, and the
        // answer is the click further down. No host id, no form id and no loaded record: there is
        // nothing to take an id from.
        platform::async::fireAndForget(JobsheetMoneySections::showDeleteDialog(
            f.Fixture::c, std::nullopt, QString(), QStringLiteral("9")));
        settle();
        auto* confirm =
            qobject_cast<corvane::CustomLogoutDialog*>(f.window.overlays->topModalContent());
        QVERIFY(confirm);
        QTest::mouseClick(confirm->confirmButton(), Qt::LeftButton);
        // Confirming closes the dialog even though nothing can be sent; the toast tells the user
        // why.
        QTRY_COMPARE(f.window.overlays->modalCount(), 0);
        QCOMPARE(f.window.toast(), QStringLiteral("Jobsheet ID not found"));
        QCOMPARE(f.count(kDelete), 0);
    }

    void deleteInertWhileDisabled() {
        FormHost f;
        GenericJobsheetForm& form = f.open();
        storedWithPayment(f);
        f.c->shouldDisableFields.set(true);
        settle();
        auto* card = form.findChild<corvane::BillAmountCard*>(QStringLiteral("billAmountCard"));
        QVERIFY(card);
        // A disabled card may drop the button or keep it without effect; either will do, as long
        // as no dialog opens and no request goes out.
        if (QAbstractButton* button = card->deleteButton(0))
            QTest::mouseClick(button, Qt::LeftButton);
        settle();
        QCOMPARE(f.window.overlays->modalCount(), 0);
        QCOMPARE(f.count(kDelete), 0);
    }
};

VELKORA_TEST(JobsheetMoneySectionsTest)
#include "tst_jobsheet_money_sections.moc"
