// Payments, photos, assigned employees and expiry reminders of a job card.
#include "job_card_test_support.h"

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "support/test_registry.h"

#include <QTest>

using jobcardtest::object;
using jobcardtest::text;

// Checks how the payment, photo, assigned employee and expiry rows of a job card are read from
// JSON and written back. Qt Test runs a slot once for each row of the slot with the same name plus
// "_data", so fields and writtenForm are loops over tables. A row names its model as text, and the
// jobcardtest helpers do the reading and printing. The first table follows one key at a time, the
// second the whole printed object. The last test goes through a complete card instead, reading and
// setting its members directly.
class JobCardPaymentsTest final : public QObject {
    Q_OBJECT

private slots:
    // The expected value is JSON text, so the quotes are part of it: "500.0" stands for a number
    // and "\"1\"" for a string. QFETCH finds the columns by these names and by type, so a change
    // here must be made in fields too.
    void fields_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");

        // Payment amounts are rupees with paise.
        QTest::newRow("received amount integer") << "receivedPayment"
                                                 << R"({"payment_amount": 500})"
                                                 << "payment_amount"
                                                 << "500.0";
        // An amount sent as text ends up as the same number as one sent as an integer or a
        // decimal; the three rows share the result 500.0.
        QTest::newRow("received amount text") << "receivedPayment"
                                              << R"({"payment_amount": "500"})"
                                              << "payment_amount"
                                              << "500.0";
        QTest::newRow("received amount decimal") << "receivedPayment"
                                                 << R"({"payment_amount": 500.0})"
                                                 << "payment_amount"
                                                 << "500.0";
        QTest::newRow("received amount text with paise") << "receivedPayment"
                                                         << R"({"payment_amount": "500.75"})"
                                                         << "payment_amount"
                                                         << "500.75";
        // 999.99 has no exact binary form, so this row also holds the printing to the short form,
        // without a tail of rounding digits.
        QTest::newRow("advance amount fraction") << "advancePayment"
                                                 << R"({"payment_amount": 999.99})"
                                                 << "payment_amount"
                                                 << "999.99";
        // Spaces around the digits are ignored and the closing zero goes, because the amount is
        // held as a number: " 49.50 " comes back as 49.5.
        QTest::newRow("discount amount text") << "discountPayment"
                                              << R"({"payment_amount": " 49.50 "})"
                                              << "payment_amount"
                                              << "49.5";
        // Text that is not a number as a whole gives null; the 500 behind the prefix is not picked
        // out.
        QTest::newRow("amount unreadable") << "advancePayment"
                                           << R"({"payment_amount": "Rs 500"})"
                                           << "payment_amount"
                                           << "null";
        // A boolean is not turned into 0.0, which would look like a real payment of nothing.
        QTest::newRow("amount boolean") << "receivedPayment"
                                        << R"({"payment_amount": false})"
                                        << "payment_amount"
                                        << "null";

        // The note keeps the JSON type it came with: 12 stays a number here, and "12" keeps its
        // quotes in the next row.
        QTest::newRow("note number kept") << "receivedPayment"
                                          << R"({"payment_note": 12})"
                                          << "payment_note"
                                          << "12";
        QTest::newRow("note text kept") << "advancePayment"
                                        << R"({"payment_note": "12"})"
                                        << "payment_note"
                                        << "\"12\"";
        // Even an object passes through the note; only the space after the colon is lost in the
        // compact print.
        QTest::newRow("note object kept") << "discountPayment"
                                          << R"({"payment_note": {"by": "owner"}})"
                                          << "payment_note"
                                          << R"({"by":"owner"})";
        QTest::newRow("payment id text") << "advancePayment"
                                         << R"({"id": "3301"})"
                                         << "id"
                                         << "3301";
        // Ids are stricter than amounts: 3301.0 gives null although its fraction is zero, while an
        // amount of 500.0 is accepted.
        QTest::newRow("payment id decimal") << "receivedPayment"
                                            << R"({"id": 3301.0})"
                                            << "id"
                                            << "null";
        QTest::newRow("account id text") << "receivedPayment"
                                         << R"({"account_id": "14"})"
                                         << "account_id"
                                         << "14";
        // "<absent>" means that the key is missing from the output, which differs from a key
        // written as null. A discount payment drops the account even when the input has one.
        QTest::newRow("discount account not written") << "discountPayment"
                                                      << R"({"account_id": 12})"
                                                      << "account_id"
                                                      << "<absent>";
        // Members held as text take a number by printing it, so 1 is written with quotes.
        QTest::newRow("payment type number") << "advancePayment"
                                             << R"({"payment_type": 1})"
                                             << "payment_type"
                                             << "\"1\"";

