// The garment details of the laundry job card: the rows' texts and redraws, the error look of
// the rows box and of the empty box, and the garment sheet opened from it.
#include "support/test_registry.h"

#include "corvane/jobsheet_laundry/laundry_fixture.h"

#include "corvane/widget/bottomsheets/garments/controllers/garment_selection_controller.h"
#include "corvane/widget/bottomsheets/garments/garment_selection_bottom_sheet.h"
#include "corvane/widget/screen/jobsheet/garage/generic/widgets/laundry_garment_details_section.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"

using corvane::LaundryGarmentDetailsSection;
using laundrytest::garment;
using laundrytest::Laundry;
using laundrytest::settle;

namespace {

// Gathers the text of every label with this object name at any depth under root. Comparing the
// result with a one-element list therefore checks the wording and also that exactly one such label
// exists.
QStringList texts(QWidget* root, const char* name) {
    QStringList out;
    for (const QLabel* label : root->findChildren<QLabel*>(QString::fromLatin1(name)))
        out.append(label->text());
    return out;
}

} // namespace

class LaundryGarmentSectionTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives four inputs, then the three texts expected on screen. The total is quantity
    // times price plus the extra amount, and the "each" price leaves the extra out.
    void rowTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("total");
        // 2 x 150 + 20 = 320, while the line still reads 150.00 each.
        QTest::newRow("extra amount")
            << "Shirt" << qint64(2) << 150.0 << "20"
            << "Shirt" << QStringLiteral("Qty: 2  \u2022  \u20B9150.00 each")
            << QStringLiteral("\u20B9320.00");
        QTest::newRow("no extra") << "Saree" << qint64(3) << 40.0 << ""
                                  << "Saree" << QStringLiteral("Qty: 3  \u2022  \u20B940.00 each")
                                  << QStringLiteral("\u20B9120.00");
        // An empty name is shown as "Unknown", and 99.5 is padded to two decimals in both the line
        // and the total.
        QTest::newRow("no name") << "" << qint64(1) << 99.5 << ""
                                 << "Unknown" << QStringLiteral("Qty: 1  \u2022  \u20B999.50 each")
                                 << QStringLiteral("\u20B999.50");
    }
    void rowTexts() {
        QFETCH(QString, name);
        QFETCH(qint64, quantity);
        QFETCH(double, price);
        QFETCH(QString, extra);
        QFETCH(QString, shownName);
        QFETCH(QString, line);
        QFETCH(QString, total);
        Laundry h;
        auto row = garment(name, quantity, price);
        // The extra amount is text, not a number, so the empty string in two of the data rows
        // stands for no extra. It is set before the section is built, so this test covers the
        // first drawing; later changes are covered by rowsRedrawOnTheirOwnAndAreDivided.
        row->extraPriceController.set(extra);
        h.c->garmentItems.add(row);
        auto* section = h.show(new LaundryGarmentDetailsSection(h.Fixture::c));
        QCOMPARE(texts(section, "garmentRowName"), QStringList{shownName});
        QCOMPARE(texts(section, "garmentRowQuantity"), QStringList{line});
        QCOMPARE(texts(section, "garmentRowTotal"), QStringList{total});
    }

    // Changes a garment that is already on screen and checks that its row follows without the
    // section being rebuilt.
    void rowsRedrawOnTheirOwnAndAreDivided() {
        Laundry h;
        auto shirt = garment(QStringLiteral("Shirt"), 1, 100);
        h.c->garmentItems.add(shirt);
        h.c->garmentItems.add(garment(QStringLiteral("Jeans"), 2, 80));
        auto* section = h.show(new LaundryGarmentDetailsSection(h.Fixture::c));
        QCOMPARE(section->findChildren<QWidget*>(QStringLiteral("garmentRow")).size(), 2);
        // Two rows give one divider: it stands between rows and does not follow the last one.
        QCOMPARE(section->findChildren<QWidget*>(QStringLiteral("garmentRowDivider")).size(), 1);
        QVERIFY(section->findChild<QWidget*>(QStringLiteral("editGarmentsStop")));
        // QPointer turns null when its widget is destroyed, so the check after the change can tell
        // a row redrawn in place from one that was deleted and replaced.
        const QPointer<QWidget> firstRow =
            section->findChildren<QWidget*>(QStringLiteral("garmentRow")).constFirst();
        shirt->quantityController.set(QStringLiteral("4"));
        // The name's text controller and garmentName are given different values on purpose: the
        // row must show garmentName, "Silk Shirt", and not the "x" of the text controller.
        shirt->garmentNameController.set(QStringLiteral("x"));
        shirt->garmentName.set(QStringLiteral("Silk Shirt"));
        settle();
        // The same block, redrawn in place.
        QVERIFY(firstRow);
        QCOMPARE(texts(firstRow, "garmentRowName"), QStringList{QStringLiteral("Silk Shirt")});
        // The new quantity text 4 times the unchanged price of 100 gives 400.00, so the total
        // follows the quantity's text controller.
        QCOMPARE(texts(firstRow, "garmentRowTotal"), QStringList{QStringLiteral("\u20B9400.00")});
    }

    // Covers the four combinations of rows or no rows with error or no error, since the error is
    // drawn on a different box in each case.
    void errorLook_data() {
        QTest::addColumn<bool>("rows");
        QTest::addColumn<bool>("error");
        QTest::newRow("empty") << false << false;
        QTest::newRow("empty, error") << false << true;
        QTest::newRow("rows") << true << false;
        QTest::newRow("rows, error") << true << true;
    }
    void errorLook() {
        QFETCH(bool, rows);
        QFETCH(bool, error);
        Laundry h;
        if (rows)
            h.c->garmentItems.add(garment(QStringLiteral("Shirt"), 1, 100));
        auto* section = h.show(new LaundryGarmentDetailsSection(h.Fixture::c));
        // The flag is set after the section is shown, so the look has to react to the change and
        // cannot just be read while building.
        h.c->garmentsError.set(error);
        settle();
        auto* body = section->findChild<QWidget*>(QStringLiteral("garmentBody"));
        QVERIFY(body);
        QCOMPARE(body->property("errorLook").toBool(), error);
        if (error)
            QVERIFY(body->styleSheet().contains(QStringLiteral("#FEF2F2")));
        if (rows) {
            auto* box = section->findChild<QWidget*>(QStringLiteral("garmentRowsBox"));
            QVERIFY(box);
            // Compared with error instead of only verified, so the red border must also be absent
            // when there is no error.
            QCOMPARE(box->styleSheet().contains(QStringLiteral("1.5px solid #EF4444")), error);
            QVERIFY(!section->findChild<QWidget*>(QStringLiteral("garmentEmptyBox")));
        } else {
            auto* empty = section->findChild<QWidget*>(QStringLiteral("garmentEmptyBox"));
            QVERIFY(empty);
            // The dash colour is compared as an exact string, so its lower-case hex digits matter,
            // unlike the upper-case ones searched for in the style sheets above.
            QCOMPARE(empty->property("dashColor").toString(),
                     error ? QStringLiteral("#ef4444") : QStringLiteral("#c4b5fd"));
            QVERIFY(section->findChild<QWidget*>(QStringLiteral("addGarmentsStop")));
        }
    }

    // "Add Garments" (no rows yet) and "Edit / Add Garments" (under the rows) open the sheet on
    // a click as on Space.
    void clickOpensWhatSpaceOpens_data() {
        // withRows decides which of the two stops is on screen, and byClick decides whether it is
        // used by mouse or by keyboard.
        QTest::addColumn<bool>("withRows");
        QTest::addColumn<bool>("byClick");
        QTest::newRow("Add Garments, click") << false << true;
        QTest::newRow("Add Garments, Space") << false << false;
        QTest::newRow("Edit / Add Garments, click") << true << true;
        QTest::newRow("Edit / Add Garments, Space") << true << false;
    }
    void clickOpensWhatSpaceOpens() {
        QFETCH(bool, withRows);
        QFETCH(bool, byClick);
        Laundry h;
        // The reply is registered before anything is opened, so a request for the garment list
        // made by the sheet gets a successful, empty answer.
        h.answer(QStringLiteral("garment_list"), R"({"status":1,"data":[]})");
        if (withRows)
            h.c->garmentItems.add(garment(QStringLiteral("Shirt"), 2, 40));
        auto* section = h.show(new LaundryGarmentDetailsSection(h.Fixture::c));
        auto* stop = section->findChild<QWidget*>(withRows ? QStringLiteral("editGarmentsStop")
                                                           : QStringLiteral("addGarmentsStop"));
        QVERIFY(stop != nullptr);
        auto* label = stop->findChild<QLabel*>();
        QVERIFY(label != nullptr);
        if (byClick) {
            // The click lands on the label inside the stop, where a user would hit it, so the test
            // passes only if a press on the child works for the whole stop.
            QTest::mouseClick(label, Qt::LeftButton);
        } else {
            // Focus is given with the mouse reason and not the Tab one, so Space has to work
            // whichever way the stop was reached.
            stop->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(stop, Qt::Key_Space);
        }
        // The sheet may appear some event loop turns later, so the test polls for up to five
        // seconds instead of looking once.
        QVERIFY(QTest::qWaitFor(
            [&h] {
                return h.window.window.findChild<corvane::GarmentSelectionBottomSheet*>() !=
                       nullptr;
            },
            5000));
        // The sheet is closed and waited out while the fixture still exists, so that no open sheet
        // or held lock is left at the end of the data row.
        h.window.overlays->dismissTop();
        QVERIFY(QTest::qWaitFor(
            [&h] {
                return h.window.window.findChild<corvane::GarmentSelectionBottomSheet*>() ==
                       nullptr;
            },
            5000));
        // The one-at-a-time lock is let go a moment after the close.
        h.advance(1000);
    }

    // Follows one controller from opening to closing, through the registry, the sheet and a weak
    // pointer, then opens the sheet again.
    void eachOpeningUsesAFreshSheetController() {
        Laundry h;
        h.answer(QStringLiteral("garment_list"), R"({"status":1,"data":[]})");
        auto* section = h.show(new LaundryGarmentDetailsSection(h.Fixture::c));
        auto& registry = platform::state::Registry::instance();
        section->handleAddItemsTap();
        settle();
        QVERIFY(h.window.window.findChild<corvane::GarmentSelectionBottomSheet*>());
        // Held weakly on purpose: a shared pointer here would keep the controller alive and the
        // later wait for it to expire could never succeed.
        const std::weak_ptr<corvane::GarmentSelectionController> first =
            registry.tryFind<corvane::GarmentSelectionController>();
        QVERIFY(!first.expired());
        // A second tap while the sheet is open opens nothing and leaves the open sheet's
        // controller registered and open under it.
        section->handleAddItemsTap();
        settle();
        const auto sheets = h.window.window.findChildren<corvane::GarmentSelectionBottomSheet*>();
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(registry.tryFind<corvane::GarmentSelectionController>(), first.lock());
        QVERIFY(!first.lock()->isClosed());
        // Comparing addresses shows that the sheet works on the very object that the registry
        // hands out.
        QCOMPARE(&sheets.constFirst()->controller(), first.lock().get());

        h.window.overlays->dismissTop();
        // Expiry means the last owner has let go, which is more than being taken out of the
        // registry; the next line checks the registry itself.
        QVERIFY(QTest::qWaitFor([&] { return first.expired(); }, 5000));
        QVERIFY(!registry.tryFind<corvane::GarmentSelectionController>());
        QVERIFY(QTest::qWaitFor(
            [&] {
                return h.window.window.findChildren<corvane::GarmentSelectionBottomSheet*>()
                    .isEmpty();
            },
            5000));
        // The one-at-a-time lock is released a moment after the close.
        h.advance(1000);
        // The registry was found empty after the close, so a controller found from here on must
        // come from this new opening.
        section->handleAddItemsTap();
        QVERIFY(QTest::qWaitFor(
            [&] { return registry.tryFind<corvane::GarmentSelectionController>() != nullptr; },
            5000));
        h.window.overlays->dismissTop();
        settle();
    }
};

VELKORA_TEST(LaundryGarmentSectionTest)
#include "tst_laundry_garment_section.moc"
