// The businesses the customer's booking form may book with: their details, owner and reviews,
// the search, the distance from the customer's position (nearest first) and the pages.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/standin_store.h"

#include <QTest>

using platform::json::Json;
using platform::json::JsonObject;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

struct CustomerBookingFixture : SignedInStandin {
    CustomerBookingFixture() { signIn(QStringLiteral("9123456783")); }

    // A garage or shop named `name` at the position given ("" for none), in category 1.
    qint64 addBusiness(const QString& name, const QString& phone, const char* latitude,
                       const char* longitude) {
        standin::StandinStore& store = server.store();
        store.exec(QStringLiteral("INSERT INTO users (phone, country_code, username, login_type,"
                                  " business_name, category_id, created_at) VALUES (?, '+91', ?,"
                                  " 'garage', ?, 1, '2026-01-01 10:00:00')"),
                   {phone, name + QStringLiteral(" Owner"), name});
        const qint64 id = store.number(QStringLiteral("SELECT max(id) FROM users"));
        store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS business_details (user_id INTEGER"
                                  " PRIMARY KEY, json TEXT NOT NULL)"));
        if (*latitude)
            store.exec(
                QStringLiteral("INSERT INTO business_details (user_id, json) VALUES (?, ?)"),
                {id, QStringLiteral("{\"business_latitude\":\"%1\","
                                    "\"business_longitude\":\"%2\","
                                    "\"business_address\":\"Main road\"}")
                         .arg(QString::fromLatin1(latitude), QString::fromLatin1(longitude))});
        return id;
    }
    // A business that keeps the signed-in customer as a customer row, with the car GJ01AB1234;
    // gives the vehicle's id.
    qint64 addOwnCar(qint64 business) {
        standin::StandinStore& store = server.store();
        const QString phone =
            store.row(QStringLiteral("SELECT phone FROM users WHERE id = ?"), {me})
                ->value(QStringLiteral("phone"))
                .toString();
        const qint64 customer = store.insert(
            QStringLiteral("INSERT INTO customers (owner_id, name, country_code, phone, created_at)"
                           " VALUES (?, 'Me', '+91', ?, '2026-01-01 10:00:00')"),
            {business, phone});
        return store.insert(QStringLiteral("INSERT INTO vehicles (owner_id, customer_id,"
                                           " vehicle_number, vehicle_name, created_at) VALUES"
                                           " (?, ?, 'GJ01AB1234', 'Swift', '2026-01-01 10:00:00')"),
                            {business, customer});
    }
    qint64 createDraft(const JsonObject& body) {
        const JsonObject made = client->post(QStringLiteral("customer_job_draft_create"), body);
        return made.at("draft_jobsheet_id").to_number<qint64>();
    }
    JsonObject list(const JsonObject& body) {
        return client->post(QStringLiteral("user_garage_list"), body);
    }
    static QStringList names(const JsonObject& answer) {
        QStringList out;
        for (const Json& row : answer.at("garage").as_array())
            out << textAt(row.as_object(), "business_name");
        return out;
    }
};

} // namespace

class StandinCustomerBookingTest : public QObject {
    Q_OBJECT

private slots:
    void nearestFirstWithTheDistance() {
        CustomerBookingFixture f;
        f.addBusiness(QStringLiteral("Far Garage"), QStringLiteral("9000000101"), "23.2156",
                      "72.6369");
        f.addBusiness(QStringLiteral("No Position Shop"), QStringLiteral("9000000102"), "", "");
        const qint64 near = f.addBusiness(QStringLiteral("Near Garage"),
                                          QStringLiteral("9000000103"), "23.0225", "72.5714");
        f.server.store().exec(QStringLiteral("INSERT INTO reviews (business_id, customer_id,"
                                             " user_name, rating, message, created_at) VALUES"
                                             " (?, 1, 'Asha', 5, 'Quick', '2026-01-02')"),
                              {near});
        JsonObject body;
        body["page"] = 1;
        body["latitude"] = "23.0225";
        body["longitude"] = "72.5714";
        const JsonObject answer = f.list(body);
        QCOMPARE(CustomerBookingFixture::names(answer),
                 (QStringList{"Near Garage", "Far Garage", "No Position Shop"}));
        const auto& rows = answer.at("garage").as_array();
        const JsonObject& first = rows.at(0).as_object();
        QCOMPARE(first.at("distance_km").to_number<double>(), 0.0);
        QCOMPARE(textAt(first, "business_address"), QStringLiteral("Main road"));
        QCOMPARE(textAt(first.at("partner").as_array().at(0).as_object(), "phoneno"),
                 QStringLiteral("9000000103"));
        QCOMPARE(textAt(first.at("garage_reviews").as_array().at(0).as_object(), "message"),
                 QStringLiteral("Quick"));
        const double far = rows.at(1).as_object().at("distance_km").to_number<double>();
        QVERIFY(far > 20 && far < 30);
        QVERIFY(!rows.at(2).as_object().contains("distance_km"));
    }

    void withoutAPositionNoDistance() {
        CustomerBookingFixture f;
        f.addBusiness(QStringLiteral("Near Garage"), QStringLiteral("9000000103"), "23.0225",
                      "72.5714");
        const JsonObject answer = f.list(JsonObject{{"page", 1}});
        QCOMPARE(CustomerBookingFixture::names(answer), QStringList{"Near Garage"});
        QVERIFY(!answer.at("garage").as_array().at(0).as_object().contains("distance_km"));
    }

