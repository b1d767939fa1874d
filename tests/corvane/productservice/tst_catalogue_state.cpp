// The catalogue controller's own state: start values, GST modes, row edits, quantity fields,
// serial-number rows, the GST slab choice, resets and closing.
#include "catalogue_fixture.h"

#include "support/test_registry.h"

#include <QPointer>
#include <QTest>

using catalogtest::Fixture;
using catalogtest::texts;
using corvane::GenericProductServiceController;
using corvane::GstTaxData;
using corvane::TextEditingController;

namespace {

// Only the id and the percentage are filled in. The percentage is text, so a test can give "18"
// and "18.00" as different spellings of one rate.
GstTaxData slab(qint64 id, const QString& percentage) {
    GstTaxData one;
    one.id = id;
    one.gstPercentage = percentage;
    return one;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named X_data supplies the rows that X reads
// with QFETCH. QFETCH finds a column by name and expects the declared type, so renaming or
// retyping a column means changing both slots. Each test builds its own Fixture, which also holds
// the settings and shared lists that the controller works with.
class CatalogueStateTest : public QObject {
    Q_OBJECT

private slots:
    void initAddsTheOneSpecificationRow() {
        Fixture f;
        // The last argument holds back initialize(), so the test can look at the controller as
        // constructed: one SKU row and one name row are already there, while the specification row
        // appears only with initialize().
        GenericProductServiceController& c = f.make(false, false, {}, false);
        QCOMPARE(c.specificationRows.size(), qsizetype(0));
        QCOMPARE(c.similarProductServiceSkuControllers.size(), qsizetype(1));
        QCOMPARE(c.similarProductServiceNameControllers.size(), qsizetype(1));
        c.initialize();
        QCOMPARE(c.specificationRows.size(), qsizetype(1));
        QCOMPARE(c.serialNoFlag.get(), QStringLiteral("No"));
        QCOMPARE(c.stockMaintain.get(), QStringLiteral("Yes"));
        QCOMPARE(c.hsnType.get(), QStringLiteral("Goods"));
        QCOMPARE(GenericProductServiceController::unitOptions.first(), QStringLiteral("Piece"));
        QCOMPARE(GenericProductServiceController::unitOptions.last(), QStringLiteral("Service"));
        // The HSN search type follows the service flag from now on.
        c.isService.set(true);
        QCOMPARE(c.hsnType.get(), QStringLiteral("Service"));
    }

    void initGstModes_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("gst");
        QTest::addColumn<int>("subGst");
        QTest::addColumn<QString>("selling");
        QTest::addColumn<QString>("purchase");
        // The columns are the flow, the two settings switches and the modes expected after
        // initialize(). "With GST" needs both switches: with GST at 1 and sub-GST at 0, both modes
        // fall back to "Without GST".
        QTest::newRow("add, GST and sub-GST on") << false << 1 << 1 << "With GST"
                                                 << "With GST";
        QTest::newRow("add, sub-GST off") << false << 1 << 0 << "Without GST"
                                          << "Without GST";
        // The edit flow leaves the selling mode for the item load; an empty purchase mode
        // always takes the default.
        QTest::newRow("edit") << true << 1 << 1 << ""
                              << "With GST";
    }
    void initGstModes() {
        QFETCH(bool, edit);
        QFETCH(int, gst);
        QFETCH(int, subGst);
        QFETCH(QString, selling);
        QFETCH(QString, purchase);
        Fixture f;
        f.settings().isGst.set(gst);
        f.settings().isSubGst.set(subGst);
        // The controller is built by hand because the edit flag and the price text must be in
        // place before initialize() reads them. The text "120" then shows which flow ran: adding
        // empties it, editing keeps it.
        f.c = std::make_shared<GenericProductServiceController>();
        f.c->isEdit.set(edit);
        f.c->mrpController.setText(QStringLiteral("120"));
        f.c->initialize();
        QCOMPARE(f.c->sellingPriceGstMode.get(), selling);
        QCOMPARE(f.c->purchasePriceGstMode.get(), purchase);
        // The add flow starts with empty prices; the edit flow keeps them.
        QCOMPARE(f.c->mrpController.text(), edit ? QStringLiteral("120") : QString());
    }

    // Covers settings that arrive after the form has opened. With the switches still off, an edit
    // form starts with an empty selling mode and "Without GST" for purchase. The later switch may
    // fill the first but must not replace the second.
    void gstSwitchLoadedLaterFillsOnlyEmptyModes() {
        Fixture f;
        f.settings();
        GenericProductServiceController& c = f.make(false, true);
        QCOMPARE(c.sellingPriceGstMode.get(), QString());
        QCOMPARE(c.purchasePriceGstMode.get(), QStringLiteral("Without GST"));
        // Sub-GST goes on first, so both switches are on when isGst changes. GST alone stands for
        // "Without GST", and a mode that has been filled is no longer replaced, so the order of
        // these two lines matters.
        f.settings().isSubGst.set(1);
        f.settings().isGst.set(1);
        QCOMPARE(c.sellingPriceGstMode.get(), QStringLiteral("With GST"));
        QCOMPARE(c.purchasePriceGstMode.get(), QStringLiteral("Without GST"));
    }

    void normalizeTaxTypes_data() {
        QTest::addColumn<QString>("selling");
        QTest::addColumn<QString>("purchase");
        QTest::addColumn<QString>("sellingAfter");
        QTest::addColumn<QString>("purchaseAfter");
        // With both switches on, the default is "With GST". The purchase value "Without GST"
        // differs from it, so this row proves that a given mode survives initialize() and is not
        // just filled in again.
        QTest::newRow("kept") << "With GST"
                              << "Without GST"
                              << "With GST"
                              << "Without GST";
        // Free wording is mapped to one of the two modes: "exclusive, without gst" becomes
        // "Without GST" and "Inclusive" becomes "With GST".
        QTest::newRow("other words") << "exclusive, without gst"
                                     << "Inclusive"
                                     << "Without GST"
                                     << "With GST";
        // An empty selling mode stays empty in the edit flow. The word "null" in the purchase mode
        // is not kept as a mode; it ends as "With GST", which is the default here.
        QTest::newRow("empty and null") << ""
                                        << "null"
                                        << ""
                                        << "With GST";
    }
    void normalizeTaxTypes() {
        QFETCH(QString, selling);
        QFETCH(QString, purchase);
        QFETCH(QString, sellingAfter);
        QFETCH(QString, purchaseAfter);
        Fixture f;
        f.settings().isGst.set(1);
        f.settings().isSubGst.set(1);
        // An edit form given its modes before it starts keeps them, read as the two modes.
        GenericProductServiceController& c = f.make(false, true, {}, false);
        c.sellingPriceGstMode.set(selling);
        c.purchasePriceGstMode.set(purchase);
        c.initialize();
        QCOMPARE(c.sellingPriceGstMode.get(), sellingAfter);
        QCOMPARE(c.purchasePriceGstMode.get(), purchaseAfter);
    }

    void formatDouble_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Whole values lose their decimals and other values get two, so 5.0 shows as "5" and 5.5
        // as "5.50".
        QTest::newRow("whole") << 5.0 << "5";
        QTest::newRow("half") << 5.5 << "5.50";
        // The double nearest to 2.675 lies slightly below it, so two decimals give "2.67" and not
        // "2.68". A change to decimal rounding would break this row.
        QTest::newRow("paise") << 2.675 << "2.67";
        QTest::newRow("negative") << -3.0 << "-3";
        QTest::newRow("zero") << 0.0 << "0";
    }
    // The stock quantity of an item loaded from the server, as its field shows it.
    void formatDouble() {
        QFETCH(double, value);
        QFETCH(QString, text);
        Fixture f;
        GenericProductServiceController& c = f.make();
        // The quantity travels as a quoted string, so the value is parsed from text before it is
        // formatted for the field. QByteArray::number writes six significant digits, enough to
        // carry 2.675 unchanged.
        f.env.answer(QStringLiteral("product_list"),
                     "{\"status\":1,\"vehicle_parts\":[{\"id\":5,\"stock_quantity\":\"" +
                         QByteArray::number(value) + "\"}]}");
        f.run(c.fetchShopListDetail(QStringLiteral("5")));
        QCOMPARE(c.stockQtyController.text(), text);
    }

