// The laundry job card form: its own checks before the host's submit, the payment block, the
// rework toggle, the location fill, and through the host screen a save sent once and the
// permission message of a refused employee.
#include "support/test_registry.h"

#include "corvane/jobsheet_laundry/laundry_fixture.h"

#include "corvane/jobsheet_host/jobsheet_host_fixture.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/widget/choice_chip.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/jobsheet/garage/generic/laundry_jobsheet_form.h"
#include "corvane/widget/screen/jobsheet/garage/generic/widgets/laundry_customer_selection_card.h"

#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using corvane::LaundryJobsheetForm;
using corvane::LaundryJobsheetFormOptions;
using laundrytest::found;
using laundrytest::garment;
using laundrytest::Laundry;
using laundrytest::settle;

namespace {

// Shows the form without its host screen and counts how its callbacks are called. The form is held
// by a QPointer because it is a widget that can be destroyed before this struct is.
struct FormHost : Laundry {
    QPointer<LaundryJobsheetForm> form;
    int submits = 0;
    int blockedCalls = 0;
    bool blocked = false;
    std::function<void()> onBlocked;

    explicit FormHost(const QString& login = QStringLiteral("shop"))
        : Laundry(login) {}

    // The callbacks capture this, so the FormHost must outlive the form's use of them. The submit
    // callback finishes without waiting on anything, and the blocked flag is read when the form
    // asks, so a test can change it after opening.
    LaundryJobsheetForm& open() {
        LaundryJobsheetFormOptions o;
        o.controller = Fixture::c;
        o.onSubmit = [this]() -> QCoro::Task<> {
            ++submits;
            co_return;
        };
        o.isSubmitBlocked = [this] { return blocked; };
        // The count goes up before the test's own handler runs, so a handler that presses again
        // would be counted a second time if the form let it through.
        o.onSubmitBlocked = [this] {
            ++blockedCalls;
            if (onBlocked)
                onBlocked();
        };
        form = show(new LaundryJobsheetForm(std::move(o)));
        return *form;
    }
    // A found customer and one complete garment.
    void fillValid() {
        // Selects an existing customer by giving a nonzero id, and adds a garment with name,
        // quantity and price, which is enough for the form's own checks. The totals are not
        // recalculated here; tests that need an amount due do that themselves.
        cs().selectedCustomer.set(found(7, QStringLiteral("Asha"), QStringLiteral("9876500007")));
        cs().ownerName.setText(QStringLiteral("Asha"));
        c->garmentItems.add(garment(QStringLiteral("Shirt"), 2, 150));
        settle();
    }
    // Presses the save button and lets its check run: the refusal's text, empty when the form
    // was handed on to the save.
    QString toastAfterSave() {
        // Success is judged by the submit count and not by the absence of a message: if the count
        // rose the result is empty, otherwise it is the text of the toast on the window.
        const int before = submits;
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        // The checks run once the press's short delay has passed.
        advance(50);
        settle();
        return submits > before ? QString() : window.toast();
    }
};

// Compared in full with the toast, so the spaces where the literals join are part of the expected
// text.
const QString kAddRefused = QStringLiteral(
    "Permission Denied: You do not have permission to add job cards. Please contact your "
    "administrator.");

// Builds a permission list with one main entry and one sub-permission. The main flag stays false
// in both cases and only check_sub_permission varies: permissionAnswer(false) ends in
// "check_sub_permission":false}]}]}.
QByteArray permissionAnswer(bool addJobCard) {
    const char* granted = addJobCard ? "true" : "false";
    return QByteArray(R"({"status":1,"message":"ok","permission":[{"id":1,"name":"Job Card",)"
                      R"("check_main_permission":false,"permission_type":[{"id":1,)"
                      R"("name":"ADD JOB CARD","check_sub_permission":)") +
           granted + "}]}]}";
}

// The host screen of a laundry shop with its laundry body, and that body.
LaundryJobsheetForm* openLaundryHost(jobhosttest::Host& h) {
    // The business type is set before the screen is pushed, so the screen already finds LAUNDRY
    // when it builds its body. The result is null when no laundry form was built, so callers
    // verify it first, and the form belongs to the screen, not to the caller.
    h.c->coreBusiness.set(QStringLiteral("LAUNDRY"));
    h.window.window.resize(700, 1000);
    h.window.window.show();
    h.push();
    jobhosttest::settle(12);
    return h.screen->findChild<LaundryJobsheetForm*>();
}

// A found customer and one complete garment, as the controller's shop check wants them.
void fillLaundry(jobhosttest::Host& h) {
    // Fills more than FormHost::fillValid does: the host's save goes through the real controller,
    // so the customer is also copied to the main controller, the mobile number is entered, and the
    // totals are recalculated after the garment is added.
    corvane::CustomerSelectionController& cs = *h.c->customerSelectionController;
    cs.selectedCustomer.set(found(7, QStringLiteral("Asha"), QStringLiteral("9876500007")));
    h.c->selectedCustomer.set(cs.selectedCustomer.get());
    cs.mobile.setText(QStringLiteral("9876500007"));
    cs.ownerName.setText(QStringLiteral("Asha"));
    h.c->garmentItems.add(garment(QStringLiteral("Shirt"), 2, 150));
    h.c->recalculateTotalsPublic();
    jobhosttest::settle();
}

// Finds a chip by its exact label and returns the first match, or null when none carries it, so
// callers verify the result before clicking.
corvane::ChoiceChip* chip(QWidget* root, const QString& label) {
    for (auto* one : root->findChildren<corvane::ChoiceChip*>()) {
        if (one->label() == label)
            return one;
    }
    return nullptr;
}

} // namespace

