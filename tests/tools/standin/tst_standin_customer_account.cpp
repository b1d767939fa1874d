// The customer's account in the stand-in: the role a user switched from ("previous_type" of
// "user_login_type" while a customer), and the favourite businesses (added and removed by the
// one toggle, listed per user, marked in the customer's business list).
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/standin_store.h"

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
};

VELKORA_TEST(StandinCustomerAccountTest)
#include "tst_standin_customer_account.moc"