    void vehicleFlow_data() {
        QTest::addColumn<QString>("business");
        QTest::addColumn<bool>("service");
        QTest::addColumn<bool>("vehicleFlow");
        QTest::addColumn<bool>("showVehicle");
        // The business name is compared without regard to case or surrounding blanks. The vehicle
        // flow depends on the name alone, while the vehicle fields also need the item to be a
        // product: a service of a tyre shop is in the flow but shows no fields.
        QTest::newRow("blanks, small letters") << " tyre shop " << false << true << true;
        QTest::newRow("mixed case") << "Puncture Repair Service" << false << true << true;
        QTest::newRow("service of a tyre shop") << "TYRE SHOP" << true << true << false;
        QTest::newRow("other business") << "GARAGE" << false << false << false;
    }
    void vehicleFlow() {
        QFETCH(QString, business);
        QFETCH(bool, service);
        QFETCH(bool, vehicleFlow);
        QFETCH(bool, showVehicle);
        Fixture f;
        GenericProductServiceController& c = f.make(service);
        c.coreBusinessName.set(business);
        QCOMPARE(c.isCoreBusinessVehicleFlow(), vehicleFlow);
        QCOMPARE(c.shouldShowVehicleFields(), showVehicle);
    }

    void rowEdits() {
        Fixture f;
        GenericProductServiceController& c = f.make();
        // The only product attribute row stays; indexes outside the rows change nothing.
        const QPointer<TextEditingController> only = c.specificationRows.at(0).name;
        c.removeSpecificationRow(0);
        QCOMPARE(c.specificationRows.size(), qsizetype(1));
        c.addSpecificationRow();
        // Two rows exist here, so the valid indexes are 0 and 1; -1 and 2 test just outside both
        // ends.
        c.removeSpecificationRow(-1);
        c.removeSpecificationRow(2);
        QCOMPARE(c.specificationRows.size(), qsizetype(2));
        c.removeSpecificationRow(0);
        QCOMPARE(c.specificationRows.size(), qsizetype(1));
        QVERIFY(only.isNull()); // released with its row

        // SKU rows have no minimum, unlike specification rows: bad indexes are ignored, but
        // removing row 0 may leave the list empty.
        c.removeSimilarProductServiceSkuRow(1);
        c.removeSimilarProductServiceSkuRow(-1);
        QCOMPARE(c.similarProductServiceSkuControllers.size(), qsizetype(1));
        const QPointer<TextEditingController> sku = c.similarProductServiceSkuControllers.at(0);
        c.removeSimilarProductServiceSkuRow(0);
        QVERIFY(c.similarProductServiceSkuControllers.isEmpty());
        QVERIFY(sku.isNull());

        c.addSimilarProductServiceNameRow();
        // The text marks the second row, so the check below proves that index 0 removed the first
        // row and the other one kept its content.
        c.similarProductServiceNameControllers.at(1)->setText(QStringLiteral("Brake shoe"));
        c.removeSimilarProductServiceNameRow(0);
        QCOMPARE(texts(c.similarProductServiceNameControllers.get()),
                 QStringList({QStringLiteral("Brake shoe")}));
    }

