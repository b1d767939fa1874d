// The customer's account in the stand-in: the chain of roles a user switched from
// ("previous_type" of "switch_to_customer" and "user_login_type"), and the favourite businesses
// (added and removed by the one toggle, listed per user, marked in the customer's business list).
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/standin_store.h"

#include "platform/json/json.h"
#include "platform/json/text_forms.h"

#include <QTest>

using platform::json::JsonObject;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

JsonObject loginTypeBody(const char* type) {
    JsonObject body;
    body["login_type"] = type;
    return body;
}

JsonObject garageBody(qint64 id) {
    JsonObject body;
    body["garage_id"] = id;
    return body;
}

// A customer (+91 9555500001) with a delivered job card and a vehicle in two garages; a third
// garage keeps the same mobile number under "+1", and the first also has another customer.
struct OwnRows : SignedInStandin {
    OwnRows() {
        signIn(QStringLiteral("9555500001"));
        standin::StandinStore& store = server.store();
        store.exec(QStringLiteral("UPDATE users SET login_type = 'customer' WHERE id = ?"), {me});
        const qint64 first = business(QStringLiteral("First Garage"), QStringLiteral("9811100001"));
        const qint64 second =
            business(QStringLiteral("Second Motor Works"), QStringLiteral("9811100002"));
        const qint64 abroad = business(QStringLiteral("Abroad Auto"), QStringLiteral("9811100003"));
        delivered(first, QStringLiteral("+91"), QStringLiteral("9555500001"),
                  QStringLiteral("GJ01 AA 0001"));
        delivered(second, QStringLiteral("+91"), QStringLiteral("9555500001"),
                  QStringLiteral("MH02 BB 0002"));
        delivered(abroad, QStringLiteral("+1"), QStringLiteral("9555500001"),
                  QStringLiteral("CA03 CC 0003"));
        delivered(first, QStringLiteral("+91"), QStringLiteral("9555500002"),
                  QStringLiteral("GJ04 DD 0004"));
    }
    qint64 business(const QString& name, const QString& phone) {
        return server.store().insert(
            QStringLiteral("INSERT INTO users (phone, country_code, username, business_name,"
                           " login_type, created_at) VALUES (?, '+91', ?, ?, 'garage', ?)"),
            {phone, name, name, server.nowText()});
    }
    void delivered(qint64 owner, const QString& code, const QString& phone,
                   const QString& vehicleNumber) {
        standin::StandinStore& store = server.store();
        const QString now = server.nowText();
        const qint64 customer =
            store.insert(QStringLiteral("INSERT INTO customers (owner_id, name, country_code,"
                                        " phone, created_at) VALUES (?, 'Asha', ?, ?, ?)"),
                         {owner, code, phone, now});
        const qint64 vehicle =
            store.insert(QStringLiteral("INSERT INTO vehicles (owner_id, customer_id,"
                                        " vehicle_number, created_at) VALUES (?, ?, ?, ?)"),
                         {owner, customer, vehicleNumber, now});
        store.insert(QStringLiteral("INSERT INTO job_cards (owner_id, number, customer_id,"
                                    " vehicle_id, status, final_total_paise, created_at,"
                                    " updated_at) VALUES (?, 1, ?, ?, 'Delivered', 50000, ?, ?)"),
                     {owner, customer, vehicle, now, now});
    }
    // The status of the complaint update of the job card of `vehicleNumber`.
    QString updateComplaints(const QString& vehicleNumber) {
        JsonObject body;
        body["jobsheet_id"] = server.store().number(
            QStringLiteral("SELECT j.id FROM job_cards j JOIN vehicles v ON v.id = j.vehicle_id"
                           " WHERE v.vehicle_number = ?"),
            {vehicleNumber});
        body["jobsheet_complaint"] = "[]";
        return textAt(client->post(QStringLiteral("customer_shop_jobcard_update"), body), "status");
    }
};

} // namespace

