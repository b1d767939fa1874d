// The editable garment line of a laundry job sheet: its field texts, totals and the report of
// edited values when a field is left.
#include "corvane/models/entity/laundry_garment_item.h"
#include "support/test_registry.h"

#include <QTest>

#include <memory>

using corvane::LaundryGarmentItem;

namespace {

// Sets up a garment line whose two callbacks are recorded, then checks how typed texts become
// values, totals and reports. Text set on a controller is carried into the matching field;
// quantity, price and extra amount also call the change callback. When a field loses focus, its
// value is compared with the saved one, and a difference hands the line to the report callback.
// Both callbacks hold the address of the Line, so a Line must stay where it was built for as long
// as its item is used.
struct Line {
    int changes = 0;
    // Plain pointers that own nothing; a test compares them with the address of its own item.
    QList<LaundryGarmentItem*> reported;
    // Declared last and so destroyed first: the counter and the list that the callbacks write to
    // are still there while the item goes away.
    std::unique_ptr<LaundryGarmentItem> item;

    // The defaults matter to the tests that build a plain Line: typing "40" or "1" there counts as
    // unchanged because the saved price is 40.0 and the saved quantity 1.
    explicit Line(double price = 40.0, qint64 quantity = 1, bool withReport = true) {
        LaundryGarmentItem::Options options;
        options.initialGarmentId = QStringLiteral("5");
        options.initialServiceType = QStringLiteral("Dry clean");
        options.initialServiceTypeId = QStringLiteral("2");
        options.initialColorId = QStringLiteral("3");
        options.initialSelectedColor = QStringLiteral("White");
        // When withReport is false the callback stays empty, which lets a test leave a changed
        // field with nobody to tell.
        if (withReport)
            options.onPriceUpdated = [this](LaundryGarmentItem& line) { reported.append(&line); };
        item = std::make_unique<LaundryGarmentItem>(
            QStringLiteral("5"), QStringLiteral("Cotton"), QStringLiteral("7"),
            QStringLiteral("Shirt"), quantity, price, [this] { ++changes; }, std::move(options));
    }
};

} // namespace

class LaundryGarmentItemTest final : public QObject {
    Q_OBJECT

private slots:
    void initialState() {
        Line line(45.5, 2);
        const LaundryGarmentItem& item = *line.item;
        QCOMPARE(item.id, QStringLiteral("5"));
        QCOMPARE(item.garmentName.get(), QStringLiteral("Shirt"));
        QCOMPARE(item.quantity.get(), qint64(2));
        QCOMPARE(item.price.get(), 45.5);
        QCOMPARE(item.extraPrice.get(), 0.0);
        QCOMPARE(item.specialInstructions.get(), QString());
        QCOMPARE(item.fabricTypeName.get(), QStringLiteral("Cotton"));
        QCOMPARE(item.fabricTypeId.get(), QStringLiteral("7"));
        QCOMPARE(item.garmentId.get(), QStringLiteral("5"));
        QCOMPARE(item.serviceTypeId.get(), QStringLiteral("2"));
        QCOMPARE(item.serviceTypeName.get(), QStringLiteral("Dry clean"));
        QCOMPARE(item.colorId.get(), QStringLiteral("3"));
        QCOMPARE(item.selectedColor.get(), QStringLiteral("White"));
        QCOMPARE(item.isSelected.get(), false);
        QCOMPARE(item.garmentNameController.get(), QStringLiteral("Shirt"));
        QCOMPARE(item.quantityController.get(), QStringLiteral("2"));
        // An extra amount of 0.0 is shown as an empty text, not as "0.0".
        QCOMPARE(item.extraPriceController.get(), QString());
        QCOMPARE(item.specialInstructionsController.get(), QString());
        QCOMPARE(item.fabricTypeController.get(), QStringLiteral("Cotton"));
        QCOMPARE(item.serviceTypeController.get(), QStringLiteral("Dry clean"));
        QCOMPARE(item.selectedColorController.get(), QStringLiteral("White"));
        // The saved values start equal to the constructor's values. They are the baseline that
        // leaving a field compares against.
        QCOMPARE(item.savedName.get(), QStringLiteral("Shirt"));
        QCOMPARE(item.savedQuantity.get(), qint64(2));
        QCOMPARE(item.savedPrice.get(), 45.5);
        QCOMPARE(item.savedFabricType.get(), QStringLiteral("Cotton"));
        // 2 pieces at 45.5 plus an extra amount of 0 give 91.
        QCOMPARE(item.total(), platform::number::Money::fromNumberOrZero(91.0));
        // Filling the controllers during construction must not count as an edit.
        QCOMPARE(line.changes, 0);
    }

