#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/standin_server.h"

#include "platform/json/text_forms.h"

#include <QTest>

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using standin::StandinServer;
using standintest::intAt;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// The "name" of each row of a list.
QStringList namesOf(const JsonObject& answer, const char* list, const char* key = "name") {
    // The order of the rows is kept, so comparisons check sorting as well as content. The key is a
    // parameter because the name suggestions hold their text under "v_name", not "name".
    QStringList out;
    for (const Json& row : answer.at(list).as_array())
        out.append(textAt(row.as_object(), key));
    return out;
}

// A stand-in in this process with a garage signed in and two of its vehicles.
struct VehiclesFixture : SignedInStandin {
    // The ids are given out by the server and stay 0 until the constructor has registered the
    // vehicles.
    qint64 swift = 0;
    qint64 city = 0;

    // The base class is built first, so the server and client exist by now. The sign-in must come
    // before the vehicles, because they are registered for the garage that is signed in.
    VehiclesFixture() {
        signInGarage(QStringLiteral("9123456790"));
        swift = addVehicle("MH12AB1234", "Swift", "Maruti", "VXI", "2");
        city = addVehicle("MH12CD5678", "City", "Honda", "ZX", "2");
    }

    // Registers a vehicle as the form would, with ids sent as text, and returns the id from the
    // answer. The customer, category and fuel are the same for both vehicles; fuel "1" is what a
    // test later reads back as "Petrol".
    qint64 addVehicle(const char* number, const char* name, const char* brand, const char* variant,
                      const char* type) {
        JsonObject vehicle;
        vehicle["name"] = "Sunita Rao";
        vehicle["mobile_number"] = "9988776655";
        vehicle["vehicle_number"] = number;
        vehicle["vehicle_name"] = name;
        vehicle["company_brand"] = brand;
        vehicle["vehicle_variant"] = variant;
        vehicle["vehicle_type"] = type;
        vehicle["vehicle_category"] = "1";
        vehicle["fuel_type"] = "1";
        const JsonObject saved = client->post(QStringLiteral("vehicle_registration"), vehicle);
        return intAt(saved.at("vehicle").as_object(), "id");
    }

    // The rows of the business's vehicle list.
    std::size_t vehicleCount() {
        // The count is asked of the server on each call, so it reflects a deletion made just
        // before. An answer without a "data" array counts as 0.
        const JsonObject list = post("garage_shop_vehicle_list");
        const Json* rows = platform::json::find(list, "data");
        return rows && rows->is_array() ? rows->as_array().size() : 0;
    }

    // Leaving the body out sends an empty object, which is how a test asks for a list without a
    // search or filter.
    JsonObject post(const char* endpoint, JsonObject body = {}) {
        return client->post(QString::fromLatin1(endpoint), body);
    }
};

} // namespace

class StandinVehiclesTest : public QObject {
    Q_OBJECT

private slots:
    void suggestionsComeFromTheRegisteredVehicles() {
        VehiclesFixture f;
        // An id of 0 would mean that a registration gave nothing back, and every list below would
        // then be wrong for a reason hard to see.
        QVERIFY(f.swift > 0 && f.city > 0);
        JsonObject search;
        // Lower-case "sw" has to find "Swift", so the search ignores case; "City" does not contain
        // it and must stay out.
        search["search"] = "sw";
        const JsonObject names = f.post("vehicle_name_suggestion", search);
        QCOMPARE(intAt(names, "status"), 1);
        QCOMPARE(namesOf(names, "v_name", "v_name"), QStringList{"Swift"});
        // This is a reference into names, which is kept as a local so that the row stays valid for
        // the checks below.
        const JsonObject& swift = names.at("v_name").as_array().at(0).as_object();
        QCOMPARE(textAt(swift.at("v_company").as_object(), "name"), QStringLiteral("Maruti"));
        QCOMPARE(textAt(swift.at("v_variant").as_object(), "name"), QStringLiteral("VXI"));
        QCOMPARE(intAt(swift.at("v_type").as_object(), "id"), 2);
        QCOMPARE(intAt(swift.at("v_category").as_object(), "id"), 1);
        QCOMPARE(textAt(swift.at("fuel_type").as_object(), "name"), QStringLiteral("Petrol"));
        // The registration never sends a gear type. The key is still expected in the row, holding
        // null, since at() needs it to be there.
        QVERIFY(swift.at("gear_type").is_null());

        // Without a search both brands come back in alphabetical order: Honda is first although
        // the Maruti was registered first.
        QCOMPARE(namesOf(f.post("vehicle_company_suggestion"), "company"),
                 QStringList({"Honda", "Maruti"}));
        search["search"] = "hon";
        QCOMPARE(namesOf(f.post("vehicle_company_suggestion", search), "company"),
                 QStringList{"Honda"});

        // Both vehicles were registered with type 2, so both variants are listed.
        JsonObject variants;
        variants["vehicle_type_id"] = "2";
        QCOMPARE(namesOf(f.post("vehicle_variant_suggestion", variants), "v_variant"),
                 QStringList({"VXI", "ZX"}));
        // The search narrows within the type: "z" is in "ZX" and not in "VXI".
        variants["search"] = "z";
        QCOMPARE(namesOf(f.post("vehicle_variant_suggestion", variants), "v_variant"),
                 QStringList{"ZX"});
        // Neither vehicle has type 3, so the list is empty but must still be present as an array.
        variants["vehicle_type_id"] = "3";
        QVERIFY(f.post("vehicle_variant_suggestion", variants).at("v_variant").as_array().empty());
    }