class LaundryJobsheetFormTest : public QObject {
    Q_OBJECT

private slots:
    // A new customer from the search, then the mobile number typed in the address section (where
    // the new customer's focus goes): the customer stays chosen digit by digit, and the form
    // passes its checks.
    void mobileTypedForANewCustomerKeepsTheCustomer() {
        // Walks the whole path by real key presses and clicks: search, add as new, type the
        // number, save.
        FormHost h;
        // An empty search answer means nobody matches the typed name, which leads to the button
        // for adding a new customer.
        h.answerCustomers("[]");
        LaundryJobsheetForm& form = h.open();
        auto* card = form.findChild<corvane::LaundryCustomerSelectionCard*>();
        QVERIFY(card != nullptr);
        QTest::keyClicks(card->searchField()->editor(), QStringLiteral("Asha Patel"));
        // The fixture's clock is moved on first so that a search delayed after the last key can
        // start; only then is its answer waited for.
        h.advance(600);
        QVERIFY(h.waitForSearch());
        settle();
        auto* addNew = card->findChild<QPushButton*>(QStringLiteral("laundryAddNewCustomer"));
        QVERIFY(addNew != nullptr);
        QTest::mouseClick(addNew, Qt::LeftButton);
        settle();
        QVERIFY(h.cs().selectedCustomer.get().has_value());
        auto* mobile = form.findChild<QWidget*>(QStringLiteral("laundryMobileField"));
        QVERIFY(mobile != nullptr);
        auto* editor = mobile->findChild<QLineEdit*>();
        QVERIFY(editor != nullptr);
        // Typing one digit at a time and settling in between gives each change the chance to drop
        // the customer. Pasting the number in one go would miss a loss that happens on a partly
        // typed number.
        for (const QChar digit : QStringLiteral("9898989898")) {
            QTest::keyClicks(editor, QString(digit));
            settle(2);
            // The editor's text is printed on failure, which shows at which digit the customer was
            // lost. Both controllers keep their own selected customer, so both are checked.
            QVERIFY2(h.cs().selectedCustomer.get().has_value(), qPrintable(editor->text()));
            QVERIFY(h.c->selectedCustomer.get().has_value());
        }
        // The name typed into the search became the new customer's name and must survive the
        // typing of the number.
        QCOMPARE(h.cs().selectedCustomer.get()->username,
                 std::optional(QStringLiteral("Asha Patel")));
        QCOMPARE(h.cs().mobile.text(), QStringLiteral("9898989898"));
        auto* details = card->findChild<QWidget*>(QStringLiteral("laundryCustomerDetails"));
        QVERIFY(details != nullptr && details->isVisible());
        h.c->garmentItems.add(garment(QStringLiteral("Shirt"), 2, 40));
        settle();
        QCOMPARE(h.toastAfterSave(), QString());
        // Checked beside the empty message, so that the pass rests on a submit that really took
        // place and not just on a missing toast.
        QCOMPARE(h.submits, 1);
    }

