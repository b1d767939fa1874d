// The job sheet form checks before a save: the garage form's rules in order, the bill rows'
// messages, the final payment (a discount settles the due only when it covers it), the shop
// form's customer, product and laundry rules, the flags set when a form opens, and the
// form-validation runner keeping the toasts quiet.
#include "support/test_registry.h"

#include "corvane/jobsheet/jobsheet_fixture.h"
#include "corvane/jobsheet/jobsheet_metatypes.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"

#include <QTest>

#include <functional>

using corvane::GenericJobsheetController;
using jobsheettest::Fixture;
using jobsheettest::settle;

using Setup = std::function<void(GenericJobsheetController&)>;

namespace {

// Each test builds its own form, so no controller state passes from one row to the next. The
// window catches the toasts, and c points at the controller that make() returned and hides the
// fixture's own member of the same name. The usual path is fillGarage() for a form that passes,
// one change that breaks a single rule, then validateFields() and a look at the result, the flags
// and the toast.
struct ValidationForm : Fixture {
    hometest::AppWindow window;
    GenericJobsheetController* c = nullptr;
    // One counter serves complaints, services and parts, so ids differ across the three lists as
    // well as within one: after fillGarage() the complaint has 1 and the next service or part gets
    // 2.
    qint64 nextId = 1;

    explicit ValidationForm(const QString& login = QStringLiteral("garage")) {
        c = &make(login);
        // Lets work queued while the controller was made run first, so that it cannot land on top
        // of the values a test sets.
        settle();
    }
    // A garage form that passes: vehicle, meter reading and one complaint, "Created".
    void fillGarage() {
        c->selectedVehicle().set(jobsheettest::vehicle(1, 7, QStringLiteral("GJ01AB1234")));
        c->meterReadingController.setText(QStringLiteral("1200"));
        corvane::ComplainListComplaints complaint;
        complaint.id = nextId++;
        // An id is enough here: the first row of garage_data() passes with this bare complaint.
        selection().selectedComplaints.add(complaint);
        c->jobStatus.set(QStringLiteral("Created"));
        settle();
    }
    void addService(double price) {
        corvane::ServiceListVehicleService s;
        s.id = nextId++;
        s.price = price;
        selection().selectedServices.add(s);
    }
    // The quantity is not a field of the part. It sits in a separate map under the part's id, so
    // the id has to be set before it is read for the key.
    void addPart(double quantity) {
        corvane::VehicleProductListVehicleProducts p;
        p.id = nextId++;
        p.price = 10;
        // Entered before the part itself is added, so whatever reacts to the new part already
        // finds its quantity.
        selection().vehicleProductQuantityControllers.insert(
            *p.id, std::make_shared<platform::state::Rx<double>>(quantity));
        selection().selectedVehicleProducts.add(p);
    }
};

// The row that changes nothing. It proves that fillGarage() passes by itself, without which the
// failing rows would say little about their own rule.
Setup none() {
    return [](GenericJobsheetController&) {};
}

} // namespace

class JobsheetValidationTest : public QObject {
    Q_OBJECT

private slots:
    // A row carries a function that alters a passing form, the expected result and the expected
    // toast. An empty toast means that none was shown.
    void garage_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("toast");

        const QString readyMessage = QStringLiteral(
            "Please select at least one service or spare part when status is Ready.");
        const QString fuelLevelMessage = QStringLiteral("Fuel level must be between 0 and 100");
        const QString fuelKmMessage = QStringLiteral("Please enter a valid fuel km value");
        // The function runs in garage(), after garage_data() has returned, so it captures by
        // value. The pointer it keeps stays good because the rows pass string literals.
        const auto status = [](const char* word) {
            return Setup(
                [word](GenericJobsheetController& c) { c.jobStatus.set(QString::fromUtf8(word)); });
        };
        // Level and lock are set together so the same level can be tried with and without the
        // lock.
        const auto fuelLevel = [](int level, bool locked) {
            return Setup([level, locked](GenericJobsheetController& c) {
                c.fuelLevel.set(level);
                c.isFuelLevelLocked.set(locked);
            });
        };
        const auto fuelKm = [](const char* text) {
            return Setup([text](GenericJobsheetController& c) {
                c.fuelKmController.setText(QString::fromUtf8(text));
            });
        };

