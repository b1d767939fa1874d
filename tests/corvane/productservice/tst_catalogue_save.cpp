// The catalogue controller's checks and saves: the first validation pass, the full check rule
// by rule, the service and product bodies on the wire, the serial-number refusal and the
// outcomes of a save.
#include "catalogue_fixture.h"

#include "platform/async/pending_result.h"
#include "support/refused_port.h"
#include "support/test_registry.h"

#include <QTemporaryDir>
#include <QTest>

#include <boost/json/parse.hpp>

using catalogtest::Fixture;
using corvane::GenericProductServiceController;
using corvane::GstTaxData;

namespace {

// A service the checks pass: name, selling price and unit.
void fillService(GenericProductServiceController& c) {
    // These are the fields a new service needs when GST is off; no MRP, stock or HSN code is among
    // them. Tests start from this and then add or spoil something.
    c.nameController.setText(QStringLiteral("Oil Change"));
    c.sellingPriceController.setText(QStringLiteral("100"));
    c.unitOfMeasure.set(QStringLiteral("Hour"));
}

void fillProduct(GenericProductServiceController& c) {
    c.nameController.setText(QStringLiteral("Brake Pad"));
    c.sellingPriceController.setText(QStringLiteral("450.50"));
    c.unitOfMeasure.set(QStringLiteral("Piece"));
}

// The wording differs from the built-in texts such as "Service Created", so a toast showing it
// must have taken it from the answer.
const QByteArray kCreated = R"({"status":1,"message":"Saved fine"})";

QString endpointOf(bool service, bool update) {
    return QString::fromLatin1(service ? "service_" : "product_") +
           QString::fromLatin1(update ? "update" : "create");
}

} // namespace

// Validation alone is tested through validateFields and triggerInitialValidation; everything else
// goes through productServiceRegistration or productServiceUpdate and is judged by the recorded
// request, the toast and the flags left behind. Each test has a Fixture of its own, so no request
// count carries over.
class CatalogueSaveTest : public QObject {
    Q_OBJECT

private slots:
    void serviceWithoutGstOnTheWire() {
        Fixture f;
        // The two arguments choose the form: the first makes it a service, the second an edit of
        // an existing item.
        GenericProductServiceController& c = f.make(true, false);
        fillService(c);
        f.env.answer(QStringLiteral("service_create"), kCreated);
        f.run(c.productServiceRegistration(nullptr));
        QCOMPARE(f.count(QStringLiteral("service_create")), 1);
        const testsupport::RecordedRequest request = f.last(QStringLiteral("service_create"));
        // With no local picture to upload the body is plain JSON; a picture turns it into
        // multipart, as the next test shows.
        QVERIFY(request.isJson());
        // Empty texts stay off the wire.
        QCOMPARE(
            f.keys(QStringLiteral("service_create")),
            QStringList({"name", "selling_price", "selling_price_gst", "purchase_price_gst", "qty",
                         "reverse_charge", "unit_of_measure", "specifications", "is_gst"}));
        const auto sent = [&](const char* key) {
            return f.sent(QStringLiteral("service_create"), key);
        };
        QCOMPARE(sent("name"), QStringLiteral("Oil Change"));
        QCOMPARE(sent("selling_price"), QStringLiteral("100"));
        QCOMPARE(sent("selling_price_gst"), QStringLiteral("Without GST"));
        QCOMPARE(sent("purchase_price_gst"), QStringLiteral("Without GST"));
        // Without a typed quantity the number is still sent, and with a decimal: "0.0" rather than
        // "0" or an absent key.
        QCOMPARE(sent("qty"), QStringLiteral("0.0"));
        QCOMPARE(sent("reverse_charge"), QStringLiteral("no"));
        QCOMPARE(sent("unit_of_measure"), QStringLiteral("Hour"));
        // No attribute row was filled, so the list is empty but still present in the body, unlike
        // an empty text.
        QCOMPARE(sent("specifications"), QStringLiteral("[]"));
        QCOMPARE(sent("is_gst"), QStringLiteral("1"));
        QCOMPARE(f.env.app->toastText(), QStringLiteral("Saved fine"));
    }

