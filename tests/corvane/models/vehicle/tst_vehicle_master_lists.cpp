// The vehicle master lists: categories, types, fuel and gear types, colours, number plate
// colours and the name, company and variant suggestions.
#include "corvane/models/entity/fetch_vehicle_company_entity.h"
#include "corvane/models/entity/fetch_vehicle_name_entity.h"
#include "corvane/models/entity/fuel_type_entity.h"
#include "corvane/models/entity/gear_type_entity.h"
#include "corvane/models/entity/number_plate_color_list_entity.h"
#include "corvane/models/entity/vehicle_category_entity.h"
#include "corvane/models/entity/vehicle_color_entity.h"
#include "corvane/models/entity/vehicle_type_entity.h"
#include "corvane/models/entity/vehicle_variant_entity.h"
#include "corvane/models/model_support/model_test_support.h"
#include "support/test_registry.h"

#include <QHash>
#include <QTest>

using modeltest::failurePathOf;
using modeltest::roundTrip;

namespace {

// Checks that nine list answers are read from JSON and written back in a fixed form. A data row
// names its model by a text key, and the key is looked up in a shared table of function pointers,
// so one test body serves all the model types. Qt Test calls each data function first and then
// runs the slot of the same name once per row. The first pair of slots compares the written JSON
// exactly; the second compares the path of the field at which a read fails.
struct RootOps {
    // Takes JSON text and gives back the JSON the model writes for it, which is compared character
    // for character with the expected column.
    QString (*written)(const QString&);
    // Takes JSON text the model must reject and gives back the path of the offending field.
    QString (*failure)(const QString&);
    QString (*text)(const QString&);
};

// Turns a model type into three plain function pointers, so models with no shared base class can
// sit in one table. M needs a static fromJson and a toString.
template <class M>
RootOps opsFor() {
    // The order must follow the fields of RootOps: the three share one signature, so a swap would
    // still compile. The lambda captures nothing, which is what lets it convert to a plain
    // function pointer.
    return {&roundTrip<M>, &failurePathOf<M>,
            [](const QString& input) { return M::fromJson(modeltest::object(input)).toString(); }};
}

// The table is built on the first call and shared by both tests. A root used in a data row must be
// one of these keys, because value() on a missing key yields null function pointers.
const QHash<QString, RootOps>& roots() {
    static const QHash<QString, RootOps> table{
        {"category", opsFor<corvane::VehicleCategoryEntity>()},
        {"type", opsFor<corvane::VehicleTypeEntity>()},
        {"fuel", opsFor<corvane::FuelTypeEntity>()},
        {"gear", opsFor<corvane::GearTypeEntity>()},
        {"colour", opsFor<corvane::VehicleColorEntity>()},
        {"plate", opsFor<corvane::NumberPlateColorListEntity>()},
        {"name", opsFor<corvane::FetchVehicleNameEntity>()},
        {"company", opsFor<corvane::FetchVehicleCompanyEntity>()},
        {"variant", opsFor<corvane::VehicleVariantEntity>()},
    };
    return table;
}

} // namespace

