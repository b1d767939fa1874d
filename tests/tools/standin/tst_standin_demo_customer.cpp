// The demo customer of `--seed-jobcards`: signing in with its number completes the sign-in as a
// customer, it finds its car, its three job cards, drafts and appointment at the seeded garage,
// and seeding again adds no second user, customer row, job card, payment or drafts.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/demo_customer_seed.h"
#include "standin/standin_store.h"

#include "platform/json/json.h"

#include <QHash>
#include <QTest>

using platform::json::JsonObject;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// Seeds on construction but does not sign in. Tests that send requests as the customer call
// verify() first; seedingTwiceKeepsOne works on the store alone and needs no session.
struct SeededStandin : SignedInStandin {
    SeededStandin() { seed(); }
    void seed() {
        QString error;
        if (!server.seedJobCards(6, &error))
            qFatal("seeding failed: %s", qPrintable(error));
    }
    // Takes finished SQL without bound values, so callers write the value into the text or fill it
    // in with arg(). It returns one number, which may be a count or an id.
    qint64 count(const QString& sql) { return server.store().number(sql); }
    // The phone steps of the demo customer, with the verification's answer.
    JsonObject verify() {
        // One body serves both steps: the number goes out with step1, and the code is added for
        // verifyphone. The code must be read after step1 has been posted, because that request is
        // what brings it about.
        JsonObject body;
        body["phoneno"] = standin::DemoCustomerSeed::kPhone;
        body["countryCode"] = standin::DemoCustomerSeed::kCountryCode;
        client->post(QStringLiteral("step1"), body);
        body["otp"] = platform::json::toJsonString(lastCode);
        const JsonObject verified = client->post(QStringLiteral("verifyphone"), body);
        // The token from the answer is put on the client, so that the requests after verify() go
        // out as this customer. The answer itself is returned for the tests that look at the
        // sign-in.
        client->token = textAt(verified.at("user_data").as_object(), "userToken");
        return verified;
    }
};

} // namespace

class StandinDemoCustomerTest : public QObject {
    Q_OBJECT

private slots:
    // Checks the sign-in twice: in the verification's own answer, and by a second request that
    // depends on the token verify() has just stored.
    void signsInAsACompleteCustomer() {
        SeededStandin s;
        const JsonObject verified = s.verify();
        QCOMPARE(textAt(verified, "register_step"), QStringLiteral("3"));
        QCOMPARE(textAt(verified, "login_type"), QStringLiteral("customer"));
        const JsonObject type = s.client->post(QStringLiteral("user_login_type"), {});
        QCOMPARE(textAt(type, "login_type"), QStringLiteral("customer"));
    }