    void deletingAVehicle() {
        VehiclesFixture f;
        JsonObject body;
        // The id goes out as text, although the registration answered with a number.
        body["vehicle_id"] = platform::json::toJsonString(QString::number(f.city));
        const JsonObject deleted = f.post("garage_vehicle_delete", body);
        QCOMPARE(intAt(deleted, "status"), 1);
        QCOMPARE(textAt(deleted, "message"), QStringLiteral("Vehicle deleted successfully"));
        QCOMPARE(f.vehicleCount(), std::size_t(1));

        // The same body is sent a second time. The vehicle is gone by now, so the answer is a
        // refusal that names the id, for example "Unknown vehicle: 2" if the city had id 2.
        const JsonObject again = f.post("garage_vehicle_delete", body);
        QCOMPARE(intAt(again, "status"), 0);
        QCOMPARE(textAt(again, "message"), QStringLiteral("Unknown vehicle: %1").arg(f.city));
    }

    void aVehicleWithJobSheetsStays() {
        VehiclesFixture f;
        // Job cards are created through a multipart form whose fields are pairs of texts. This
        // card is what ties the Swift to a job sheet before the deletion is tried.
        const JsonObject created =
            f.client->multipart(QStringLiteral("garage_shop_jobcard_create"),
                                {{QStringLiteral("vehicle_id"), QString::number(f.swift)},
                                 {QStringLiteral("meter_reading"), QStringLiteral("10")}},
                                {});
        QCOMPARE(intAt(created, "status"), 1);
        JsonObject body;
        body["vehicle_id"] = platform::json::toJsonString(QString::number(f.swift));
        const JsonObject refused = f.post("garage_vehicle_delete", body);
        QCOMPARE(intAt(refused, "status"), 0);
        // Both vehicles are still listed, so the refusal did not take the row away before
        // answering.
        QCOMPARE(f.vehicleCount(), std::size_t(2));
    }

    // The types of the category asked for; all of them without one.
    void typesOfTheCategoryAskedFor_data() {
        // The order is part of the expectation. The last row is the other three put together in
        // category order, 4 + 2 + 2 = 8 types, so a new type has to be added in two rows.
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("types");
        QTest::newRow("car") << "1" << QStringList{"Hatchback", "Sedan", "SUV", "MUV"};
        QTest::newRow("bike") << "2" << QStringList{"Scooter", "Motorcycle"};
        QTest::newRow("commercial") << "3" << QStringList{"Truck", "Pickup"};
        QTest::newRow("none") << "" << QStringList{"Hatchback", "Sedan",      "SUV",   "MUV",
                                                   "Scooter",   "Motorcycle", "Truck", "Pickup"};
    }
    void typesOfTheCategoryAskedFor() {
        QFETCH(QString, category);
        QFETCH(QStringList, types);
        VehiclesFixture f;
        JsonObject body;
        // An empty category leaves the key out altogether; it is not sent as an empty text.
        if (!category.isEmpty())
            body["vehicle_categorie_id"] = platform::json::toJsonString(category);
        QCOMPARE(namesOf(f.post("vehicle_typelist", body), "vehicle_type"), types);
    }
};

VELKORA_TEST(StandinVehiclesTest)

#include "tst_standin_vehicles.moc"