        QTest::newRow("photo status number") << "photo"
                                             << R"({"status": 1})"
                                             << "status"
                                             << "\"1\"";
        // The leading space does not spoil the id; " 5101" is written as the number 5101.
        QTest::newRow("photo id text") << "photo"
                                       << R"({"id": " 5101"})"
                                       << "id"
                                       << "5101";

        QTest::newRow("assigned commission text with paise") << "assignedEmployee"
                                                             << R"({"commission": "99.99"})"
                                                             << "commission"
                                                             << "99.99";
        // The sign is kept, and a negative commission is not raised to zero.
        QTest::newRow("assigned commission negative") << "assignedEmployee"
                                                      << R"({"commission": -2.5})"
                                                      << "commission"
                                                      << "-2.5";
        // As with payment amounts, true gives null and does not count as 1.0.
        QTest::newRow("assigned commission boolean") << "assignedEmployee"
                                                     << R"({"commission": true})"
                                                     << "commission"
                                                     << "null";
        // A thousands separator makes the text unreadable as a number. The result is null, neither
        // 1200 nor the 1 before the comma.
        QTest::newRow("assigned commission unreadable") << "assignedEmployee"
                                                        << R"({"commission": "1,200"})"
                                                        << "commission"
                                                        << "null";
        // Whole amounts are written with a decimal part, so 1200 becomes 1200.0.
        QTest::newRow("assigned bill amount integer") << "assignedEmployee"
                                                      << R"({"bill_amount": 1200})"
                                                      << "bill_amount"
                                                      << "1200.0";
        QTest::newRow("assigned bill amount text") << "assignedEmployee"
                                                   << R"({"bill_amount": "150.75"})"
                                                   << "bill_amount"
                                                   << "150.75";
        QTest::newRow("assigned employee id text") << "assignedEmployee"
                                                   << R"({"employee_id": "215"})"
                                                   << "employee_id"
                                                   << "215";

