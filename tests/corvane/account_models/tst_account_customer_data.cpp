// The account master record: the profile and bank objects before the record's own keys, the
// flags, the shown name, the UPI value, the written form, the party record's round trip, and
// the logged text forms that keep identity and account numbers out of the log.
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/customer_list_data.h"
#include "corvane/models/entity/user_bank_detail.h"
#include "corvane/models/model_support/model_test_support.h"
#include "corvane/widget/screen/account/models/account_customer_data.h"
#include "corvane/widget/screen/account/models/accounting_entry_data.h"
#include "support/log_capture.h"
#include "support/test_registry.h"

#include <QTest>

namespace json = platform::json;
using corvane::AccountCustomerData;
using corvane::AccountingEntryData;
using corvane::CustomerListData;
using modeltest::object;
using modeltest::writtenAt;

// Checks how an account record is read from JSON, shown, written and logged, one rule per data
// row. Most tests go through fromJson() and then look at toJson(), displayName() or the path of
// the failed key, so a row needs only an input and an expected text. Two longer tests take a whole
// record through the written form and through the party record in both directions. The last one
// captures the log and checks the text forms of the four records that can hold identity or account
// numbers.
class AccountCustomerDataTest final : public QObject {
    Q_OBJECT

private slots:
    // The expected value is compact JSON, so its quotes matter: "12" with inner quotes is a text,
    // without them a number. The key is the one in the written form, which may differ from the key
    // read.
    void readFields_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key"); // the written key
        QTest::addColumn<QString>("written");

        QTest::newRow("profile value wins")
            << R"({"company_name": "Own", "profile_data": {"company_name": "Profile"}})"
            << "company_name"
            << "\"Profile\"";
        QTest::newRow("profile without the key")
            << R"({"company_name": "Own", "profile_data": {"city": "Surat"}})"
            << "company_name"
            << "\"Own\"";
        // A null in the profile counts as no value, so the record's own key is used just as when
        // the profile lacks the key.
        QTest::newRow("profile value null") << R"({"city": "Own", "profile_data": {"city": null}})"
                                            << "city"
                                            << "\"Own\"";
        QTest::newRow("profile null") << R"({"city": "Own", "profile_data": null})"
                                      << "city"
                                      << "\"Own\"";
        QTest::newRow("profile number") << R"({"profile_data": {"group_name_id": 12}})"
                                        << "group_name_id"
                                        << "12";
        // The own value is a text under a numeric key, yet the reading does not fail, because the
        // profile's 12 is taken. Without a profile value such a text is an error, as the
        // registration type row in failures_data() shows.
        QTest::newRow("profile number wins over an own text")
            << R"({"group_name_id": "x", "profile_data": {"group_name_id": 12}})"
            << "group_name_id"
            << "12";
        // The upper-case key is read inside the profile only, and it is written back in lower
        // case.
        QTest::newRow("TDS in the profile") << R"({"profile_data": {"TDS": "2"}})"
                                            << "tds"
                                            << "\"2\"";
        QTest::newRow("TDS at the top is not read") << R"({"TDS": "2"})"
                                                    << "tds"
                                                    << "null";
        // This key runs against the usual order: the record's own lower-case value stands although
        // the profile has one under the same name. The number 1 also becomes a text, so "1" is
        // written and not 1 or "9".
        QTest::newRow("tds at the top") << R"({"tds": 1, "profile_data": {"tds": "9"}})"
                                        << "tds"
                                        << "\"1\"";
        QTest::newRow("bank object")
            << R"({"bank_name": "Own", "user_bank_detail": {"bank_name": "SBI"}})"
            << "bank_name"
            << "\"SBI\"";
        // The bank details may come as an object or as a list. From a list only the first row
        // counts, so A1 is taken and B2 is dropped.
        QTest::newRow("bank list: the first row")
            << R"({"user_bank_detail": [{"ifsc_code": "A1"}, {"ifsc_code": "B2"}]})"
            << "ifsc_code"
            << "\"A1\"";
        QTest::newRow("bank empty list: own key")
            << R"({"ifsc_code": "OWN", "user_bank_detail": []})"
            << "ifsc_code"
            << "\"OWN\"";
        // A bank value that is neither object nor list is passed over without a failure, unlike a
        // number inside the list, which fails.
        QTest::newRow("bank text: own key") << R"({"ifsc_code": "OWN", "user_bank_detail": "x"})"
                                            << "ifsc_code"
                                            << "\"OWN\"";
        // A null first row gives no bank values and no failure; the record's own flag is used and
        // stays a number.
        QTest::newRow("bank list with null first")
            << R"({"use_for_bank": 1, "user_bank_detail": [null]})"
            << "use_for_bank"
            << "1";
        QTest::newRow("country code") << R"({"countryCode": "+91"})"
                                      << "country_code"
                                      << "\"+91\"";
        // Both spellings are read but only this one is written, so a written record can be read
        // back without losing its code.
        QTest::newRow("country code written form") << R"({"country_code": "+971"})"
                                                   << "country_code"
                                                   << "\"+971\"";
        // The number is ten digits long and past the 32-bit range; it must come out as the same
        // digits in text.
        QTest::newRow("mobile for the phone") << R"({"mobile": 9824012345})"
                                              << "phoneno"
                                              << "\"9824012345\"";
        QTest::newRow("name for the user name") << R"({"name": "Cash"})"
                                                << "username"
                                                << "\"Cash\"";