    void defaultsWithoutOptions() {
        // No change callback and no options. The garment id comes from the options alone, so it
        // stays empty although the line itself has an id.
        LaundryGarmentItem item(QStringLiteral("1717171717"), QString(), QString(),
                                QStringLiteral("Saree"), 1, 0.0, nullptr);
        QCOMPARE(item.garmentId.get(), QString());
        QCOMPARE(item.selectedColor.get(), QString());
        // Edits and focus changes need no callbacks.
        item.quantityController.set(QStringLiteral("4"));
        // The price goes from 0 to 10 while focused, so losing focus finds a difference and would
        // report it if a callback were set.
        item.priceFocus.set(true);
        item.priceController.set(QStringLiteral("10"));
        item.priceFocus.set(false);
        // 4 pieces at 10 with no extra amount give 40.
        QCOMPARE(item.total(), platform::number::Money::fromNumberOrZero(40.0));
    }

    void priceFieldText_data() {
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("text");
        // Zero and negative prices leave the field blank; only a price above zero is shown.
        QTest::newRow("zero") << 0.0 << "";
        QTest::newRow("negative") << -5.0 << "";
        QTest::newRow("with fraction") << 45.5 << "45.5";
        // A whole price keeps one decimal place, so 40 reads "40.0" and not "40".
        QTest::newRow("whole") << 40.0 << "40.0";
    }
    void priceFieldText() {
        QFETCH(double, price);
        QFETCH(QString, text);
        Line line(price);
        QCOMPARE(line.item->priceController.get(), text);
    }

    void typing_data() {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<double>("total");
        // The total is quantity times price plus the extra amount, which is added once and not per
        // piece: 3 × 40 + 10 = 130.
        QTest::newRow("three pieces") << "3"
                                      << "40"
                                      << "10" << 130.0;
        // Text that is no number counts as 0, so only the extra amount is left: 0 × 40 + 10 = 10.
        QTest::newRow("quantity not a number") << "abc"
                                               << "40"
                                               << "10" << 10.0;
        QTest::newRow("empty quantity") << ""
                                        << "40"
                                        << "10" << 10.0;
        // Spaces around the digits are ignored when reading the quantity: 2 × 40 = 80.
        QTest::newRow("quantity with spaces") << " 2 "
                                              << "40"
                                              << "0" << 80.0;
        // A quantity must be whole. "2.5" is not cut to 2, which would give 80, but counts as 0.
        QTest::newRow("decimal quantity") << "2.5"
                                          << "40"
                                          << "0" << 0.0;
        // 2 × 12.75 + 0.5 = 26, so fractions are kept until the sum.
        QTest::newRow("price with paise") << "2"
                                          << "12.75"
                                          << "0.5" << 26.0;
        QTest::newRow("price not a number") << "2"
                                            << "abc"
                                            << "5" << 5.0;
        QTest::newRow("extra not a number") << "2"
                                            << "40"
                                            << "x" << 80.0;
        // 1e999 is beyond the range of a double. It counts as 0, as NaN does in the next row, so
        // the total stays a finite amount.
        QTest::newRow("price not finite") << "2"
                                          << "1e999"
                                          << "0" << 0.0;
        QTest::newRow("price NaN") << "2"
                                   << "NaN"
                                   << "0" << 0.0;
    }
    void typing() {
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(QString, extra);
        QFETCH(double, total);
        // Starting at price 1 and quantity 1 exposes a rejected text that keeps the old value:
        // "abc" as quantity would then give 1 × 40 + 10 = 50 instead of 10.
        Line line(1.0, 1);
        LaundryGarmentItem& item = *line.item;
        item.quantityController.set(quantity);
        item.priceController.set(price);
        item.extraPriceController.set(extra);
        QCOMPARE(item.total(), platform::number::Money::fromNumberOrZero(total));
        // One call for each of the three texts, even if the number behind it does not move: an
        // extra amount typed as "0" was 0.0 before and still counts.
        QCOMPARE(line.changes, 3);
    }

    void textsFollowTheirFields() {
        Line line;
        LaundryGarmentItem& item = *line.item;
        // The spaces reach the field untouched; they are ignored only when the name is compared
        // with the saved one on leaving.
        item.garmentNameController.set(QStringLiteral(" Kurta "));
        item.fabricTypeController.set(QStringLiteral("Silk"));
        item.specialInstructionsController.set(QStringLiteral("No starch"));
        QCOMPARE(item.garmentName.get(), QStringLiteral(" Kurta "));
        QCOMPARE(item.fabricTypeName.get(), QStringLiteral("Silk"));
        QCOMPARE(item.specialInstructions.get(), QStringLiteral("No starch"));
        QCOMPARE(line.changes, 0); // only quantity, price and extra amount report a change
    }