class VehicleMasterListsTest final : public QObject {
    Q_OBJECT

private slots:
    void written_data() {
        // QFETCH finds a column by name and type, and each row must stream its values in the order
        // the columns are added.
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("written");

        // A missing payload is written as an explicit null; the key is not left out.
        QTest::newRow("category without payload") << "category"
                                                  << R"({"status": 1})"
                                                  << R"({"status":1,"vehicle_category":null})";
        // Three conversions in one row: the whole decimal 3.0 becomes the integer 3, the number 7
        // becomes the text "7", and message is dropped because this model does not write it.
        QTest::newRow("category row")
            << "category"
            << R"({"status": 1, "message": "ok", "vehicle_category": [{"id": 3.0, "name": 7}]})"
            << R"({"status":1,"vehicle_category":[{"id":3,"name":"7"}]})";
        QTest::newRow("type") << "type"
                              << R"({"status": 1, "vehicle_type": [{"id": 1, "name": "Car"}]})"
                              << R"({"status":1,"vehicle_type":[{"id":1,"name":"Car"}]})";
        // With no status in the input, the key is still written first, as null.
        QTest::newRow("fuel") << "fuel"
                              << R"({"fuel_type": [{"id": 2, "name": "Diesel"}]})"
                              << R"({"status":null,"fuel_type":[{"id":2,"name":"Diesel"}]})";
        // Zero and an empty list are real values: status stays 0 and the list stays [], neither
        // turning into null.
        QTest::newRow("gear") << "gear"
                              << R"({"status": 0, "gear_type": []})"
                              << R"({"status":0,"gear_type":[]})";
        QTest::newRow("colour") << "colour"
                                << R"({"vehicle_color": [{"id": 4, "name": "White"}]})"
                                << R"({"status":null,"vehicle_color":[{"id":4,"name":"White"}]})";
        // The extra key hex does not fail the read; it is simply absent from the result.
        QTest::newRow("plate")
            << "plate"
            << R"({"number_plate_color": [{"id": 1, "name": "Yellow", "hex": "#ff0"}]})"
            << R"({"status":null,"number_plate_color":[{"id":1,"name":"Yellow"}]})";
        // The list arrives under v_model but is written under v_variant, so the text does not come
        // back under the key it was read from.
        QTest::newRow("variant from v_model")
            << "variant"
            << R"({"status": 1, "v_model": [{"name": "VXi", "v_name_id": 12}]})"
            << R"({"status":1,"v_variant":[{"name":"VXi","v_name_id":12}]})";
        // An empty v_variant counts as present, so the VXi row under v_model is ignored and the
        // result is [].
        QTest::newRow("empty v_variant wins")
            << "variant"
            << R"({"v_variant": [], "v_model": [{"name": "VXi", "v_name_id": 12}]})"
            << R"({"status":null,"v_variant":[]})";
        // A null v_variant is treated as missing, so v_model is read instead. The absent v_name_id
        // is written as null.
        QTest::newRow("null v_variant falls back")
            << "variant"
            << R"({"v_variant": null, "v_model": [{"name": "ZXi"}]})"
            << R"({"status":null,"v_variant":[{"name":"ZXi","v_name_id":null}]})";
        // Company rows drop the id, unlike the other lists here, whose rows keep an id or a
        // v_name_id.
        QTest::newRow("company keeps only the name")
            << "company"
            << R"({"status": 1, "company": [{"id": 9, "name": "Honda"}]})"
            << R"({"status":1,"company":[{"name":"Honda"}]})";
        // The input may be spread over several lines because JSON ignores white space between
        // tokens. The expected text must stay compact and in the model's key order, since it is
        // compared as a string.
        QTest::newRow("name suggestion")
            << "name"
            << R"({"status": 1, "v_name": [{"id": 12, "v_name": "Swift", "v_company": {"id": 3, "name": "Maruti"},
                  "v_variant": null, "v_category": {"id": 2, "name": "Hatchback"},
                  "v_type": {"id": 1, "name": "Car"}, "fuel_type": {"id": 1, "name": "Petrol"},
                  "gear_type": {"id": 1.0, "name": "Manual"}}]})"
            << R"({"status":1,"v_name":[{"id":12,"v_name":"Swift","v_company":{"id":3,"name":"Maruti"},"v_variant":null,"v_category":{"id":2,"name":"Hatchback"},"v_type":{"id":1,"name":"Car"},"fuel_type":{"id":1,"name":"Petrol"},"gear_type":{"id":1,"name":"Manual"}}]})";
        // A suggestion holding just a name still writes its eight keys, with null for each nested
        // object that was not sent.
        QTest::newRow("name suggestion without master data")
            << "name"
            << R"({"v_name": [{"v_name": "Activa"}]})"
            << R"({"status":null,"v_name":[{"id":null,"v_name":"Activa","v_company":null,"v_variant":null,"v_category":null,"v_type":null,"fuel_type":null,"gear_type":null}]})";
    }
    void written() {
        QFETCH(QString, root);
        QFETCH(QString, input);
        QFETCH(QString, written);
        QCOMPARE(roots().value(root).written(input), written);
        // The text form of every root is its written JSON.
        QCOMPARE(roots().value(root).text(input), written);
    }

    void failures_data() {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("path");
        // Text is refused for a numeric id even when it holds digits. The path gives the list key,
        // the zero-based index and then the field.
        QTest::newRow("id text") << "category"
                                 << R"({"vehicle_category": [{"id": "3"}]})"
                                 << "vehicle_category[0].id";
        QTest::newRow("status text") << "type"
                                     << R"({"status": "1"})"
                                     << "status";
        // An object where a list is expected fails at the list key itself, so the path has no
        // index.
        QTest::newRow("payload object") << "fuel"
                                        << R"({"fuel_type": {"id": 1}})"
                                        << "fuel_type";
        // Here the list is fine but its first element is not an object, so the path stops at the
        // index.
        QTest::newRow("element text") << "gear"
                                      << R"({"gear_type": ["Manual"]})"
                                      << "gear_type[0]";
        QTest::newRow("variant name id text") << "variant"
                                              << R"({"v_variant": [{"v_name_id": "12"}]})"
                                              << "v_variant[0].v_name_id";
        // The failure names v_model, the key the value came from, and not v_variant, under which
        // it would have been written.
        QTest::newRow("fallback payload object") << "variant"
                                                 << R"({"v_model": {}})"
                                                 << "v_model";
        QTest::newRow("company text") << "name"
                                      << R"({"v_name": [{"v_company": "Maruti"}]})"
                                      << "v_name[0].v_company";
        // Nested objects add a dotted step each, so a bad id inside gear_type is traced through
        // the row to the exact field.
        QTest::newRow("nested id text") << "name"
                                        << R"({"v_name": [{"gear_type": {"id": "1"}}]})"
                                        << "v_name[0].gear_type.id";
        QTest::newRow("plate payload text") << "plate"
                                            << R"({"number_plate_color": "x"})"
                                            << "number_plate_color";
    }
    void failures() {
        QFETCH(QString, root);
        QFETCH(QString, input);
        QFETCH(QString, path);
        QCOMPARE(roots().value(root).failure(input), path);
    }
};

// The .moc include that follows is needed because a Q_OBJECT class declared in a .cpp file gets
// its meta-object code that way; it must come after the class.
VELKORA_TEST(VehicleMasterListsTest)
#include "tst_vehicle_master_lists.moc"
