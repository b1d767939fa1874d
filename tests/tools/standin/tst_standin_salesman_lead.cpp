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

// The id of the first partner of the salesman's business `businessId`, as the lists send it.
qint64 partnerIdOf(SignedInStandin& s, qint64 businessId) {
    // Reads the stored record and not a list answer, so the result does not depend on which page
    // the business is on. The owner's id is found inside the record's JSON text.
    const auto row = s.server.store().row(
        QStringLiteral("SELECT record FROM salesman_businesses WHERE id = ?"), {businessId});
    if (!row)
        return 0;
    const JsonObject record = platform::json::parseJsonObject(
        row->value(QStringLiteral("record")).toString().toStdString());
    return intAt(record.at("partner").as_array().at(0).as_object(), "id");
}

} // namespace

class StandinSalesmanLeadTest : public QObject {
    Q_OBJECT
private slots:
    // Checks that each seeded name is present and lets further statuses be there as well. The name
    // doubles as the failure message, so a failing run says which one is missing.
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
        // An `id` may be a marker such as "owner of 5002", because this function has no server in
        // which to look the owner up. An `expected` of 0 means that no row may come back.
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("id");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("business id, My List endpoint") << "garage_shop_add_list"
                                                       << "5001" << qint64(5001);
        QTest::newRow("owner id, Near me endpoint") << "garage_shop_nearby_list"
                                                    << "owner of 5002" << qint64(5002);
        QTest::newRow("unknown id") << "garage_shop_add_list"
                                    << "99999" << qint64(0);
    }
    void oneBusinessById() {
        QFETCH(QString, endpoint);
        QFETCH(QString, id);
        QFETCH(qint64, expected);
        SignedInStandin s;
        s.signIn(QStringLiteral("9000000003"));
        // The prefix "owner of " is 9 characters long, so `mid(9)` turns "owner of 5002" into
        // "5002". The test then asks with the owner's id and still expects business 5002.
        if (id.startsWith(QLatin1String("owner of ")))
            id = QString::number(partnerIdOf(s, id.mid(9).toLongLong()));
        const JsonObject answer = s.client->post(endpoint, profile(id));
        const auto& rows = answer.at("garage").as_array();
        // The answer must still have the `garage` array, but an empty one. The return is needed
        // because the checks below read its first row.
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
        // Each part between the commas must be a whole number: "1,3" passes, while "Interested"
        // fails at its first part.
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
            {"birthday_date", "1985-03-14"},
            {"anniversary_date", "2010-11-20"},
            {"bussiness_image_status", "Board"}};
        const JsonObject saved = s.client->multipart(
            QStringLiteral("garage_shop_add_update_with_out_otp"), fields,
            {{QStringLiteral("bussiness_image[]"), QStringLiteral("board.jpg"), "jpeg bytes"},
             {QStringLiteral("pan_image"), QStringLiteral("pan.pdf"), "%PDF"}});
        QCOMPARE(intAt(saved, "status"), 1);
        // One body for three later requests, so the same search shows the business among the
        // leads, then gone from there, then in My List.
        JsonObject page;
        page["page"] = 1;
        page["search"] = "Shah Auto Care";
        const JsonObject leads =
            s.client->post(QStringLiteral("garage_shop_with_out_otp_list"), page);
        QCOMPARE(leads.at("garage").as_array().size(), std::size_t(1));
        const JsonObject& lead = leads.at("garage").as_array().at(0).as_object();
        const JsonObject& owner = lead.at("partner").as_array().at(0).as_object();
        QCOMPARE(textAt(owner, "phoneno"), QStringLiteral("9811122233"));
        QCOMPARE(textAt(owner, "birthday_date"), QStringLiteral("1985-03-14"));
        QCOMPARE(textAt(owner, "anniversary_date"), QStringLiteral("2010-11-20"));
        // Saved as the ids "1,3" and listed as names joined with a comma and a space. Asking for
        // one business by its id gives ids instead, as `oneBusinessById` checks.
        QCOMPARE(textAt(lead.at("last_followup").as_object(), "call_status"),
                 QStringLiteral("Interested, Demo Given"));
        QStringList statuses;
        for (const auto& image : lead.at("business_image").as_array())
            statuses.append(textAt(image.as_object(), "status"));
        // Both files end up in the image list, in this order. "Board" is the status sent with the
        // photo; the PAN file was sent without one and is listed as "pan".
        QCOMPARE(statuses, (QStringList{"Board", "pan"}));
        QCOMPARE(lead.at("business_service").as_array().size(), std::size_t(1));

        // The owner's id, taken from the listed lead, is what ties the second save to the first:
        // no business id is given, and the phone is not sent again.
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
        // The business keeps its id, so the lead was moved and not stored a second time.
        QCOMPARE(intAt(mine.at("garage").as_array().at(0).as_object(), "id"), intAt(lead, "id"));
    }

    // Every business of Near me and of the leads has an owner with an account: a code goes to
    // his phone and is accepted, and a request lands in his "Salesmen Access" list.
    void accessToEverySeededBusiness_data() {
        QTest::addColumn<QString>("endpoint");
        QTest::newRow("Near me") << "garage_shop_nearby_list";
        QTest::newRow("Lead") << "garage_shop_with_out_otp_list";
    }
    void accessToEverySeededBusiness() {
        QFETCH(QString, endpoint);
        SignedInStandin s;
        s.signIn(QStringLiteral("9000000003"));
        // All pages are collected before any code or request is sent, so the paging runs over an
        // unchanged list. The rows are copied in, because each answer is gone at the end of its
        // pass.
        QList<JsonObject> businesses;
        // A page with fewer than 10 rows is the last. With 20 rows the pages hold 10, 10 and 0, so
        // the empty third page ends the loop; with 23 they hold 10, 10 and 3.
        for (int page = 1;; ++page) {
            JsonObject body;
            body["page"] = page;
            const JsonObject answer = s.client->post(endpoint, body);
            const auto& rows = answer.at("garage").as_array();
            for (const auto& row : rows)
                businesses.append(row.as_object());
            if (rows.size() < 10)
                break;
        }
        // Without this an empty list would skip the loop below, and the test would pass with
        // nothing checked.
        QVERIFY(businesses.size() >= 2);
        for (const JsonObject& business : businesses) {
            const QString name = textAt(business, "business_name");
            const JsonObject& owner = business.at("partner").as_array().at(0).as_object();
            JsonObject body;
            body["user_id"] = platform::json::toJsonString(QString::number(intAt(owner, "id")));
            // Clears the code of the sign-in or of the business before, so that a send that issues
            // no code cannot pass with an old one.
            s.lastCode.clear();
            QVERIFY2(intAt(s.client->post(QStringLiteral("acccess_otp_send"), body), "status") == 1,
                     qPrintable(name));
            QVERIFY2(!s.lastCode.isEmpty(), qPrintable(name));
            // The same body gains the code and is then also used for the request, which goes out
            // with `otp` still in it.
            body["otp"] = platform::json::toJsonString(s.lastCode);
            QVERIFY2(intAt(s.client->post(QStringLiteral("acccess_otp_verify"), body), "status") ==
                         1,
                     qPrintable(name));
            QVERIFY2(intAt(s.client->post(QStringLiteral("send_request_garage"), body), "status") ==
                         1,
                     qPrintable(name));
            // `business_id` in this table is matched with the owner's user id, not with the id of
            // the salesman's business.
            QVERIFY2(s.server.store().number(
                         QStringLiteral("SELECT count(*) FROM salesmen_access WHERE business_id ="
                                        " ? AND salesman_phone = '9000000003'"),
                         {intAt(owner, "id")}) == 1,
                     qPrintable(name));
        }
    }

    // A seeded business's services are services of its core business's master list, by id and
    // name, so the edit form finds them picked.
    void seededServicesAreMasterServices() {
        SignedInStandin s;
        s.signIn(QStringLiteral("9000000003"));
        JsonObject body;
        body["page"] = 1;
        const JsonObject answer = s.client->post(QStringLiteral("garage_shop_add_list"), body);
        QVERIFY(!answer.at("garage").as_array().empty());
        for (const auto& row : answer.at("garage").as_array()) {
            const JsonObject& business = row.as_object();
            // A business without services would otherwise run no check in the inner loop and pass.
            QVERIFY(!business.at("business_service").as_array().empty());
            for (const auto& service : business.at("business_service").as_array()) {
                const JsonObject& entry = service.as_object();
                const QString what = textAt(business, "business_name") + QStringLiteral(": ") +
                                     textAt(entry, "service_name");
                // The three conditions have to meet in one row: a service with the right id but
                // another name, or under another sub-category, counts 0. The text in `what` names
                // the business and the service that failed.
                QVERIFY2(s.server.store().number(
                             QStringLiteral("SELECT count(*) FROM register_services WHERE id = ?"
                                            " AND sub_category_id = ? AND name = ?"),
                             {textAt(entry, "service_id").toLongLong(),
                              intAt(business, "sub_category_id"), textAt(entry, "service_name")}) ==
                             1,
                         qPrintable(what));
            }
        }
    }

    // A business's card (its last follow-up) and the owner's visit history read the newest
    // remark of the business's thread: the seeded visit is its first remark, and a remark
    // written in the thread replaces it on the card and in the history, a day later "1 day ago".
    void theFollowUpCardIsTheNewestRemark() {
        SignedInStandin s;
        s.signIn(QStringLiteral("9000000003"));
        JsonObject page;
        page["page"] = 1;
        // Each call of this lambda and of the two further down sends a new request, so the same
        // expression reads the state before and after a change. They return copies, because the
        // answer is gone when the call ends.
        const auto first = [&] {
            return s.client->post(QStringLiteral("garage_shop_follow_up_list"), page)
                .at("garage")
                .as_array()
                .at(0)
                .as_object();
        };
        const JsonObject business = first();
        const QString id = QString::number(intAt(business, "id"));
        const JsonObject seeded = business.at("last_followup").as_object();
        JsonObject thread;
        thread["profile_id"] = platform::json::toJsonString(id);
        const auto remarks = [&] {
            return s.client->post(QStringLiteral("salesman_garage_shop_remark_list"), thread)
                .at("data")
                .as_array();
        };
        QCOMPARE(remarks().size(), std::size_t(1));
        QCOMPARE(textAt(remarks().at(0).as_object(), "remark"), textAt(seeded, "remark"));

        // A copy, so that `thread` keeps just the `profile_id` and `remarks` goes on asking with
        // it.
        JsonObject remark = thread;
        remark["remark"] = "Owner asked for a demo on Monday";
        remark["status"] = "Call Back";
        QCOMPARE(
            intAt(s.client->post(QStringLiteral("salesman_garage_shop_remark_add_update"), remark),
                  "status"),
            1);
        QCOMPARE(remarks().size(), std::size_t(2));
        // Reads the first row again, so this depends on the business still being first in the list
        // after the new remark.
        const JsonObject card = first().at("last_followup").as_object();
        QCOMPARE(textAt(card, "remark"), QStringLiteral("Owner asked for a demo on Monday"));
        QCOMPARE(textAt(card, "call_status"), QStringLiteral("Call Back"));
        QCOMPARE(textAt(card, "last_visit_date"), s.clock.now().date().toString(Qt::ISODate));

        const JsonObject& owner = business.at("partner").as_array().at(0).as_object();
        // The history is asked for by phone and country code. The key is `country_code` here,
        // although the partner entry calls it `countryCode`.
        JsonObject who;
        who["phoneno"] = platform::json::toJsonString(textAt(owner, "phoneno"));
        who["country_code"] = platform::json::toJsonString(textAt(owner, "countryCode"));
        const auto visit = [&] {
            return s.client->post(QStringLiteral("salesman_user_history"), who)
                .at("salesman_activities")
                .as_array()
                .at(0)
                .as_object();
        };
        QCOMPARE(textAt(visit(), "remark"), QStringLiteral("Owner asked for a demo on Monday"));
        QCOMPARE(textAt(visit(), "time_ago"), QStringLiteral("0 days ago"));
        // 24 * 3600 * 1000 is 86,400,000 milliseconds, one day, which fits an `int`. No remark is
        // added, so the wording goes from "0 days" to the singular "1 day" by time alone.
        s.clock.advance(24 * 3600 * 1000);
        QCOMPARE(textAt(visit(), "time_ago"), QStringLiteral("1 day ago"));
    }

    // The day comes first in "14-03-1985", while `leadSavedThenVerified` has "1985-03-14"
    // accepted. One bad date refuses the whole save, so the search through the stored records must
    // find nothing of this business.
    void aDateThatIsNoDayIsRefused() {
        SignedInStandin s;
        s.signIn(QStringLiteral("9000000003"));
        const JsonObject answer =
            s.client->multipart(QStringLiteral("garage_shop_add_update_with_out_otp"),
                                {{"username", "Nilesh Shah"},
                                 {"business_name", "Shah Care"},
                                 {"birthday_date", "14-03-1985"}});
        QCOMPARE(intAt(answer, "status"), 0);
        QCOMPARE(s.server.store().number(QStringLiteral("SELECT count(*) FROM salesman_businesses"
                                                        " WHERE record LIKE '%Shah Care%'")),
                 0);
    }

    // Two spaces count as no name. The refusal has to carry a message as well as status 0.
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
        // Picks a user whose login type is salesman to play the partner, so the test does not
        // depend on a seeded business. The check after it stops the test if no id was found.
        const qint64 owner =
            s.server.store().number(QStringLiteral("SELECT id FROM users WHERE login_type ="
                                                   " 'salesman' LIMIT 1"));
        QVERIFY(owner > 0);
        JsonObject body;
        body["user_id"] = platform::json::toJsonString(QString::number(owner));
        QCOMPARE(intAt(s.client->post(QStringLiteral("acccess_otp_send"), body), "status"), 1);
        QVERIFY(!s.lastCode.isEmpty());
        // The wrong and the right try are copies, so that `body` stays without an `otp` for the
        // request at the end.
        JsonObject wrong = body;
        wrong["otp"] = "0000";
        // If the code sent happens to be 0000, the wrong guess would be right, so this step is
        // left out in that run.
        if (s.lastCode != QLatin1String("0000"))
            QCOMPARE(intAt(s.client->post(QStringLiteral("acccess_otp_verify"), wrong), "status"),
                     0);
        JsonObject right = body;
        right["otp"] = platform::json::toJsonString(s.lastCode);
        // The wrong try before must not have used up the code, and the right one must: sent a
        // second time, it is refused.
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

// The `.moc` of this file has to follow the class, as `Q_OBJECT` is used in a source file.
VELKORA_TEST(StandinSalesmanLeadTest)
#include "tst_standin_salesman_lead.moc"