    // Qt Test runs init() before each test function and each of its data rows. The flag is reached
    // without a form and outlives any single one, so without this reset a press in one test would
    // carry over into the next.
    void init() { corvane::FormValidationUX::submitAttempted().set(false); }

    // Each row names the customer case, the garment rows and the message expected after a press;
    // an empty message means that the form submits.
    void laundryChecks_data() {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        // rows: "name|quantity text|price text|selected"
        QTest::newRow("no customer")
            << "none" << QStringList{"Shirt|1|10|1"} << LaundryJobsheetForm::kNoCustomer;
        QTest::newRow("new customer without name")
            << "new" << QStringList{"Shirt|1|10|1"} << LaundryJobsheetForm::kNoName;
        // A complete garment that is not selected counts for nothing: the message is the same as
        // with no rows at all.
        QTest::newRow("nothing selected")
            << "found" << QStringList{"Shirt|1|10|0"} << LaundryJobsheetForm::kNoGarment;
        QTest::newRow("no rows") << "found" << QStringList{} << LaundryJobsheetForm::kNoGarment;
        // A named row without a price is passed over as long as another row is complete. The same
        // kind of row on its own is refused, as the next case shows.
        QTest::newRow("complete and one without price")
            << "found" << QStringList{"Shirt|1|10|1", "Saree|2||1"} << QString();
        QTest::newRow("named without price")
            << "found" << QStringList{"Shirt|1||1"} << LaundryJobsheetForm::kNoPrice;
        // Text that is no number is treated like a missing price and gets the same message.
        QTest::newRow("unreadable price")
            << "found" << QStringList{"Shirt|1|abc|1"} << LaundryJobsheetForm::kNoPrice;
        QTest::newRow("unnamed without price")
            << "found" << QStringList{"|1||1"} << LaundryJobsheetForm::kNoNameAndPrice;
        // Unlike a missing price, a missing name is not excused by a complete row beside it.
        QTest::newRow("complete and one unnamed")
            << "found" << QStringList{"Shirt|1|10|1", "|1|10|1"}
            << LaundryJobsheetForm::kNoItemName;
        // Only the text is 0 here, since laundryChecks builds the row with the number 1. It is the
        // counterpart of quantityValueZeroWithTextTwoPasses: together they show that the quantity
        // text decides.
        QTest::newRow("quantity text 0")
            << "found" << QStringList{"Shirt|0|10|1"} << LaundryJobsheetForm::kNoQuantity;
    }
    void laundryChecks() {
        QFETCH(QString, customer);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        FormHost h;
        h.open();
        // An id of 0 marks a customer who is not stored yet, and 7 an existing one. The word
        // "none" matches neither branch, so no customer is selected.
        if (customer == QLatin1String("new"))
            h.cs().selectedCustomer.set(found(0, QString(), QStringLiteral("9876543210")));
        else if (customer == QLatin1String("found"))
            h.cs().selectedCustomer.set(found(7, QStringLiteral("Asha"), QString()));
        for (const QString& spec : rows) {
            // Empty parts are kept by the split, so "Saree|2||1" gives four parts with an empty
            // price, and the fixed positions below stay valid.
            const QStringList p = spec.split(QLatin1Char('|'));
            auto row = garment(p.at(0), 1, 0, p.at(3) == QLatin1String("1"));
            // Quantity and price are overwritten as text after the row is built from numbers,
            // which is the only way to try an empty or unreadable entry such as "abc".
            row->quantityController.set(p.at(1));
            row->priceController.set(p.at(2));
            h.c->garmentItems.add(row);
        }
        settle();
        QCOMPARE(h.toastAfterSave(), message);
        // A missing name must also mark the name field itself, not only show the message.
        if (message == LaundryJobsheetForm::kNoName)
            QVERIFY(h.cs().ownerNameError.get());
    }

