// The money checks of a job card submit: which payment pairing applies for which status, the
// five amount limits in their order with the create and edit messages, the amounts read as
// they are saved ("1,500" is 1500) and compared in whole paise, and the advance text rewrite.
#include "support/test_registry.h"

#include "corvane/widget/screen/jobsheet/garage/ui/job_card_payment_check.h"

#include <QTest>

using corvane::JobCardPaymentCheck;
using corvane::JobCardPaymentInput;

// Qt Test calls each `_data` slot first and then runs the slot of the same name once per row. The
// rows call JobCardPaymentCheck directly with plain values, so no screen, controller or server
// takes part.
class JobCardPaymentCheckTest : public QObject {
    Q_OBJECT

private slots:
    // Values in a row are streamed in the order of the columns: five texts, the due amount, three
    // flags, then the expected message. An empty message means the input is accepted. Since only
    // the first refusal comes back, a row aimed at a late check must pass all the earlier ones.
    void firstRefusal_data() {
        QTest::addColumn<QString>("advance");
        QTest::addColumn<QString>("advanceAccount");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("receivedAccount");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<double>("due");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("settlement");
        QTest::addColumn<bool>("paymentReceived");
        QTest::addColumn<QString>("message");

        // The two pairing messages come from the class, so rewording them keeps these rows valid.
        // The limit messages are spelled out in the rows, so a change to their wording fails here.
        const QString select = JobCardPaymentCheck::kSelectAccount;
        const QString enter = JobCardPaymentCheck::kEnterAmount;
        // Advance pairing (open job card).
        QTest::newRow("advance without account")
            << "500"
            << ""
            << ""
            << ""
            << "" << 1000.0 << false << false << false << select;
        QTest::newRow("account without advance")
            << ""
            << "3"
            << ""
            << ""
            << "" << 1000.0 << false << false << false << enter;
        // An amount of 0 counts as no amount, so naming an account still asks for one. The account
        // is any non-empty text here, not just a numeric id.
        QTest::newRow("account with advance 0") << "0"
                                                << "Cash"
                                                << ""
                                                << ""
                                                << "" << 1000.0 << false << false << false << enter;
        QTest::newRow("neither") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "" << 1000.0 << false << false << false << "";
        QTest::newRow("advance with account") << "500"
                                              << "3"
                                              << ""
                                              << ""
                                              << "" << 1000.0 << false << false << false << "";
        // The same texts as "advance without account", which is refused there; with the settlement
        // flag set the missing account no longer matters, and 500 is within the due 1000.
        QTest::newRow("settled status skips advance pairing")
            << "500"
            << ""
            << ""
            << ""
            << "" << 1000.0 << true << true << false << "";
        // Received pairing (settling status, payment received, something due).
        QTest::newRow("received without account") << ""
                                                  << ""
                                                  << "200"
                                                  << ""
                                                  << "" << 300.0 << true << true << true << select;
        QTest::newRow("received account without amount")
            << ""
            << ""
            << ""
            << "7"
            << "" << 300.0 << true << true << true << enter;
        // Only the paymentReceived flag differs from the row before, and that alone turns the
        // refusal into an acceptance.
        QTest::newRow("received pairing needs the received status")
            << ""
            << ""
            << ""
            << "7"
            << "" << 300.0 << true << true << false << "";
        // The counterpart of the row above: payment received is set, but without the settlement
        // flag the lone account is accepted.
        QTest::newRow("received pairing needs a settling status")
            << ""
            << ""
            << ""
            << "7"
            << "" << 300.0 << true << false << true << "";
        // With 50 received and no account, the pairing would answer with the select-account
        // message. At a due of 0 it is skipped, and the limit refuses because 50 is more than 0.
        QTest::newRow("nothing due: pairing skipped, limit refuses")
            << ""
            << ""
            << "50"
            << ""
            << "" << 0.0 << true << true << true
            << "Received amount cannot be greater than remaining due";
        // The limits, in order.
        QTest::newRow("discount equal to the bill")
            << ""
            << ""
            << ""
            << ""
            << "1000" << 1000.0 << false << false << false << "";
        // One paisa over: 100001 against 100000 paise. Together with the row before, this fixes
        // the limit as "greater than", not "equal or greater".
        QTest::newRow("discount above the bill") << ""
                                                 << ""
                                                 << ""
                                                 << ""
                                                 << "1000.01" << 1000.0 << false << false << false
                                                 << "Discount amount cannot be greater than total";
        // The edit flag changes the wording from "total" to "remaining due"; the comparison is
        // still against the same due field.
        QTest::newRow("discount above the due, edit")
            << ""
            << ""
            << ""
            << ""
            << "301" << 300.0 << true << false << false
            << "Discount amount cannot be greater than remaining due";
        // Both settlement flags are off, so the received limit holds even where the received
        // pairing does not apply.
        QTest::newRow("received above the bill") << ""
                                                 << ""
                                                 << "1200"
                                                 << "7"
                                                 << "" << 1000.0 << false << false << false
                                                 << "Received amount cannot be greater than total";
        QTest::newRow("advance above the bill") << "700"
                                                << "3"
                                                << ""
                                                << ""
                                                << "" << 600.0 << false << false << false
                                                << "Advance amount cannot be greater than total";
        // Reading only up to the comma would give 1 and accept the row; treating the text as
        // unreadable would give 0 and ask for an amount. Only 1500 leads to this message.
        QTest::newRow("advance with separators read as saved")
            << "1,500"
            << "3"
            << ""
            << ""
            << "" << 1000.0 << false << false << false
            << "Advance amount cannot be greater than total";
        QTest::newRow("advance above the due, edit")
            << "301"
            << "3"
            << ""
            << ""
            << "" << 300.0 << true << false << false
            << "Advance amount cannot be greater than remaining due";
        // Both amounts break their own limit of 1000, and both have an account so that pairing
        // cannot answer first. The message shows which limit is tested earlier.
        QTest::newRow("received and advance too high: received first")
            << "2000"
            << "3"
            << "2000"
            << "7"
            << "" << 1000.0 << false << false << false
            << "Received amount cannot be greater than total";
        // 200 and 150 each fit within 300, but their sum of 350 does not.
        QTest::newRow("received plus discount, edit")
            << ""
            << ""
            << "200"
            << "7"
            << "150" << 300.0 << true << true << false
            << "Received amount + discount cannot exceed remaining due";
        QTest::newRow("received plus discount, create")
            << ""
            << ""
            << "200"
            << "7"
            << "150" << 300.0 << false << false << false
            << "Received amount + discount cannot exceed total";
        // Advance and discount have no pair limit of their own: 200 + 150 = 350 passes each single
        // limit and is stopped only by the sum of all three.
        QTest::newRow("all together, create")
            << "200"
            << "3"
            << ""
            << ""
            << "150" << 300.0 << false << false << false
            << "Total of payments and discounts cannot exceed total";
        // 200 + 100 = 300 exceeds 250, while received plus discount is just 100, so the earlier
        // pair limit lets it through.
        QTest::newRow("all together, edit")
            << "200"
            << "3"
            << "100"
            << "7"
            << "" << 250.0 << true << false << false
            << "Total of payments and discounts cannot exceed remaining due";
        // As doubles, 0.10 + 0.20 comes out slightly above 0.30 and would be refused; in paise it
        // is 10 + 20 = 30, which is not greater than 30.
        QTest::newRow("paise add up exactly") << "0.10"
                                              << "3"
                                              << "0.20"
                                              << "7"
                                              << "" << 0.30 << false << false << false << "";
        // Were "abc" taken as an amount, the missing account would be refused. As 0 it passes the
        // pairing, and 0 is not greater than a due of 0.
        QTest::newRow("text that does not read counts as 0")
            << "abc"
            << ""
            << ""
            << ""
            << "" << 0.0 << false << false << false << "";
    }
    void firstRefusal() {
        QFETCH(QString, advance);
        QFETCH(QString, advanceAccount);
        QFETCH(QString, received);
        QFETCH(QString, receivedAccount);
        QFETCH(QString, discount);
        QFETCH(double, due);
        QFETCH(bool, edit);
        QFETCH(bool, settlement);
        QFETCH(bool, paymentReceived);
        QFETCH(QString, message);
        JobCardPaymentInput in;
        in.advanceText = advance;
        in.advanceAccount = advanceAccount;
        in.receivedText = received;
        in.receivedAccount = receivedAccount;
        in.discountText = discount;
        // The due is converted to Money here, while the three amounts stay as typed, so reading
        // them is part of what the check is tested for.
        in.due = platform::number::Money::fromNumberOrZero(due);
        in.edit = edit;
        in.settlementStatus = settlement;
        in.paymentReceived = paymentReceived;
        // No refusal becomes an empty string, which compares equal to the "" of the accepted rows.
        QCOMPARE(JobCardPaymentCheck::firstRefusal(in).value_or(QString()), message);
    }

    // The comparison is on text, not value: "250.50" would fail where "250.5" is expected.
    void advanceText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("whole with zeros") << "500.00"
                                          << "500";
        // The leading zero and the trailing zero both go, but the decimal part stays. The
        // moneyIsCheckedAsSaved case expects this same text in the payment_amount field of the
        // create request.
        QTest::newRow("leading zero and trailing zero") << "0250.50"
                                                        << "250.5";
        QTest::newRow("separators") << "1,500"
                                    << "1500";
        QTest::newRow("blanks") << " 75 "
                                << "75";
    }
    void advanceText() {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QCOMPARE(JobCardPaymentCheck::advanceTextOf(typed), saved);
    }
};

// The class has Q_OBJECT inside a .cpp file, so its generated moc file has to be included after
// the class definition, or the meta-object that lists the test slots would be missing.
VELKORA_TEST(JobCardPaymentCheckTest)
#include "tst_job_card_payment_check.moc"
