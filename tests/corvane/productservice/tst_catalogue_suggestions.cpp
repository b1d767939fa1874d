// The catalogue form's suggestions and lookups against the API double with the fake clock:
// name, SKU, brand, HSN/SAC code and the fitted vehicle, and what a pick fills.
#include "catalogue_fixture.h"

#include "corvane/models/entity/fuel_type_fuel_type.h"
#include "corvane/models/entity/vehicle_category_vehicle_category.h"
#include "platform/json/json.h"
#include "support/test_registry.h"

#include <QTest>

using catalogtest::Fixture;
using catalogtest::ids;
using catalogtest::itemFrom;
using catalogtest::kProducts;
using corvane::DashboardShopProductListItems;
using corvane::GenericProductServiceController;

namespace {

// Builds a model through its own fromJson, so a test names only the JSON keys it cares about and
// the model decides what a left-out key means.
template <typename Model>
Model modelFrom(const QByteArray& json) {
    return Model::fromJson(platform::json::parseJsonObject(json));
}

// Moves the fake clock and then lets the event loop run whatever has become due. The default of
// 500 ms is the whole typing delay: nameTypedAndDeleted sees no request after 499 ms and one
// request after 1 ms more. An answer may still be on its way when this returns, so callers follow
// it with spinUntil, waitFor or settle.
void pause(Fixture& f, qint64 ms = 500) {
    f.env.clock->advance(ms);
    QCoreApplication::processEvents();
}

} // namespace

// Each test function builds its own Fixture and controller, so recorded requests, list contents
// and clock time never pass from one test to the next. The handlers are called directly, as the
// form's fields would call them, and results are read from the controller's observable fields.
class CatalogueSuggestionsTest : public QObject {
    Q_OBJECT

private slots:
    // Two changes within the delay end in a single request for the last text. Typing "T" and then
    // deleting it sends one request without a search text, and "T" itself is never asked for.
    void nameTypedAndDeleted() {
        Fixture f;
        GenericProductServiceController& c = f.make();
        // Row 80 differs from the answered row 3, so the last check can tell whether the
        // suggestion answer was written into the shared list by mistake.
        f.lists().dashboardProductList.assignAll({itemFrom("{\"id\":80}")});
        f.env.answer(kProducts, "{\"status\":1,\"vehicle_parts\":[{\"id\":3,\"name\":\"Tube\"}]}");
        c.onNameChanged(QStringLiteral("T"));
        // The error and valid flags change inside the handler, before the clock has moved; only
        // the request waits for the delay.
        QVERIFY(!c.nameError.get());
        QVERIFY(c.nameValid.get());
        c.onNameChanged(QString());
        QVERIFY(c.nameError.get());
        QVERIFY(!c.nameValid.get());
        // One millisecond short of the delay. settle comes before the count, so that a request
        // sent too early would have been recorded by then.
        pause(f, 499);
        QVERIFY(f.settle());
        QCOMPARE(f.count(kProducts), 0);
        pause(f, 1);
        QVERIFY(customertest::spinUntil([&] { return !c.nameSuggestions.isEmpty(); }));
        QCOMPARE(f.count(kProducts), 1);
        // Only the page is sent: an emptied name leaves the search key out instead of sending it
        // blank.
        QCOMPARE(f.keys(kProducts), QStringList({"page"}));
        QCOMPARE(ids(c.nameSuggestions.get()), QList<qint64>({3}));
        QVERIFY(!c.isNameSuggestionLoading.get());
        // The catalogue list on show keeps its rows.
        QCOMPARE(ids(f.lists().dashboardProductList.get()), QList<qint64>({80}));
    }

    // With make(true) the same name handler asks service_list, and the answer's "services" rows
    // become the name suggestions.
    void serviceNamesComeFromTheServiceList() {
        Fixture f;
        GenericProductServiceController& c = f.make(true);
        f.env.answer(QStringLiteral("service_list"),
                     "{\"status\":1,\"services\":[{\"id\":4,\"name\":\"Wash\"}]}");
        // The surrounding spaces are there to show the trimming: " wa " goes out as "wa".
        c.onNameChanged(QStringLiteral(" wa "));
        pause(f);
        QVERIFY(customertest::spinUntil([&] { return !c.nameSuggestions.isEmpty(); }));
        QCOMPARE(f.sent(QStringLiteral("service_list"), "search"), QStringLiteral("wa"));
        // The lookup carries no owner_tag, and its rows go to the suggestions only, so the
        // account's own service list stays empty.
        QVERIFY(!f.keys(QStringLiteral("service_list")).contains(QStringLiteral("owner_tag")));
        QVERIFY(f.lists().accountServiceList.isEmpty());
    }