        // The UPI value as text.
        QTest::newRow("upi text") << R"({"upi_id": "a@upi"})"
                                  << "upi_id"
                                  << "\"a@upi\"";
        // The list is kept as its compact JSON inside one text, which is why the expected value
        // has escaped quotes within quotes. Objects are treated alike, and plain numbers and flags
        // become their bare text.
        QTest::newRow("upi list") << R"({"user_bank_detail": {"upi_id": ["a@upi", "b@upi"]}})"
                                  << "upi_id"
                                  << "\"[\\\"a@upi\\\",\\\"b@upi\\\"]\"";
        QTest::newRow("upi object") << R"({"upi_id": {"id": "a@upi"}})"
                                    << "upi_id"
                                    << "\"{\\\"id\\\":\\\"a@upi\\\"}\"";
        QTest::newRow("upi number") << R"({"upi_id": 5})"
                                    << "upi_id"
                                    << "\"5\"";
        QTest::newRow("upi flag") << R"({"upi_id": true})"
                                  << "upi_id"
                                  << "\"true\"";
    }

    // Reading and writing in one go tests both sides at once: a key lost on either side shows as
    // null.
    void readFields() {
        QFETCH(QString, input);
        QFETCH(QString, key);
        QTEST(writtenAt(AccountCustomerData::fromJson(object(input)).toJson(), key), "written");
    }

    void deletableFlag_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("deletable");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("text true") << "\"true\"" << true;
        // The flag is stricter for texts than for numbers: the number 1 and the text "true" set
        // it, the text "1" does not.
        QTest::newRow("text 1") << "\"1\"" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("yes") << "\"yes\"" << false;
        // An empty value stands for a missing key and makes the test build an empty object.
        QTest::newRow("absent") << "" << false;
    }

    void deletableFlag() {
        QFETCH(QString, value);
        // The value is pasted in as raw JSON, so rows for texts bring their own quotes.
        const QString input =
            value.isEmpty() ? QStringLiteral("{}")
                            : QStringLiteral("{\"is_deletable\": ") + value + QLatin1Char('}');
        // The optional is dereferenced even for the row without the key: reading must always fill
        // the flag, with false when nothing was given.
        QTEST(*AccountCustomerData::fromJson(object(input)).isDeletable, "deletable");
    }

    // A failure names the exact place of the bad value: nested keys are joined by dots and list
    // rows stand in brackets.
    void failures_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("path");
        QTest::newRow("id as text") << R"({"id": "5"})"
                                    << "id";
        QTest::newRow("profile not an object") << R"({"profile_data": "x"})"
                                               << "profile_data";
        QTest::newRow("profile grade as text") << R"({"profile_data": {"customer_grade_id": "3"}})"
                                               << "profile_data.customer_grade_id";
        QTest::newRow("own registration type as text") << R"({"registration_type_id": "1"})"
                                                       << "registration_type_id";
        // The failure is at index 0. A null in the same place is accepted, so only a row of the
        // wrong type stops the reading.
        QTest::newRow("bank row is a number") << R"({"user_bank_detail": [5, {}]})"
                                              << "user_bank_detail[0]";
        // With a single bank object the path has no index. The flag takes a number only, so the
        // text "1" is refused rather than converted.
        QTest::newRow("bank flag as text") << R"({"user_bank_detail": {"use_for_bank": "1"}})"
                                           << "user_bank_detail.use_for_bank";
    }

    void failures() {
        QFETCH(QString, input);
        QTEST(modeltest::failurePathOf<AccountCustomerData>(input), "path");
    }

    // The name is the first usable one of company, user name and bank name, then the id, then a
    // fixed text. Empty texts and the exact placeholder "Unnamed Customer" are skipped.
    void displayName_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("name");
        QTest::newRow("company") << R"({"company_name": "Patel Auto", "username": "Ravi"})"
                                 << "Patel Auto";
        QTest::newRow("placeholder company, user name")
            << R"({"company_name": "Unnamed Customer", "username": "Ravi"})"
            << "Ravi";
        // The placeholder is matched to the letter, without folding case or trimming, so this one
        // counts as a real company name and wins over Ravi.
        QTest::newRow("lower-case placeholder kept")
            << R"({"company_name": "unnamed customer", "username": "Ravi"})"
            << "unnamed customer";
        QTest::newRow("untrimmed placeholder kept") << R"({"company_name": " Unnamed Customer"})"
                                                    << " Unnamed Customer";
        // Both skips happen in one row: the company is empty and the user name is the placeholder,
        // so the bank name is reached.
        QTest::newRow("bank name")
            << R"({"company_name": "", "username": "Unnamed Customer", "bank_name": "SBI"})"
            << "SBI";
        // The id is used only when no name is left, and is shown with a word before it: 42 gives
        // "Account 42".
        QTest::newRow("id") << R"({"company_name": "Unnamed Customer", "id": 42})"
                            << "Account 42";
        QTest::newRow("nothing") << R"({})"
                                 << "Unnamed Account";
    }

    void displayName() {
        QFETCH(QString, input);
        QTEST(AccountCustomerData::fromJson(object(input)).displayName(), "name");
    }

    // The input mixes all three sources, so the written record shows the profile and bank values
    // lifted to the top level.
    void writtenForm() {
        const AccountCustomerData account = AccountCustomerData::fromJson(object(
            R"({"id": 57, "countryCode": "+91", "username": "Ramesh", "is_deletable": 1,)"
            R"( "profile_data": {"company_name": "Patel Auto", "TDS": "1", "group_name_id": 12},)"
            R"( "user_bank_detail": [{"bank_name": "SBI", "ifsc_code": "SBIN0001234",)"
            R"( "branch_name": "Naranpura", "bank_account_number": "30123456789",)"
            R"( "upi_id": ["r@oksbi"], "use_for_bank": 1}]})"));
        const json::JsonObject written = account.toJson();
        // Keys are written even when the input gave them no value, as with phoneno and email here,
        // and their order is fixed. The profile object itself is not written; a new field has to
        // be added to this list in its place.
        QCOMPARE(modeltest::keysOf(written),
                 QStringLiteral(
                     "id,country_code,phoneno,email,username,company_name,address,location,city,"
                     "state,country,latitude,longitude,anniversary_date,birthday_date,"
                     "customer_grade_id,customer_grade_name,pin_code,business_countrycode,"
                     "business_phoneno,business_countrycode2,business_phoneno2,"
                     "business_countrycode3,business_phoneno3,group_name_id,group_name,tds,"
                     "registration_type_id,registration_type_name,opening_balance,credit_limit,"
                     "credit_days,ac_entry_type,bank_name,ifsc_code,branch_name,"
                     "bank_account_number,pan_number,aadhar_number,gst_number,add_by,"
                     "is_deletable,upi_id,use_for_bank,user_bank_detail"));
        // The bank list comes out as a single object with these six keys, repeating values that
        // also stand at the top level. The one-entry UPI list is now a text holding a JSON list.
        QCOMPARE(writtenAt(written, QStringLiteral("user_bank_detail")),
                 QStringLiteral(R"({"bank_name":"SBI","ifsc_code":"SBIN0001234",)"
                                R"("branch_name":"Naranpura","bank_account_number":"30123456789",)"
                                "\"upi_id\":\"[\\\"r@oksbi\\\"]\",\"use_for_bank\":1}"));
        // Read again, the written record is the same record.
        QCOMPARE(modeltest::compact(AccountCustomerData::fromJson(written).toJson()),
                 modeltest::compact(written));
    }

    // The account form gets a party record through the party's map, and its UPI list as text.
    void fromPartyRecord() {
        json::JsonObject partyJson = object(
            R"({"id": 57, "phoneno": "9824012345", "countryCode": "+91", "username": "Ramesh",)"
            R"( "company_name": "Patel Auto", "group_name_id": 12, "group_name": "Sundry Debtors",)"
            R"( "registration_type_id": 1, "tds": "1", "gst_number": "24AAACP1234F1Z5",)"
            R"( "is_deletable": "true", "user_bank_detail": {"id": 77, "bank_name": "SBI",)"
            R"( "ifsc_code": "SBIN0001234", "bank_account_number": "30123456789",)"
            R"( "use_for_bank": 1}})");
        // The UPI value is set separately, as a text that itself holds a JSON list, which spares a
        // second layer of escapes in the input above.
        partyJson["user_bank_detail"].as_object()["upi_id"] = R"(["r@oksbi","r@ybl"])";
        const CustomerListData party = CustomerListData::fromJson(partyJson);
        const AccountCustomerData account = AccountCustomerData::fromCustomerListData(party);
        QCOMPARE(account.id, std::optional<qint64>(57));
        QCOMPARE(*account.countryCode, QStringLiteral("+91"));
        QCOMPARE(*account.companyName, QStringLiteral("Patel Auto"));
        QCOMPARE(account.groupNameId, std::optional<qint64>(12));
        QCOMPARE(account.registrationTypeId, std::optional<qint64>(1));
        QCOMPARE(*account.tds, QStringLiteral("1"));
        QCOMPARE(*account.bankName, QStringLiteral("SBI"));
        QCOMPARE(account.useForBank, std::optional<qint64>(1));
        // The party reader turns the text into a list, and the account record turns it back, so
        // the same text must come out at the end.
        QCOMPARE(*account.upiId, QStringLiteral(R"(["r@oksbi","r@ybl"])"));
        // The party record has the flag as the text "true"; after the party's map it must still
        // read as set.
        QVERIFY(*account.isDeletable);

        // A party row that writes its code "country_code" gives it too; it is written back as
        // "countryCode".
        const CustomerListData gulf =
            CustomerListData::fromJson(object(R"({"id": 58, "country_code": "+971"})"));
        QCOMPARE(gulf.countryCode, std::optional<QString>("+971"));
        QCOMPARE(AccountCustomerData::fromCustomerListData(gulf).countryCode,
                 std::optional<QString>("+971"));
        QVERIFY(gulf.toJson().contains("countryCode"));
        QVERIFY(!gulf.toJson().contains("country_code"));

        // And back: the party reader decodes the UPI text into the list again.
        const CustomerListData back = CustomerListData::fromJson(account.toJson());
        QCOMPARE(*back.companyName, QStringLiteral("Patel Auto"));
        // Each optional is tested before the next is reached through it, so a missing bank object
        // fails the check instead of being dereferenced.
        QVERIFY(back.userBankDetail && back.userBankDetail->upiId &&
                back.userBankDetail->upiId->is_array());
    }

    // No PAN, Aadhaar or bank account number reaches a log line through a text form.
    void loggedTextFormsHideIdentityNumbers() {
        const QString pan = QStringLiteral("AAACP1234F");
        const QString aadhaar = QStringLiteral("987698769876");
        const QString accountNumber = QStringLiteral("30123456789");
        // The PAN and Aadhaar number sit in the profile and the account number in the bank object,
        // so both nested sources feed the text forms under test.
        const json::JsonObject party =
            object(QStringLiteral(
                       R"({"id": 57, "username": "Ramesh", "profile_data": {"pan_number": "%1",)"
                       R"( "aadhar_number": "%2"}, "user_bank_detail": {"id": 3,)"
                       R"( "bank_account_number": "%3"}})")
                       .arg(pan, aadhaar, accountNumber));
        const CustomerListData partyRecord = CustomerListData::fromJson(party);
        json::JsonObject voucher;
        voucher["id"] = 9;
        // The party is nested in a voucher because the voucher's text form could bring out the
        // party's numbers through its own fields.
        voucher["party_detail"] = partyRecord.toJson();

        // The capture has to exist before the first line is logged, or that line would be missing
        // from the count below.
        testsupport::LogCapture capture;
        corvane::AppLogger::d(AccountCustomerData::fromJson(party).toString());
        corvane::AppLogger::d(partyRecord.toString());
        corvane::AppLogger::d(partyRecord.userBankDetail->toString());
        corvane::AppLogger::d(AccountingEntryData::fromJson(voucher).toString());
        const QString logged = capture.joined();
        // One line per call is required first; if logging were off, the search for the numbers
        // would pass on an empty text.
        QCOMPARE(int(capture.lines().size()), 4);
        for (const QString& secret : {pan, aadhaar, accountNumber})
            QVERIFY2(!logged.contains(secret), qPrintable(secret));
        // The user name must still appear, which shows that the text forms carry content and hide
        // only some of it.
        QVERIFY(logged.contains(QStringLiteral("Ramesh")));
        // The records themselves keep the numbers for the forms and requests.
        QCOMPARE(*AccountCustomerData::fromJson(party).panNumber, pan);
    }
};

VELKORA_TEST(AccountCustomerDataTest)
#include "tst_account_customer_data.moc"