    void quantities_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("marketplace");
        QTest::addColumn<bool>("validationStarted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("valid");
        // In the add flow a negative quantity is refused: the value becomes 0 and the error mark
        // goes up. The edit flow in the next row accepts -3 as it stands.
        QTest::newRow("negative, add") << false << "" << false << "-3" << 0.0 << true << false;
        QTest::newRow("negative, edit") << true << "" << false << "-3" << -3.0 << false << true;
        // Empty input is neither an error nor valid; it just counts as 0. It becomes an error for
        // the stock quantity when the item is sold on the marketplace.
        QTest::newRow("empty") << false << "" << false << "" << 0.0 << false << false;
        QTest::newRow("blanks around") << false << "" << false << " 4.5 " << 4.5 << false << true;
        QTest::newRow("no number") << false << "" << false << "abc" << 0.0 << true << false;
        QTest::newRow("empty, on the marketplace")
            << false << "yes" << false << "" << 0.0 << true << false;
        QTest::newRow("empty, not on the marketplace")
            << false << "No" << false << "" << 0.0 << false << false;
        // A failed check's mark stays until the check runs again.
        QTest::newRow("valid while validation started")
            << false << "" << true << "7" << 7.0 << true << true;
    }
    void quantities() {
        QFETCH(bool, edit);
        QFETCH(QString, marketplace);
        QFETCH(bool, validationStarted);
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(bool, error);
        QFETCH(bool, valid);
        Fixture f;
        GenericProductServiceController& c = f.make(false, edit);
        c.isSellProduct.set(marketplace);
        // The 99 matches no expected value, so a row expecting 0 passes only if the update really
        // wrote it.
        c.stockQty.set(99.0);
        // The error mark starts raised only in the row where validation has started. There the
        // valid text "7" sets the value and the valid mark, and the old error mark has to remain.
        c.stockQtyError.set(validationStarted);
        c.validationStarted.set(validationStarted);
        c.updateStockQtyFromText(text);
        QCOMPARE(c.stockQty.get(), value);
        QCOMPARE(c.stockQtyError.get(), error);
        QCOMPARE(c.stockQtyValid.get(), valid);
        // The other two fields follow the same rule (without the marketplace case).
        if (!marketplace.isEmpty())
            return;
        c.minStockQtyError.set(validationStarted);
        c.updateMinStockQtyFromText(text);
        QCOMPARE(c.minStockQty.get(), value);
        QCOMPARE(c.minStockQtyError.get(), error);
        c.openingQtyError.set(validationStarted);
        c.updateOpeningQtyFromText(text);
        QCOMPARE(c.openingQty.get(), value);
        QCOMPARE(c.openingQtyValid.get(), valid);
    }