    // Answers can arrive in the wrong order. The request for "tu" is held, "tub" is answered with
    // id 2, and only then is the older answer with id 1 let go; the suggestions must still show id
    // 2.
    void olderNameAnswerIsDropped() {
        Fixture f;
        GenericProductServiceController& c = f.make();
        f.env.queueHeld(kProducts, "{\"status\":1,\"vehicle_parts\":[{\"id\":1}]}");
        f.env.queue(kProducts, "{\"status\":1,\"vehicle_parts\":[{\"id\":2}]}");
        c.onNameChanged(QStringLiteral("tu"));
        pause(f);
        // The first request has to reach the double and take the held answer before the second
        // text is typed, or there would be no older answer to arrive late.
        QVERIFY(f.env.waitForHeld(kProducts));
        c.onNameChanged(QStringLiteral("tub"));
        pause(f);
        QVERIFY(customertest::spinUntil(
            [&] { return ids(c.nameSuggestions.get()) == QList<qint64>({2}); }));
        // The newer answer ends the loading state although the older request is still open. The
        // late answer must not switch it on again, which is checked once more below.
        QVERIFY(!c.isNameSuggestionLoading.get());
        QVERIFY(f.env.release(kProducts));
        // Gives the released answer time to be handled; without this the next check could pass
        // simply because the old answer had not arrived yet.
        QVERIFY(f.settle());
        QCOMPARE(ids(c.nameSuggestions.get()), QList<qint64>({2}));
        QVERIFY(!c.isNameSuggestionLoading.get());
    }

    // Picking a suggested name turns the form into an edit of that item: isEdit is set, the id is
    // kept as the text "12", and the fields are filled from the item.
    void namePickEditsThatItem() {
        Fixture f;
        GenericProductServiceController& c = f.make();
        f.env.answer(QStringLiteral("shop_product_type_list"),
                     "{\"status\":1,\"product_type\":[{\"id\":9,\"name\":\"Tubes\"}]}");
        // Put in beforehand so that the empty list after the tap shows the pick clearing it.
        c.nameSuggestions.assignAll({itemFrom("{\"id\":12}")});
        // The numbers come both as JSON strings and as plain numbers. The text "250.50" keeps its
        // last zero in the field, while the number 299.5 is turned into the text "299.5".
        f.run(c.onNameSuggestionTap(
            itemFrom("{\"id\":12,\"name\":\"Tube\",\"selling_price\":\"250.50\",\"mrp\":299.5,"
                     "\"stock_quantity\":\"4\",\"opening_qty\":\"2.5\",\"product_type_id\":9,"
                     "\"hsn_code\":\"4013\",\"similar_product_sku\":[\"T1\"]}")));
        QVERIFY(c.nameSuggestions.isEmpty());
        QVERIFY(c.isEdit.get());
        QCOMPARE(c.productServiceId.get(), std::optional<QString>(QStringLiteral("12")));
        QCOMPARE(c.nameController.text(), QStringLiteral("Tube"));
        QCOMPARE(c.sellingPriceController.text(), QStringLiteral("250.50"));
        QVERIFY(c.sellingPriceValid.get());
        QCOMPARE(c.mrpController.text(), QStringLiteral("299.5"));
        QCOMPARE(c.stockQtyController.text(), QStringLiteral("4"));
        QCOMPARE(c.openingQtyController.text(), QStringLiteral("2.5"));
        // An HSN code that comes with the item counts as a picked code, not as typed text.
        QVERIFY(c.isHsnCodeSelected.get());
        QCOMPARE(c.similarProductServiceSkuControllers.at(0)->text(), QStringLiteral("T1"));
        // The product type is chosen when its list answers.
        QVERIFY(customertest::spinUntil([&] { return c.selectedProductType.get().has_value(); }));
        QCOMPARE(c.productTypeController.text(), QStringLiteral("Tubes"));
    }

