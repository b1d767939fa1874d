// The customer home's lists at the stand-in: the seeded demo customer's appointment, inquiry and
// marketplace order; the customer's cancel of an own appointment (only "Cancel", only from
// "Created" or "Accept", never another user's); a business still lists its own leads and orders.
#include "support/test_registry.h"

#include "answer_helpers.h"
#include "signed_in_standin.h"

#include "standin/demo_customer_seed.h"
#include "standin/standin_store.h"

#include "platform/json/json.h"

#include <QTest>

using platform::json::JsonObject;
using standintest::intAt;
using standintest::listAt;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// The fixture seeds first and signs in second, because the number it signs in with belongs to the
// seeded demo customer. A seeding error ends the whole run through qFatal, so no test goes on with
// half the rows.
struct SignedInCustomer : SignedInStandin {
    SignedInCustomer() {
        QString error;
        if (!server.seedJobCards(6, &error))
            qFatal("seeding failed: %s", qPrintable(error));
        signIn(QString::fromLatin1(standin::DemoCustomerSeed::kPhone));
    }
    [[nodiscard]] qint64 garage() {
        return server.store().number(
            QStringLiteral("SELECT min(id) FROM users WHERE login_type = 'garage'"));
    }
    // The highest id stands for the newest appointment. Right after seeding that is the seeded
    // one; after a booking it is the new one, so a test must call this after its post and keep the
    // result.
    [[nodiscard]] qint64 appointment() {
        return server.store().number(QStringLiteral("SELECT max(id) FROM appointments"));
    }
    // Reads the stored status past the endpoints, so a test can compare what was answered with
    // what was kept. The id must name an existing row, as the row is dereferenced directly.
    [[nodiscard]] QString statusOf(qint64 appointment) {
        return server.store()
            .row(QStringLiteral("SELECT status FROM appointments WHERE id = ?"), {appointment})
            ->value(QStringLiteral("status"))
            .toString();
    }
    // The sending client is a parameter so that the same request can come from the owner of the
    // appointment or from another user. The id travels as JSON text, not as a number, and the
    // answer is returned unchecked.
    JsonObject cancel(standintest::StandinClient& who, qint64 appointment,
                      const char* status = "Cancel") {
        JsonObject body;
        body["appointment_id"] = platform::json::toJsonString(QString::number(appointment));
        body["status"] = status;
        return who.post(QStringLiteral("customer_book_appointment_status_update"), body);
    }
};

} // namespace

// Qt Test runs each private slot as a test of its own, and each one builds its own fixture, so a
// cancel or booking in one test is not seen by the next. The slot ending in _data is not a test
// but supplies the rows of cancelRules.
class StandinCustomerTabsTest : public QObject {
    Q_OBJECT

private slots:
    void theDemoCustomerSeesOneRowOnEachList() {
        SignedInCustomer s;
        const JsonObject appointments =
            s.client->post(QStringLiteral("customer_garage_book_appointment_list"), {});
        // The size is compared before the first element is read: a failed QCOMPARE returns from
        // the slot, so at(0) is reached only with a row present.
        QCOMPARE(listAt(appointments, "appointment_lists").size(), std::size_t(1));
        const JsonObject& booked = listAt(appointments, "appointment_lists").at(0).as_object();
        QCOMPARE(textAt(booked, "status"), QStringLiteral("Created"));
        QCOMPARE(textAt(booked.at("draft_Job_Sheet").as_object(), "vehicle_number"),
                 QString::fromLatin1(standin::DemoCustomerSeed::kCarNumber));
        QVERIFY(!textAt(booked.at("garage_info").as_object(), "business_name").isEmpty());
        QVERIFY(!textAt(booked.at("garage_info").as_object(), "phone").isEmpty());

        JsonObject page;
        page["page"] = "1";
        const JsonObject leads = s.client->post(QStringLiteral("lead_list"), page);
        QCOMPARE(listAt(leads, "leads").size(), std::size_t(1));
        QCOMPARE(textAt(listAt(leads, "leads").at(0).as_object(), "inquiry"),
                 QStringLiteral("Brake noise on the Swift"));
        const JsonObject orders = s.client->post(QStringLiteral("order_list"), {});
        QCOMPARE(listAt(orders, "orders").size(), std::size_t(1));
        const JsonObject& order = listAt(orders, "orders").at(0).as_object();
        QCOMPARE(textAt(order, "name"), QStringLiteral("Engine Oil 5W-30 1 L"));
        // The price is compared as text, so its form counts too: "450" or "450.0" would fail here.
        QCOMPARE(textAt(order, "selling_price"), QStringLiteral("450.00"));
        // The order must carry the buyer's user id, which is the signed-in customer and not the
        // garage that received it.
        QCOMPARE(intAt(order, "user_id"), s.me);
    }

