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

struct Fixture : SignedInStandin {
    Fixture() { signIn(QStringLiteral("9123456783")); }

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
        Fixture f;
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
        QCOMPARE(Fixture::names(answer),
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
        Fixture f;
        f.addBusiness(QStringLiteral("Near Garage"), QStringLiteral("9000000103"), "23.0225",
                      "72.5714");
        const JsonObject answer = f.list(JsonObject{{"page", 1}});
        QCOMPARE(Fixture::names(answer), QStringList{"Near Garage"});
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
        Fixture f;
        f.addBusiness(QStringLiteral("Near Garage"), QStringLiteral("9000000103"), "", "");
        f.addBusiness(QStringLiteral("100% Auto"), QStringLiteral("9000000104"), "", "");
        JsonObject body;
        body["search"] = search.toStdString();
        QCOMPARE(Fixture::names(f.list(body)), names);
    }

    void pagesOfTen() {
        Fixture f;
        for (int i = 1; i <= 12; ++i)
            f.addBusiness(QStringLiteral("Garage %1").arg(i, 2, 10, QLatin1Char('0')),
                          QStringLiteral("90000002%1").arg(i, 2, 10, QLatin1Char('0')), "", "");
        const JsonObject second = f.list(JsonObject{{"page", 2}});
        QCOMPARE(Fixture::names(second), (QStringList{"Garage 11", "Garage 12"}));
        QCOMPARE(standintest::intAt(second, "total_page"), qint64(2));
    }
};

VELKORA_TEST(StandinCustomerBookingTest)
#include "tst_standin_customer_booking.moc"