    // fillFromExistingItem copies an item into the form without making it an edit. Ids are matched
    // against lists that are loaded already, or once their answer arrives, so some choices are
    // made at once and others later.
    void fillOfAVehicleBusinessItem() {
        Fixture f;
        GenericProductServiceController& c = f.make();
        c.coreBusinessName.set(QStringLiteral("TYRE SHOP"));
        // The category and fuel type lists are loaded before the fill, so their ids 1 and 3 can be
        // chosen by the time it ends. The vehicle types and product categories still have to be
        // fetched.
        f.lists().vehicleCategoryList.assignAll(
            {modelFrom<corvane::VehicleCategoryVehicleCategory>("{\"id\":1}")});
        f.lists().fuelTypeList.assignAll({modelFrom<corvane::FuelTypeFuelType>("{\"id\":3}")});
        f.env.answer(QStringLiteral("vehicle_typelist"),
                     "{\"status\":1,\"vehicle_type\":[{\"id\":7,\"name\":\"SUV\"}]}");
        // Held so that the form can be reset while this answer is still outstanding.
        f.env.queueHeld(QStringLiteral("product_category_list"),
                        "{\"status\":1,\"product_type\":[{\"id\":4,\"name\":\"Car tyres\"}]}");
        f.run(c.fillFromExistingItem(
            itemFrom("{\"id\":9,\"name\":\"ZLX\",\"vehicle_name\":\"Swift\",\"category_id\":1,"
                     "\"type_id\":7,\"fuel_type_id\":3,\"gear_type_id\":2,"
                     "\"product_category_id\":4,\"manufacturing_year\":\"2020\",\"is_gst\":0,"
                     "\"reverse_charge\":\"Yes\",\"opening_qty\":\"2.5\","
                     "\"producttype\":{\"id\":2,\"sub_category_id\":11}}")));
        QCOMPARE(c.nameController.text(), QStringLiteral("ZLX"));
        QCOMPARE(c.vehicleNameController.text(), QStringLiteral("Swift"));
        QCOMPARE(f.lists().selectedVehicleCategory.get()->id, std::optional<qint64>(1));
        QCOMPARE(f.lists().selectedFuelType.get()->id, std::optional<qint64>(3));
        // The item names gear type 2, but no gear type list was given to this test, so there is
        // nothing to match and the choice stays empty.
        QCOMPARE(f.lists().selectedGearType.get(), std::nullopt);
        // The year comes as the string "2020" and is kept as a number.
        QCOMPARE(c.manufacturingYear.get(), std::optional<qint64>(2020));
        QVERIFY(!c.isGst.get());
        QCOMPARE(c.reverseCharge.get(), QStringLiteral("Yes"));
        QCOMPARE(c.openingQty.get(), 2.5);
        // The value is the sub_category_id 11 inside "producttype", not that object's own id 2.
        QCOMPARE(c.coreBusinessId.get(), std::optional<qint64>(11));
        // The fill leaves the edit state alone.
        QVERIFY(!c.isEdit.get());
        QCOMPARE(c.productServiceId.get(), std::nullopt);
        // The vehicle type is chosen when its list answers.
        QVERIFY(customertest::spinUntil(
            [&] { return f.lists().selectedVehicleType.get().has_value(); }));
        QCOMPARE(f.lists().selectedVehicleType.get()->id, std::optional<qint64>(7));
        // The vehicle types are asked for within the category just chosen, so the category has to
        // be settled before this request is built.
        QCOMPARE(f.sent(QStringLiteral("vehicle_typelist"), "vehicle_categorie_id"),
                 QStringLiteral("1"));
        // A reset before the categories answer: the late choice writes nothing.
        QVERIFY(f.env.waitForHeld(QStringLiteral("product_category_list")));
        c.resetForm();
        QVERIFY(f.env.release(QStringLiteral("product_category_list")));
        // Waiting for the list itself to fill proves that the late answer was handled. The empty
        // selection below then means the choice was dropped, not that nothing had arrived.
        QVERIFY(
            customertest::spinUntil([&] { return f.lists().shopProductCategoryList.size() == 1; }));
        QVERIFY(f.settle());
        QCOMPARE(c.selectedProductCategory.get(), std::nullopt);
        QCOMPARE(c.productCategoryController.text(), QString());
    }