    // A booking's remark and the moment it was made come back on the customer's list and on
    // the business's; the seeded booking, made without one, has no remark.
    void aBookingKeepsItsRemark() {
        SignedInCustomer s;
        const qint64 garage = s.garage();
        // A booking refers to one of the customer's drafts, so the query is bound to his own user
        // id; the lowest id picks one of the seeded drafts.
        const qint64 draft = s.server.store().number(
            QStringLiteral("SELECT min(id) FROM customer_drafts WHERE user_id = ?"), {s.me});
        JsonObject booking;
        booking["garage_id"] = platform::json::toJsonString(QString::number(garage));
        booking["draft_jobsheet_id"] = platform::json::toJsonString(QString::number(draft));
        // The blanks at both ends are deliberate input: the lists must give the remark back
        // trimmed, with the inner blanks and punctuation unchanged.
        booking["remark"] = " Please call first; is Saturday ok? ";
        QCOMPARE(intAt(s.client->post(QStringLiteral("customer_garage_book_appointment"), booking),
                       "status"),
                 1);
        const qint64 booked = s.appointment();
        // Finds the new booking in either list by its id, since the customer's list also holds the
        // seeded one. The row is returned as a copy, and nullopt means that the list lacks the
        // booking.
        const auto rowOf = [booked](const JsonObject& answer) -> std::optional<JsonObject> {
            for (const auto& row : listAt(answer, "appointment_lists"))
                if (intAt(row.as_object(), "id") == booked)
                    return row.as_object();
            return std::nullopt;
        };
        JsonObject page;
        page["page"] = "1";
        // Both lists are fetched before the loop body runs. std::pair turns the two labels into
        // const char*, so both pairs have one type although the words differ in length; the label
        // is then the message if the row is not found.
        for (const auto& [who, answer] :
             {std::pair{
                  "customer",
                  s.client->post(QStringLiteral("customer_garage_book_appointment_list"), {})},
              std::pair{"business",
                        s.server.callAs(garage, QStringLiteral("garage_shop_book_appointment_list"),
                                        page)}}) {
            const std::optional<JsonObject> row = rowOf(answer);
            QVERIFY2(row.has_value(), who);
            QCOMPARE(textAt(*row, "remark"), QStringLiteral("Please call first; is Saturday ok?"));
            // The match is exact, so it holds only while the server's clock text is the same at
            // the booking and at this check.
            QCOMPARE(textAt(*row, "created_at"), s.server.nowText());
        }
        const JsonObject mine =
            s.client->post(QStringLiteral("customer_garage_book_appointment_list"), {});
        // The remaining rows must hold a JSON null under "remark", which is not the same as an
        // empty text; the key itself has to be there for at() to succeed.
        for (const auto& row : listAt(mine, "appointment_lists"))
            if (intAt(row.as_object(), "id") != booked)
                QVERIFY(row.as_object().at("remark").is_null());
    }

    // The garage keeps its own lists: the inquiry it recorded and the order it received.
    void aBusinessStillListsItsOwnRows() {
        SignedInCustomer s;
        const qint64 garage = s.garage();
        const JsonObject leads = s.server.callAs(garage, QStringLiteral("lead_list"), {});
        // The garage may list further leads, so the inquiry is searched for instead of counted.
        // Its orders, below, must be exactly one.
        bool recorded = false;
        for (const auto& lead : listAt(leads, "leads"))
            recorded = recorded || textAt(lead.as_object(), "inquiry") ==
                                       QStringLiteral("Brake noise on the Swift");
        QVERIFY(recorded);
        const JsonObject orders = s.server.callAs(garage, QStringLiteral("order_list"), {});
        QCOMPARE(listAt(orders, "orders").size(), std::size_t(1));
    }

    // Each row gives the stored status, the status asked for and whether the change is taken. The
    // last row starts from "Created", where a cancel would pass, so its refusal can only come from
    // the word asked for.
    void cancelRules_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("created") << "Created"
                                 << "Cancel" << true;
        QTest::newRow("accepted") << "Accept"
                                  << "Cancel" << true;
        QTest::newRow("already cancelled") << "Cancel"
                                           << "Cancel" << false;
        QTest::newRow("rejected") << "Reject"
                                  << "Cancel" << false;
        QTest::newRow("pending") << "Pending"
                                 << "Cancel" << false;
        QTest::newRow("accept asked") << "Created"
                                      << "Accept" << false;
    }
    void cancelRules() {
        QFETCH(QString, from);
        QFETCH(QString, asked);
        QFETCH(bool, accepted);
        SignedInCustomer s;
        const qint64 id = s.appointment();
        // The starting status is written straight to the store, so states such as "Reject" or
        // "Pending" need no request of their own to reach them.
        s.server.store().exec(QStringLiteral("UPDATE appointments SET status = ? WHERE id = ?"),
                              {from, id});
        // The temporary byte array from toLatin1 lives until the end of this full expression, so
        // the pointer stays valid for the call; it must not be kept beyond it.
        const JsonObject answer = s.cancel(*s.client, id, asked.toLatin1().constData());
        QCOMPARE(intAt(answer, "status"), accepted ? 1 : 0);
        // Answer and store are checked together: "Accept" asked to "Cancel" answers 1 and stores
        // "Cancel", while "Pending" answers 0 and must still read "Pending".
        QCOMPARE(s.statusOf(id), accepted ? asked : from);
    }

    void anotherUsersAppointmentIsRefused() {
        SignedInCustomer s;
        const qint64 id = s.appointment();
        // The second user gets a client of his own, so the customer's session stays usable. His
        // empty list shows that the appointment is not his before he tries to cancel it.
        auto other = s.signedInClient(QStringLiteral("9123456784"));
        QVERIFY(listAt(other->post(QStringLiteral("customer_garage_book_appointment_list"), {}),
                       "appointment_lists")
                    .empty());
        QCOMPARE(intAt(s.cancel(*other, id), "status"), 0);
        QCOMPARE(s.statusOf(id), QStringLiteral("Created"));
        // The customer himself is refused as well when the id is 0, which names no appointment.
        QCOMPARE(intAt(s.cancel(*s.client, 0), "status"), 0);
    }
};

// The .moc include after this line belongs to the Q_OBJECT class defined in a .cpp file: without
// it the class would have no meta-object code and the program would not link.
VELKORA_TEST(StandinCustomerTabsTest)
#include "tst_standin_customer_tabs.moc"