    void serialRowsFollowTheQuantities() {
        Fixture f;
        GenericProductServiceController& c = f.make();
        // The flag is set before the quantities, because the rows are built as the quantities
        // change. Their number is stock plus opening quantity: 2 + 1 gives 3.
        c.serialNoFlag.set(QStringLiteral("Yes"));
        c.updateStockQtyFromText(QStringLiteral("2"));
        c.updateOpeningQtyFromText(QStringLiteral("1"));
        QCOMPARE(c.serialNoControllers.size(), qsizetype(3));
        c.serialNoControllers.at(0)->setText(QStringLiteral("SN-1"));
        c.serialNoControllers.at(1)->setText(QStringLiteral("SN-2"));
        c.serialNoControllers.at(2)->setText(QStringLiteral("SN-3"));
        const QPointer<TextEditingController> third = c.serialNoControllers.at(2);

        // The total falls to 1 + 1 = 2. Rows are dropped from the end, so the serial numbers
        // already typed in the first rows survive.
        c.updateStockQtyFromText(QStringLiteral("1"));
        QCOMPARE(texts(c.serialNoControllers.get()), QStringList({"SN-1", "SN-2"}));
        QVERIFY(third.isNull());

        // Fractions are cut off, not rounded: once the opening quantity is empty and counts as 0,
        // a stock of 2.7 gives 2 rows, where rounding would give 3. The typed serial numbers
        // survive the row added and dropped in between.
        c.updateStockQtyFromText(QStringLiteral("2.7"));
        c.updateOpeningQtyFromText(QString());
        QCOMPARE(texts(c.serialNoControllers.get()), QStringList({"SN-1", "SN-2"}));

        c.serialNoFlag.set(QStringLiteral("yes")); // only "Yes" turns the rows on
        c.syncSerialNoControllers();
        QVERIFY(c.serialNoControllers.isEmpty());
        // Switching the rows off destroyed them, so turning the flag on again builds two blank
        // rows from the unchanged quantities and does not bring the old texts back.
        c.serialNoFlag.set(QStringLiteral("Yes"));
        c.syncSerialNoControllers();
        QCOMPARE(texts(c.serialNoControllers.get()), QStringList({"", ""}));

        // Edit flow: a negative stock builds no rows.
        c.isEdit.set(true);
        c.updateStockQtyFromText(QStringLiteral("-3"));
        QVERIFY(c.serialNoControllers.isEmpty());
    }

    void serialRowsAreBounded() {
        Fixture f;
        GenericProductServiceController& c = f.make();
        c.serialNoFlag.set(QStringLiteral("Yes"));
        // The cap limits the rows, not the quantity: stockQty keeps the full 100000 while the list
        // stops at kMaxSerialNoRows. Falling to 4 afterwards shows that the list still follows the
        // quantity below the cap.
        c.updateStockQtyFromText(QStringLiteral("100000"));
        QCOMPARE(c.stockQty.get(), 100000.0);
        QCOMPARE(c.serialNoControllers.size(),
                 qsizetype(GenericProductServiceController::kMaxSerialNoRows));
        c.updateStockQtyFromText(QStringLiteral("4"));
        QCOMPARE(c.serialNoControllers.size(), qsizetype(4));
    }