    // Unlike a name pick, a SKU pick copies one value. The name typed before it stays and the form
    // does not become an edit.
    void skuPickSetsOnlyTheSku() {
        Fixture f;
        GenericProductServiceController& c = f.make();
        c.nameController.setText(QStringLiteral("Keep"));
        c.skuSuggestions.assignAll({itemFrom("{\"sku_item_code_barcode\":\"SKU-9\"}")});
        f.run(c.onSkuProductServiceCodeBarcodeSuggestionTap(
            itemFrom("{\"sku_item_code_barcode\":\"SKU-9\"}")));
        QCOMPARE(c.skuController.text(), QStringLiteral("SKU-9"));
        QCOMPARE(c.nameController.text(), QStringLiteral("Keep"));
        QVERIFY(c.skuSuggestions.isEmpty());
        QVERIFY(!c.isEdit.get());
    }

    // The SKU lookup follows the same rule as the names: the held answer for the first text,
    // released last, must not replace the newer one.
    void skuSuggestionsFollowTheLastKeystroke() {
        Fixture f;
        GenericProductServiceController& c = f.make();
        const QString endpoint = QStringLiteral("product_sku_suggestion");
        f.env.queueHeld(endpoint, "{\"status\":1,\"product_sku\":[{\"product_sku\":\"OLD\"}]}");
        // The second row has a blank SKU and is left out, so two answered rows give one
        // suggestion.
        f.env.queue(endpoint, "{\"status\":1,\"product_sku\":[{\"product_sku\":\"NEW\"},"
                              "{\"product_sku\":\"\"}]}");
        c.onSkuProductServiceCodeBarcodeChanged(QStringLiteral("O"));
        pause(f);
        QVERIFY(f.env.waitForHeld(endpoint));
        c.onSkuProductServiceCodeBarcodeChanged(QStringLiteral("N "));
        QVERIFY(c.skuValid.get());
        pause(f);
        QVERIFY(customertest::spinUntil([&] { return c.skuSuggestions.size() == 1; }));
        QVERIFY(f.env.release(endpoint));
        QVERIFY(f.settle());
        QCOMPARE(c.skuSuggestions.size(), qsizetype(1));
        // The answer's product_sku ends up in the item field that a SKU pick reads, so these
        // suggestions can be handed to the same tap handler as catalogue items.
        QCOMPARE(c.skuSuggestions.at(0).skuProductCodeBarcode,
                 std::optional<QString>(QStringLiteral("NEW")));
        QVERIFY(!c.isSkuSuggestionLoading.get());
    }

    // In the edit flow, made with the second argument true, typing a SKU or a brand starts no
    // lookup, while typing a name still does.
    void editFlowAsksOnlyForNames() {
        Fixture f;
        GenericProductServiceController& c = f.make(false, true);
        // A list left over from before is emptied by the typing itself, even though no request
        // will refill it.
        c.skuSuggestions.assignAll({itemFrom("{\"sku_item_code_barcode\":\"X\"}")});
        c.onSkuProductServiceCodeBarcodeChanged(QStringLiteral("ab"));
        c.onBrandManufacturerChanged(QStringLiteral("bo"));
        c.onNameChanged(QStringLiteral("tu"));
        QVERIFY(c.skuSuggestions.isEmpty());
        pause(f);
        // All three texts were typed before the same pause, so once the name request has arrived
        // the others would have been due as well. That is what gives the zero counts below their
        // meaning.
        QVERIFY(f.env.waitFor(kProducts, 1));
        QVERIFY(f.settle());
        QCOMPARE(f.count(QStringLiteral("product_sku_suggestion")), 0);
        QCOMPARE(f.count(QStringLiteral("product_brand_suggestion")), 0);
    }

