// The salesman's lead form on the stand-in: the call statuses, and one business asked for by
// its own id or its owner's, with its last follow-up's statuses as ids.
#include "support/test_registry.h"

#include "signed_in_standin.h"
#include "standin_client.h"

#include "standin/standin_store.h"

#include <QTest>

using platform::json::JsonObject;
using standintest::intAt;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

JsonObject profile(const QString& id) {
    JsonObject body;
    body["profile_id"] = platform::json::toJsonString(id);
    return body;
}

} // namespace

class StandinSalesmanLeadTest : public QObject {
    Q_OBJECT
private slots:
    void callStatuses() {
        SignedInStandin s;
        s.signIn(QStringLiteral("9000000003"));
        const JsonObject answer = s.client->post(QStringLiteral("sales_telecaller_call_status"));
        QStringList names;
        for (const auto& row : answer.at("telecaller_call_status").as_array())
            names.append(textAt(row.as_object(), "name"));
        for (const char* seeded :
             {"Interested", "Follow Up", "Demo Given", "Not Interested", "Ringing/Busy"})
            QVERIFY2(names.contains(QString::fromLatin1(seeded)), seeded);
    }

    // By the business's id or its owner's, from either list endpoint; an unknown id finds none.
    void oneBusinessById_data() {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("id");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("business id, My List endpoint") << "garage_shop_add_list"
                                                       << "5001" << qint64(5001);
        QTest::newRow("owner id, Near me endpoint") << "garage_shop_nearby_list"
                                                    << "7002" << qint64(5002);
        QTest::newRow("unknown id") << "garage_shop_add_list"
                                    << "99999" << qint64(0);
    }
    void oneBusinessById() {
        QFETCH(QString, endpoint);
        QFETCH(QString, id);
        QFETCH(qint64, expected);
        SignedInStandin s;
        s.signIn(QStringLiteral("9000000003"));
        const JsonObject answer = s.client->post(endpoint, profile(id));
        const auto& rows = answer.at("garage").as_array();
        if (expected == 0) {
            QVERIFY(rows.empty());
            return;
        }
        QCOMPARE(rows.size(), std::size_t(1));
        const JsonObject& business = rows.at(0).as_object();
        QCOMPARE(intAt(business, "id"), expected);
        QVERIFY(!business.at("partner").as_array().empty());
        // The status names of the seed are sent as the statuses' ids.
        const QString statuses = textAt(business.at("last_followup").as_object(), "call_status");
        QVERIFY2(!statuses.isEmpty(), qPrintable(statuses));
        for (const QString& part : statuses.split(QLatin1Char(','))) {
            bool number = false;
            part.toLongLong(&number);
            QVERIFY2(number, qPrintable(statuses));
        }
    }

