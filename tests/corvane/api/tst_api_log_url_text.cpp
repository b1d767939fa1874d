/*
 * Checks how ApiLogText hides secrets in text meant for the log, both in URLs and in JSON answers.
 * Two of the tests are table-driven: Qt Test runs the slot with the _data suffix first, then calls
 * the slot of the same name once for each row. The third parses a nested answer, masks it and
 * compares the serialized text. The URL rows and the JSON test expect the same verdicts on key
 * names as the key table, so a change to that rule can show up in all three.
 */
#include "support/test_registry.h"

#include "corvane/api/api_log_text.h"
#include "platform/json/text_forms.h"

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

#include <QTest>

using corvane::ApiLogText;

// Q_OBJECT stands in a source file here, so the generated .moc has to be included after the class;
// without it the slots' meta-object would have no definition.
class ApiLogUrlTextTest : public QObject {
    Q_OBJECT
private slots:
    // Column names and types must match the QFETCH calls in masksTheTokenParameter; a mismatch
    // shows only when the test runs, not when it compiles.
    void masksTheTokenParameter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("logged");
        QTest::newRow("first parameter") << "https://h/doc?userToken=abc&x=1"
                                         << "https://h/doc?userToken=***&x=1";
        QTest::newRow("later parameter, fragment") << "https://h/doc?a=1&userToken=abc#p2"
                                                   << "https://h/doc?a=1&userToken=***#p2";
        // The value ends at the space, so the rest of the error message must survive.
        QTest::newRow("inside an error text")
            << "Error opening https://h/d?userToken=abc - refused"
            << "Error opening https://h/d?userToken=*** - refused";
        // Masking must go on after the first match, and it needs no scheme or host before the
        // question mark.
        QTest::newRow("two URLs") << "a?userToken=1 b?userToken=2"
                                  << "a?userToken=*** b?userToken=***";
        QTest::newRow("no token") << "https://h/doc?user=abc"
                                  << "https://h/doc?user=abc";
        // The name counts only after a question mark or ampersand; here it follows a slash.
        QTest::newRow("token in the path is no parameter") << "https://h/userToken=abc"
                                                           << "https://h/userToken=abc";
        // Any parameter whose name is a secret key, however it is spelt.
        QTest::newRow("user_token") << "https://h/export?user_token=abc&format=pdf"
                                    << "https://h/export?user_token=***&format=pdf";
        QTest::newRow("access token and a one-time code")
            << "https://h/x?access_token=t1&otp=4821&page=2"
            << "https://h/x?access_token=***&otp=***&page=2";
        // Both names end in a word that can matter, but only panNo pairs an identity word with a
        // number word; country_code keeps its 91.
        QTest::newRow("identity number") << "https://h/kyc?panNo=ABCDE1234F&country_code=91"
                                         << "https://h/kyc?panNo=***&country_code=91";
        // %5F is an encoded underscore: the name is judged as user_token, yet logged in its
        // encoded spelling.
        QTest::newRow("percent-encoded name") << "https://h/x?user%5Ftoken=abc"
                                              << "https://h/x?user%5Ftoken=***";
        // An empty value gets the mask too, so the logged line doesn't show that nothing was sent.
        QTest::newRow("empty value") << "https://h/x?token=&a=1"
                                     << "https://h/x?token=***&a=1";
    }

    // Keys are read by their words: a token, password, secret or one-time code word makes any
    // key a secret; an identity word does with a number word beside it.
    void secretKeysByTheirWords_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("secret");
        // Words may be split by underscore, hyphen or capitals, or run together as in usertoken
        // and pannumber. Both licence and license count.
        for (const char* key : {"token",
                                "userToken",
                                "user_token",
                                "access_token",
                                "accessToken",
                                "fcm_token",
                                "usertoken",
                                "password",
                                "new_password",
                                "confirmPassword",
                                "passwd",
                                "client_secret",
                                "otp",
                                "OTP",
                                "emailOtp",
                                "otp_code",
                                "business_pan_number",
                                "pan_no",
                                "panNo",
                                "PAN_NUMBER",
                                "pannumber",
                                "aadhar_number",
                                "aadhaarNo",
                                "aadhaar_num",
                                "bank_account_number",
                                "accountNo",
                                "account-number",
                                "driving_licence_number",
                                "drivingLicenseNo",
                                "license_num",
                                "business_light_bill_number",
                                "lightBillNo",
                                "lightbill_no",
                                "passport_number",
                                "passportNo",
                                "sms_code",
                                "email_code",
                                "referral_code",
                                "Authorization"})
            QTest::newRow(key) << QString::fromLatin1(key) << true;
        // Near misses that must stay readable: company merely contains the letters pan, pan_image
        // has no number word, and casino_no has a number word but no identity word. A bare code is
        // no secret, though sms_code is.
        for (const char* key : {"company", "company_name", "pincode", "account_id", "accountId",
                                "account_name", "country_code", "gst_number", "gstNumber",
                                "phone_number", "mobile_no", "invoice_number", "pan_image", "code",
                                "name", "status", "notes", "vehicle_number", "casino_no"})
            QTest::newRow(key) << QString::fromLatin1(key) << false;
    }
    void secretKeysByTheirWords() {
        QFETCH(QString, key);
        QFETCH(bool, secret);
        QCOMPARE(ApiLogText::isSecretKey(key, false), secret);
    }

    // An answer's value under such a key is masked at any depth; the rest stays as it came.
    void answersAreMaskedByTheRule() {
        boost::json::value answer = boost::json::parse(
            R"({"status":1,"data":{"token":"T-1","business_pan_number":"ABCDE1234F",)"
            R"("business_light_bill_number":"LB77","gst_number":"27AAAAA0000A1Z5"}})");
        // Comparing compact text also pins key order and the untouched number in status, not just
        // the masked values.
        const QString logged = platform::json::compactJson(ApiLogText::masked(answer, false));
        QCOMPARE(logged, QStringLiteral(R"({"status":1,"data":{"token":"***",)"
                                        R"("business_pan_number":"***",)"
                                        R"("business_light_bill_number":"***",)"
                                        R"("gst_number":"27AAAAA0000A1Z5"}})"));
    }
    // The whole string is compared, so a change outside the masked value fails the row as well.
    void masksTheTokenParameter() {
        QFETCH(QString, text);
        QFETCH(QString, logged);
        QCOMPARE(ApiLogText::urlText(text), logged);
    }
};

VELKORA_TEST(ApiLogUrlTextTest)
#include "tst_api_log_url_text.moc"
