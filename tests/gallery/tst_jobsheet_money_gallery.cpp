// Renders the money and condition sections of the job card form to gallery/jobsheet_money_*.png
// beside this test program: the advance payment block, the payment status block with the
// received details, and the vehicle condition section filled in and locked.
#include "support/test_registry.h"

#include "corvane/jobsheet_form/money_test_support.h"

#include "corvane/utils/app_theme.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using jobformtest::FormHost;
using jobformtest::GenericJobsheetForm;

namespace {

// A section that doesn't exist arrives here as null; the check stops the helper before grab()
// would use it.
void saveMoneyForm(QWidget* widget, const QString& name) {
    jobformtest::settle();
    QVERIFY(widget);
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
    QDir().mkpath(dir);
    QVERIFY(widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Puts the same type in the list and in the selection, so that the selected value is also one of
// the choices. The success and validity flags are set by hand, since the values are put straight
// into the state.
void fillCondition(FormHost& f) {
    corvane::JobCardTypeData type;
    type.id = 1;
    type.name = QStringLiteral("Paid Service");
    f.lists().jobCardTypeList.assignAll({type});
    f.lists().selectedJobCardType.set(type);
    f.lists().jobCardTypeValid.set(true);
    f.c->meterReadingController.setText(QStringLiteral("45210"));
    f.c->meterReadingSuccess.set(true);
    f.c->fuelKmController.setText(QStringLiteral("220"));
    f.c->fuelLevel.set(40);
    f.c->insurance.set(QStringLiteral("Yes"));
}

} // namespace

class JobsheetMoneyGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    // Status "In Progress" is used here and "Ready" in the next test; both grab the same Payments
    // slot, which shows a different block for each.
    void advanceBlock() {
        FormHost f;
        GenericJobsheetForm& form = f.open();
        f.selection().selectedServices.add(moneytest::service(1));
        f.c->jobStatus.set(QStringLiteral("In Progress"));
        f.c->advancePaymentController.setText(QStringLiteral("500"));
        f.c->setFollowUpDateTime(QDateTime(QDate(2026, 3, 5), QTime(14, 5)));
        // Passes the section's own widget, so the picture holds this block and not the whole form.
        saveMoneyForm(form.sectionSlot(GenericJobsheetForm::Slot::Payments),
                      QStringLiteral("jobsheet_money_advance"));
    }

    void paymentStatusWithReceivedDetails() {
        FormHost f;
        GenericJobsheetForm& form = f.open();
        f.selection().selectedServices.add(moneytest::service(1));
        f.c->jobStatus.set(QStringLiteral("Ready"));
        // Lets reactions to the new service and status run out before the total is set by hand, so
        // they can't replace the 1200 afterwards.
        jobformtest::settle();
        f.c->finalTotalAmount.set(platform::number::Money::fromNumberOrZero(1200));
        f.c->paymentReceiveOrPending.set(QStringLiteral("received"));
        // The amounts add up: 1150 received and 50 discount cover the final total of 1200.
        f.c->receivedPaymentController.setText(QStringLiteral("1150"));
        f.c->receivedDiscountController.setText(QStringLiteral("50"));
        saveMoneyForm(form.sectionSlot(GenericJobsheetForm::Slot::Payments),
                      QStringLiteral("jobsheet_money_payment_status"));
    }

    // The values are filled in before the form is opened. The locks are set after the first
    // picture, so the two files show the same values, first editable and then locked.
    void conditionFilledAndLocked() {
        FormHost f;
        fillCondition(f);
        GenericJobsheetForm& form = f.open();
        saveMoneyForm(form.sectionSlot(GenericJobsheetForm::Slot::VehicleCondition),
                      QStringLiteral("jobsheet_money_condition_filled"));
        f.c->isFuelKmLocked.set(true);
        f.c->isFuelLevelLocked.set(true);
        f.c->shouldDisableFields.set(true);
        saveMoneyForm(form.sectionSlot(GenericJobsheetForm::Slot::VehicleCondition),
                      QStringLiteral("jobsheet_money_condition_locked"));
    }
};

VELKORA_TEST(JobsheetMoneyGalleryTest)
#include "tst_jobsheet_money_gallery.moc"