    // A lead saved without OTP appears among the leads with its owner, services, statuses and
    // photo; saved again with OTP under its owner's id it moves to My List.
    void leadSavedThenVerified() {
        SignedInStandin s;
        s.signIn(QStringLiteral("9000000003"));
        const QList<QPair<QString, QString>> fields = {
            {"username", "Nilesh Shah"},
            {"phoneno", "9811122233"},
            {"countryCode", "+91"},
            {"email", "nilesh@example.com"},
            {"business_name", "Shah Auto Care"},
            {"category_id", "1"},
            {"sub_category_id", "1"},
            {"service_id", "1"},
            {"call_status_id", "1,3"},
            {"remark", "Met the owner"},
            {"follow_up_date", "2030-01-02T10:30:00.000"},
            {"bussiness_image_status", "Board"}};
        const JsonObject saved = s.client->multipart(
            QStringLiteral("garage_shop_add_update_with_out_otp"), fields,
            {{QStringLiteral("bussiness_image[]"), QStringLiteral("board.jpg"), "jpeg bytes"},
             {QStringLiteral("pan_image"), QStringLiteral("pan.pdf"), "%PDF"}});
        QCOMPARE(intAt(saved, "status"), 1);
        JsonObject page;
        page["page"] = 1;
        page["search"] = "Shah Auto Care";
        const JsonObject leads =
            s.client->post(QStringLiteral("garage_shop_with_out_otp_list"), page);
        QCOMPARE(leads.at("garage").as_array().size(), std::size_t(1));
        const JsonObject& lead = leads.at("garage").as_array().at(0).as_object();
        const JsonObject& owner = lead.at("partner").as_array().at(0).as_object();
        QCOMPARE(textAt(owner, "phoneno"), QStringLiteral("9811122233"));
        QCOMPARE(textAt(lead.at("last_followup").as_object(), "call_status"),
                 QStringLiteral("Interested, Demo Given"));
        QStringList statuses;
        for (const auto& image : lead.at("business_image").as_array())
            statuses.append(textAt(image.as_object(), "status"));
        QCOMPARE(statuses, (QStringList{"Board", "pan"}));
        QCOMPARE(lead.at("business_service").as_array().size(), std::size_t(1));

        const QString ownerId = QString::number(intAt(owner, "id"));
        const JsonObject verified =
            s.client->multipart(QStringLiteral("garage_shop_add_update_business_profile"),
                                {{"user_id", ownerId},
                                 {"username", "Nilesh Shah"},
                                 {"business_name", "Shah Auto Care"}});
        QCOMPARE(intAt(verified, "status"), 1);
        QVERIFY(s.client->post(QStringLiteral("garage_shop_with_out_otp_list"), page)
                    .at("garage")
                    .as_array()
                    .empty());
        const JsonObject mine = s.client->post(QStringLiteral("garage_shop_add_list"), page);
        QCOMPARE(mine.at("garage").as_array().size(), std::size_t(1));
        QCOMPARE(intAt(mine.at("garage").as_array().at(0).as_object(), "id"), intAt(lead, "id"));
    }

    void missingBusinessNameRefused() {
        SignedInStandin s;
        s.signIn(QStringLiteral("9000000003"));
        const JsonObject answer =
            s.client->multipart(QStringLiteral("garage_shop_add_update_with_out_otp"),
                                {{"username", "Nilesh Shah"}, {"business_name", "  "}});
        QCOMPARE(intAt(answer, "status"), 0);
        QVERIFY(!textAt(answer, "message").isEmpty());
    }

    // A code sent to a partner is printed like the sign-in codes and accepted once; a request
    // lands in the partner's "Salesmen Access" list.
    void accessByCodeAndByRequest() {
        SignedInStandin s;
        s.signIn(QStringLiteral("9000000003"));
        const qint64 owner =
            s.server.store().number(QStringLiteral("SELECT id FROM users WHERE login_type ="
                                                   " 'salesman' LIMIT 1"));
        QVERIFY(owner > 0);
        JsonObject body;
        body["user_id"] = platform::json::toJsonString(QString::number(owner));
        QCOMPARE(intAt(s.client->post(QStringLiteral("acccess_otp_send"), body), "status"), 1);
        QVERIFY(!s.lastCode.isEmpty());
        JsonObject wrong = body;
        wrong["otp"] = "0000";
        if (s.lastCode != QLatin1String("0000"))
            QCOMPARE(intAt(s.client->post(QStringLiteral("acccess_otp_verify"), wrong), "status"),
                     0);
        JsonObject right = body;
        right["otp"] = platform::json::toJsonString(s.lastCode);
        QCOMPARE(intAt(s.client->post(QStringLiteral("acccess_otp_verify"), right), "status"), 1);
        QCOMPARE(intAt(s.client->post(QStringLiteral("acccess_otp_verify"), right), "status"), 0);

        QCOMPARE(intAt(s.client->post(QStringLiteral("send_request_garage"), body), "status"), 1);
        QCOMPARE(s.server.store().number(
                     QStringLiteral("SELECT count(*) FROM salesmen_access WHERE business_id = ?"
                                    " AND salesman_phone = '9000000003'"),
                     {owner}),
                 1);
        JsonObject unknown;
        unknown["user_id"] = "999999";
        QCOMPARE(intAt(s.client->post(QStringLiteral("send_request_garage"), unknown), "status"),
                 0);
    }
};

VELKORA_TEST(StandinSalesmanLeadTest)
#include "tst_standin_salesman_lead.moc"