        QTest::newRow("vehicle, meter and complaint") << none() << true << "";
        QTest::newRow("no vehicle")
            << Setup([](GenericJobsheetController& c) { c.selectedVehicle().set(std::nullopt); })
            << false << "Please search and select a vehicle first.";
        // Two spaces instead of an empty text: a reading of blanks counts as missing.
        QTest::newRow("blank meter") << Setup([](GenericJobsheetController& c) {
            c.meterReadingController.setText(QStringLiteral("  "));
        }) << false << "Please enter a meter reading value";
        // The same single complaint passes in "Created", so it is the status that brings in the
        // need for a service or a part.
        QTest::newRow("only complaints in Ready") << status("Ready") << false << readyMessage;
        QTest::newRow("only complaints in Awaiting Customer Pickup")
            << status("Awaiting Customer Pickup") << false << readyMessage;
        // Both ends of the range are allowed. 101 is the first value above it, and it passes once
        // the field is locked because a locked level is not checked.
        QTest::newRow("fuel level 0") << fuelLevel(0, false) << true << "";
        QTest::newRow("fuel level 100") << fuelLevel(100, false) << true << "";
        QTest::newRow("fuel level 101") << fuelLevel(101, false) << false << fuelLevelMessage;
        QTest::newRow("fuel level 101 locked") << fuelLevel(101, true) << true << "";
        // -1 is a number but below zero, and abc is no number at all; both end in the same
        // message.
        QTest::newRow("fuel range -1") << fuelKm("-1") << false << fuelKmMessage;
        QTest::newRow("fuel range abc") << fuelKm("abc") << false << fuelKmMessage;
        // Zero is a valid distance and a blank text means nothing was entered, so neither is an
        // error.
        QTest::newRow("fuel range 0") << fuelKm("0") << true << "";
        QTest::newRow("fuel range blank") << fuelKm(" ") << true << "";
        QTest::newRow("fuel range abc locked") << Setup([](GenericJobsheetController& c) {
            c.fuelKmController.setText(QStringLiteral("abc"));
            c.isFuelKmLocked.set(true);
        }) << true << "";
    }
    void garage() {
        QFETCH(Setup, setup);
        QFETCH(bool, valid);
        QFETCH(QString, toast);
        ValidationForm f;
        f.fillGarage();
        // Has to follow fillGarage(), since some rows take away what it filled in.
        setup(*f.c);
        QCOMPARE(f.c->validateFields(), valid);
        QCOMPARE(f.window.toast(), toast);
        // Holds for the failing rows as well as the passing ones: the flag tells that a check was
        // run, not that it passed.
        QVERIFY(f.c->isValidationTriggered.get());
    }

    void partQuantityZeroFailsOnlyWhenReady_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("valid");
        QTest::newRow("Ready") << "Ready" << false;
        QTest::newRow("Created") << "Created" << true;
    }
    void partQuantityZeroFailsOnlyWhenReady() {
        QFETCH(QString, status);
        QFETCH(bool, valid);
        ValidationForm f;
        f.fillGarage();
        f.addPart(0);
        // Replaces the "Created" that fillGarage() set, so this line has to come after it.
        f.c->jobStatus.set(status);
        // With a payment status chosen, the "Ready" row cannot fail for the lack of one and the
        // quantity decides the result.
        f.c->paymentReceiveOrPending.set(QStringLiteral("pending"));
        QCOMPARE(f.c->validateFields(), valid);
        // The text pins down which rule refused the form; the result alone would also be false for
        // another rule.
        QCOMPARE(
            f.window.toast(),
            valid ? QString()
                  : QStringLiteral("Please set valid quantities for all selected vehicle parts."));
    }

    // A fuel km flag is planted although no fuel km was typed, then the meter rule is made to
    // fail. The planted flag survives because the run ends at the first failing rule and leaves
    // the flags of the rules behind it as they were.
    void failingRunLeavesLaterFlags() {
        ValidationForm f;
        f.fillGarage();
        f.c->fuelKmError.set(true);
        f.c->meterReadingController.clear();
        QVERIFY(!f.c->validateFields());
        QVERIFY(f.c->meterReadingError.get());
        QVERIFY(f.c->fuelKmError.get());
    }

    void transportationBelowZeroShowsUnderTheRow() {
        ValidationForm f;
        f.fillGarage();
        f.c->transportationAmountController.setText(QStringLiteral("-10"));
        QVERIFY(!f.c->validateFields());
        // This message goes under the amount's row and not into a toast, unlike the discount's
        // message, which appears in both places.
        QCOMPARE(f.c->transportationErrorText.get(), QStringLiteral("Invalid amount"));
        QCOMPARE(f.window.toast(), QString());
    }

    void discountAboveTheTotal() {
        ValidationForm f;
        f.fillGarage();
        // Typed and stored discounts count together: 300 + 250 = 550 is above the total of 500,
        // though either one alone would fit. The message names the whole total, not the 250 still
        // open.
        f.c->totalAmountWithTax.set(platform::number::Money::fromNumberOrZero(500));
        f.c->receivedDiscountController.setText(QStringLiteral("300"));
        corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetDiscountPayments stored;
        stored.paymentAmount = 250;
        f.c->discountPayments.add(stored);
        QVERIFY(!f.c->validateFields());
        QCOMPARE(f.c->discountErrorText.get(), QStringLiteral("Max discount: ₹500.00"));
        QCOMPARE(f.window.toast(), QStringLiteral("Max discount: ₹500.00"));
    }

    // The total is 1234.56, so the nearest whole amount is 1235 and the suggestion is 1235 -
    // 1234.56 = +0.44.
    void roundOff_data() {
        QTest::addColumn<double>("roundOff");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("+0.44") << 0.44 << true << "";
        // Not the suggested value, yet accepted: the sign and the ±0.99 limit are checked, not
        // equality with the suggestion.
        QTest::newRow("+0.60") << 0.60 << true << "";
        // Would bring the total down to 1234.00. With a decimal part of 0.56 the rounding has to
        // go up, so the minus sign is refused.
        QTest::newRow("-0.56")
            << -0.56 << false
            << "Round off should be positive when decimal ≥ 0.50. Suggested: +0.44";
        // The sign is right but the size is over the limit, which has a message of its own.
        QTest::newRow("1.20") << 1.20 << false
                              << "Round off must be within ±0.99. Suggested: +0.44";
    }
    void roundOff() {
        QFETCH(double, roundOff);
        QFETCH(bool, valid);
        QFETCH(QString, errorText);
        ValidationForm f;
        f.fillGarage();
        f.c->totalAmountWithTax.set(platform::number::Money::fromNumberOrZero(1234.56));
        f.c->roundOffAmount.set(platform::number::Money::fromNumberOrZero(roundOff));
        QCOMPARE(f.c->validateFields(), valid);
        QCOMPARE(f.c->roundOffErrorText.get(), errorText);
    }

    // Total 400 in "Delivered" with the payment status "received".
    void receivedPayment_data() {
        QTest::addColumn<QString>("discount");
        QTest::addColumn<bool>("account");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("accountError");
        QTest::addColumn<bool>("amountError");
        // 400 - 200 leaves 200 due, so account and amount are both needed. Both flags are raised
        // in one run; the first missing field does not hide the second.
        QTest::newRow("partial discount, nothing else")
            << "200" << false << "" << false << true << true;
        // 400 - 400 leaves nothing to receive, so the empty account and amount are accepted.
        QTest::newRow("discount covers the due") << "400" << false << "" << true << false << false;
        QTest::newRow("account without amount") << "" << true << "" << false << false << true;
        QTest::newRow("amount without account") << "" << false << "400" << false << true << false;
        // The currency sign and the space in the typed amount are tolerated and it reads as 400.
        QTest::newRow("account and amount") << "" << true << "₹ 400" << true << false << false;
        // 150.50 + 249.50 = 400, so discount and payment together settle the due exactly.
        QTest::newRow("partial discount and the rest paid")
            << "150.50" << true << "249.50" << true << false << false;
    }
    void receivedPayment() {
        QFETCH(QString, discount);
        QFETCH(bool, account);
        QFETCH(QString, amount);
        QFETCH(bool, valid);
        QFETCH(bool, accountError);
        QFETCH(bool, amountError);
        ValidationForm f;
        f.fillGarage();
        // Keeps the rule that wants a service or a part from deciding the row before the payment
        // is looked at.
        f.addService(400);
        f.c->jobStatus.set(QStringLiteral("Delivered"));
        f.c->paymentReceiveOrPending.set(QStringLiteral("received"));
        // Total and final total are set directly, so the due of 400 does not rest on a sum worked
        // out from the service.
        f.c->totalAmountWithTax.set(platform::number::Money::fromNumberOrZero(400));
        f.c->finalTotalAmount.set(platform::number::Money::fromNumberOrZero(400));
        f.c->receivedDiscountController.setText(discount);
        // Left unset otherwise, which is how a form without a picked account looks to the check.
        if (account)
            f.c->receivedPaymentAccountId.set(3);
        f.c->receivedPaymentController.setText(amount);
        QCOMPARE(f.c->validateFields(), valid);
        QCOMPARE(f.c->receivedPaymentAccountError.get(), accountError);
        QCOMPARE(f.c->receivedPaymentAmountError.get(), amountError);
    }

    // The same form is checked twice. With 400 due and no payment status it fails; "pending" is
    // enough to pass, with no account or amount, and the passing run clears the flag that the
    // first one raised.
    void awaitingPickupWithADueNeedsAPaymentStatus() {
        ValidationForm f;
        f.fillGarage();
        f.addService(400);
        f.c->jobStatus.set(QStringLiteral("Awaiting Customer Pickup"));
        f.c->totalAmountWithTax.set(platform::number::Money::fromNumberOrZero(400));
        f.c->finalTotalAmount.set(platform::number::Money::fromNumberOrZero(400));
        QVERIFY(!f.c->validateFields());
        QVERIFY(f.c->paymentStatusError.get());
        f.c->paymentReceiveOrPending.set(QStringLiteral("pending"));
        QVERIFY(f.c->validateFields());
        QVERIFY(!f.c->paymentStatusError.get());
    }

    void settlementStatuses_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("settles");
        // Case and outer spaces do not matter, as " job done " and "DELIVERED" show.
        for (const char* word :
             {"Ready", " job done ", "Awaiting Customer Pickup", "DELIVERED", "Closed Job"})
            QTest::newRow(word) << QString::fromUtf8(word) << true;
        // The empty word stands for a form without a status, which does not settle either.
        for (const char* word : {"Created", "In Progress", "Rework", ""})
            QTest::newRow(word) << QString::fromUtf8(word) << false;
    }
    void settlementStatuses() {
        QFETCH(QString, status);
        QFETCH(bool, settles);
        QCOMPARE(corvane::isSettlementStatus(status), settles);
    }

    // The runner holds the check's toast back while it runs and says it once the check failed.
    void runnerSaysTheHeldToastOnce() {
        ValidationForm f;
        f.fillGarage();
        f.c->selectedVehicle().set(std::nullopt);
        // waitFor() returns once the run has ended, so the check may hold the local form by
        // reference.
        const bool valid = QCoro::waitFor(corvane::FormValidationUX::runValidation(
            &f.window.window, nullptr,
            std::function<bool()>([&f] { return f.c->validateFields(); })));
        QVERIFY(!valid);
        QCOMPARE(f.window.toast(), u"Please search and select a vehicle first."_qs);
        QVERIFY(f.c->vehicleError.get());
        // The flag is static and outlives this form, so it is put back for the tests that run
        // after this one.
        corvane::FormValidationUX::submitAttempted().set(false);
    }

    // Nothing is filled in here. While the form is being populated the missing vehicle is not
    // flagged and the check does not count as triggered, but the empty meter reading is flagged
    // already.
    void initialValidationWhilePopulating() {
        ValidationForm f;
        f.c->isPopulatingForm.set(true);
        f.c->triggerInitialValidation();
        QVERIFY(f.c->meterReadingError.get());
        QVERIFY(!f.c->vehicleError.get());
        QVERIFY(!f.c->isValidationTriggered.get());
        f.c->isPopulatingForm.set(false);
        // The same call after populating has ended flags the vehicle and the services too. Neither
        // call shows a toast.
        f.c->triggerInitialValidation();
        QVERIFY(f.c->vehicleError.get());
        QVERIFY(f.c->servicesError.get());
        QVERIFY(f.c->isValidationTriggered.get());
        QCOMPARE(f.window.toast(), QString());
    }
};

VELKORA_TEST(JobsheetValidationTest)
#include "tst_jobsheet_validation.moc"