        // The day count is text, not a number, so code that calculates with it has to convert it
        // first.
        QTest::newRow("expiry days number") << "expiry"
                                            << R"({"days": 5})"
                                            << "days"
                                            << "\"5\"";
        // The minus sign survives the change to text.
        QTest::newRow("expiry days negative") << "expiry"
                                              << R"({"days": -3})"
                                              << "days"
                                              << "\"-3\"";
        QTest::newRow("expiry date text") << "expiry"
                                          << R"({"date": "2025-01-20"})"
                                          << "date"
                                          << "\"2025-01-20\"";
        // A text member turns a boolean into the word "true", whereas the number members above
        // answer a boolean with null.
        QTest::newRow("expiry status boolean") << "expiry"
                                               << R"({"status": true})"
                                               << "status"
                                               << "\"true\"";
    }

    // Both sides are compared as text, so a change from 500.0 to 500 or from "1" to 1 fails
    // although the values look alike.
    void fields() {
        QFETCH(QString, model);
        QFETCH(QString, input);
        QFETCH(QString, key);
        QFETCH(QString, written);
        QCOMPARE(jobcardtest::writtenValue(model, input, key), written);
    }

    // These rows fix the full set of keys and their order, since the whole printed object is
    // compared as one string. Adding, renaming or moving a key in a model means changing its row
    // here.
    void writtenForm_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("written");

        // The output order comes from the model, not from the input: payment_date is first in the
        // input and last in the result. The unknown key "extra" is dropped, and "1000.00" is
        // written as 1000.0.
        QTest::newRow("advance payment")
            << "advancePayment"
            << R"({"payment_date": "2024-06-12", "id": 1, "account_id": 2, "payment_type": "cash", "payment_by": "customer", "payment_amount": "1000.00", "payment_note": null, "extra": 1})"
            << R"({"id":1,"account_id":2,"payment_type":"cash","payment_by":"customer","payment_amount":1000.0,"payment_note":null,"payment_date":"2024-06-12"})";
        // An empty object still writes every key, with null for each missing value.
        QTest::newRow("received payment")
            << "receivedPayment"
            << R"({})"
            << R"({"id":null,"account_id":null,"payment_type":null,"payment_by":null,"payment_amount":null,"payment_note":null,"payment_date":null})";
        // There is no account_id in the result, not even as null, although the input gives 12.
        QTest::newRow("discount payment")
            << "discountPayment"
            << R"({"account_id": 12, "payment_by": "owner"})"
            << R"({"id":null,"payment_type":null,"payment_by":"owner","payment_amount":null,"payment_note":null,"payment_date":null})";
        // The keys that were not sent, id and status, are filled in as null, and image_url moves
        // ahead of created_at.
        QTest::newRow("photo")
            << "photo"
            << R"({"created_at": "2024-06-12", "image_url": "a.jpg"})"
            << R"({"id":null,"status":null,"image_url":"a.jpg","created_at":"2024-06-12"})";
        QTest::newRow("assigned employee")
            << "assignedEmployee"
            << R"({"employee_name": "Ravi", "employee_id": 212})"
            << R"({"employee_id":212,"employee_name":"Ravi","commission":null,"bill_amount":null})";
        QTest::newRow("expiry") << "expiry"
                                << R"({"status": "due", "type": "PUC"})"
                                << R"({"type":"PUC","date":null,"days":null,"status":"due"})";
    }

    // The input is parsed with object() first because readAndPrint takes a JSON object;
    // writtenValue in fields takes the text itself.
    void writtenForm() {
        QFETCH(QString, model);
        QFETCH(QString, input);
        QFETCH(QString, written);
        QCOMPARE(jobcardtest::readAndPrint(model, object(input)), written);
    }

    // The due-payment screens, the job sheet and the cards reach these members by name, and
    // the list screens set the status of photos and expiry rows.
    void membersUsedByName() {
        using Data = corvane::GarageShopCustomerEmployeeReminderJobCardListData;
        // Only the three lists under test are given, each with one row, since the checks below
        // open each list without asking whether it is there. The expiry row has no status, and its
        // days are sent as a number.
        auto card = Data::fromJson(object(R"({
            "jobsheet_discount_payments": [{"payment_by": "owner", "payment_amount": 49.5}],
            "jobsheet_image": [{"created_at": "2024-06-12", "status": "0"}],
            "upcoming_expiry_status": [{"type": "PUC", "date": "2024-07-01", "days": 19}]})"));
        QCOMPARE(card.jobsheetDiscountPayments->at(0).paymentBy, QStringLiteral("owner"));
        QCOMPARE(card.jobsheetDiscountPayments->at(0).paymentAmount, 49.5);
        QCOMPARE(card.jobsheetImage->at(0).createdAt, QStringLiteral("2024-06-12"));
        const auto& expiry = card.upcomingExpiryStatus->at(0);
        // Type and date are optional texts, so value() has to take them out before they can be
        // joined.
        QCOMPARE(expiry.type.value() + QStringLiteral(" (") + expiry.date.value() +
                     QStringLiteral(")"),
                 QStringLiteral("PUC (2024-07-01)"));
        // Sent as the number 19 and held as text, so the comparison is with a string.
        QCOMPARE(expiry.days, QStringLiteral("19"));

        (*card.jobsheetImage)[0].status = QStringLiteral("1");
        (*card.upcomingExpiryStatus)[0].status = QStringLiteral("renewed");
        // The card is written only after both statuses are set, so the result shows the new
        // values: the photo goes from "0" to "1", and the expiry row gets a status it did not
        // have.
        const platform::json::JsonObject written = card.toJson();
        // text() prints JSON, which is why the expected strings carry their own quotes.
        QCOMPARE(text(written.at("jobsheet_image").at(0).at("status")), QStringLiteral("\"1\""));
        QCOMPARE(text(written.at("upcoming_expiry_status").at(0).at("status")),
                 QStringLiteral("\"renewed\""));
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output has to be included after it.
// Without that include the meta-object through which Qt Test finds the slots would not be defined.
VELKORA_TEST(JobCardPaymentsTest)
#include "tst_job_card_payments.moc"