    // A tap on the empty brand field lists brands without a search text. It loads only when
    // nothing is listed yet, and it leaves the validation flags alone, since the user has not
    // entered anything.
    void brandTapOnAnEmptyField() {
        Fixture f;
        GenericProductServiceController& c = f.make();
        f.env.answer(QStringLiteral("product_brand_suggestion"),
                     "{\"status\":1,\"brand\":[{\"brand_manufacturer\":\"MRF\"},"
                     "{\"brand_manufacturer\":\"CEAT\"}]}");
        // Set by hand so that a tap which cleared the flag would be noticed.
        c.brandManufacturerError.set(true);
        c.onBrandManufacturerTap();
        QVERIFY(c.brandManufacturerError.get()); // flags untouched
        pause(f);
        QVERIFY(customertest::spinUntil([&] { return c.brandSuggestions.size() == 2; }));
        QVERIFY(
            !f.keys(QStringLiteral("product_brand_suggestion")).contains(QStringLiteral("search")));
        QVERIFY(!c.isBrandSuggestionLoading.get());
        // Listed already: a second tap asks nothing.
        c.onBrandManufacturerTap();
        pause(f);
        QVERIFY(f.settle());
        QCOMPARE(f.count(QStringLiteral("product_brand_suggestion")), 1);
        // Choosing a brand, unlike tapping the field, does settle the flags: the error set at the
        // start is cleared and the field becomes valid.
        c.onBrandManufacturerSuggestionTap(c.brandSuggestions.at(1));
        QCOMPARE(c.brandManufacturerController.text(), QStringLiteral("CEAT"));
        QVERIFY(c.brandManufacturerValid.get());
        QVERIFY(!c.brandManufacturerError.get());
        QVERIFY(c.brandSuggestions.isEmpty());
    }

    // An answer with status 0 ends the loading state but leaves the earlier suggestions on show,
    // rather than emptying the list.
    void refusedBrandAnswerKeepsTheSuggestions() {
        Fixture f;
        GenericProductServiceController& c = f.make();
        corvane::ProductBrand shown;
        shown.brandManufacturer = QStringLiteral("Bosch");
        c.brandSuggestions.assignAll({shown});
        f.env.answer(QStringLiteral("product_brand_suggestion"), "{\"status\":0}");
        c.onBrandManufacturerChanged(QStringLiteral("Bo"));
        pause(f);
        // The request must have been made before the loading flag is watched; otherwise the flag
        // could read false because loading had not begun.
        QVERIFY(f.env.waitFor(QStringLiteral("product_brand_suggestion"), 1));
        QVERIFY(customertest::spinUntil([&] { return !c.isBrandSuggestionLoading.get(); }));
        QCOMPARE(c.brandSuggestions.size(), qsizetype(1));
    }

    // The description, the GST rate and the picked state all belong to the HSN code, so emptying
    // the code takes them away with it.
    void hsnEmptiedClearsTheGst() {
        Fixture f;
        GenericProductServiceController& c = f.make();
        // These lines put the form by hand into the state that a pick with an 18 percent rate
        // would leave, so each later check has a value to see cleared.
        corvane::GstTaxData slab;
        slab.id = 2;
        slab.gstPercentage = QStringLiteral("18");
        c.selectedGstTax.set(slab);
        c.gstTaxController.setText(QStringLiteral("18"));
        c.gstTaxValid.set(true);
        c.hsnDescription.set(QStringLiteral("[Goods] Tyres"));
        c.isHsnCodeSelected.set(true);
        f.env.answer(QStringLiteral("hsn_code_search"), "{\"status\":1,\"data\":[]}");
        c.onHsnCodeChanged(QString());
        // Checked before the clock moves: the clearing happens in the handler and does not wait
        // for the search.
        QCOMPARE(c.gstTaxController.text(), QString());
        QCOMPARE(c.selectedGstTax.get(), std::nullopt);
        QVERIFY(!c.gstTaxValid.get());
        QCOMPARE(c.hsnDescription.get(), QString());
        QVERIFY(!c.isHsnCodeSelected.get());
        pause(f);
        QVERIFY(f.env.waitFor(QStringLiteral("hsn_code_search"), 1));
        // The search is made for the empty text (the request leaves an empty text out).
        QCOMPARE(f.keys(QStringLiteral("hsn_code_search")), QStringList({"type"}));
        QCOMPARE(f.sent(QStringLiteral("hsn_code_search"), "type"), QStringLiteral("Goods"));
    }

