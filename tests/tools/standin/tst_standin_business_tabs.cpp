/*
 * Drives the endpoints for bookings, access requests and orders through a signed-in client and
 * checks what they answer. A test builds its own BusinessTabsFixture, which writes rows straight
 * into the server's store, then sends requests through the client, so the data read back has
 * passed through the endpoint code. statusChanges also reads the store again to see that a change
 * was kept. The expected counts, names and page totals follow from the fixture's inserts, so a
 * changed loop bound, date or status there has to be matched in the tests.
 */
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/business_tab_endpoints.h"
#include "standin/standin_store.h"

#include <QTest>

using platform::json::JsonArray;
using platform::json::JsonObject;
using standintest::intAt;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// A signed-in business with 12 bookings (two of them "Accept", one made on 2024-01-05), three
// access requests, and orders: 11 of its products bought by user 900, one it bought itself
// from shop 900, one between two other users.
struct BusinessTabsFixture : SignedInStandin {
    // The order matters: the rows below carry `me`, so the sign-in comes first, and ensureTables
    // runs before the first insert into the tables for bookings, access requests and orders.
    BusinessTabsFixture() {
        signIn(QStringLiteral("9123456785"));
        server.businessTabs().ensureTables();
        auto& store = server.store();
        // The id is fixed at 900 because the orders below refer to it as a literal. Both names are
        // read back in ordersBySide: the username when this user is the buyer, the business name
        // when it is the shop.
        store.exec(QStringLiteral("INSERT INTO users (id, phone, country_code, username,"
                                  " business_name, created_at) VALUES (900, '9000000900', '91',"
                                  " 'Buyer Nine', 'Nine Traders', '2024-01-01 10:00:00')"));
        // The numbers follow from i: booking 12 has customer 112 and vehicle "MH12 12". Bookings
        // other than the third share one created_at, so the date alone doesn't order them;
        // appointmentsPageAndFilter expects the one inserted last at the front.
        for (int i = 1; i <= 12; ++i)
            store.insert(
                QStringLiteral("INSERT INTO appointments (business_id, customer_id,"
                               " customer_name, customer_phone, draft_id, vehicle_number,"
                               " status, created_at) VALUES (?, ?, ?, '98200', ?, ?, ?, ?)"),
                {me, 100 + i, QStringLiteral("Customer %1").arg(i), 500 + i,
                 QStringLiteral("MH12 %1").arg(i),
                 i <= 2 ? QStringLiteral("Accept") : QStringLiteral("Pending"),
                 i == 3 ? QStringLiteral("2024-01-05 09:00:00")
                        : QStringLiteral("2024-02-10 09:00:00")});
        // No status is given here, yet accessRequests expects "Pending" in the list. Asha goes in
        // last and is expected first.
        for (const char* name : {"Suresh", "Kiran", "Asha"})
            store.insert(QStringLiteral("INSERT INTO salesmen_access (business_id, salesman_name,"
                                        " salesman_phone, created_at) VALUES (?, ?, '90000',"
                                        " '2024-02-10 09:00:00')"),
                         {me, QString::fromLatin1(name)});
        // Eleven is one more than a page holds, so the received orders need a second page. The
        // numbered names give the search test its three hits.
        for (int i = 1; i <= 11; ++i)
            store.insert(QStringLiteral("INSERT INTO shop_orders (shop_id, buyer_id, name, sku,"
                                        " brand, price_paise, created_at) VALUES (?, 900, ?, 'SKU',"
                                        " 'Bosch', 120000, '2024-02-10 09:00:00')"),
                         {me, QStringLiteral("Pad %1").arg(i)});
        // Shop and buyer are swapped against the orders above. This one is inserted after them, so
        // the lowest order id, which statusChanges uses, remains that of a received order.
        mine = store.insert(QStringLiteral("INSERT INTO shop_orders (shop_id, buyer_id, name,"
                                           " price_paise, status, created_at) VALUES (900, ?,"
                                           " 'Oil', 45000, 'Payment Pending',"
                                           " '2024-02-10 09:00:00')"),
                            {me});
        // Neither side is the signed-in business, so this order must stay out of both of its
        // lists.
        others = store.insert(QStringLiteral("INSERT INTO shop_orders (shop_id, buyer_id, name,"
                                             " created_at) VALUES (901, 902, 'Tyre',"
                                             " '2024-02-10 09:00:00')"));
    }