    void findsItsCarDraftsAndAppointment() {
        SeededStandin s;
        s.verify();
        JsonObject search;
        // Only the beginning of the number is searched for. Comparing the whole list below proves
        // both that the car is found and that no other vehicle comes with it.
        search["search"] = "GJ01";
        const JsonObject vehicles = s.client->post(QStringLiteral("customer_vehicle_list"), search);
        QStringList numbers;
        for (const auto& v : vehicles.at("vehicle").as_array())
            numbers << textAt(v.as_object(), "vehicle_number");
        QCOMPARE(numbers, QStringList{QString::fromLatin1(standin::DemoCustomerSeed::kCarNumber)});

        const JsonObject drafts = s.client->post(QStringLiteral("customer_job_draft_list"), {});
        const auto& list = drafts.at("jobsheet_list").as_array();
        QCOMPARE(list.size(), std::size_t(2));
        // The drafts may come in either order, so they are sorted into two kinds and counted. A
        // draft of neither kind raises no counter, and the checks for one of each then fail.
        int carDrafts = 0;
        int productDrafts = 0;
        for (const auto& entry : list) {
            const JsonObject& draft = entry.as_object();
            QCOMPARE(textAt(draft, "garage_shop_id").isEmpty(), false);
            if (textAt(draft, "vehicle_number") ==
                QString::fromLatin1(standin::DemoCustomerSeed::kCarNumber)) {
                ++carDrafts;
                QCOMPARE(draft.at("complaints").as_array().size(), std::size_t(1));
                // The two tests are joined and compared with false, so one filled reminder field
                // is enough; the check fails only when both are empty.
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
        // The cards are reached through the customer row with this phone number, so cards the
        // garage holds for other customers do not count.
        QCOMPARE(s.count(QStringLiteral("SELECT count(*) FROM job_cards j JOIN customers c ON"
                                        " c.id = j.customer_id WHERE c.phone = '9000000005'")),
                 3);
    }

    // The customer's three job cards, for the car, newest first: the estimate; the open card
    // with its advance, the money due and the next service; the delivered card paid in full
    // with its invoice, which the delivery report lists and the stand-in serves as a PDF.
    void seesItsThreeJobCards() {
        SeededStandin s;
        s.verify();
        JsonObject page;
        page["page"] = 1;
        const JsonObject answer =
            s.client->post(QStringLiteral("customer_jobsheet_dashboard_list"), page);
        const auto& cards = answer.at("data").as_array();
        QCOMPARE(cards.size(), std::size_t(3));
        // The cards are keyed by status so that each can be checked without relying on its place
        // in the list. Two cards of one status would overwrite each other and leave 2 keys, which
        // the size check below catches.
        QHash<QString, JsonObject> byStatus;
        for (const auto& entry : cards) {
            const JsonObject& card = entry.as_object();
            QCOMPARE(textAt(card.at("vehicle_info").as_object(), "vehicle_number"),
                     QString::fromLatin1(standin::DemoCustomerSeed::kCarNumber));
            QVERIFY(textAt(card, "bill_amount").toDouble() > 0);
            byStatus.insert(textAt(card, "status"), card);
        }
        QCOMPARE(byStatus.keys().size(), 3);

        const JsonObject estimate = byStatus.value(QStringLiteral("Created"));
        QVERIFY(textAt(estimate, "estimate_number").startsWith(QStringLiteral("EST-")));
        QCOMPARE(textAt(estimate, "invoice_number"), QString());
        QCOMPARE(textAt(estimate, "invoice_url"), QString());
        // Nothing has been paid on the estimate, so the due amount repeats the bill. The two are
        // compared as text and must therefore be written alike.
        QCOMPARE(textAt(estimate, "due_amount"), textAt(estimate, "bill_amount"));

        const JsonObject open = byStatus.value(QStringLiteral("In Process"));
        // An advance above zero with money still due means a part payment: the open card is
        // neither unpaid nor settled.
        QVERIFY(textAt(open, "advance_amount").toDouble() > 0);
        QVERIFY(textAt(open, "due_amount").toDouble() > 0);
        QVERIFY(textAt(open, "reminder_km").toLongLong() > 0);
        QVERIFY(textAt(open, "reminder_month_id").toLongLong() > 0);

        const JsonObject delivered = byStatus.value(QStringLiteral("Delivered"));
        QVERIFY(textAt(delivered, "invoice_number").startsWith(QStringLiteral("INV-")));
        // Zero is compared as a number, so "0" and "0.00" both pass, whereas the total paid must
        // match the bill to the letter.
        QCOMPARE(textAt(delivered, "due_amount").toDouble(), 0.0);
        QCOMPARE(textAt(delivered, "total_paid"), textAt(delivered, "bill_amount"));
        const QString invoice = textAt(delivered, "invoice_url");
        QVERIFY(invoice.endsWith(QStringLiteral(".pdf")));
        // The invoice address is absolute, while get() is given the part after the server's base
        // address; mid() cuts off that many characters. A PDF file begins with "%PDF", so this
        // shows that a document was served and not an error page.
        QVERIFY(s.client->get(invoice.mid(s.server.baseUrl().size())).startsWith("%PDF"));

        const JsonObject report =
            s.client->post(QStringLiteral("customer_garage_delivery_report"), page);
        const auto& rows = report.at("data").as_array();
        // Of the three cards only the delivered one may appear in the report, so its single row
        // can be compared with that card directly.
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(textAt(rows.at(0).as_object(), "invoice_url"), invoice);
        QCOMPARE(textAt(rows.at(0).as_object().at("profile_info").as_object(), "business_name"),
                 textAt(delivered.at("profile_info").as_object(), "business_name"));
        // Two empty names would also have passed the comparison above, so the name is checked to
        // be filled.
        QVERIFY(!textAt(delivered.at("profile_info").as_object(), "business_name").isEmpty());
        QCOMPARE(textAt(rows.at(0).as_object(), "bill_amount"), textAt(delivered, "bill_amount"));
    }

    void seedingTwiceKeepsOne() {
        SeededStandin s;
        const qint64 garage = s.count(
            QStringLiteral("SELECT id FROM users WHERE login_type = 'garage' ORDER BY id LIMIT 1"));
        // The constructor has already seeded once, so this run meets existing rows. It is called
        // directly for its return value, which the next run must repeat.
        const qint64 first = standin::DemoCustomerSeed(s.server).run(garage);
        // The payments are counted between the two direct runs, so the final comparison tells
        // whether the last run added one. The other counts below are fixed numbers.
        const qint64 paymentsBefore =
            s.count(QStringLiteral("SELECT count(*) FROM payments p JOIN job_cards j ON j.id ="
                                   " p.job_card_id JOIN customers c ON c.id = j.customer_id WHERE"
                                   " c.phone = '9000000005'"));
        QCOMPARE(standin::DemoCustomerSeed(s.server).run(garage), first);
        QCOMPARE(s.count(QStringLiteral("SELECT count(*) FROM users WHERE phone = '9000000005'")),
                 1);
        QCOMPARE(
            s.count(QStringLiteral("SELECT count(*) FROM customers WHERE phone = '9000000005'")),
            1);
        // This count and those of the appointments and documents cover their whole tables, so a
        // seed that gives other users such rows would change the numbers expected here.
        QCOMPARE(s.count(QStringLiteral("SELECT count(*) FROM customer_drafts")), 2);
        QCOMPARE(s.count(QStringLiteral("SELECT count(*) FROM appointments")), 1);
        QCOMPARE(s.count(QStringLiteral("SELECT count(*) FROM vehicles WHERE vehicle_number ="
                                        " 'GJ01 KL 4455'")),
                 1);
        QCOMPARE(s.count(QStringLiteral("SELECT count(*) FROM job_cards j JOIN customers c ON"
                                        " c.id = j.customer_id WHERE c.phone = '9000000005'")),
                 3);
        QCOMPARE(s.count(QStringLiteral("SELECT count(*) FROM job_card_documents")), 2);
        QCOMPARE(s.count(QStringLiteral("SELECT count(*) FROM payments p JOIN job_cards j ON"
                                        " j.id = p.job_card_id JOIN customers c ON c.id ="
                                        " j.customer_id WHERE c.phone = '9000000005'")),
                 paymentsBefore);
    }

    // The customer's own vehicle: saved without a name, under his customer row of his number,
    // with the variant he typed; it is among his vehicles next to the garage's car; a second
    // one goes under the same row.
    void savesHisOwnVehicle() {
        SeededStandin s;
        s.verify();
        // Saves one vehicle and returns the answer. Only the number varies, so the two calls
        // differ in nothing else that could lead to a second customer row.
        const auto save = [&s](const char* number) {
            JsonObject vehicle;
            vehicle["vehicle_number"] = number;
            vehicle["vehicle_name"] = "Activa";
            vehicle["vehicle_variant"] = "6G";
            vehicle["vehicle_category"] = "2";
            vehicle["vehicle_type"] = "5";
            return s.client->post(QStringLiteral("vehicle_registration"), vehicle);
        };
        const JsonObject saved = save("GJ01 AB 1234");
        QCOMPARE(standintest::intAt(saved, "status"), 1);
        QCOMPARE(textAt(saved.at("vehicle").as_object(), "vehicle_variant"), QStringLiteral("6G"));
        QCOMPARE(standintest::intAt(save("GJ01 AB 5678"), "status"), 1);
        const JsonObject vehicles = s.client->post(QStringLiteral("customer_vehicle_list"), {});
        QStringList numbers;
        for (const auto& v : vehicles.at("vehicle").as_array())
            numbers << textAt(v.as_object(), "vehicle_number");
        // Sorting makes the comparison independent of the order the list answers in. The expected
        // list is written in sorted order: the two "GJ01 AB" numbers come before the seeded "GJ01
        // KL 4455".
        numbers.sort();
        QCOMPARE(numbers,
                 (QStringList{QStringLiteral("GJ01 AB 1234"), QStringLiteral("GJ01 AB 5678"),
                              QString::fromLatin1(standin::DemoCustomerSeed::kCarNumber)}));
        // verify() does not record a user id, so it is looked up by phone number for the query
        // that follows.
        const qint64 me = s.count(QStringLiteral("SELECT id FROM users WHERE phone = '%1'")
                                      .arg(QLatin1String(standin::DemoCustomerSeed::kPhone)));
        // Counting distinct customer rows gives 1 only if both saved vehicles share one. SQL
        // leaves nulls out of such a count, so vehicles without a customer row would give 0 and
        // fail too.
        QCOMPARE(s.count(QStringLiteral("SELECT count(DISTINCT customer_id) FROM vehicles WHERE"
                                        " owner_id = %1")
                             .arg(me)),
                 1);
    }
};

VELKORA_TEST(StandinDemoCustomerTest)
#include "tst_standin_demo_customer.moc"