    // Each row gives a suggestion as JSON, followed by the description, GST text and type expected
    // after the pick.
    void hsnPick_data() {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("gst");
        QTest::addColumn<QString>("type");
        QTest::newRow("with its GST") << QByteArray("{\"id\":5,\"hsn_code\":\"8708\",\"type\":"
                                                    "\"Goods\",\"description\":\"Parts\","
                                                    "\"gst\":\"28\"}")
                                      << "[Goods] Parts"
                                      << "28"
                                      << "Goods";
        // The description keeps the type as it was sent, "[SERVICE] Repair", while the form's own
        // type is brought to the spelling "Service".
        QTest::newRow("without GST") << QByteArray("{\"id\":6,\"hsn_code\":\"9987\",\"type\":"
                                                   "\"SERVICE\",\"description\":\"Repair\"}")
                                     << "[SERVICE] Repair"
                                     << ""
                                     << "Service";
        // With neither type nor description the description stays empty, with no bare brackets,
        // and the type falls back to "Goods".
        QTest::newRow("no type") << QByteArray("{\"id\":7,\"hsn_code\":\"4011\"}") << ""
                                 << ""
                                 << "Goods";
    }
    void hsnPick() {
        QFETCH(QByteArray, code);
        QFETCH(QString, description);
        QFETCH(QString, gst);
        QFETCH(QString, type);
        Fixture f;
        GenericProductServiceController& c = f.make();
        // An older rate is in the field before the pick. In the rows without a GST it must be
        // emptied, so that the rate of a previous code does not stay beside the new one.
        c.gstTaxController.setText(QStringLiteral("18"));
        c.onHsnCodeSuggestionTap(modelFrom<corvane::HsnCodeData>((code)));
        QCOMPARE(c.hsnDescription.get(), description);
        QCOMPARE(c.gstTaxController.text(), gst);
        // The GST field is valid exactly when the picked code brought a rate: true for "28", false
        // for the two rows without one.
        QCOMPARE(c.gstTaxValid.get(), !gst.isEmpty());
        QCOMPARE(c.hsnType.get(), type);
        QVERIFY(c.isHsnCodeSelected.get());
        QVERIFY(c.hsnCodeValid.get());
        QVERIFY(c.selectedHsnId.get().has_value());
    }

    // A changed GST is written back only for a code that was picked and not typed over since. The
    // expected number of update requests is 1, 0 and 0 for the three rows.
    void hsnWriteBack_data() {
        QTest::addColumn<bool>("picked");
        QTest::addColumn<bool>("typedAfter");
        QTest::addColumn<int>("updates");
        QTest::newRow("picked, GST changed by hand") << true << false << 1;
        QTest::newRow("typed, never picked") << false << false << 0;
        QTest::newRow("picked, then typed over") << true << true << 0;
    }
    void hsnWriteBack() {
        QFETCH(bool, picked);
        QFETCH(bool, typedAfter);
        QFETCH(int, updates);
        Fixture f;
        GenericProductServiceController& c = f.make();
        const QString endpoint = QStringLiteral("hsn_code_add_update");
        f.env.answer(endpoint, "{\"status\":1}");
        // Both branches leave "8708" in the code field; only the tap also records which HSN entry
        // it came from. The second row shows that the text alone is not enough for a write-back.
        if (picked)
            c.onHsnCodeSuggestionTap(modelFrom<corvane::HsnCodeData>(
                ("{\"id\":5,\"hsn_code\":\"8708\",\"type\":\"Goods\",\"description\":\"Parts\","
                 "\"gst\":\"18\"}")));
        else
            c.hsnCodeController.setText(QStringLiteral("8708"));
        // Setting the text and calling the handler together stand for the user typing. The handler
        // breaks the tie to the picked entry, so entry 5 must not be updated with a rate meant for
        // "87089".
        if (typedAfter) {
            c.hsnCodeController.setText(QStringLiteral("87089"));
            c.onHsnCodeChanged(QStringLiteral("87089"));
        }
        // The picked entry came with "18", so "28" is a real change made by hand.
        c.gstTaxController.setText(QStringLiteral("28"));
        f.run(c.syncHsnUpdates());
        // Needed for the rows that expect no request: an update still on its way would otherwise
        // be missed by the count.
        QVERIFY(f.settle());
        QCOMPARE(f.count(endpoint), updates);
        if (updates == 0)
            return;
        // Apart from the new rate, the update repeats the picked entry's id, code, type and
        // description.
        QCOMPARE(f.sent(endpoint, "hsn_code_id"), QStringLiteral("5"));
        QCOMPARE(f.sent(endpoint, "hsn_code"), QStringLiteral("8708"));
        QCOMPARE(f.sent(endpoint, "gst"), QStringLiteral("28"));
        QCOMPARE(f.sent(endpoint, "type"), QStringLiteral("Goods"));
        QCOMPARE(f.sent(endpoint, "description"), QStringLiteral("Parts"));
    }