    void pictureGoesAsMultipart() {
        Fixture f;
        GenericProductServiceController& c = f.make(true, false);
        fillService(c);
        // The directory removes itself and its files when the test ends, so it has to outlive the
        // save that reads the picture.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("front.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("png-bytes");
        // Closing writes out the buffered bytes; from an open file the upload could read nothing
        // or just a part.
        file.close();
        // A stored picture is not sent again.
        c.images.assignAll({{.localPath = {}, .url = QStringLiteral("http://x/old.png")},
                            {.localPath = path, .url = {}}});
        f.env.answer(QStringLiteral("service_create"), kCreated);
        f.run(c.productServiceRegistration(nullptr));
        const testsupport::RecordedRequest request = f.last(QStringLiteral("service_create"));
        QVERIFY(request.isMultipart());
        QCOMPARE(request.field(QStringLiteral("name")), QStringLiteral("Oil Change"));
        QCOMPARE(request.field(QStringLiteral("qty")), QStringLiteral("0.0"));
        // Only the entry with a local path becomes a part, so one part is expected from two
        // images.
        const auto files = request.partsNamed(QStringLiteral("image[]"));
        QCOMPARE(files.size(), qsizetype(1));
        QVERIFY(files.first().isFile());
        QCOMPARE(files.first().data, QByteArray("png-bytes"));
    }

    void productBody_data() {
        // Every row fills the same form in productBody and then looks at a single key of the body,
        // so the input differs between cases just in business, marketplace flag and stock.
        QTest::addColumn<QString>("business");
        QTest::addColumn<QString>("marketplace");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected"); // "-" for a key not sent
        // The form holds "Activa - 125". Just the part before the dash is sent, with the blank
        // before it removed.
        QTest::newRow("vehicle name cut at its dash") << "TYRE SHOP"
                                                      << ""
                                                      << ""
                                                      << "vehicle_name"
                                                      << "Activa";
        QTest::newRow("vehicle brand in the vehicle flow") << "TYRE SHOP"
                                                           << ""
                                                           << ""
                                                           << "brand_name"
                                                           << "Honda";
        QTest::newRow("vehicle category id") << "TYRE SHOP"
                                             << ""
                                             << ""
                                             << "category_id"
                                             << "7";
        // The form still holds a vehicle name, a brand and category 7; under another business
        // these three must not go out, even when filled.
        QTest::newRow("no vehicle name elsewhere") << "GARAGE"
                                                   << ""
                                                   << ""
                                                   << "vehicle_name"
                                                   << "-";
        QTest::newRow("no brand elsewhere") << "GARAGE"
                                            << ""
                                            << ""
                                            << "brand_name"
                                            << "-";
        QTest::newRow("no category elsewhere") << "GARAGE"
                                               << ""
                                               << ""
                                               << "category_id"
                                               << "-";
        // An empty marketplace flag leaves its key out entirely, whereas reverse charge, when
        // never chosen, is sent as "no".
        QTest::newRow("marketplace empty") << "GARAGE"
                                           << ""
                                           << ""
                                           << "is_sell_product"
                                           << "-";
        // The stock of 3 is needed here because a new marketplace item without a stock is refused
        // before anything is sent.
        QTest::newRow("marketplace yes") << "GARAGE"
                                         << "Yes"
                                         << "3"
                                         << "is_sell_product"
                                         << "yes";
        QTest::newRow("reverse charge never chosen") << "GARAGE"
                                                     << ""
                                                     << ""
                                                     << "reverse_charge"
                                                     << "no";
        QTest::newRow("stock with a fraction") << "GARAGE"
                                               << ""
                                               << "2.5"
                                               << "stock_quantity"
                                               << "2.5";
        QTest::newRow("no stock") << "GARAGE"
                                  << ""
                                  << ""
                                  << "stock_quantity"
                                  << "0.0";
        // Of the three rows only the first has both a name and a value. Its name is trimmed from "
        // Size " to "Size" before it is sent as JSON text.
        QTest::newRow("complete product attribute rows only")
            << "GARAGE"
            << ""
            << ""
            << "specifications"
            << R"([{"key":"Size","value":"17 in"}])";
        // The three name fields hold "Pad A", nothing and " Pad B ". The empty one is dropped and
        // the others are trimmed and joined with a comma.
        QTest::newRow("similar names") << "GARAGE"
                                       << ""
                                       << ""
                                       << "similar_product_name"
                                       << "Pad A,Pad B";
        QTest::newRow("stock kept by default") << "GARAGE"
                                               << ""
                                               << ""
                                               << "stock_maintain"
                                               << "yes";
    }
    void productBody() {
        QFETCH(QString, business);
        QFETCH(QString, marketplace);
        QFETCH(QString, stock);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        Fixture f;
        GenericProductServiceController& c = f.make(false, false);
        // Set before the save, which decides by this name whether the vehicle name, brand and
        // category go into the body.
        c.coreBusinessName.set(business);
        fillProduct(c);
        c.isSellProduct.set(marketplace);
        // The MRP is filled in all cases, because the marketplace row could not be saved without
        // it.
        c.mrpController.setText(QStringLiteral("500"));
        c.stockQtyController.setText(stock);
        c.updateStockQtyFromText(stock);
        c.vehicleNameController.setText(QStringLiteral("Activa - 125"));
        c.vehicleBrandController.setText(QStringLiteral("Honda"));
        corvane::VehicleCategoryVehicleCategory category;
        category.id = 7;
        f.lists().selectedVehicleCategory.set(category);
        // A fresh form already has one row, so two more give the three that are indexed below.
        c.addSpecificationRow();
        c.addSpecificationRow();
        const auto rows = c.specificationRows.get();
        rows.at(0).name->setText(QStringLiteral(" Size "));
        rows.at(0).value->setText(QStringLiteral("17 in"));
        rows.at(1).name->setText(QStringLiteral("Colour")); // no value: not sent
        rows.at(2).value->setText(QStringLiteral("Black")); // no name: not sent
        c.similarProductServiceNameControllers.get().first()->setText(QStringLiteral("Pad A"));
        c.addSimilarProductServiceNameRow();
        c.addSimilarProductServiceNameRow();
        c.similarProductServiceNameControllers.get().at(2)->setText(QStringLiteral(" Pad B "));

        f.env.answer(QStringLiteral("product_create"), kCreated);
        f.run(c.productServiceRegistration(nullptr));
        QCOMPARE(f.count(QStringLiteral("product_create")), 1);
        const QStringList keys = f.keys(QStringLiteral("product_create"));
        // A missing key is a result of its own here: the dash asks for its absence, which an empty
        // value in the body would not satisfy.
        if (expected == QLatin1String("-")) {
            QVERIFY2(!keys.contains(key), qPrintable(key));
        } else {
            QVERIFY2(keys.contains(key), qPrintable(key));
            QCOMPARE(f.sent(QStringLiteral("product_create"), key.toLatin1().constData()),
                     expected);
        }
    }