    JsonObject post(const char* endpoint, JsonObject body = {}) {
        return client->post(QString::fromLatin1(endpoint), body);
    }
    // Returns a copy of the array. The answer that holds it is a temporary, gone when the
    // statement ends, so a reference into it would dangle.
    JsonArray rows(const char* endpoint, const char* key, JsonObject body) {
        return post(endpoint, std::move(body)).at(key).as_array();
    }

    qint64 mine = 0;
    // Id of the order between users 901 and 902, which ordersBySide tries to cancel.
    qint64 others = 0;
};

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for its namesake. Nothing is kept in the class, so the tests don't depend on the order they run
// in.
class StandinBusinessTabsTest : public QObject {
    Q_OBJECT
private slots:
    // Ten a page, newest first, with the page count; status lists and date ranges filter.
    void appointmentsPageAndFilter() {
        BusinessTabsFixture f;
        JsonObject first = f.post("garage_shop_book_appointment_list", {{"page", 1}});
        QCOMPARE(intAt(first, "status"), 1);
        QCOMPARE(intAt(first, "total_pages"), 2);
        const JsonArray page1 = first.at("appointment_lists").as_array();
        QCOMPARE(page1.size(), std::size_t{10});
        // A reference into page1, which is a copy held for the rest of the test.
        const JsonObject& newest = page1.front().as_object();
        QCOMPARE(textAt(newest.at("customer_info").as_object(), "username"),
                 QStringLiteral("Customer 12"));
        QCOMPARE(textAt(newest.at("draft_Job_Sheet").as_object(), "vehicle_number"),
                 QStringLiteral("MH12 12"));
        QCOMPARE(textAt(newest, "customer_id"), QStringLiteral("112"));
        // 12 bookings make a full page of 10 and a second page of 2.
        QCOMPARE(
            f.rows("garage_shop_book_appointment_list", "appointment_lists", {{"page", 2}}).size(),
            std::size_t{2});
        // The comma separates alternatives. No booking is "Reject", so the two "Accept" ones are
        // the whole result; matching the text as one status would find none.
        QCOMPARE(f.rows("garage_shop_book_appointment_list", "appointment_lists",
                        {{"page", 1}, {"status", "Accept,Reject"}})
                     .size(),
                 std::size_t{2});
        // Only booking 3, made on 2024-01-05, falls in January; the other eleven are from 10
        // February.
        const JsonArray dated =
            f.rows("garage_shop_book_appointment_list", "appointment_lists",
                   {{"page", 1}, {"start_date", "2024-01-01"}, {"end_date", "2024-01-31"}});
        QCOMPARE(dated.size(), std::size_t{1});
        // The search matches part of a name: an exact match would return a single booking.
        QCOMPARE(f.rows("garage_shop_book_appointment_list", "appointment_lists",
                        {{"page", 1}, {"search", "Customer 1"}})
                     .size(),
                 std::size_t{4}); // 1, 10, 11, 12
    }

    // Status changes of the caller's own rows only.
    void statusChanges_data() {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("idKey");
        QTest::addColumn<QString>("status");
        // Booking 1 starts as "Accept", so "Reject" can only be read back if the request really
        // wrote it.
        QTest::newRow("appointment") << "garage_shop_book_appointment_status_update"
                                     << "appointment_id"
                                     << "Reject";
        QTest::newRow("access") << "garage_request_accepted_rejected"
                                << "access_id"
                                << "Accept";
        QTest::newRow("order") << "order_status_update"
                               << "order_id"
                               << "Order Received";
    }
    void statusChanges() {
        QFETCH(QString, endpoint);
        QFETCH(QString, idKey);
        QFETCH(QString, status);
        BusinessTabsFixture f;
        // The table is chosen by how the endpoint's name starts, with appointments as the
        // fallback. A new data row for another table needs its own branch, or its id would be
        // looked up among the bookings.
        const QString table = endpoint.startsWith(QLatin1String("order"))
                                  ? QStringLiteral("shop_orders")
                              : endpoint.startsWith(QLatin1String("garage_request"))
                                  ? QStringLiteral("salesmen_access")
                                  : QStringLiteral("appointments");
        // The lowest id is the first row the fixture put in, which belongs to the signed-in
        // business in each of the three tables. A table name can't be a bound parameter, so it is
        // joined into the SQL; it comes from the literals above.
        const qint64 id = f.server.store().number(QStringLiteral("SELECT min(id) FROM ") + table);
        const std::string key = idKey.toStdString();
        JsonObject body{{key, QString::number(id).toStdString()}, {"status", status.toStdString()}};
        if (idKey == QLatin1String("access_id"))
            body["salesman_id"] = QString::number(id).toStdString();
        const JsonObject done = f.client->post(endpoint, body);
        QCOMPARE(intAt(done, "status"), 1);
        // Reads the stored row instead of relying on the answer, which could report success
        // without a write.
        QCOMPARE(f.server.store()
                     .row(QStringLiteral("SELECT status FROM ") + table +
                              QStringLiteral(" WHERE id = ?"),
                          {id})
                     ->value(QStringLiteral("status"))
                     .toString(),
                 status);
        // Only the id changes and the status stays an accepted one, so the refusal is down to the
        // id. For an access request, salesman_id keeps its earlier value.
        body[key] = "999999";
        const JsonObject unknown = f.client->post(endpoint, body);
        QCOMPARE(intAt(unknown, "status"), 0);
        QVERIFY(textAt(unknown, "message").startsWith(QLatin1String("Unknown")));
    }