    void gstSlabByPercentage_data() {
        QTest::addColumn<QString>("percentage");
        QTest::addColumn<bool>("given");
        QTest::addColumn<qint64>("slabId"); // 0: none selected
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // Slabs are matched by number, not by spelling, so "18" finds the slab written "18.00",
        // and the field then shows the slab's own text.
        QTest::newRow("whole number meets 18.00") << "18" << true << qint64(2) << "18.00" << true;
        QTest::newRow("one decimal") << "18.0" << true << qint64(2) << "18.00" << true;
        QTest::newRow("same text") << "28" << true << qint64(3) << "28" << true;
        // An unknown percentage leaves the earlier choice alone, whereas an empty or absent one
        // removes the selected slab. In both cases the field text stays and the valid mark is not
        // set.
        QTest::newRow("unknown leaves all") << "12" << true << qint64(1) << "before" << false;
        QTest::newRow("empty clears") << "" << true << qint64(0) << "before" << false;
        QTest::newRow("none clears") << "" << false << qint64(0) << "before" << false;
    }
    void gstSlabByPercentage() {
        QFETCH(QString, percentage);
        QFETCH(bool, given);
        QFETCH(qint64, slabId);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        Fixture f;
        GenericProductServiceController& c = f.make();
        f.lists().gstTaxList.assignAll({slab(1, QStringLiteral("5")),
                                        slab(2, QStringLiteral("18.00")),
                                        slab(3, QStringLiteral("28"))});
        // A slab and a text are in place beforehand, so the rows can tell "left alone" from
        // "cleared".
        c.selectedGstTax.set(slab(1, QStringLiteral("5")));
        c.gstTaxController.setText(QStringLiteral("before"));
        c.setGstTaxByPercentage(given ? std::optional<QString>(percentage) : std::nullopt);
        // No selection reads as 0 and a selected slab without an id as -1, so the two cannot be
        // confused.
        QCOMPARE(c.selectedGstTax.get() ? c.selectedGstTax.get()->id.value_or(-1) : 0, slabId);
        QCOMPARE(c.gstTaxController.text(), text);
        QCOMPARE(c.gstTaxValid.get(), valid);
    }

    void resetFormClearsToDefaults() {
        Fixture f;
        f.settings().isGst.set(1);
        f.settings().isSubGst.set(1);
        // The form is a service in the edit flow, so both flags are true and the checks at the end
        // can show that the reset keeps them.
        GenericProductServiceController& c = f.make(true, true);
        c.addSpecificationRow();
        c.addSpecificationRow();
        c.specificationRows.at(0).name->setText(QStringLiteral("Colour"));
        c.addSimilarProductServiceSkuRow();
        c.addSimilarProductServiceNameRow();
        c.nameController.setText(QStringLiteral("Oil change"));
        c.hsnCodeController.setText(QStringLiteral("9987"));
        c.serialNoFlag.set(QStringLiteral("Yes"));
        c.updateStockQtyFromText(QStringLiteral("3"));
        c.updateMinStockQtyFromText(QStringLiteral("1"));
        c.sellingPriceGstMode.set(QStringLiteral("Without GST"));
        c.productServiceId.set(QStringLiteral("12"));
        c.isHsnCodeSelected.set(true);
        c.selectedHsnId.set(4);
        c.nameError.set(true);
        c.purchasePriceValid.set(true);
        f.lists().vehicleTypeError.set(true);
        c.validationStarted.set(true);
        c.isGst.set(false);
        c.coreBusinessName.set(QStringLiteral("TYRE SHOP"));
        c.images.add({QStringLiteral("/tmp/a.png"), QString()});
        // These watch the last of the three specification rows and the first of the three serial
        // rows, to show that the reset frees the rows it drops.
        const QPointer<TextEditingController> oldSpec = c.specificationRows.at(2).value;
        const QPointer<TextEditingController> oldSerial = c.serialNoControllers.at(0);

        c.resetForm();
        QCOMPARE(c.specificationRows.size(), qsizetype(1));
        QCOMPARE(c.specificationRows.at(0).name->text(), QString());
        QCOMPARE(texts(c.similarProductServiceSkuControllers.get()), QStringList({""}));
        QCOMPARE(texts(c.similarProductServiceNameControllers.get()), QStringList({""}));
        QVERIFY(c.serialNoControllers.isEmpty());
        QVERIFY(oldSpec.isNull());
        QVERIFY(oldSerial.isNull());
        QCOMPARE(c.nameController.text(), QString());
        QCOMPARE(c.hsnCodeController.text(), QString());
        QCOMPARE(c.stockQty.get(), 0.0);
        QCOMPARE(c.minStockQty.get(), 0.0);
        QCOMPARE(c.serialNoFlag.get(), QStringLiteral("No"));
        // The reset puts the default back even in the edit flow, where initialize() leaves an
        // empty selling mode alone. The default comes from the two settings switches, both 1 here,
        // and not from the controller's own isGst, which is false.
        QCOMPARE(c.sellingPriceGstMode.get(), QStringLiteral("With GST"));
        QCOMPARE(c.productServiceId.get(), std::nullopt);
        QVERIFY(!c.isHsnCodeSelected.get());
        QCOMPARE(c.selectedHsnId.get(), std::nullopt);
        QVERIFY(!c.nameError.get());
        QVERIFY(!c.purchasePriceValid.get());
        // This flag lives in the shared lists and not in the controller, so the reset has to reach
        // beyond its own fields.
        QVERIFY(!f.lists().vehicleTypeError.get());
        QVERIFY(!c.validationStarted.get());
        QVERIFY(c.images.isEmpty());
        // What the reset leaves.
        QVERIFY(c.isEdit.get());
        QVERIFY(c.isService.get());
        QVERIFY(!c.isGst.get());
        QCOMPARE(c.coreBusinessName.get(), QStringLiteral("TYRE SHOP"));
    }