    void searchMatchesTheNameLiterally_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("any case") << "near" << QStringList{"Near Garage"};
        QTest::newRow("a wildcard is a plain character") << "%" << QStringList{"100% Auto"};
        QTest::newRow("quote") << "' OR 1=1 --" << QStringList{};
    }
    void searchMatchesTheNameLiterally() {
        QFETCH(QString, search);
        QFETCH(QStringList, names);
        CustomerBookingFixture f;
        f.addBusiness(QStringLiteral("Near Garage"), QStringLiteral("9000000103"), "", "");
        f.addBusiness(QStringLiteral("100% Auto"), QStringLiteral("9000000104"), "", "");
        JsonObject body;
        body["search"] = search.toStdString();
        QCOMPARE(CustomerBookingFixture::names(f.list(body)), names);
    }

    void pagesOfTen() {
        CustomerBookingFixture f;
        for (int i = 1; i <= 12; ++i)
            f.addBusiness(QStringLiteral("Garage %1").arg(i, 2, 10, QLatin1Char('0')),
                          QStringLiteral("90000002%1").arg(i, 2, 10, QLatin1Char('0')), "", "");
        const JsonObject second = f.list(JsonObject{{"page", 2}});
        QCOMPARE(CustomerBookingFixture::names(second), (QStringList{"Garage 11", "Garage 12"}));
        QCOMPARE(standintest::intAt(second, "total_page"), qint64(2));
    }

    void draftsAreTheCustomersOwn() {
        CustomerBookingFixture f;
        const qint64 garage =
            f.addBusiness(QStringLiteral("Demo Garage"), QStringLiteral("9000000101"), "", "");
        const qint64 car = f.addOwnCar(garage);
        JsonObject body;
        body["vehicle_id"] = QString::number(car).toStdString();
        body["meter_reading"] = "1200";
        body["complaint_id"] = "4,9";
        const qint64 draft = f.createDraft(body);
        JsonObject search;
        search["search"] = "gj01";
        const JsonObject listed = f.client->post(QStringLiteral("customer_job_draft_list"), search);
        const auto& rows = listed.at("jobsheet_list").as_array();
        QCOMPARE(rows.size(), std::size_t(1));
        const JsonObject& row = rows.at(0).as_object();
        QCOMPARE(standintest::intAt(row, "id"), draft);
        QCOMPARE(textAt(row, "vehicle_number"), QStringLiteral("GJ01AB1234"));
        QCOMPARE(textAt(row, "meter_reading"), QStringLiteral("1200"));
        QCOMPARE(row.at("complaints").as_array().size(), std::size_t(2));
        search["search"] = "nothing";
        QVERIFY(f.client->post(QStringLiteral("customer_job_draft_list"), search)
                    .at("jobsheet_list")
                    .as_array()
                    .empty());

        // Updated, then booked with the garage: the garage's appointments list it.
        JsonObject update;
        update["job_draft_id"] = draft;
        // An update carries the whole form: what it leaves out is cleared.
        update["vehicle_id"] = body["vehicle_id"];
        update["meter_reading"] = "1300";
        f.client->post(QStringLiteral("customer_job_draft_update"), update);
        JsonObject one;
        one["draft_jobsheet_id"] = draft;
        const JsonObject loaded = f.client->post(QStringLiteral("customer_job_draft_list"), one);
        QCOMPARE(textAt(loaded.at("jobsheet_list").as_array().at(0).as_object(), "meter_reading"),
                 QStringLiteral("1300"));
        JsonObject book;
        book["garage_id"] = garage;
        book["draft_jobsheet_id"] = draft;
        f.client->post(QStringLiteral("customer_garage_book_appointment"), book);
        QCOMPARE(f.server.store().number(QStringLiteral("SELECT count(*) FROM appointments WHERE"
                                                        " business_id = ? AND draft_id = ? AND"
                                                        " vehicle_number = 'GJ01AB1234'"),
                                         {garage, draft}),
                 qint64(1));

        // Another customer neither sees nor changes it.
        auto other = f.signedInClient(QStringLiteral("9123456784"));
        QVERIFY(other->post(QStringLiteral("customer_job_draft_list"))
                    .at("jobsheet_list")
                    .as_array()
                    .empty());
        const JsonObject refused = other->post(QStringLiteral("customer_job_draft_update"), update);
        QCOMPARE(standintest::intAt(refused, "status"), qint64(0));
        const JsonObject foreignCar =
            other->post(QStringLiteral("customer_job_draft_create"), body);
        QCOMPARE(standintest::intAt(foreignCar, "status"), qint64(0));
    }

    void ownVehiclesWithoutACustomerId() {
        CustomerBookingFixture f;
        const qint64 garage =
            f.addBusiness(QStringLiteral("Demo Garage"), QStringLiteral("9000000101"), "", "");
        const qint64 car = f.addOwnCar(garage);
        JsonObject body;
        body["search"] = "GJ01";
        body["page"] = 1;
        const JsonObject answer = f.client->post(QStringLiteral("customer_vehicle_list"), body);
        const auto& vehicles = answer.at("vehicle").as_array();
        QCOMPARE(vehicles.size(), std::size_t(1));
        QCOMPARE(standintest::intAt(vehicles.at(0).as_object(), "id"), car);
        body["search"] = "MH12";
        QVERIFY(f.client->post(QStringLiteral("customer_vehicle_list"), body)
                    .at("vehicle")
                    .as_array()
                    .empty());
    }
};

VELKORA_TEST(StandinCustomerBookingTest)
#include "tst_standin_customer_booking.moc"