    // The picked vehicle has a brand, variant, type and fuel, but neither category nor gear type.
    // What it names is chosen from the fetched lists, and what it lacks stays unchosen and not
    // valid.
    void vehicleNameWithATypeButNoCategory() {
        Fixture f;
        GenericProductServiceController& c = f.make();
        c.coreBusinessName.set(QStringLiteral("TYRE SHOP"));
        f.env.answer(QStringLiteral("vehicle_categorylist"),
                     "{\"status\":1,\"vehicle_category\":[{\"id\":1,\"name\":\"Car\"}]}");
        f.env.answer(QStringLiteral("fuel_typelist"),
                     "{\"status\":1,\"fuel_type\":[{\"id\":3,\"name\":\"Diesel\"}]}");
        f.env.answer(QStringLiteral("gear_typelist"),
                     "{\"status\":1,\"gear_type\":[{\"id\":1,\"name\":\"Manual\"}]}");
        // The wanted type 7 is second in the list, so choosing the first row would be noticed.
        f.env.answer(QStringLiteral("vehicle_typelist"),
                     "{\"status\":1,\"vehicle_type\":[{\"id\":6,\"name\":\"Hatch\"},"
                     "{\"id\":7,\"name\":\"SUV\"}]}");
        f.env.answer(QStringLiteral("vehicle_company_suggestion"),
                     "{\"status\":1,\"company\":[{\"name\":\"Tata\"}]}");
        f.env.answer(QStringLiteral("vehicle_variant_suggestion"),
                     "{\"status\":1,\"v_variant\":[{\"name\":\"XZ\"},{\"name\":\"XZ+\"}]}");
        const auto picked = modelFrom<corvane::FetchVehicleNameVName>(
            ("{\"id\":1,\"v_name\":\"Nexon\",\"v_company\":{\"id\":2,\"name\":\"Tata\"},"
             "\"v_variant\":{\"id\":3,\"name\":\"XZ\"},\"v_type\":{\"id\":7},"
             "\"fuel_type\":{\"id\":3}}"));
        f.run(c.onVehicleNameSuggestionTap(picked));
        QCOMPARE(c.vehicleNameController.text(), QStringLiteral("Nexon"));
        QCOMPARE(c.vehicleBrandController.text(), QStringLiteral("Tata"));
        QVERIFY(c.vehicleVariantValid.get());
        QCOMPARE(f.lists().selectedVehicleCategory.get(), std::nullopt);
        QVERIFY(!f.lists().vehicleCategoryValid.get());
        // With no category to narrow by, the vehicle types are asked for without parameters. The
        // check on type 7 below shows that the request was still made and its answer used.
        QCOMPARE(f.keys(QStringLiteral("vehicle_typelist")), QStringList());
        QCOMPARE(f.lists().selectedVehicleType.get()->id, std::optional<qint64>(7));
        QVERIFY(f.lists().vehicleTypeValid.get());
        QCOMPARE(f.lists().selectedFuelType.get()->id, std::optional<qint64>(3));
        // A gear type is on offer, but the picked vehicle names none, so the single row is not
        // chosen by default.
        QVERIFY(!f.lists().gearTypeValid.get());
        // The variant lookup carries type 7, so the vehicle type has to be known before this
        // request goes out.
        QCOMPARE(f.sent(QStringLiteral("vehicle_variant_suggestion"), "vehicle_type_id"),
                 QStringLiteral("7"));
        QCOMPARE(f.sent(QStringLiteral("vehicle_variant_suggestion"), "search"),
                 QStringLiteral("XZ"));
        // Both variants whose names begin with the searched "XZ" stay on offer after the pick, so
        // the user can still change to "XZ+".
        QCOMPARE(c.vehicleVariantSuggestions.size(), qsizetype(2));
        QCOMPARE(c.vehicleBrandSuggestions.size(), qsizetype(1));
    }