    void accessRequests() {
        BusinessTabsFixture f;
        // The page is sent as text here and as a number in the other tests; both forms have to
        // work.
        const JsonArray rows = f.rows("salesmen_access_list", "salesmen", {{"page", "1"}});
        QCOMPARE(rows.size(), std::size_t{3});
        const JsonObject& first = rows.front().as_object();
        QCOMPARE(textAt(first.at("salesmen_detail").as_object(), "employee_name"),
                 QStringLiteral("Asha"));
        QCOMPARE(textAt(first, "status"), QStringLiteral("Pending"));
        // This is the phone the business signed in with, not the salesman's '90000'.
        QCOMPARE(textAt(first.at("user_detail").as_object(), "phoneno"),
                 QStringLiteral("9123456785"));
        // An unknown decision is refused.
        const JsonObject refused =
            f.post("garage_request_accepted_rejected",
                   {{"access_id", std::to_string(intAt(first, "id"))}, {"status", "maybe"}});
        // The id is that of a request the list has just returned, so the refusal comes from the
        // word "maybe".
        QCOMPARE(intAt(refused, "status"), 0);
    }

    // Received orders are the shop's; "my_order" the ones it placed; others' never show, and
    // another pair's order cannot be moved.
    void ordersBySide() {
        BusinessTabsFixture f;
        const JsonObject received = f.post("order_list", {{"page", 1}, {"order_type", "order"}});
        QCOMPARE(received.at("orders").as_array().size(), std::size_t{10});
        QCOMPARE(intAt(received, "total_pages"), 2);
        const JsonObject& order = received.at("orders").as_array().front().as_object();
        QCOMPARE(textAt(order.at("user").as_object(), "username"), QStringLiteral("Buyer Nine"));
        // 120000 paise, shown in rupees with two decimals.
        QCOMPARE(textAt(order, "selling_price"), QStringLiteral("1200.00"));
        const JsonArray placed =
            f.rows("order_list", "orders", {{"page", 1}, {"order_type", "my_order"}});
        QCOMPARE(placed.size(), std::size_t{1});
        // A placed order describes the shop under "profile", while a received one describes the
        // buyer under "user".
        QCOMPARE(textAt(placed.front().as_object().at("profile").as_object(), "business_name"),
                 QStringLiteral("Nine Traders"));
        // The one placed order is "Payment Pending", so this filter leaves an empty list, not an
        // error.
        QCOMPARE(f.rows("order_list", "orders",
                        {{"page", 1}, {"order_type", "my_order"}, {"status", "Cancelled"}})
                     .size(),
                 std::size_t{0});
        // Without an order_type the received orders are searched.
        QCOMPARE(f.rows("order_list", "orders", {{"page", 1}, {"search", "Pad 1"}}).size(),
                 std::size_t{3}); // 1, 10, 11
        const JsonObject foreign =
            f.post("order_status_update",
                   {{"order_id", std::to_string(f.others)}, {"status", "Cancelled"}});
        // The order exists, so this refusal is about whose it is; statusChanges covers ids that
        // don't exist.
        QCOMPARE(intAt(foreign, "status"), 0);
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc output included in that same file, after
// the class, so the include below has to stay last.
VELKORA_TEST(StandinBusinessTabsTest)
#include "tst_standin_business_tabs.moc"