    void quantityValueZeroWithTextTwoPasses() {
        FormHost h;
        h.open();
        h.cs().selectedCustomer.set(found(7, QStringLiteral("Asha"), QString()));
        auto row = garment(QStringLiteral("Shirt"), 1, 10);
        row->quantityController.set(QStringLiteral("2"));
        // The number is set after the text, so the row is sure to hold text 2 with number 0 at the
        // press, whatever setting the text does to the number.
        row->quantity.set(0);
        h.c->garmentItems.add(row);
        settle();
        QTest::mouseClick(h.form->submitButton(), Qt::LeftButton);
        h.advance(50);
        QTRY_COMPARE(h.submits, 1);
    }

    // Checks the two things that lead the user back to the missing entry: the scroll to the top,
    // and the focus that follows a fixed time later.
    void missingCustomerScrollsUpAndFocusesTheSearch() {
        FormHost h;
        h.open();
        // Moves the list away from the top first, so that there is a distance to scroll back.
        h.form->scrollArea()->verticalScrollBar()->setValue(200);
        QTest::mouseClick(h.form->submitButton(), Qt::LeftButton);
        // The checks run once the press's short delay has passed.
        h.advance(50);
        QCOMPARE(h.submits, 0);
        // The animation is looked up by name and its target and duration are read directly, so the
        // test does not depend on how far it has run.
        auto* scroll = h.form->scrollArea()->findChild<QPropertyAnimation*>(
            QString::fromLatin1(LaundryJobsheetForm::kScrollAnimationName));
        QVERIFY(scroll);
        QCOMPARE(scroll->endValue().toInt(), 0);
        QCOMPARE(scroll->duration(), LaundryJobsheetForm::kScrollMs);
        auto* search = h.form->customerCard()->searchField();
        QVERIFY(search);
        // Together with the next step this pins the delay: after 349 ms the search must not have
        // the focus yet, and 1 ms later, at 350, it must.
        h.advance(349);
        QVERIFY(!search->isAncestorOf(QApplication::focusWidget()));
        h.advance(1);
        QVERIFY(QApplication::focusWidget());
        QVERIFY(search->isAncestorOf(QApplication::focusWidget()));
    }

    // The expected block is carried as an int because the enum is converted on both sides of the
    // comparison. "ready-paid" is a marker of this test and not a job status; paymentBlock() turns
    // it into "Ready" with a free garment.
    void paymentBlock_data() {
        QTest::addColumn<bool>("rows");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("block");
        QTest::newRow("no garments")
            << false << "Created" << int(LaundryJobsheetForm::PaymentBlock::None);
        QTest::newRow("open job card")
            << true << "In Progress" << int(LaundryJobsheetForm::PaymentBlock::Advance);
        QTest::newRow("ready, something due")
            << true << "Ready" << int(LaundryJobsheetForm::PaymentBlock::Status);
        QTest::newRow("ready, nothing due")
            << true << "ready-paid" << int(LaundryJobsheetForm::PaymentBlock::None);
    }
    void paymentBlock() {
        QFETCH(bool, rows);
        QFETCH(QString, status);
        QFETCH(int, block);
        FormHost h;
        h.open();
        if (rows) {
            const bool paid = status == QLatin1String("ready-paid");
            // Two shirts at 150 leave 300 due, two at 0 leave nothing due. The totals must be
            // recalculated before the status is set, since the block for "Ready" depends on the
            // amount due.
            h.c->garmentItems.add(garment(QStringLiteral("Shirt"), 2, paid ? 0 : 150));
            h.c->recalculateTotalsPublic();
            settle();
            if (paid)
                status = QStringLiteral("Ready");
        }
        h.c->jobStatus.set(status);
        settle();
        QCOMPARE(int(h.form->paymentBlock()), block);
        auto* section = h.form->findChild<QWidget*>(QStringLiteral("laundryPaymentSection"));
        // Each widget's presence is compared with the expected block, so None requires both to be
        // absent and the two can never show together.
        QCOMPARE(section->findChild<QWidget*>(QStringLiteral("laundryAdvancePayment")) != nullptr,
                 block == int(LaundryJobsheetForm::PaymentBlock::Advance));
        QCOMPARE(section->findChild<QWidget*>(QStringLiteral("laundryPaymentStatus")) != nullptr,
                 block == int(LaundryJobsheetForm::PaymentBlock::Status));
    }