    void updatePutsTheIdFirst_data() {
        QTest::addColumn<bool>("service");
        QTest::newRow("service") << true;
        QTest::newRow("product") << false;
    }
    void updatePutsTheIdFirst() {
        QFETCH(bool, service);
        Fixture f;
        GenericProductServiceController& c = f.make(service, true);
        service ? fillService(c) : fillProduct(c);
        c.productServiceId.set(QStringLiteral("42"));
        const QString endpoint = endpointOf(service, true);
        f.env.answer(endpoint, kCreated);
        f.run(c.productServiceUpdate(nullptr));
        // The order of the keys is what counts: the id has to lead the body. The emptiness check
        // guards first(), which may not be called on an empty list.
        const QStringList keys = f.keys(endpoint);
        QVERIFY(!keys.isEmpty());
        QCOMPARE(keys.first(), QString::fromLatin1(service ? "service_id" : "product_id"));
        QCOMPARE(f.sent(endpoint, service ? "service_id" : "product_id"), QStringLiteral("42"));
    }

    void checks_data() {
        // Each row starts from a form that passes, changes one thing in checks() and states
        // whether the form still passes. The message is compared only on failure, so it stays
        // empty for passing rows.
        QTest::addColumn<bool>("service");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("gst");
        QTest::addColumn<QString>("marketplace");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("message");
        const QString mrp = QStringLiteral("Please enter a valid MRP");
        QTest::newRow("marketplace needs an MRP") << false << false << false << "Yes"
                                                  << "mrp"
                                                  << "" << false << mrp;
        // An MRP of 0 is refused even off the marketplace, while an empty one passes there, as the
        // next row shows. What is typed must be valid even where nothing is required.
        QTest::newRow("MRP 0") << false << false << false << "No"
                               << "mrp"
                               << "0" << false << mrp;
        QTest::newRow("no MRP off the marketplace") << false << false << false << "No"
                                                    << "mrp"
                                                    << "" << true << "";
        QTest::newRow("selling price 0") << true << false << false << ""
                                         << "selling"
                                         << "0" << false << "Please enter a valid Selling Price";
        QTest::newRow("no name, service") << true << false << false << ""
                                          << "name"
                                          << "" << false << "Please enter Service Name";
        QTest::newRow("no name, product") << false << false << false << ""
                                          << "name"
                                          << "" << false << "Please enter Part Name";
        QTest::newRow("marketplace needs a stock") << false << false << false << "Yes"
                                                   << "stock"
                                                   << "" << false << "Please enter Stock Quantity";
        // In an edit the checks are looser: unit, MRP and stock may all be empty, though the same
        // gaps stop a new marketplace item.
        QTest::newRow("edit: no unit, MRP or stock") << false << true << false << "Yes"
                                                     << "edit-empties"
                                                     << "" << true << "";
        QTest::newRow("no unit") << false << false << false << ""
                                 << "unit"
                                 << "" << false << "Please select Unit";
        // A code that was typed but not picked is refused even with GST off, where an empty code
        // would pass.
        QTest::newRow("typed HSN code")
            << false << false << false << ""
            << "hsn-typed"
            << "8708" << false << "Please select a valid HSN/SAC Code from suggestions";
        QTest::newRow("no HSN without GST") << false << false << false << ""
                                            << "hsn"
                                            << "" << true << "";
        QTest::newRow("no HSN with GST") << false << false << true << ""
                                         << "hsn"
                                         << "" << false << "Please enter HSN/SAC Code";
        // The GST field is empty but a slab of 18 is selected. The check fills the field from the
        // slab and then passes.
        QTest::newRow("GST text from the slab") << false << false << true << ""
                                                << "slab"
                                                << "18" << true << "";
        QTest::newRow("no GST with GST") << false << false << true << ""
                                         << "gst-missing"
                                         << "" << false << "Please enter GST Tax";
        QTest::newRow("negative minimum stock") << false << false << false << ""
                                                << "minstock"
                                                << "-2" << true << "";
        QTest::newRow("minimum stock of letters")
            << false << false << false << ""
            << "minstock"
            << "ab" << false << "Please enter a valid number for Min Stock Quantity";
        QTest::newRow("purchase price of letters")
            << false << false << false << ""
            << "purchase"
            << "abc" << false << "Please enter a valid number for Purchase Price";
        QTest::newRow("purchase price 99.50") << false << false << false << ""
                                              << "purchase"
                                              << "99.50" << true << "";
    }
    void checks() {
        QFETCH(bool, service);
        QFETCH(bool, edit);
        QFETCH(bool, gst);
        QFETCH(QString, marketplace);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, passes);
        QFETCH(QString, message);
        Fixture f;
        f.settings().isGst.set(gst ? 1 : 0);
        f.settings().isSubGst.set(gst ? 1 : 0);
        GenericProductServiceController& c = f.make(service, edit);
        service ? fillService(c) : fillProduct(c);
        c.isSellProduct.set(marketplace);
        // A marketplace item needs an MRP and a stock. Filling both keeps the starting form valid,
        // so that the row's own field is the sole cause of a refusal.
        if (marketplace == QLatin1String("Yes")) {
            c.mrpController.setText(QStringLiteral("500"));
            c.stockQtyController.setText(QStringLiteral("4"));
            c.updateStockQtyFromText(QStringLiteral("4"));
        }
        if (gst) {
            // A picked code and its GST.
            c.hsnCodeController.setText(QStringLiteral("8708"));
            // The flag marks the code as picked from the suggestions; with the text alone the
            // check would ask for a valid code.
            c.isHsnCodeSelected.set(true);
            c.gstTaxController.setText(QStringLiteral("28"));
        }
        // Each name stands for one change to the valid form. A name that matches no branch changes
        // nothing, so a misspelt one leaves a form that passes.
        if (field == QLatin1String("mrp")) {
            c.mrpController.setText(value);
        } else if (field == QLatin1String("selling")) {
            c.sellingPriceController.setText(value);
        } else if (field == QLatin1String("name")) {
            c.nameController.setText(value);
        } else if (field == QLatin1String("stock")) {
            c.stockQtyController.setText(value);
        } else if (field == QLatin1String("edit-empties")) {
            c.unitOfMeasure.set(QString());
            c.mrpController.clear();
            c.stockQtyController.clear();
        } else if (field == QLatin1String("unit")) {
            c.unitOfMeasure.set(QString());
        } else if (field == QLatin1String("hsn-typed")) {
            c.hsnCodeController.setText(value);
            c.isHsnCodeSelected.set(false);
        } else if (field == QLatin1String("hsn")) {
            c.hsnCodeController.setText(value);
        } else if (field == QLatin1String("slab")) {
            GstTaxData slab;
            slab.id = 3;
            slab.gstPercentage = value;
            c.selectedGstTax.set(slab);
            c.gstTaxController.clear();
        } else if (field == QLatin1String("gst-missing")) {
            c.gstTaxController.clear();
        } else if (field == QLatin1String("minstock")) {
            c.minStockQtyController.setText(value);
        } else if (field == QLatin1String("purchase")) {
            c.purchasePriceController.setText(value);
        }
        QCOMPARE(c.validateFields(), passes);
        QVERIFY(c.validationStarted.get());
        if (!passes) {
            QCOMPARE(f.env.app->toastText(), message);
            QCOMPARE(f.env.app->toastKind(), QStringLiteral("error"));
        }
        if (field == QLatin1String("slab"))
            QCOMPARE(c.gstTaxController.text(), value);
        if (field == QLatin1String("minstock"))
            QCOMPARE(c.minStockQtyError.get(), !passes);
        // The error and valid flags are opposites here: "abc" raises the first, 99.50 the second.
        if (field == QLatin1String("purchase")) {
            QCOMPARE(c.purchasePriceError.get(), !passes);
            QCOMPARE(c.purchasePriceValid.get(), passes);
        }
        if (field == QLatin1String("hsn-typed"))
            QVERIFY(c.hsnCodeError.get());
    }

    void firstPassMarksTheRequiredFields_data() {
        QTest::addColumn<bool>("gst");
        QTest::addColumn<bool>("loading");
        QTest::newRow("without GST") << false << false;
        QTest::newRow("with GST") << true << false;
        // GST is on in this row too, so the only thing that can keep the HSN and GST fields
        // unmarked is the item still being loaded.
        QTest::newRow("while an item loads") << true << true;
    }
    void firstPassMarksTheRequiredFields() {
        QFETCH(bool, gst);
        QFETCH(bool, loading);
        Fixture f;
        f.settings().isGst.set(gst ? 1 : 0);
        f.settings().isSubGst.set(gst ? 1 : 0);
        // The last argument keeps make from starting the controller, since isItemLoading has to be
        // set before initialize runs the first pass.
        GenericProductServiceController& c = f.make(false, false, {}, false);
        c.isItemLoading.set(loading);
        c.initialize(); // the add flow runs the first pass
        QCOMPARE(c.nameError.get(), !loading);
        // An empty MRP is no error off the marketplace, so a 0 is entered to make the field wrong
        // before the pass is run again by hand.
        c.mrpController.setText(QStringLiteral("0"));
        c.triggerInitialValidation();
        QCOMPARE(c.nameError.get(), !loading);
        QCOMPARE(c.sellingPriceError.get(), !loading);
        QCOMPARE(c.unitError.get(), !loading);
        QCOMPARE(c.mrpError.get(), !loading);
        // HSN code and GST tax are required just with GST on, so they need both conditions; the
        // fields above depend on loading alone.
        QCOMPARE(c.hsnCodeError.get(), gst && !loading);
        QCOMPARE(c.gstTaxError.get(), gst && !loading);
        QCOMPARE(c.validationStarted.get(), !loading);
    }

    void serialNumbersMissing_data() {
        QTest::addColumn<bool>("update");
        QTest::addColumn<QString>("message");
        // The two ways of saving word the refusal differently, and both name the total needed, 3,
        // not the number still missing, 1.
        QTest::newRow("create") << false << "Please enter all 3 serial numbers";
        QTest::newRow("update") << true << "Please enter all serial numbers (3)";
    }
    void serialNumbersMissing() {
        QFETCH(bool, update);
        QFETCH(QString, message);
        Fixture f;
        GenericProductServiceController& c = f.make(false, update);
        fillProduct(c);
        // With the flag on, one field is made per unit: stock 2 plus opening 1 gives the 3 fields
        // checked below.
        c.serialNoFlag.set(QStringLiteral("Yes"));
        c.updateStockQtyFromText(QStringLiteral("2"));
        c.updateOpeningQtyFromText(QStringLiteral("1"));
        QCOMPARE(c.serialNoControllers.size(), qsizetype(3));
        c.serialNoControllers.get().at(0)->setText(QStringLiteral("A"));
        c.serialNoControllers.get().at(1)->setText(QStringLiteral("B"));
        bool raised = false;
        // The listener catches a rise and fall during the call; reading the flag afterwards would
        // miss a short one.
        auto watch = c.isLoading().listen([&](const bool& busy) { raised = raised || busy; });
        const QPointer<QWidget> context = &f.env.app->window;
        f.run(update ? c.productServiceUpdate(context) : c.productServiceRegistration(context));
        QVERIFY(f.settle());
        QCOMPARE(f.count(endpointOf(false, update)), 0);
        QCOMPARE(f.env.app->toastText(), message);
        // The refusal comes before the save gets going, so the busy flag never rises. The saving
        // guard has to be free again too, or the second attempt below would be turned away.
        QVERIFY(!raised);
        QVERIFY(!c.isSaving());
        // The third number sends the three.
        c.serialNoControllers.get().at(2)->setText(QStringLiteral("C"));
        f.env.answer(endpointOf(false, update), kCreated);
        f.run(update ? c.productServiceUpdate(context) : c.productServiceRegistration(context));
        QCOMPARE(f.sent(endpointOf(false, update), "product_serial_no"), QStringLiteral("A,B,C"));
    }

    void outcomes_data() {
        QTest::addColumn<bool>("service");
        QTest::addColumn<bool>("update");
        QTest::addColumn<QString>("answer"); // "refused" for no server
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("toast");
        // A status of 0 without a message brings the built-in text for the kind of item and the
        // kind of save; with a message, as in the third row, the server's own words are shown.
        QTest::newRow("product create, status 0")
            << false << false << R"({"status":0})" << 200 << "Product Creation failed";
        QTest::newRow("product update, status 0")
            << false << true << R"({"status":0})" << 200 << "Product Update failed";
        QTest::newRow("service create, status 0 with message")
            << true << false << R"({"status":0,"message":"Name taken"})" << 200 << "Name taken";
        // On an HTTP error the body's status plays no part in the toast: the built-in text is
        // followed by the reason phrase that belongs to code 500.
        QTest::newRow("service update, HTTP 500") << true << true << R"({"status":0})" << 500
                                                  << "Service Update failed: Internal Server Error";
        QTest::newRow("service create, success without message")
            << true << false << R"({"status":1})" << 200 << "Service Created";
        QTest::newRow("product update, success without message")
            << false << true << R"({"status":1})" << 200 << "Product Updated";
    }
    void outcomes() {
        QFETCH(bool, service);
        QFETCH(bool, update);
        QFETCH(QString, answer);
        QFETCH(int, http);
        QFETCH(QString, toast);
        Fixture f;
        GenericProductServiceController& c = f.make(service, update);
        service ? fillService(c) : fillProduct(c);
        // Raised by hand, so that the check below proves each outcome lowers it and not merely
        // that it was never up.
        c.isItemLoading.set(true);
        f.env.answer(endpointOf(service, update), answer.toUtf8(), http);
        f.run(update ? c.productServiceUpdate(nullptr) : c.productServiceRegistration(nullptr));
        QCOMPARE(f.env.app->toastText(), toast);
        QVERIFY(!c.isLoading().get());
        QVERIFY(!c.isItemLoading.get());
        QVERIFY(!c.isSaving());
        // A refused save keeps what was typed.
        QVERIFY(!c.nameController.text().isEmpty());
    }

    void refusedConnectionIsToasted() {
        Fixture f;
        GenericProductServiceController& c = f.make(true, false);
        fillService(c);
        testsupport::RefusedPort refused;
        // Points the client to a port that refuses connections. The override ends with the scope,
        // so the next test is back at its usual address.
        platform::config::AppConfig::ScopedOverride api(refused.baseUrl());
        f.run(c.productServiceRegistration(nullptr));
        // Only the beginning is compared, because the rest is the network error's text, which can
        // vary by platform.
        QVERIFY2(f.env.app->toastText().startsWith(QStringLiteral("Service Creation failed: ")),
                 qPrintable(f.env.app->toastText()));
        QCOMPARE(f.env.app->toastKind(), QStringLiteral("error"));
        QVERIFY(!c.isLoading().get());
        QVERIFY(!c.isSaving());
    }

    void afterASave_data() {
        QTest::addColumn<bool>("withCallback");
        QTest::newRow("onSaved given") << true;
        QTest::newRow("no onSaved") << false;
    }
    void afterASave() {
        QFETCH(bool, withCallback);
        Fixture f;
        GenericProductServiceController& c = f.make(true, false);
        fillService(c);
        // A page is put underneath the form so that closing the form has somewhere to return to.
        f.env.app->navigator.pushNamed(QStringLiteral("/garage"));
        auto page = f.env.app->navigator.push(
            [](const platform::nav::RouteSettings&) { return new QLabel(QStringLiteral("form")); },
            QStringLiteral("ProductServiceForm"));
        QVERIFY(f.settle());
        f.env.answer(QStringLiteral("service_create"), kCreated);
        // After a save the controller reloads its list, so this request needs an answer as well.
        f.env.answer(QStringLiteral("service_list"), R"({"status":1,"services":[]})");
        int saved = 0;
        std::function<void()> onSaved;
        // Left empty in the second case; the controller tells the two cases apart by whether the
        // function is set.
        if (withCallback)
            onSaved = [&saved] { ++saved; };
        f.run(c.productServiceRegistration(nullptr, onSaved));
        QCOMPARE(saved, withCallback ? 1 : 0);
        // With a callback the caller decides what happens next and the page stays open; without
        // one the save closes it with true as its result.
        QCOMPARE(page->isDone(), !withCallback);
        if (!withCallback)
            QCOMPARE(page->value(), QVariant(true));
        // The list is reloaded once in both cases, whether or not the page was closed.
        QCOMPARE(f.count(QStringLiteral("service_list")), 1);
    }

    void oneSaveAtATime() {
        Fixture f;
        GenericProductServiceController& c = f.make(false, false);
        fillProduct(c);
        // Holding the answer keeps the first save open long enough for a second one to be tried.
        f.env.queueHeld(QStringLiteral("product_create"), kCreated);
        auto first = catalogtest::start(c.productServiceRegistration(nullptr));
        QVERIFY(f.env.waitForHeld(QStringLiteral("product_create")));
        QVERIFY(c.isSaving());
        // The second call neither waits nor sends anything. If it slipped through, its request
        // would be counted at the end.
        f.run(c.productServiceRegistration(nullptr)); // returns at once
        QVERIFY(f.env.release(QStringLiteral("product_create")));
        // Waits for the first save to finish; leaving the test earlier would tear down the fixture
        // under a running save.
        QVERIFY(customertest::spinUntil([&] { return first->done; }));
        QCOMPARE(f.count(QStringLiteral("product_create")), 1);
    }

    // How a saved service sends its reverse-charge flag and its price's GST mode.
    void valueRules_data() {
        QTest::addColumn<QString>("reverse");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("sentReverse");
        QTest::addColumn<QString>("sentMode");
        // An empty flag is sent as "no", and a mode in other letter case is brought to the
        // standard spelling.
        QTest::newRow("no flag, small letters") << ""
                                                << "without gst"
                                                << "no"
                                                << "Without GST";
        QTest::newRow("Yes, 'with' in capitals") << "Yes"
                                                 << "WITH"
                                                 << "yes"
                                                 << "With GST";
        // Here a save differs from a load: a mode with neither word is sent unchanged, while a
        // load would replace it with the default.
        QTest::newRow("neither word: as chosen") << "No"
                                                 << "Inclusive"
                                                 << "no"
                                                 << "Inclusive";
    }
    void valueRules() {
        QFETCH(QString, reverse);
        QFETCH(QString, mode);
        QFETCH(QString, sentReverse);
        QFETCH(QString, sentMode);
        Fixture f;
        GenericProductServiceController& c = f.make(true, false);
        fillService(c);
        c.reverseCharge.set(reverse);
        c.sellingPriceGstMode.set(mode);
        f.env.answer(QStringLiteral("service_create"), kCreated);
        f.run(c.productServiceRegistration(nullptr));
        QCOMPARE(f.count(QStringLiteral("service_create")), 1);
        QCOMPARE(f.sent(QStringLiteral("service_create"), "reverse_charge"), sentReverse);
        QCOMPARE(f.sent(QStringLiteral("service_create"), "selling_price_gst"), sentMode);
    }
};

// The class with Q_OBJECT lives in this source file, so moc's output has to be included below it;
// without that the link would fail for missing meta-object code.
VELKORA_TEST(CatalogueSaveTest)
#include "tst_catalogue_save.moc"