    void observersSeeChanges() {
        Line line;
        QList<double> seen;
        const auto subscription =
            line.item->price.listen([&](const double& value) { seen.append(value); });
        line.item->priceController.set(QStringLiteral("55"));
        // Exactly one value: the observer is not called with the starting 40.0 when it subscribes.
        QCOMPARE(seen, QList<double>{55.0});
    }

    // Leaving a field reports the line when its value differs from the saved one.
    void leavingAField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("reports");
        QTest::newRow("price unchanged") << "price"
                                         << "40" << 0;
        // Prices are compared as numbers, not as texts: "40.00" reads as 40.0 and equals the saved
        // price.
        QTest::newRow("price unchanged other text") << "price"
                                                    << "40.00" << 0;
        QTest::newRow("price changed") << "price"
                                       << "45" << 1;
        QTest::newRow("quantity unchanged") << "quantity"
                                            << "1" << 0;
        QTest::newRow("quantity changed") << "quantity"
                                          << "2" << 1;
        // Names and fabrics are compared without surrounding spaces, so "  Shirt " still equals
        // the saved "Shirt".
        QTest::newRow("name with spaces only") << "name"
                                               << "  Shirt " << 0;
        QTest::newRow("name changed") << "name"
                                      << "Shirt XL" << 1;
        QTest::newRow("fabric with spaces only") << "fabric"
                                                 << "Cotton " << 0;
        QTest::newRow("fabric changed") << "fabric"
                                        << "Linen" << 1;
    }
    void leavingAField() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, reports);
        Line line;
        LaundryGarmentItem& item = *line.item;
        // The row's field name picks the controller and its focus node as a pair; a name not
        // tested for falls through to the fabric.
        LaundryGarmentItem::TextController* controller = nullptr;
        LaundryGarmentItem::FocusNode* focus = nullptr;
        if (field == "price") {
            controller = &item.priceController;
            focus = &item.priceFocus;
        } else if (field == "quantity") {
            controller = &item.quantityController;
            focus = &item.quantityFocus;
        } else if (field == "name") {
            controller = &item.garmentNameController;
            focus = &item.nameFocus;
        } else {
            controller = &item.fabricTypeController;
            focus = &item.fabricTypeFocus;
        }
        // The steps follow a user: enter the field, type, leave it. The report is due at the last
        // step only, so the count is checked on both sides of it.
        focus->set(true);
        controller->set(text);
        QCOMPARE(line.reported.size(), 0); // gaining focus and typing report nothing
        focus->set(false);
        QCOMPARE(line.reported.size(), reports);
        if (reports)
            QCOMPARE(line.reported.first(), &item);
    }

    void savedValuesMoveWithTheOwner() {
        Line line;
        LaundryGarmentItem& item = *line.item;
        item.priceFocus.set(true);
        item.priceController.set(QStringLiteral("45"));
        item.priceFocus.set(false);
        QCOMPARE(line.reported.size(), 1);
        // The owner saved the new price to the catalogue.
        item.savedPrice.set(45.0);
        // Entered and left again without typing. Price and saved price are both 45.0 now, so the
        // count stays at 1; with the saved price still at 40.0 the line would be reported again.
        item.priceFocus.set(true);
        item.priceFocus.set(false);
        QCOMPARE(line.reported.size(), 1);
    }

    void withoutReportCallback() {
        Line line(40.0, 1, false);
        line.item->priceFocus.set(true);
        line.item->priceController.set(QStringLiteral("50"));
        line.item->priceFocus.set(false);
        // The missing callback drops only the report; the typed price still reaches the field.
        QCOMPARE(line.item->price.get(), 50.0);
    }

    void disposeStopsTheFields() {
        Line line;
        LaundryGarmentItem& item = *line.item;
        item.dispose();
        QVERIFY(item.isDisposed());
        // The controllers and focus nodes can still be set after dispose, but nothing follows
        // them: the fields keep the values they had, and neither callback is called.
        item.quantityController.set(QStringLiteral("9"));
        item.priceFocus.set(true);
        item.priceController.set(QStringLiteral("99"));
        item.priceFocus.set(false);
        QCOMPARE(item.quantity.get(), qint64(1));
        QCOMPARE(item.price.get(), 40.0);
        QCOMPARE(line.changes, 0);
        QCOMPARE(line.reported.size(), 0);
    }
};

VELKORA_TEST(LaundryGarmentItemTest)
#include "tst_laundry_garment_item.moc"