    // Starts from a ready job card with a payment entered as received, then switches to Pending
    // and expects no trace of that payment to remain.
    void pendingAfterReceivedClearsTheFinalPayment() {
        FormHost h;
        h.open();
        h.c->garmentItems.add(garment(QStringLiteral("Shirt"), 2, 150));
        h.c->recalculateTotalsPublic();
        h.c->jobStatus.set(QStringLiteral("Ready"));
        h.c->paymentReceiveOrPending.set(QStringLiteral("received"));
        settle();
        // Filled in only after the status and the choice have settled, so the entries belong to a
        // received payment that is already on screen.
        h.c->receivedPaymentController.setText(QStringLiteral("100"));
        h.c->receivedDiscountController.setText(QStringLiteral("10"));
        h.c->receivedPaymentAccountName.set(QStringLiteral("Cash"));
        h.c->receivedPaymentAccountId.set(3);
        settle();
        QVERIFY(h.form->findChild<QWidget*>(QStringLiteral("laundryReceivedDetails")));
        auto* pending = chip(h.form, QStringLiteral("Pending"));
        QVERIFY(pending);
        QTest::mouseClick(pending, Qt::LeftButton);
        h.advance(50);
        QCOMPARE(h.c->paymentReceiveOrPending.get(), QStringLiteral("pending"));
        // Texts, account name and account id are all checked, because an id left behind without
        // its name would not be seen in the form.
        QCOMPARE(h.c->receivedPaymentController.text(), QString());
        QCOMPARE(h.c->receivedDiscountController.text(), QString());
        QVERIFY(!h.c->receivedPaymentAccountName.get());
        QVERIFY(!h.c->receivedPaymentAccountId.get());
        QVERIFY(!h.form->findChild<QWidget*>(QStringLiteral("laundryReceivedDetails")));
    }

    // A delivered job card opened for editing is locked. Edit mode and status are set before the
    // form is opened, so the lock has to be there from the start.
    void reworkUnlocksADeliveredJobCard() {
        FormHost h(QStringLiteral("garage"));
        h.c->isEditMode.set(true);
        h.c->jobStatus.set(QStringLiteral("Delivered"));
        h.open();
        QVERIFY(h.form->isSubmitLocked());
        auto* card = h.form->findChild<QWidget*>(QStringLiteral("laundryReworkCard"));
        QVERIFY(card);
        QTest::mouseClick(card, Qt::LeftButton);
        settle();
        QVERIFY(h.c->isReworkAfterDelivery.get());
        // Turning on rework also sets the payment choice to "received", though the test never
        // picked one.
        QCOMPARE(h.c->paymentReceiveOrPending.get(), QStringLiteral("received"));
        QVERIFY(!h.form->isSubmitLocked());
        QVERIFY(h.form->submitButton()->isPressable());
    }

