// The answers of the sign-in, registration and logout steps: their key rules, the token's
// alternative key, the strict logout answer, and text forms that keep tokens out of logs.
#include "corvane/models/entity/category_save_entity.h"
#include "corvane/models/entity/email_resend_otp_entity.h"
#include "corvane/models/entity/email_send_otp_entity.h"
#include "corvane/models/entity/email_verified_entity.h"
#include "corvane/models/entity/login_entity.h"
#include "corvane/models/entity/logout_entity.h"
#include "corvane/models/entity/resend_mobile_otp_entity.h"
#include "corvane/models/entity/verify_phone_otp_entity.h"
#include "corvane/models/profile/model_checks.h"
#include "corvane/models/response/logout_response.h"
#include "support/test_registry.h"

#include <QTest>

namespace json = platform::json;
using namespace corvane;
using modelchecks::object;
using modelchecks::written;
using modelchecks::writtenKey;

namespace {

const QByteArray kUserRow =
    R"({"id":118,"garage_user_id":null,"username":"Rakesh","email":"r@example.in",)"
    R"("phoneno":"9824012345","countryCode":"+91","sms_code":"4821","register_status":2,)"
    R"("platform":"android","verify_sms":1,"userToken":"eyJhbGciOi.secret","verify_email":0,)"
    R"("email_code":"7312","category_id":3,"sub_category_id":5,"is_block":0,)"
    R"("created_at":"2024-05-01 10:00:00"})";

} // namespace

