// Loading a catalogue item into the form: from the picked list row, and again from the
// server's record of it, with the value rules both share and the guard against older loads.
#include "catalogue_fixture.h"

#include "platform/json/json.h"
#include "support/log_capture.h"
#include "support/test_registry.h"

#include <QTest>
#include <QVariantMap>

using catalogtest::Fixture;
using catalogtest::itemFrom;
using catalogtest::texts;
using corvane::DashboardShopProductListItems;
using corvane::GenericProductServiceController;
using corvane::GstTaxData;
using corvane::TextEditingController;

namespace {

// What the form shows now, by the names the tables below use.
QVariant observed(GenericProductServiceController& c, const QString& key) {
    // Each branch hands back the type the tables use: text as a string, an id as qint64, a flag as
    // a string or bool, rows as a string list. compareAll compares the two as QVariant, so a new
    // key needs the same type here and in its table rows.
    if (key == QLatin1String("gst"))
        return c.gstTaxController.text();
    if (key == QLatin1String("slab"))
        return c.selectedGstTax.get() ? c.selectedGstTax.get()->id.value_or(-1) : qint64(0);
    if (key == QLatin1String("selling"))
        return c.sellingPriceGstMode.get();
    if (key == QLatin1String("purchase"))
        return c.purchasePriceGstMode.get();
    if (key == QLatin1String("serialFlag"))
        return c.serialNoFlag.get();
    if (key == QLatin1String("serials"))
        return texts(c.serialNoControllers.get());
    if (key == QLatin1String("stockMaintain"))
        return c.stockMaintain.get();
    if (key == QLatin1String("sell"))
        return c.isSellProduct.get();
    if (key == QLatin1String("reverse"))
        return c.reverseCharge.get();
    if (key == QLatin1String("stock"))
        return c.stockQtyController.text();
    if (key == QLatin1String("stockQty"))
        return c.stockQty.get();
    if (key == QLatin1String("opening"))
        return c.openingQtyController.text();
    if (key == QLatin1String("minStock"))
        return c.minStockQtyController.text();
    if (key == QLatin1String("mrp"))
        return c.mrpController.text();
    // One string per row, name and value joined by an equals sign. A blank row therefore shows as
    // "=", which is what the case without any specifications expects.
    if (key == QLatin1String("specs")) {
        QStringList out;
        for (const auto& row : c.specificationRows.get())
            out.append(row.name->text() + QLatin1Char('=') + row.value->text());
        return out;
    }
    if (key == QLatin1String("skus"))
        return texts(c.similarProductServiceSkuControllers.get());
    if (key == QLatin1String("names"))
        return texts(c.similarProductServiceNameControllers.get());
    if (key == QLatin1String("images")) {
        QStringList out;
        for (const auto& image : c.images.get())
            out.append(image.url);
        return out;
    }
    if (key == QLatin1String("productType"))
        return c.productTypeController.text();
    if (key == QLatin1String("productTypeId"))
        return c.selectedProductType.get() ? c.selectedProductType.get()->id.value_or(-1)
                                           : qint64(0);
    if (key == QLatin1String("service"))
        return c.selectedService.get() ? c.selectedService.get()->id.value_or(-1) : qint64(0);
    if (key == QLatin1String("hsnSelected"))
        return c.isHsnCodeSelected.get();
    if (key == QLatin1String("isGst"))
        return c.isGst.get();
    // A misspelt key in a table stops the whole run here instead of passing unnoticed. qFatal does
    // not return, so no value is needed after it.
    qFatal("unknown key %s", qPrintable(key));
}

// Checks just the keys a table row names; whatever else the load changed goes unseen. The map is
// sorted by key, so the first mismatch reported is the alphabetically first one.
void compareAll(GenericProductServiceController& c, const QVariantMap& expected) {
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant shown = observed(c, it.key());
        // QFAIL marks the test as failed but returns from this function only. The calling test
        // carries on with the lines after compareAll, so these must not rely on a match.
        if (shown != it.value())
            QFAIL(
                qPrintable(QStringLiteral("%1: shown %2, expected %3")
                               .arg(it.key(), shown.toString() + shown.toStringList().join('|'),
                                    it.value().toString() + it.value().toStringList().join('|'))));
    }
}