class StandinCustomerAccountTest : public QObject {
    Q_OBJECT
private slots:
    // A garage owner switched to the customer side reads "garage" as the previous role; back
    // on the garage side there is none.
    void previousRole() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456790"));
        QCOMPARE(textAt(s.client->post(QStringLiteral("user_login_type"), {}), "previous_type"),
                 QString());
        const JsonObject switched =
            s.client->post(QStringLiteral("switch_to_customer"), loginTypeBody("customer"));
        QCOMPARE(textAt(switched, "status"), QStringLiteral("1"));
        const JsonObject customer = s.client->post(QStringLiteral("user_login_type"), {});
        QCOMPARE(textAt(customer, "login_type"), QStringLiteral("customer"));
        QCOMPARE(textAt(customer, "previous_type"), QStringLiteral("garage"));
        s.client->post(QStringLiteral("switch_to_customer"), loginTypeBody("garage"));
        const JsonObject garage = s.client->post(QStringLiteral("user_login_type"), {});
        QCOMPARE(textAt(garage, "login_type"), QStringLiteral("garage"));
        QCOMPARE(textAt(garage, "previous_type"), QString());
    }

    // The demo salesman's roles: each switch answers, and "user_login_type" then reads, the role
    // the next switch back reaches, in every role; switching back drops the roles after it.
    void roleChain_data() {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QStringList>("previous");
        QTest::newRow("salesman, garage, customer, garage, salesman")
            << QStringList{"garage", "customer", "garage", "salesman"}
            << QStringList{"salesman", "garage", "salesman", ""};
        QTest::newRow("straight back from the customer side to the salesman")
            << QStringList{"garage", "customer", "salesman"}
            << QStringList{"salesman", "garage", ""};
        QTest::newRow("garage to shop and back")
            << QStringList{"garage", "shop", "garage", "salesman"}
            << QStringList{"salesman", "garage", "salesman", ""};
        QTest::newRow("the role held already changes nothing")
            << QStringList{"garage", "garage", "salesman"}
            << QStringList{"salesman", "salesman", ""};
    }
    void roleChain() {
        QFETCH(QStringList, switches);
        QFETCH(QStringList, previous);
        SignedInStandin s;
        s.signIn(QStringLiteral("9000000003"));
        QCOMPARE(textAt(s.client->post(QStringLiteral("user_login_type"), {}), "previous_type"),
                 QString());
        for (qsizetype i = 0; i < switches.size(); ++i) {
            const QByteArray step = switches.at(i).toUtf8();
            const JsonObject switched =
                s.client->post(QStringLiteral("switch_to_customer"), loginTypeBody(step.data()));
            QCOMPARE(textAt(switched, "status"), QStringLiteral("1"));
            QCOMPARE(textAt(switched, "login_type"), switches.at(i));
            if (i == 0 || switches.at(i) != switches.at(i - 1))
                QCOMPARE(textAt(switched, "previous_type"), previous.at(i));
            const JsonObject now = s.client->post(QStringLiteral("user_login_type"), {});
            QCOMPARE(textAt(now, "login_type"), switches.at(i));
            QCOMPARE(textAt(now, "previous_type"), previous.at(i));
        }
    }

    void favourites() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456791"));
        const qint64 garage = s.me;
        auto customer = s.signedInClient(QStringLiteral("9123456792"));
        const JsonObject empty =
            customer->post(QStringLiteral("customer_favourite_garage_list"), {});
        QCOMPARE(textAt(empty, "status"), QStringLiteral("1"));
        QVERIFY(empty.at("garage").as_array().empty());

        const JsonObject added = customer->post(
            QStringLiteral("customer_favourite_garage_add_remove"), garageBody(garage));
        QCOMPARE(textAt(added, "status"), QStringLiteral("1"));
        QCOMPARE(textAt(added, "message"), QStringLiteral("Added to favourites"));
        const JsonObject listed =
            customer->post(QStringLiteral("customer_favourite_garage_list"), {});
        QCOMPARE(listed.at("garage").as_array().size(), std::size_t(1));
        const JsonObject row = listed.at("garage").as_array().at(0).as_object();
        QCOMPARE(textAt(row, "id"), QString::number(garage));
        QCOMPARE(textAt(row, "is_favourite"), QStringLiteral("1"));
        QVERIFY(!textAt(row, "business_name").isEmpty());
        // The garage's own list is its own: empty.
        QVERIFY(s.client->post(QStringLiteral("customer_favourite_garage_list"), {})
                    .at("garage")
                    .as_array()
                    .empty());

        const JsonObject removed = customer->post(
            QStringLiteral("customer_favourite_garage_add_remove"), garageBody(garage));
        QCOMPARE(textAt(removed, "message"), QStringLiteral("Removed from favourites"));
        QVERIFY(customer->post(QStringLiteral("customer_favourite_garage_list"), {})
                    .at("garage")
                    .as_array()
                    .empty());
    }

    // An id that is no garage or shop is refused and stores nothing.
    void unknownBusinessRefused() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456793"));
        const JsonObject answer = s.client->post(
            QStringLiteral("customer_favourite_garage_add_remove"), garageBody(999999));
        QCOMPARE(textAt(answer, "status"), QStringLiteral("0"));
        const JsonObject list =
            s.client->post(QStringLiteral("customer_favourite_garage_list"), {});
        const auto* rows = list.if_contains("garage");
        QVERIFY2(rows && rows->is_array() && rows->as_array().empty(),
                 qPrintable(platform::json::compactJson(list)));
    }

    // The customer's business list marks the favourites.
    void businessListMarksFavourites() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456794"));
        const qint64 garage = s.me;
        auto customer = s.signedInClient(QStringLiteral("9123456795"));
        customer->post(QStringLiteral("customer_favourite_garage_add_remove"), garageBody(garage));
        JsonObject page;
        page["page"] = 1;
        const JsonObject list = customer->post(QStringLiteral("user_garage_list"), page);
        bool found = false;
        for (const auto& value : list.at("garage").as_array()) {
            const JsonObject& row = value.as_object();
            const bool mine = textAt(row, "id") == QString::number(garage);
            QCOMPARE(textAt(row, "is_favourite"), mine ? QStringLiteral("1") : QStringLiteral("0"));
            found = found || mine;
        }
        QVERIFY(found);
    }

    // The delivery report holds the delivered job cards of the business that keeps the
    // customer under the user's phone, and nothing of other customers.
    void deliveryReport() {
        SignedInStandin s;
        QString error;
        QVERIFY2(s.server.seedJobCards(6, &error), qPrintable(error));
        const qint64 garage = s.server.store().number(
            QStringLiteral("SELECT min(id) FROM users WHERE login_type = 'garage'"));
        const auto customer = s.server.store().row(
            QStringLiteral("SELECT id, phone FROM customers WHERE owner_id = ? ORDER BY id"),
            {garage});
        QVERIFY(customer.has_value());
        const qint64 delivered = s.server.store().number(
            QStringLiteral("SELECT count(*) FROM job_cards WHERE owner_id = ? AND customer_id = ?"
                           " AND status = 'Delivered'"),
            {garage, customer->value(QStringLiteral("id"))});
        auto client = s.signedInClient(customer->value(QStringLiteral("phone")).toString());
        JsonObject page;
        page["page"] = 1;
        const JsonObject answer =
            client->post(QStringLiteral("customer_garage_delivery_report"), page);
        QCOMPARE(textAt(answer, "status"), QStringLiteral("1"));
        const auto& rows = answer.at("data").as_array();
        QCOMPARE(qint64(rows.size()), std::min<qint64>(delivered, 10));
        for (const auto& row : rows)
            QCOMPARE(textAt(row.as_object(), "customer_id"),
                     customer->value(QStringLiteral("id")).toString());
    }

    // Every customer endpoint answers from the customer rows, in every business, whose country
    // code and mobile number both equal the user's: the rows of two garages count, a third
    // garage's row of the same mobile number under another country code and another customer's
    // row do not.
    void customerEndpointsReadOwnRows_data() {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("listKey");
        QTest::newRow("job cards")
            << QStringLiteral("customer_jobsheet_dashboard_list") << QStringLiteral("data");
        QTest::newRow("delivery report")
            << QStringLiteral("customer_garage_delivery_report") << QStringLiteral("data");
        QTest::newRow("vehicles") << QStringLiteral("customer_vehicle_list")
                                  << QStringLiteral("vehicle");
    }
    void customerEndpointsReadOwnRows() {
        QFETCH(QString, endpoint);
        QFETCH(QString, listKey);
        OwnRows s;
        JsonObject page;
        page["page"] = 1;
        const JsonObject answer = s.client->post(endpoint, page);
        QCOMPARE(textAt(answer, "status"), QStringLiteral("1"));
        const platform::json::Json* rows = platform::json::find(answer, listKey.toStdString());
        QVERIFY(rows != nullptr && rows->is_array());
        QStringList numbers;
        for (const auto& row : rows->as_array()) {
            const JsonObject& object = row.as_object();
            const platform::json::Json* vehicle = platform::json::find(object, "vehicle_info");
            numbers << (vehicle != nullptr && vehicle->is_object()
                            ? textAt(vehicle->as_object(), "vehicle_number")
                            : textAt(object, "vehicle_number"));
        }
        numbers.sort();
        QCOMPARE(numbers,
                 (QStringList{QStringLiteral("GJ01 AA 0001"), QStringLiteral("MH02 BB 0002")}));
    }

    // The complaint update takes a job card of the customer's own rows only.
    void complaintUpdateTakesOwnRowsOnly() {
        OwnRows s;
        QCOMPARE(s.updateComplaints(QStringLiteral("MH02 BB 0002")), QStringLiteral("1"));
        QCOMPARE(s.updateComplaints(QStringLiteral("CA03 CC 0003")), QStringLiteral("0"));
        QCOMPARE(s.updateComplaints(QStringLiteral("GJ04 DD 0004")), QStringLiteral("0"));
    }
};

VELKORA_TEST(StandinCustomerAccountTest)
#include "tst_standin_customer_account.moc"