class SignInAnswersTest : public QObject {
    Q_OBJECT

private slots:
    void loginAnswer_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("plain") << QByteArray(R"({"status":1,"message":"OTP sent","user_id":42})")
                               << R"({"status":1,"message":"OTP sent","user_id":42})";
        QTest::newRow("real user id") << QByteArray(R"({"user_id":42.0})")
                                      << R"({"status":null,"message":null,"user_id":42})";
        QTest::newRow("text user id") << QByteArray(R"({"user_id":"42"})") << "fail user_id";
        QTest::newRow("number message") << QByteArray(R"({"message":404})")
                                        << R"({"status":null,"message":"404","user_id":null})";
    }

    void loginAnswer() {
        QFETCH(QByteArray, input);
        QFETCH(QString, outcome);
        QCOMPARE(written<LoginEntity>(input), outcome);
        QCOMPARE(written<ResendMobileOtpEntity>(input), outcome);
    }

    void tokenAlternativeKey() {
        const QByteArray input = R"({"user_token":"abc"})";
        const auto phoneUser = VerifyPhoneOtpUserData::fromJson(object(input));
        QCOMPARE(phoneUser.userToken, QStringLiteral("abc"));
        QVERIFY(!phoneUser.toJson().contains("user_token"));
        QCOMPARE(json::compactJson(phoneUser.toJson().at("userToken")), QStringLiteral(R"("abc")"));
        QVERIFY(!CategorySaveUser::fromJson(object(input)).userToken);
        QCOMPARE(EmailVerifiedUser::fromJson(object(input)).userToken, QStringLiteral("abc"));
        QCOMPARE(VerifyPhoneOtpUserData::fromJson(object(R"({"userToken":"a","user_token":"b"})"))
                     .userToken,
                 QStringLiteral("a"));
    }

    void categoryIdKinds() {
        const QByteArray input = R"({"category_id":3})";
        QCOMPARE(VerifyPhoneOtpUserData::fromJson(object(input)).categoryId, 3);
        QCOMPARE(LogoutUser::fromJson(object(input)).categoryId, 3);
        QCOMPARE(CategorySaveUser::fromJson(object(input)).categoryId, QStringLiteral("3"));
        QVERIFY(
            !modelchecks::writtenKeys<EmailSendOtpUser>().contains(QStringLiteral("category_id")));
    }

    void emailCodeKinds_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("sendUser");
        QTest::addColumn<QString>("otherUsers");
        QTest::newRow("text") << QByteArray(R"({"email_code":"7312"})") << "fail email_code"
                              << R"("7312")";
        QTest::newRow("number") << QByteArray(R"({"email_code":7312})") << "7312"
                                << R"("7312")";
    }

    void emailCodeKinds() {
        QFETCH(QByteArray, input);
        QFETCH(QString, sendUser);
        QFETCH(QString, otherUsers);
        QCOMPARE(writtenKey<EmailSendOtpUser>(input, "email_code"), sendUser);
        QCOMPARE(writtenKey<EmailResendOtpUser>(input, "email_code"), sendUser);
        QCOMPARE(writtenKey<VerifyPhoneOtpUserData>(input, "email_code"), otherUsers);
        QCOMPARE(writtenKey<CategorySaveUser>(input, "email_code"), otherUsers);
        QCOMPARE(writtenKey<LogoutUser>(input, "email_code"), otherUsers);
        QCOMPARE(writtenKey<EmailVerifiedUser>(input, "email_code"), otherUsers);
    }

    void userRecordKeys() {
        QCOMPARE(modelchecks::writtenKeys<VerifyPhoneOtpUserData>().size(), 40);
        QCOMPARE(modelchecks::writtenKeys<CategorySaveUser>(),
                 modelchecks::writtenKeys<VerifyPhoneOtpUserData>());
        QCOMPARE(modelchecks::writtenKeys<EmailSendOtpUser>().size(), 30);
        QCOMPARE(modelchecks::writtenKeys<EmailResendOtpUser>(),
                 modelchecks::writtenKeys<EmailSendOtpUser>());
        const QStringList logout = modelchecks::writtenKeys<LogoutUser>();
        QCOMPARE(logout.size(), 32);
        QCOMPARE(logout.mid(20, 3), QStringList({"signup_date", "category_id", "sub_category_id"}));
        const QStringList verified = modelchecks::writtenKeys<EmailVerifiedUser>();
        QCOMPARE(verified.size(), 46);
        QCOMPARE(verified.mid(0, 4),
                 QStringList({"id", "bussiness_profile_id", "main_branch", "userToken"}));
        QCOMPARE(verified.last(), QStringLiteral("bussiness_profile"));
        // Every key with null, in order.
        QCOMPARE(written<EmailVerifiedUser>("{}").count(QStringLiteral(":null")), 46);
    }

    void userRecords_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("user");
        QTest::newRow("null") << QByteArray(R"({"status":1,"user":null})") << "null";
        QTest::newRow("list") << QByteArray(R"({"user":[]})") << "fail user";
        QTest::newRow("text id") << QByteArray(R"({"user":{"id":"1"}})") << "fail user.id";
    }

    void userRecords() {
        QFETCH(QByteArray, input);
        QFETCH(QString, user);
        QCOMPARE(writtenKey<EmailSendOtpEntity>(input, "user"), user);
        QCOMPARE(writtenKey<EmailResendOtpEntity>(input, "user"), user);
        QCOMPARE(writtenKey<EmailVerifiedEntity>(input, "user"), user);
        QCOMPARE(writtenKey<CategorySaveEntity>(input, "user"), user);
        QCOMPARE(writtenKey<LogoutEntity>(input, "user"), user);
    }

    void phoneCheckAnswer() {
        const auto answer = VerifyPhoneOtpEntity::fromJson(
            object(R"({"status":1,"message":"Verified","email_verifyed":0,"register_step":2,)"
                   R"("login_type":"garage","user_data":)" +
                   kUserRow + "}"));
        QCOMPARE(answer.registerStep, 2);
        QCOMPARE(answer.userData->userToken, QStringLiteral("eyJhbGciOi.secret"));
        QCOMPARE(answer.userData->categoryId, 3);
        QCOMPARE(modelchecks::keysOf(answer.toJson()),
                 QStringList({"status", "message", "email_verifyed", "register_step", "login_type",
                              "user_data"}));
        // toJson keeps the token for the session; the text form never shows it.
        QCOMPARE(json::compactJson(answer.toJson().at("user_data").at("userToken")),
                 QStringLiteral(R"("eyJhbGciOi.secret")"));
        const QString text = answer.toString();
        QVERIFY(!text.contains(QLatin1String("eyJhbGciOi")));
        QVERIFY(!text.contains(QLatin1String("4821")));
        QVERIFY(!text.contains(QLatin1String("7312")));
        QVERIFY(text.contains(QLatin1String(R"("userToken":"***")")));
        QVERIFY(text.contains(QLatin1String(R"("username":"Rakesh")")));
        QVERIFY(!answer.userData->toString().contains(QLatin1String("secret")));
    }

    void secretsHiddenInEveryUserRecord_data() {
        QTest::addColumn<QString>("text");
        const QByteArray user = R"({"user":)" + kUserRow + "}";
        const QByteArray verified =
            R"({"user":{"userToken":"eyJhbGciOi.secret","fcm_token":"fcm-secret",)"
            R"("remember_token":"remember-secret","sms_code":"4821","email_code":"7312",)"
            R"("code":"RAK118"}})";
        QTest::newRow("e-mail step")
            << EmailSendOtpEntity::fromJson(object(R"({"user":{"userToken":"eyJhbGciOi.secret",)"
                                                   R"("sms_code":"4821","email_code":7312}})"))
                   .toString();
        QTest::newRow("e-mail resend")
            << EmailResendOtpEntity::fromJson(object(R"({"user":{"userToken":"eyJhbGciOi.secret",)"
                                                     R"("sms_code":"4821","email_code":7312}})"))
                   .toString();
        QTest::newRow("e-mail check") << EmailVerifiedEntity::fromJson(object(verified)).toString();
        QTest::newRow("e-mail check user")
            << EmailVerifiedEntity::fromJson(object(verified)).user->toString();
        QTest::newRow("business type") << CategorySaveEntity::fromJson(object(user)).toString();
        QTest::newRow("logout") << LogoutEntity::fromJson(object(user)).toString();
    }

    void secretsHiddenInEveryUserRecord() {
        QFETCH(QString, text);
        for (const char* secret : {"eyJhbGciOi", "fcm-secret", "remember-secret", "4821", "7312"})
            QVERIFY2(!text.contains(QLatin1String(secret)), secret);
        QVERIFY(text.contains(QLatin1String(R"("userToken":"***")")));
    }

    void hiddenSecretsKeepNulls() {
        const auto user = EmailVerifiedUser::fromJson(object(R"({"code":"RAK118"})"));
        const QString text = user.toString();
        QVERIFY(text.contains(QLatin1String(R"("userToken":null)")));
        QVERIFY(text.contains(QLatin1String(R"("fcm_token":null)")));
        QVERIFY(text.contains(QLatin1String(R"("code":"RAK118")")));
    }

    void logoutResponse_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("empty") << QByteArray("{}") << R"({"status":0,"message":""})";
        QTest::newRow("nulls") << QByteArray(R"({"status":null,"message":null})")
                               << R"({"status":0,"message":""})";
        QTest::newRow("plain") << QByteArray(R"({"status":1,"message":"Logged out"})")
                               << R"({"status":1,"message":"Logged out"})";
        QTest::newRow("real status") << QByteArray(R"({"status":1.0})") << "fail status";
        QTest::newRow("text status") << QByteArray(R"({"status":"1"})") << "fail status";
        QTest::newRow("number message") << QByteArray(R"({"message":1})") << "fail message";
    }

    void logoutResponse() {
        QFETCH(QByteArray, input);
        QFETCH(QString, outcome);
        QCOMPARE(written<LogoutResponse>(input), outcome);
        QCOMPARE(LogoutResponse::fromJson({}).toString(),
                 QStringLiteral("Instance of 'LogoutResponse'"));
    }
};

VELKORA_TEST(SignInAnswersTest)
#include "tst_sign_in_answers.moc"