    void failingSubmitShakesAndSendsNothing() {
        FormHost h;
        h.open();
        QScrollBar* bar = h.form->scrollArea()->verticalScrollBar();
        // A precondition for the rest: with less than 200 to scroll, the value set next would be
        // cut down and the way back to the top would prove little.
        QVERIFY(bar->maximum() > 200);
        bar->setValue(200);
        QTest::mouseClick(h.form->submitButton(), Qt::LeftButton);
        h.advance(50);
        // Waits until the form has finished its refused attempt before counting, so a submit that
        // came late would still be seen.
        QVERIFY(QTest::qWaitFor([&h] { return !h.form->isSubmitting(); }, 5000));
        settle();
        QCOMPARE(h.submits, 0);
        QCOMPARE(h.window.toast(), LaundryJobsheetForm::kNoCustomer);
        // The list goes back to the top (the customer search).
        QVERIFY(QTest::qWaitFor([bar] { return bar->value() == 0; }, 5000));
    }

    // Both presses come before the clock moves, so the second falls within the short delay of the
    // first and must be dropped.
    void validSubmitRunsOnceAndBlockedIsTold() {
        FormHost h;
        h.open();
        h.fillValid();
        QTest::mouseClick(h.form->submitButton(), Qt::LeftButton);
        QTest::mouseClick(h.form->submitButton(), Qt::LeftButton);
        h.advance(50);
        // Waiting for the count alone is not enough: the next press could fall into the submit
        // still running and be ignored for that reason instead of being blocked.
        QVERIFY(QTest::qWaitFor([&h] { return h.submits > 0 && !h.form->isSubmitting(); }, 5000));
        QCOMPARE(h.submits, 1);
        h.blocked = true;
        QTest::mouseClick(h.form->submitButton(), Qt::LeftButton);
        h.advance(50);
        // A blocked press on an otherwise valid form calls the block handler once and leaves the
        // submit count at 1.
        QCOMPARE(h.blockedCalls, 1);
        QCOMPARE(h.submits, 1);
    }

    void pressFromTheBlockHandlerDoesNothing() {
        FormHost h;
        h.open();
        h.fillValid();
        // The form is valid, so the block is the only thing that can stop the press.
        h.blocked = true;
        // A block handler that presses again runs once and lets no submit through.
        h.onBlocked = [&h] { h.form->submit(); };
        QTest::mouseClick(h.form->submitButton(), Qt::LeftButton);
        h.advance(50);
        settle();
        QCOMPARE(h.blockedCalls, 1);
        QCOMPARE(h.submits, 0);
        // The blocked press must also leave the form idle; if it stayed marked as submitting, the
        // press after unblocking would be dropped.
        QVERIFY(!h.form->isSubmitting());
        // Once unblocked the next press submits.
        h.blocked = false;
        QTest::mouseClick(h.form->submitButton(), Qt::LeftButton);
        h.advance(50);
        QVERIFY(QTest::qWaitFor([&h] { return h.submits == 1 && !h.form->isSubmitting(); }, 5000));
    }

    // The same double press as in validSubmitRunsOnceAndBlockedIsTold, but through the host screen
    // down to the request that is sent.
    void hostSavesOnceForTwoQuickPresses() {
        jobhosttest::Host h(QStringLiteral("shop"));
        // The save closes the host screen, and the form with it: held by a guard.
        const QPointer<LaundryJobsheetForm> form = openLaundryHost(h);
        QVERIFY(form);
        QVERIFY(h.state().showsLaundryBody());
        fillLaundry(h);
        // The mobile number is checked against the country the field shows.
        QCOMPARE(h.c->mobileCountry.get().value_or(corvane::CountryInfo{}).isoCode,
                 QStringLiteral("IN"));
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        h.env.clock.advance(50);
        QVERIFY(hometest::spinUntil([&h] { return h.count(jobhosttest::kCreate) > 0; }));
        // The null test comes first because the form may be destroyed while this waits; reading
        // isSubmitting() through a null pointer would crash.
        QVERIFY(hometest::spinUntil([&form] { return form.isNull() || !form->isSubmitting(); }));
        jobhosttest::settle(12);
        // Saved, the screen has gone with its form.
        QVERIFY(form.isNull());
        // Counted after settling, so a second create request sent a little later would still be
        // caught.
        QCOMPARE(h.count(jobhosttest::kCreate), 1);
        // The garments travel as JSON text inside one field, with the quantity 2 from fillLaundry
        // written as a string.
        QVERIFY(
            jobhosttest::fieldOf(h.last(jobhosttest::kCreate), QStringLiteral("jobsheet_garment"))
                .contains(QStringLiteral("\"quantity\":\"2\"")));
    }

