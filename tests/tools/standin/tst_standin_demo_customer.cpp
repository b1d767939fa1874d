// The demo customer of `--seed-jobcards`: signing in with its number completes the sign-in as a
// customer, it finds its car, drafts and appointment at the seeded garage, and seeding again
// adds no second user, customer row or drafts.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/demo_customer_seed.h"
#include "standin/standin_store.h"

#include "platform/json/json.h"

#include <QTest>

using platform::json::JsonObject;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

struct Seeded : SignedInStandin {
    Seeded() { seed(); }
    void seed() {
        QString error;
        if (!server.seedJobCards(6, &error))
            qFatal("seeding failed: %s", qPrintable(error));
    }
    qint64 count(const QString& sql) { return server.store().number(sql); }
    // The phone steps of the demo customer, with the verification's answer.
    JsonObject verify() {
        JsonObject body;
        body["phoneno"] = standin::DemoCustomerSeed::kPhone;
        body["countryCode"] = standin::DemoCustomerSeed::kCountryCode;
        client->post(QStringLiteral("step1"), body);
        body["otp"] = platform::json::toJsonString(lastCode);
        const JsonObject verified = client->post(QStringLiteral("verifyphone"), body);
        client->token = textAt(verified.at("user_data").as_object(), "userToken");
        return verified;
    }
};

} // namespace

class StandinDemoCustomerTest : public QObject {
    Q_OBJECT

private slots:
    void signsInAsACompleteCustomer() {
        Seeded s;
        const JsonObject verified = s.verify();
        QCOMPARE(textAt(verified, "register_step"), QStringLiteral("3"));
        QCOMPARE(textAt(verified, "login_type"), QStringLiteral("customer"));
        const JsonObject type = s.client->post(QStringLiteral("user_login_type"), {});
        QCOMPARE(textAt(type, "login_type"), QStringLiteral("customer"));
    }

    void findsItsCarDraftsAndAppointment() {
        Seeded s;
        s.verify();
        JsonObject search;
        search["search"] = "GJ01";
        const JsonObject vehicles = s.client->post(QStringLiteral("customer_vehicle_list"), search);
        QStringList numbers;
        for (const auto& v : vehicles.at("vehicle").as_array())
            numbers << textAt(v.as_object(), "vehicle_number");
        QCOMPARE(numbers, QStringList{QString::fromLatin1(standin::DemoCustomerSeed::kCarNumber)});

        const JsonObject drafts = s.client->post(QStringLiteral("customer_job_draft_list"), {});
        const auto& list = drafts.at("jobsheet_list").as_array();
        QCOMPARE(list.size(), std::size_t(2));
        int carDrafts = 0;
        int productDrafts = 0;
        for (const auto& entry : list) {
            const JsonObject& draft = entry.as_object();
            QCOMPARE(textAt(draft, "garage_shop_id").isEmpty(), false);
            if (textAt(draft, "vehicle_number") ==
                QString::fromLatin1(standin::DemoCustomerSeed::kCarNumber)) {
                ++carDrafts;
                QCOMPARE(draft.at("complaints").as_array().size(), std::size_t(1));
                QCOMPARE(textAt(draft, "reminder_km_name").isEmpty() &&
                             textAt(draft, "reminder_km").isEmpty(),
                         false);
            } else if (draft.contains("shopproduct") && draft.at("shopproduct").is_object() &&
                       !textAt(draft.at("shopproduct").as_object(), "name").isEmpty()) {
                ++productDrafts;
            }
        }
        QCOMPARE(carDrafts, 1);
        QCOMPARE(productDrafts, 1);
        QCOMPARE(s.count(QStringLiteral("SELECT count(*) FROM appointments WHERE status ="
                                        " 'Created'")),
                 1);
        QCOMPARE(s.count(QStringLiteral("SELECT count(*) FROM job_cards j JOIN customers c ON"
                                        " c.id = j.customer_id WHERE c.phone = '9000000005'")),
                 2);
    }

    void seedingTwiceKeepsOne() {
        Seeded s;
        const qint64 garage = s.count(
            QStringLiteral("SELECT id FROM users WHERE login_type = 'garage' ORDER BY id LIMIT 1"));
        const qint64 first = standin::DemoCustomerSeed(s.server).run(garage);
        QCOMPARE(standin::DemoCustomerSeed(s.server).run(garage), first);
        QCOMPARE(s.count(QStringLiteral("SELECT count(*) FROM users WHERE phone = '9000000005'")),
                 1);
        QCOMPARE(
            s.count(QStringLiteral("SELECT count(*) FROM customers WHERE phone = '9000000005'")),
            1);
        QCOMPARE(s.count(QStringLiteral("SELECT count(*) FROM customer_drafts")), 2);
        QCOMPARE(s.count(QStringLiteral("SELECT count(*) FROM appointments")), 1);
        QCOMPARE(s.count(QStringLiteral("SELECT count(*) FROM vehicles WHERE vehicle_number ="
                                        " 'GJ01 KL 4455'")),
                 1);
    }
};

VELKORA_TEST(StandinDemoCustomerTest)
#include "tst_standin_demo_customer.moc"