    void vehicleTyping() {
        Fixture f;
        GenericProductServiceController& c = f.make();
        // Blank entries are enough here: the test only looks at whether the lists are emptied.
        c.vehicleBrandSuggestions.assignAll({corvane::FetchVehicleCompanyCompany{}});
        c.vehicleVariantSuggestions.assignAll({corvane::VehicleVariantVVariant{}});
        // A variant typed before any vehicle type is chosen asks nothing.
        c.onVehicleVariantChanged(QStringLiteral("XZ"));
        QVERIFY(c.vehicleVariantSuggestions.isEmpty());
        // The typed variant is still accepted as valid; only the lookup depends on a vehicle type.
        QVERIFY(c.vehicleVariantValid.get());
        // An emptied vehicle name empties the brand and variant suggestions at once.
        c.vehicleVariantSuggestions.assignAll({corvane::VehicleVariantVVariant{}});
        c.validationStarted.set(true);
        c.vehicleNameError.set(true);
        // A single space counts as an emptied name, so the brand and variant suggestions go at
        // once while the name lookup still waits for the delay.
        c.onVehicleNameChanged(QStringLiteral(" "));
        QVERIFY(c.vehicleBrandSuggestions.isEmpty());
        QVERIFY(c.vehicleVariantSuggestions.isEmpty());
        QVERIFY(c.vehicleNameError.get()); // kept while the check's results were on show
        // The edit ends the validation run, so the error seen above belongs to the run that was on
        // show when the text changed.
        QVERIFY(!c.validationStarted.get());
        pause(f);
        QVERIFY(f.env.waitFor(QStringLiteral("vehicle_name_suggestion"), 1));
        QCOMPARE(f.sent(QStringLiteral("vehicle_name_suggestion"), "search"), QString());
        QVERIFY(f.settle());
        // Counted over the whole test: neither the variant typed without a vehicle type nor the
        // emptied name may ask for variants.
        QCOMPARE(f.count(QStringLiteral("vehicle_variant_suggestion")), 0);
    }

    // Choosing a year sets the number, its text and the valid flag together, and choosing none
    // clears all three. A choice also ends a validation run, as typing does.
    void manufacturingYearAndColours() {
        Fixture f;
        GenericProductServiceController& c = f.make();
        c.validationStarted.set(true);
        c.onManufacturingYearSelected(2021);
        QCOMPARE(c.manufacturingYear.get(), std::optional<qint64>(2021));
        QCOMPARE(c.manufacturingYearController.text(), QStringLiteral("2021"));
        QVERIFY(c.manufacturingYearValid.get());
        QVERIFY(!c.validationStarted.get());
        c.onManufacturingYearSelected(std::nullopt);
        QCOMPARE(c.manufacturingYear.get(), std::nullopt);
        QCOMPARE(c.manufacturingYearController.text(), QString());
        QVERIFY(!c.manufacturingYearValid.get());
        corvane::VehicleColorVehicleColor white;
        white.id = 1;
        c.onVehicleColorSelected(white);
        QCOMPARE(c.selectedVehicleColor.get()->id, std::optional<qint64>(1));
        c.onNumberPlateColorSelected(std::nullopt);
        QCOMPARE(c.selectedNumberPlateColor.get(), std::nullopt);
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so its generated moc code is included here,
// after the class definition it needs.
VELKORA_TEST(CatalogueSuggestionsTest)
#include "tst_catalogue_suggestions.moc"
