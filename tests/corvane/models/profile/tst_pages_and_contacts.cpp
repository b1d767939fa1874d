// Notifications, the contact page, the static pages, referral points and the invoice layout.
#include "corvane/models/entity/contact_us_list_entity.h"
#include "corvane/models/entity/invoice_setting_entity.h"
#include "corvane/models/entity/notification_list_entity.h"
#include "corvane/models/entity/privacy_policy_entity.h"
#include "corvane/models/entity/reffral_point_list_entity.h"
#include "corvane/models/entity/terms_entity.h"
#include "corvane/models/profile/model_checks.h"
#include "support/test_registry.h"

#include <QTest>

namespace json = platform::json;
using namespace corvane;
using modelchecks::object;
using modelchecks::written;
using modelchecks::writtenKey;

class PagesAndContactsTest : public QObject {
    Q_OBJECT

private slots:
    void notificationNumbers_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("isRead");
        QTest::newRow("texts") << QByteArray(R"({"id":"42","is_read":0})") << "42"
                               << "0";
        QTest::newRow("real id") << QByteArray(R"({"id":42.0})") << "null"
                                 << "null";
        QTest::newRow("flag") << QByteArray(R"({"is_read":true})") << "null"
                              << "null";
        QTest::newRow("blank-padded text") << QByteArray(R"({"id":" +7 "})") << "7"
                                           << "null";
        QTest::newRow("hex text") << QByteArray(R"({"id":"0x1A"})") << "null"
                                  << "null";
    }

    void notificationNumbers() {
        QFETCH(QByteArray, input);
        QFETCH(QString, id);
        QFETCH(QString, isRead);
        QCOMPARE(writtenKey<NotificationListNotification>(input, "id"), id);
        QCOMPARE(writtenKey<NotificationListNotification>(input, "is_read"), isRead);
    }

    void notificationList_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("list");
        QTest::newRow("missing") << QByteArray("{}") << "null";
        QTest::newRow("empty") << QByteArray(R"({"notification":[]})") << "[]";
        QTest::newRow("object") << QByteArray(R"({"notification":{}})") << "fail notification";
        QTest::newRow("element no object")
            << QByteArray(R"({"notification":[1]})") << "fail notification[0]";
        QTest::newRow("status text") << QByteArray(R"({"status":"1"})") << "fail status";
    }

    void notificationList() {
        QFETCH(QByteArray, input);
        QFETCH(QString, list);
        QCOMPARE(writtenKey<NotificationListEntity>(input, "notification"), list);
    }

    void readFlagSetInPlace() {
        NotificationListEntity answer = NotificationListEntity::fromJson(object(
            R"({"status":1,"notification":[{"id":1,"title":"Job card ready","is_read":"0"}]})"));
        (*answer.notification)[0].isRead = 1;
        QCOMPARE(answer.toString(),
                 QStringLiteral(R"({"status":1,"message":null,"notification":[{"id":1,)"
                                R"("title":"Job card ready","message":null,"is_read":1,)"
                                R"("login_type":null,"time_ago":null}]})"));
    }

    void contactPage() {
        const ContactUsListEntity empty = ContactUsListEntity::fromJson({});
        QVERIFY(!empty.officeHelpline && !empty.relationshipManager && !empty.user);
        QCOMPARE(empty.toString(), QStringLiteral(R"({"office_helpline":null,)"
                                                  R"("relationship_manager":null,"user":null})"));

        const ContactUsListEntity page = ContactUsListEntity::fromJson(object(
            R"({"office_helpline":{"Contact Phone":12345,"Whatsapp No":"9800011122",)"
            R"("Contact Email":"help@velkora.in","Address":"Surat","Opening Hours":"10 am – 7 pm"},)"
            R"("relationship_manager":{"Name":"Neha Shah","Contact Phone":"98250 11223"},)"
            R"("user":{"name":"Rakesh","countryCode":"+91","phoneno":9824012345,"email":null}})"));
        QCOMPARE(page.officeHelpline->contactPhone, QStringLiteral("12345"));
        QCOMPARE(page.relationshipManager->name, QStringLiteral("Neha Shah"));
        QCOMPARE(page.user->phoneno, QStringLiteral("9824012345"));
        QCOMPARE(modelchecks::keysOf(page.officeHelpline->toJson()),
                 QStringList({"Contact Phone", "Whatsapp No", "Contact Email", "Address",
                              "Opening Hours"}));
        QCOMPARE(page.officeHelpline->toString(),
                 QStringLiteral(R"({"Contact Phone":"12345","Whatsapp No":"9800011122",)"
                                R"("Contact Email":"help@velkora.in","Address":"Surat",)"
                                R"("Opening Hours":"10 am – 7 pm"})"));
        QCOMPARE(written<ContactUsListEntity>(R"({"user":"me"})"), QStringLiteral("fail user"));
    }

    void staticPages_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("page");
        QTest::newRow("missing") << QByteArray(R"({"status":1})") << "null";
        QTest::newRow("null") << QByteArray(R"({"data":null})") << "null";
        QTest::newRow("list") << QByteArray(R"({"data":[]})") << "fail data";
        QTest::newRow("real id and number title")
            << QByteArray(R"({"data":{"id":3.7,"page_title":2024,"image":{"url":"a.png"}}})")
            << R"({"id":3,"page_title":"2024","long_description":null,"meta_title":null,)"
               R"("meta_description":null,"image":{"url":"a.png"},"created_at":null,)"
               R"("updated_at":null,"deleted_at":null})";
        QTest::newRow("text id") << QByteArray(R"({"data":{"id":"3"}})") << "fail data.id";
    }

    // The two pages differ only in their endpoint: the same answer reads alike.
    void staticPages() {
        QFETCH(QByteArray, input);
        QFETCH(QString, page);
        QCOMPARE(writtenKey<PrivacyPolicyEntity>(input, "data"), page);
        QCOMPARE(writtenKey<TermsEntity>(input, "data"), page);
        QCOMPARE(written<PrivacyPolicyEntity>(input), written<TermsEntity>(input));
    }

    void referralPoints_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("list");
        QTest::newRow("missing") << QByteArray("{}") << "null";
        QTest::newRow("empty") << QByteArray(R"({"referral_point_list":[]})") << "[]";
        QTest::newRow("row")
            << QByteArray(R"({"referral_point_list":[{"id":1,"points":10,"point_type":"earned",)"
                          R"("referral_user_name":"Amit","created_date":"2024-05-01","x":1}]})")
            << R"([{"id":1,"points":10,"point_type":"earned","referral_user_name":"Amit",)"
               R"("created_date":"2024-05-01"}])";
        QTest::newRow("points as text")
            << QByteArray(R"({"referral_point_list":[{"points":"10"}]})")
            << "fail referral_point_list[0].points";
        QTest::newRow("list of another kind")
            << QByteArray(R"({"referral_point_list":"none"})") << "fail referral_point_list";
    }

    void referralPoints() {
        QFETCH(QByteArray, input);
        QFETCH(QString, list);
        QCOMPARE(writtenKey<ReffralPointListEntity>(input, "referral_point_list"), list);
    }

    void invoiceSettings_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("no record") << QByteArray(R"({"status":1})") << "invoice_setting"
                                   << "null";
        QTest::newRow("record as a list")
            << QByteArray(R"({"invoice_setting":[]})") << "invoice_setting"
            << "fail invoice_setting";
        QTest::newRow("switch as a number")
            << QByteArray(R"({"invoice_setting":{"bank_detail_check":0}})") << "invoice_setting"
            << "bank_detail_check:\"0\"";
        QTest::newRow("term ids kept as sent")
            << QByteArray(R"({"invoice_setting":{"invoice_term_id":"3,5,x"}})") << "invoice_setting"
            << "invoice_term_id:\"3,5,x\"";
        QTest::newRow("real profile id")
            << QByteArray(R"({"invoice_setting":{"profile_id":7.0}})") << "invoice_setting"
            << "profile_id:7";
        QTest::newRow("text id") << QByteArray(R"({"invoice_setting":{"id":"7"}})")
                                 << "invoice_setting"
                                 << "fail invoice_setting.id";
        QTest::newRow("text status") << QByteArray(R"({"status":"1"})") << "status"
                                     << "fail status";
    }

    void invoiceSettings() {
        QFETCH(QByteArray, input);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QString outcome = writtenKey<InvoiceSettingEntity>(input, key.toUtf8().constData());
        if (value.contains(QLatin1Char(':')) && !value.startsWith(QLatin1String("fail"))) {
            const QString member = value.section(QLatin1Char(':'), 0, 0);
            const QString expected = value.section(QLatin1Char(':'), 1);
            const auto record = json::parseJsonObject(outcome.toUtf8());
            QCOMPARE(json::compactJson(record.at(member.toStdString())), expected);
            QCOMPARE(record.size(), std::size_t(20));
        } else {
            QCOMPARE(outcome, value);
        }
    }
};

VELKORA_TEST(PagesAndContactsTest)
#include "tst_pages_and_contacts.moc"