    void flagResets() {
        Fixture f;
        GenericProductServiceController& c = f.make();
        // Raises the same eight marks before each reset, since the reset before it has cleared
        // some of them. A mark still set afterwards was therefore left by that reset alone.
        const auto raise = [&c, &f] {
            for (auto* flag :
                 {&c.nameError, &c.nameValid, &c.unitError, &c.unitValid, &c.openingQtyError,
                  &c.purchasePriceValid, &f.lists().fuelTypeError, &f.lists().fuelTypeValid})
                flag->set(true);
        };
        raise();
        c.resetErrorStates();
        QVERIFY(!c.nameError.get());
        QVERIFY(!c.unitError.get());
        QVERIFY(!f.lists().fuelTypeError.get());
        QVERIFY(c.nameValid.get());
        QVERIFY(c.openingQtyError.get()); // only the full reset clears the extra pairs
        raise();
        c.resetSuccessStates();
        QVERIFY(!c.nameValid.get());
        QVERIFY(!f.lists().fuelTypeValid.get());
        QVERIFY(c.unitValid.get()); // the unit's valid mark is not among them
        QVERIFY(c.purchasePriceValid.get());
        QVERIFY(c.nameError.get());
        raise();
        c.resetForm();
        // The full reset covers both groups as well as the marks that the two partial resets
        // leave, such as unitValid, openingQtyError and purchasePriceValid.
        for (auto* flag : {&c.nameError, &c.nameValid, &c.unitValid, &c.openingQtyError,
                           &c.purchasePriceValid, &f.lists().fuelTypeError})
            QVERIFY(!flag->get());
    }

    void closeReleasesRowsAndWaits() {
        Fixture f;
        int started = 0;
        GenericProductServiceController& c =
            f.make(false, false, [&started](GenericProductServiceController*) -> QCoro::Task<> {
                ++started;
                co_return;
            });
        QCOMPARE(started, 1);
        const QPointer<TextEditingController> spec = c.specificationRows.at(0).name;
        const QPointer<TextEditingController> sku = c.similarProductServiceSkuControllers.at(0);
        bool ran = false;
        // Both delayed actions are pending when close() runs. If one were not cancelled, moving
        // the clock on by 600 below would be its chance to set ran.
        c.nameDebounce.run([&ran] { ran = true; });
        c.hsnDebounce.run([&ran] { ran = true; });
        // The settings listener fills only empty modes, so the mode is emptied first. A listener
        // still alive after close() would write a mode here when isGst changes, and the last check
        // would fail.
        c.sellingPriceGstMode.set(QString());
        c.close();
        QVERIFY(!c.nameDebounce.isPending());
        QVERIFY(!c.hsnDebounce.isPending());
        QVERIFY(spec.isNull());
        QVERIFY(sku.isNull());
        f.env.clock->advance(600);
        QVERIFY(!ran);
        // The settings listener ended with it.
        f.settings().isGst.set(1);
        QCOMPARE(c.sellingPriceGstMode.get(), QString());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the .moc file has to be included after the class
// definition; without it the meta-object code that Qt Test uses to find the slots would be
// missing.
VELKORA_TEST(CatalogueStateTest)
#include "tst_catalogue_state.moc"