    void hostTellsARefusedEmployee() {
        jobhosttest::Host h(QStringLiteral("shop_employee"));
        // The refusal is in place before the screen opens, so the first permission request already
        // gets it.
        h.answer(jobhosttest::kPermission, permissionAnswer(false));
        LaundryJobsheetForm* form = openLaundryHost(h);
        QVERIFY(form);
        // The answer has to arrive before the press; otherwise the button would be tried while the
        // permission is still unknown.
        QVERIFY(hometest::spinUntil([&h] { return h.count(jobhosttest::kPermission) > 0; }));
        jobhosttest::settle(12);
        // The form is filled in completely so that the refusal can come only from the permission
        // and not from a missing entry.
        fillLaundry(h);
        QVERIFY(h.state().isSubmitBlocked());
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        jobhosttest::settle();
        QCOMPARE(h.toast(), kAddRefused);
        // Moves the clock beyond the press's short delay, so a save that was merely postponed
        // would show up in the count.
        h.env.clock.advance(100);
        jobhosttest::settle();
        QCOMPARE(h.count(jobhosttest::kCreate), 0);
    }

    // The two cases differ only in addBy. The expected flat and area are the stored values for
    // "user" and the values of the picked place for "garage".
    void locationFill_data() {
        QTest::addColumn<QString>("addBy");
        QTest::addColumn<QString>("flat");
        QTest::addColumn<QString>("area");
        QTest::newRow("self-registered keeps stored parts") << "user"
                                                            << "B-4"
                                                            << "Kothrud";
        QTest::newRow("business customer takes the place") << "garage"
                                                           << "12"
                                                           << "Baner";
    }
    void locationFill() {
        QFETCH(QString, addBy);
        QFETCH(QString, flat);
        QFETCH(QString, area);
        FormHost h;
        h.open();
        auto customer = found(7, QStringLiteral("Asha"), QString());
        customer.addBy = addBy;
        // The customer is selected first and the address parts are written afterwards, so they
        // hold the stored values whatever the selection does to them.
        h.cs().selectedCustomer.set(customer);
        // The stored value and the text on screen are set alike, as for a record that was loaded
        // and not edited since.
        h.cs().recordFlatHouseNumber.set(QStringLiteral("B-4"));
        h.cs().flatHouseNumberController.setText(QStringLiteral("B-4"));
        h.cs().areaController.setText(QStringLiteral("Kothrud"));
        h.cs().recordArea.set(QStringLiteral("Kothrud"));
        QVariantMap map;
        map.insert(QStringLiteral("city"), QStringLiteral("Pune"));
        map.insert(QStringLiteral("subpremise"), QStringLiteral("12"));
        map.insert(QStringLiteral("premise"), QStringLiteral("Sunrise"));
        // The neighborhood is empty here, so the area for the "garage" case has to come from the
        // sublocality, "Baner".
        map.insert(QStringLiteral("neighborhood"), QString());
        map.insert(QStringLiteral("sublocality"), QStringLiteral("Baner"));
        h.form->applyLocationResult(map);
        QCOMPARE(h.cs().flatHouseNumberController.text(), flat);
        QCOMPARE(h.cs().areaController.text(), area);
        // No stored value: written for both.
        QCOMPARE(h.cs().buildingSocietyNameController.text(), QStringLiteral("Sunrise"));
        QCOMPARE(h.cs().cityController.text(), QStringLiteral("Pune"));
        // The flags are the same in both cases: keeping the stored parts still counts as a
        // successful location fill.
        QVERIFY(h.cs().locationSuccess.get());
        QVERIFY(!h.cs().locationError.get());
        QVERIFY(h.cs().citySuccess.get());
    }
};

VELKORA_TEST(LaundryJobsheetFormTest)
#include "tst_laundry_jobsheet_form.moc"