// Two slabs, id 1 at 5 and id 2 at 18, with rates as plain text without decimals. The cases rest
// on this: "18.00" must find id 2, and 12 must find nothing.
void withSlabs(Fixture& f) {
    QList<GstTaxData> slabs;
    for (const auto& [id, rate] : {std::pair{1, "5"}, std::pair{2, "18"}}) {
        GstTaxData slab;
        slab.id = id;
        slab.gstPercentage = QString::fromLatin1(rate);
        slabs.append(slab);
    }
    f.lists().gstTaxList.assignAll(slabs);
}

// GST and sub-GST on: the default mode is "With GST".
void gstOn(Fixture& f) {
    f.settings().isGst.set(1);
    f.settings().isSubGst.set(1);
}

} // namespace

// Every test builds its own Fixture, so settings, lists, server answers and the controller start
// fresh for each table row. Where a slot has a _data partner, Qt Test runs it once per row of that
// table.
class CatalogueLoadingTest : public QObject {
    Q_OBJECT

private slots:
    // The value rules of a load, on a picked row: GST modes, yes/no flags and the GST rate.
    void valueRules_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<bool>("subGst");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("mode in capitals") << QByteArray(R"({"selling_price_gst":"WITH GST"})")
                                          << true << QVariantMap{{"selling", "With GST"}};
        // "without" contains "with", so the longer word has to win; testing for "with" first would
        // turn this text into "With GST".
        QTest::newRow("mode with 'without' in it")
            << QByteArray(R"({"selling_price_gst":"Price without tax"})") << true
            << QVariantMap{{"selling", "Without GST"}};
        QTest::newRow("mode 'with' alone") << QByteArray(R"({"selling_price_gst":"with"})") << true
                                           << QVariantMap{{"selling", "With GST"}};
        // With neither word present, the mode follows the sub-GST setting: off gives "Without GST"
        // here, and the same text in fromTheRow, where it is on, gives "With GST".
        QTest::newRow("mode with neither word, sub-GST off: the default")
            << QByteArray(R"({"selling_price_gst":"Inclusive"})") << false
            << QVariantMap{{"selling", "Without GST"}};
        QTest::newRow("flag in capitals")
            << QByteArray(R"({"is_sell_product":"YES"})") << true << QVariantMap{{"sell", "Yes"}};
        // Flags are not trimmed: " 1" is not "1", so it counts as unknown and the sell flag falls
        // back to its default, an empty text.
        QTest::newRow("flag with a blank before it: the default")
            << QByteArray(R"({"is_sell_product":" 1"})") << true << QVariantMap{{"sell", ""}};
        QTest::newRow("rate 18.00")
            << QByteArray(R"({"gst_tax":"18.00"})") << true << QVariantMap{{"gst", "18"}};
        QTest::newRow("rate 12.50")
            << QByteArray(R"({"gst_tax":"12.50"})") << true << QVariantMap{{"gst", "12.5"}};
        QTest::newRow("rate not a number")
            << QByteArray(R"({"gst_tax":"GST"})") << true << QVariantMap{{"gst", "GST"}};
    }
    void valueRules() {
        QFETCH(QByteArray, row);
        QFETCH(bool, subGst);
        QFETCH(QVariantMap, expected);
        Fixture f;
        gstOn(f);
        GenericProductServiceController& c = f.make();
        // Changed after the controller is made and just before the load: the default mode must
        // come from the setting as it is at load time, not from the one seen at start.
        f.settings().isSubGst.set(subGst ? 1 : 0);
        f.run(c.populateFieldsFromProductService(itemFrom(row)));
        compareAll(c, expected);
    }

    void fromTheRow_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QVariantMap>("expected");
        // The slab is found although the row says "18.00" and the slab "18", so the match is on
        // the rate's value and not on the raw text.
        QTest::newRow("gst 18.00 with its slab") << QByteArray("{\"id\":4,\"gst_tax\":\"18.00\"}")
                                                 << QVariantMap{{"gst", "18"}, {"slab", qint64(2)}};
        QTest::newRow("gst without a slab") << QByteArray("{\"id\":4,\"gst_tax\":\"12.00\"}")
                                            << QVariantMap{{"gst", "12"}, {"slab", qint64(0)}};
        QTest::newRow("modes in other letter case")
            << QByteArray("{\"selling_price_gst\":\"with gst\","
                          "\"purchase_price_gst\":\"WITHOUT GST\"}")
            << QVariantMap{{"selling", "With GST"}, {"purchase", "Without GST"}};
        QTest::newRow("modes with neither word, or absent")
            << QByteArray("{\"selling_price_gst\":\"Inclusive\"}")
            << QVariantMap{{"selling", "With GST"}, {"purchase", "With GST"}};
        // The text is split at commas, each piece trimmed and empty ones dropped: " A1 , ,B2,  C3
        // " gives A1, B2 and C3. Three units in stock leave room for all three.
        QTest::newRow("serial numbers with an empty piece and blanks, stock 3")
            << QByteArray("{\"serial_no\":\"yes\",\"product_serial_no\":\" A1 , ,B2,  C3 \","
                          "\"stock_quantity\":\"3\"}")
            << QVariantMap{{"serialFlag", "Yes"}, {"serials", QStringList{"A1", "B2", "C3"}}};
        // The stock caps the number of serial fields. With 2 in stock the list is cut from the end
        // and C3 is dropped.
        QTest::newRow("the same with stock 2")
            << QByteArray("{\"serial_no\":\"yes\",\"product_serial_no\":\" A1 , ,B2,  C3 \","
                          "\"stock_quantity\":\"2\"}")
            << QVariantMap{{"serialFlag", "Yes"}, {"serials", QStringList{"A1", "B2"}}};
        // A serial_no that is neither a yes nor a no is taken as a serial number itself: the flag
        // becomes "Yes" and SN9 fills the single field.
        QTest::newRow("serial_no holding a number")
            << QByteArray("{\"serial_no\":\"SN9\",\"stock_quantity\":\"1\"}")
            << QVariantMap{{"serialFlag", "Yes"}, {"serials", QStringList{"SN9"}}};
        QTest::newRow("serial_no 0 and nothing else")
            << QByteArray("{\"serial_no\":\"0\",\"stock_quantity\":\"2\"}")
            << QVariantMap{{"serialFlag", "No"}, {"serials", QStringList{}}};
        // Each flag has a default of its own: stock is kept, GST applies, reverse charge is off,
        // and the sell flag stays empty, which is different from "No".
        QTest::newRow("flags absent")
            << QByteArray("{}")
            << QVariantMap{
                   {"stockMaintain", "Yes"}, {"sell", ""}, {"reverse", "No"}, {"isGst", true}};
        QTest::newRow("flags 0") << QByteArray("{\"stock_maintain\":\"0\",\"is_sell_product\":"
                                               "\"0\",\"reverse_charge\":\"null\",\"is_gst\":0}")
                                 << QVariantMap{{"stockMaintain", "No"},
                                                {"sell", "No"},
                                                {"reverse", "No"},
                                                {"isGst", false}};
        QTest::newRow("reverse charge 1")
            << QByteArray("{\"reverse_charge\":\"1\"}") << QVariantMap{{"reverse", "Yes"}};
        // A stock of 0 is shown as 0, whereas a 0 for the opening or minimum quantity leaves its
        // field empty.
        QTest::newRow("stock 0 against opening and minimum 0")
            << QByteArray("{\"stock_quantity\":\"0\",\"opening_qty\":\"0\","
                          "\"min_stock_qty\":\"0\"}")
            << QVariantMap{{"stock", "0"}, {"opening", ""}, {"minStock", ""}};
        QTest::newRow("fractions")
            << QByteArray("{\"stock_quantity\":\"5.5\",\"opening_qty\":"
                          "\"2.5\",\"min_stock_qty\":\"1\"}")
            << QVariantMap{{"stock", "5.50"}, {"opening", "2.50"}, {"minStock", "1"}};
        // With nothing to show, each list still gets one blank row, so the form has a field to
        // type in.
        QTest::newRow("no rows of any list") << QByteArray("{}")
                                             << QVariantMap{{"specs", QStringList{"="}},
                                                            {"skus", QStringList{""}},
                                                            {"names", QStringList{""}}};
        // A blank value falls back to "specifications", so Size takes L, while Ply has its own
        // value 6. The similar lists are accepted both as a JSON array and as one text split at
        // commas.
        QTest::newRow("rows")
            << QByteArray("{\"product_specification\":[{\"key\":\"Size\",\"value\":\" \","
                          "\"specifications\":\"L\"},{\"key\":\"Ply\",\"value\":\"6\"}],"
                          "\"similar_product_sku\":[\"S1\",\"S2\"],\"similar_product_name\":\"Tube,"
                          "Tyre\"}")
            << QVariantMap{{"specs", QStringList{"Size=L", "Ply=6"}},
                           {"skus", QStringList{"S1", "S2"}},
                           {"names", QStringList{"Tube", "Tyre"}}};
        QTest::newRow("mrp with paise")
            << QByteArray("{\"mrp\":99.5}") << QVariantMap{{"mrp", "99.5"}};
        QTest::newRow("hsn") << QByteArray("{\"hsn_code\":\" 8708 \"}")
                             << QVariantMap{{"hsnSelected", true}};
    }
    void fromTheRow() {
        QFETCH(QByteArray, row);
        QFETCH(QVariantMap, expected);
        Fixture f;
        gstOn(f);
        GenericProductServiceController& c = f.make();
        withSlabs(f);
        f.run(c.populateFieldsFromProductService(itemFrom(row)));
        compareAll(c, expected);
        // A finished load leaves the form in edit mode with loading over and the checks not yet
        // started, so an item's gaps do not count as errors at once.
        QVERIFY(c.isEdit.get());
        QVERIFY(!c.isItemLoading.get());
        QVERIFY(!c.validationStarted.get());
    }

    void rowOfAVehicleBusinessLoadsItsCoreBusinessFirst() {
        Fixture f;
        f.env.answer(QStringLiteral("vehicle_categorylist"),
                     "{\"status\":1,\"vehicle_category\":[{\"id\":1,\"name\":\"Car\"},"
                     "{\"id\":2,\"name\":\"Bike\"}]}");
        f.env.answer(QStringLiteral("vehicle_typelist"),
                     "{\"status\":1,\"vehicle_type\":[{\"id\":7,\"name\":\"SUV\"}]}");
        f.env.answer(QStringLiteral("fuel_typelist"),
                     "{\"status\":1,\"fuel_type\":[{\"id\":3,\"name\":\"Diesel\"}]}");
        f.env.answer(QStringLiteral("gear_typelist"),
                     "{\"status\":1,\"gear_type\":[{\"id\":1,\"name\":\"Manual\"}]}");
        // Counts runs of the core-business loader given to make. The first belongs to the form's
        // start and sets no name, so the item load finds the business unknown and must run it
        // again.
        int loads = 0;
        GenericProductServiceController& c =
            f.make(false, false, [&loads](GenericProductServiceController* self) -> QCoro::Task<> {
                ++loads;
                if (loads > 1) // the form's own start leaves it unknown
                    self->coreBusinessName.set(QStringLiteral("Tyre Shop"));
                co_return;
            });
        QCOMPARE(loads, 1);
        f.run(c.populateFieldsFromProductService(
            itemFrom("{\"id\":3,\"vehicle_name\":\"Nexon\",\"category_id\":2,\"type_id\":7,"
                     "\"fuel_type_id\":3,\"gear_type_id\":9}")));
        QCOMPARE(loads, 2);
        QCOMPARE(c.vehicleNameController.text(), QStringLiteral("Nexon"));
        QCOMPARE(f.lists().selectedVehicleCategory.get()->id, std::optional<qint64>(2));
        // The types are requested for the item's category, so the category has to be settled
        // before the type: id 2 from the row goes out as the filter.
        QCOMPARE(f.sent(QStringLiteral("vehicle_typelist"), "vehicle_categorie_id"),
                 QStringLiteral("2"));
        QCOMPARE(f.lists().selectedVehicleType.get()->id, std::optional<qint64>(7));
        QCOMPARE(f.lists().selectedFuelType.get()->id, std::optional<qint64>(3));
        // No gear entry has id 9, so the selection stays empty instead of falling back to the
        // first one, Manual.
        QCOMPARE(f.lists().selectedGearType.get(), std::nullopt);
    }

    void fromTheServer_data() {
        QTest::addColumn<bool>("service");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("stock 5") << false
                                 << QByteArray("{\"status\":1,\"vehicle_parts\":[{\"id\":5,"
                                               "\"stock_quantity\":\"5\"}]}")
                                 << QVariantMap{{"stock", "5"}, {"stockQty", 5.0}};
        QTest::newRow("stock 5.5") << false
                                   << QByteArray("{\"status\":1,\"vehicle_parts\":[{\"id\":5,"
                                                 "\"stock_quantity\":\"5.5\"}]}")
                                   << QVariantMap{{"stock", "5.50"}};
        QTest::newRow("stock blank") << false
                                     << QByteArray("{\"status\":1,\"vehicle_parts\":[{\"id\":5,"
                                                   "\"stock_quantity\":\" \"}]}")
                                     << QVariantMap{{"stock", ""}, {"stockQty", 0.0}};
        QTest::newRow("opening and minimum keep their fraction")
            << false
            << QByteArray("{\"status\":1,\"vehicle_parts\":[{\"id\":5,\"opening_qty\":\"2.5\","
                          "\"min_stock_qty\":\"2.5\"}]}")
            << QVariantMap{{"opening", "2.50"}, {"minStock", "2.50"}};
        QTest::newRow("serial_no no")
            << false
            << QByteArray("{\"status\":1,\"vehicle_parts\":[{\"id\":5,"
                          "\"serial_no\":\"no\",\"stock_quantity\":"
                          "\"2\"}]}")
            << QVariantMap{{"serialFlag", "No"}, {"serials", QStringList{}}};
        // Pieces from the server are split at commas and empty ones dropped, but not trimmed, so "
        // B2" keeps its blank where a picked row would lose it. The stock of 3 then adds one blank
        // field.
        QTest::newRow("serial numbers kept as sent, then matched to the stock")
            << false
            << QByteArray("{\"status\":1,\"vehicle_parts\":[{\"id\":5,\"serial_no\":\"yes\","
                          "\"product_serial_no\":\"A1,, B2\",\"stock_quantity\":\"3\"}]}")
            << QVariantMap{{"serialFlag", "Yes"}, {"serials", QStringList{"A1", " B2", ""}}};
        QTest::newRow("images with an empty address")
            << false
            << QByteArray("{\"status\":1,\"vehicle_parts\":[{\"id\":5,\"product_image\":["
                          "{\"id\":1,\"image_url\":\"\"},{\"id\":2,\"image_url\":\"u/2.png\"}]}]}")
            << QVariantMap{{"images", QStringList{"u/2.png"}}};
        QTest::newRow("mrp and GST")
            << false
            << QByteArray("{\"status\":1,\"vehicle_parts\":[{\"id\":5,"
                          "\"mrp\":\"99.5\",\"gst_tax\":\"18\","
                          "\"hsn_code\":\"8708\"}]}")
            << QVariantMap{
                   {"mrp", "99.5"}, {"gst", "18"}, {"slab", qint64(2)}, {"hsnSelected", true}};
        QTest::newRow("reverse charge absent")
            << false << QByteArray("{\"status\":1,\"vehicle_parts\":[{\"id\":5}]}")
            << QVariantMap{{"reverse", "No"}};
        // The form already holds business service 3 when this load starts. The answer names none,
        // so the expected 0 shows that a load clears the old choice.
        QTest::newRow("service mrp with paise, no business service")
            << true << QByteArray("{\"status\":1,\"services\":[{\"id\":5,\"mrp\":99.5}]}")
            << QVariantMap{{"mrp", "99.5"}, {"service", qint64(0)}};
    }
    void fromTheServer() {
        QFETCH(bool, service);
        QFETCH(QByteArray, answer);
        QFETCH(QVariantMap, expected);
        Fixture f;
        gstOn(f);
        GenericProductServiceController& c = f.make(service);
        withSlabs(f);
        corvane::SubCategoryServiceListData before;
        before.id = 3;
        c.selectedService.set(before);
        c.validationStarted.set(true);
        c.nameError.set(true);
        f.env.answer(service ? QStringLiteral("service_list") : QStringLiteral("product_list"),
                     answer);
        f.run(c.fetchShopListDetail(QStringLiteral("5")));
        compareAll(c, expected);
        QCOMPARE(c.productServiceId.get(), std::optional<QString>(QStringLiteral("5")));
        // The code as loaded is kept beside the field. The two must agree right after a load in
        // every row, with or without a code in the answer.
        QCOMPARE(c.hsnCodeAtLoad, c.hsnCodeController.text());
        QVERIFY(c.isEdit.get());
        QVERIFY(!c.isItemLoading.get());
        QVERIFY(!c.isLoading().get());
        QVERIFY(!c.validationStarted.get());
        QVERIFY(!c.nameError.get());
    }

    void productTypeFoundByItsName() {
        Fixture f;
        GenericProductServiceController& c = f.make();
        f.env.answer(QStringLiteral("product_list"),
                     "{\"status\":1,\"vehicle_parts\":[{\"id\":5,\"product_type_id\":\"9\","
                     "\"product_type_name\":\"Tyres\"}]}");
        // Answers given with queue are used in order. The first list lacks id 9, which sends the
        // controller on to a second request that searches by the type's name.
        f.env.queue(QStringLiteral("shop_product_type_list"),
                    "{\"status\":1,\"product_type\":[{\"id\":1,\"name\":\"Oils\"}]}");
        f.env.queue(QStringLiteral("shop_product_type_list"),
                    "{\"status\":1,\"product_type\":[{\"id\":9,\"name\":\"Tyres\"}]}");
        f.run(c.fetchShopListDetail(QStringLiteral("5")));
        QCOMPARE(f.count(QStringLiteral("shop_product_type_list")), 2);
        QCOMPARE(f.sent(QStringLiteral("shop_product_type_list"), "search"),
                 QStringLiteral("Tyres"));
        compareAll(c, {{"productType", "Tyres"}, {"productTypeId", qint64(9)}});
    }

    void missingItemLeavesTheRowsFill_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        // The request succeeds but lists item 6 only, so id 5 is not found. This must end like the
        // failed request in the next row.
        QTest::newRow("not on the server")
            << QByteArray("{\"status\":1,\"vehicle_parts\":[{\"id\":6}]}") << 200;
        QTest::newRow("HTTP 500") << QByteArray("{\"status\":0}") << 500;
    }
    void missingItemLeavesTheRowsFill() {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        Fixture f;
        GenericProductServiceController& c = f.make();
        f.run(c.populateFieldsFromProductService(
            itemFrom("{\"id\":5,\"name\":\"Tube\",\"stock_quantity\":\"4\"}")));
        f.env.answer(QStringLiteral("product_list"), answer, status);
        f.run(c.fetchShopListDetail(QStringLiteral("5")));
        QCOMPARE(c.nameController.text(), QStringLiteral("Tube"));
        QCOMPARE(c.stockQtyController.text(), QStringLiteral("4"));
        // A failed reload is silent: the form keeps the row's values and no toast appears, but
        // both loading flags still have to come down.
        QCOMPARE(f.env.app->toastText(), QString());
        QVERIFY(!c.isLoading().get());
        QVERIFY(!c.isItemLoading.get());
    }

    void olderLoadWritesNothingMore_data() {
        QTest::addColumn<bool>("byReset");
        QTest::newRow("reset meanwhile") << true;
        QTest::newRow("second reload meanwhile") << false;
    }
    void olderLoadWritesNothingMore() {
        QFETCH(bool, byReset);
        Fixture f;
        GenericProductServiceController& c = f.make();
        // The vehicle business makes the load go on to the category list after the product answer.
        // That second request is the place where the test can hold it.
        c.coreBusinessName.set(QStringLiteral("TYRE SHOP"));
        // The two product answers are used in order, Old for the first load and New for the
        // second. The category answer is held back in between, to stop the first load half way.
        f.env.queue(QStringLiteral("product_list"),
                    "{\"status\":1,\"vehicle_parts\":[{\"id\":5,\"name\":\"Old\","
                    "\"category_id\":1}]}");
        f.env.queueHeld(QStringLiteral("vehicle_categorylist"),
                        "{\"status\":1,\"vehicle_category\":[{\"id\":1,\"name\":\"Car\"}]}");
        f.env.queue(QStringLiteral("product_list"),
                    "{\"status\":1,\"vehicle_parts\":[{\"id\":6,\"name\":\"New\"}]}");
        // Started without waiting for its end, so the test goes on while the load is suspended;
        // first->done tells later when it has finished.
        const auto first = catalogtest::start(c.fetchShopListDetail(QStringLiteral("5")));
        QVERIFY(f.env.waitForHeld(QStringLiteral("vehicle_categorylist")));
        QVERIFY(c.isItemLoading.get());
        QVERIFY(c.isLoading().get());
        if (byReset) {
            c.resetForm();
        } else {
            // Outside the vehicle business the second load needs no category list, so it can
            // finish while that answer is still held.
            c.coreBusinessName.set(QStringLiteral("GARAGE"));
            f.run(c.fetchShopListDetail(QStringLiteral("6")));
            QCOMPARE(c.nameController.text(), QStringLiteral("New"));
            QVERIFY(c.isLoading().get()); // the first load still runs
        }
        // Only now does the older load resume, after a newer load or a reset has overtaken it. It
        // must notice that and stop.
        QVERIFY(f.env.release(QStringLiteral("vehicle_categorylist")));
        QVERIFY(customertest::spinUntil([&] { return first->done; }));
        QCOMPARE(c.nameController.text(), byReset ? QString() : QStringLiteral("New"));
        // The answer holds category 1, which the item asked for, so an unguarded load would have
        // selected it here and gone on to request the types.
        QCOMPARE(f.lists().selectedVehicleCategory.get(), std::nullopt);
        // An outdated load writes no values, yet its end still has to bring the loading flag down,
        // or the form would look busy for good.
        QVERIFY(!c.isLoading().get());
        QVERIFY(!c.isItemLoading.get());
        QCOMPARE(f.count(QStringLiteral("vehicle_typelist")), 0);
    }

    void mrpOfAServiceGoesBackUnchanged() {
        Fixture f;
        GenericProductServiceController& c = f.make(true);
        f.env.answer(QStringLiteral("service_list"),
                     "{\"status\":1,\"services\":[{\"id\":5,\"mrp\":\"1499.90\"}]}");
        f.run(c.refreshProductServiceData());
        QCOMPARE(c.productServiceList().at(0).mrp, std::optional<double>(1499.9));
        f.run(c.populateFieldsFromProductService(c.productServiceList().at(0)));
        // Text "1499.90" is parsed to the number 1499.9 and shown without the trailing zero; the
        // paise are neither rounded nor cut off.
        QCOMPARE(c.mrpController.text(), QStringLiteral("1499.9"));
    }
};

VELKORA_TEST(CatalogueLoadingTest)
#include "tst_catalogue_loading.moc"
