// The editors under a picked service or spare part, on the real page: starting prices and
// labels, the lone "0" rule, the commission and quantity rules, the write-back on leaving the
// price, separate commissions of a service and a part with one id, the GST % picker, the
// HSN/SAC suggestions and the layouts with and without GST and commission.
#include "selection_screen_metatypes.h"
#include "selection_tab_fixture.h"

#include "corvane/widget/border_text_field.h"
#include "corvane/widget/bottomsheets/services/generic/selected_item_editors.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/speech_text_field.h"
#include "corvane/widget/suggestion_overlay.h"
#include "corvane/widget/text_editing_controller.h"
#include "support/test_registry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using corvane::BorderTextField;
using corvane::GenericServiceSelectionController;
using corvane::SelectionItemRow;
using corvane::SelectionListTab;
using selectiontest::Env;
using selectiontest::kServiceWrite;
using selectiontest::TabFixture;

namespace {

using HsnField = corvane::ModernSuggestionField<corvane::HsnCodeData>;

} // namespace

// Each case picks one item on a real page, finds its editors by object name in the row now shown,
// and checks them against the shared selection controller. The helpers open the page and pick the
// item; the tests then type, click or set controllers and compare the widgets with the
// controller's state. Rows can be rebuilt at any settle, so widgets are looked up again after
// steps that may replace them.
class SelectedItemEditorsTest : public QObject {
    Q_OBJECT
private:
    // One fixture serves the whole class, but Qt Test runs init and cleanup around every data row,
    // so no page or selection carries over from one row to the next.
    TabFixture f;
    // The fixture hands this same controller to the page it pushes, so what a test sets here is
    // what the shown editors work with.
    GenericServiceSelectionController& selection() { return *f.env.selection; }

    // Opens the page with `service` picked on the Services tab; its editors' body.
    QWidget* serviceBody(const corvane::ServiceListVehicleService& service, bool commission = false,
                         bool withGst = false) {
        // The page has to be open first: open waits for the first load of all three lists, so that
        // the answers to that load do not compete with the single item assigned below.
        f.open(false, true, true, commission);
        selection().isWithGst.set(withGst); // after the page read the business settings
        selection().serviceList.assignAll({service});
        selection().toggleServiceSelection(service);
        SelectionListTab* tab = f.tab(QStringLiteral("Services"));
        // Rows are keyed by kind and id, "service_10" for id 10. The id is dereferenced here, so a
        // service passed in must have one.
        SelectionItemRow* row =
            TabFixture::row(tab, QStringLiteral("service_") + QString::number(*service.id));
        // A row that is not shown gives null, which the callers turn into a test failure with
        // QVERIFY. The body itself may be replaced by a later rebuild, so tests use the result as
        // a check and fetch single widgets through editor.
        return row ? row->editors() : nullptr;
    }
    // Same order as serviceBody, for the Spare Parts tab and keys of the form "part_20". It pushes
    // a page of its own, so a test that needs a service and a part together calls only one of the
    // two helpers and adds the other item by hand.
    QWidget* partBody(const corvane::VehicleProductListVehicleProducts& part,
                      bool commission = false, bool withGst = false) {
        f.open(false, true, true, commission);
        selection().isWithGst.set(withGst);
        selection().vehicleproductList.assignAll({part});
        selection().toggleVehicleProductsSelection(part);
        SelectionListTab* tab = f.tab(QStringLiteral("Spare Parts"));
        SelectionItemRow* row =
            TabFixture::row(tab, QStringLiteral("part_") + QString::number(*part.id));
        return row ? row->editors() : nullptr;
    }
    // The editor named `name` in the body now shown for `key` (bodies are rebuilt).
    template <typename T>
    T* editor(const QString& tabLabel, const QString& key, const QString& name) {
        // Each call shows the tab again, and the row lookup first deletes the rows that a rebuild
        // has replaced. The result therefore belongs to the row on screen, while a pointer fetched
        // before the call may be dead after it.
        SelectionListTab* tab = f.tab(tabLabel);
        return TabFixture::inRow<T>(tab, key, name);
    }

private slots:
    void init() {
        QVERIFY(f.setUp());
        // The fixture answers only the three list endpoints. These two stand in for the price
        // writes of services and parts, which leaving a field or saving can send.
        f.env.answer(kServiceWrite, "{\"status\":1}");
        f.env.answer(QStringLiteral("part_price_add_update"), "{\"status\":1}");
    }
    // The fixture destroys the window, and the pages in it, before the environment those pages
    // work with.
    void cleanup() { f.tearDown(); }

    // An empty expected text also stands for an expected error look, so there is no separate
    // column for it.
    void startingPrice_data() {
        QTest::addColumn<std::optional<double>>("price");
        QTest::addColumn<QString>("entryType");
        QTest::addColumn<std::optional<QString>>("purchasePrice");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        // A whole price is shown without decimals, 500.0 as "500", while 499.5 in the next row
        // keeps its fraction.
        QTest::newRow("whole") << std::optional<double>(500.0) << "sale" << std::optional<QString>()
                               << "500"
                               << "Sale Price";
        QTest::newRow("decimal") << std::optional<double>(499.5) << "sale"
                                 << std::optional<QString>() << "499.5"
                                 << "Sale Price";
        QTest::newRow("none") << std::optional<double>() << "sale" << std::optional<QString>() << ""
                              << "Sale Price";
        // The sale price of 300 must not step in for the missing purchase price: the field starts
        // empty and in its error look. The capital P in the entry type still gives the purchase
        // label.
        QTest::newRow("purchase without purchase price")
            << std::optional<double>(300.0) << "Purchase" << std::optional<QString>() << ""
            << "Purchase Price";
        // Here 300 and 250 are both present and 250 has to win, which shows that the entry type
        // decides which price is read.
        QTest::newRow("purchase") << std::optional<double>(300.0) << "purchase_entry"
                                  << std::optional<QString>(QStringLiteral("250")) << "250"
                                  << "Purchase Price";
    }
    // The price editor starts from the sale or purchase price; no valid price: error look.
    void startingPrice() {
        QFETCH(std::optional<double>, price);
        QFETCH(QString, entryType);
        QFETCH(std::optional<QString>, purchasePrice);
        QFETCH(QString, text);
        QFETCH(QString, label);
        // Set before the page opens, so that the row is built with the label and starting text of
        // this entry type.
        selection().entryType.set(entryType);
        QVERIFY(serviceBody(selectiontest::serviceRow(10, price, purchasePrice)));
        Env::settle();
        auto* field =
            editor<BorderTextField>(QStringLiteral("Services"), QStringLiteral("service_10"),
                                    QStringLiteral("servicePriceField"));
        QVERIFY(field);
        QCOMPARE(field->text(), text);
        // The two must agree both ways: "500" without the error look, an empty text with it.
        QCOMPARE(field->hasError(), text.isEmpty());
        // The label may be a QLabel of its own or only part of the editor's accessible name;
        // either one passes. A field can hold several QLabels, so one match among them is enough.
        bool labelShown = false;
        for (QLabel* shown : field->findChildren<QLabel*>())
            labelShown = labelShown || shown->text() == label;
        QVERIFY2(labelShown || field->editor()->accessibleName().contains(label),
                 qPrintable(label));
    }

    void loneZero_data() {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("error");
        QTest::newRow("price 0") << "servicePriceField"
                                 << "0"
                                 << "" << true;
        // "00" is not cleared, but it is still no valid price, so the text stays and the error
        // shows. For a commission the same text stays without an error, as the last row expects.
        QTest::newRow("price 00") << "servicePriceField"
                                  << "00"
                                  << "00" << true;
        QTest::newRow("commission 0") << "serviceCommissionField"
                                      << "0"
                                      << "" << true;
        QTest::newRow("commission 00") << "serviceCommissionField"
                                       << "00"
                                       << "00" << false;
    }
    // A lone "0" is cleared at once; "00" stays (a price then shows its error look).
    void loneZero() {
        QFETCH(QString, fieldName);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, error);
        // The service has no price, so the commission rows run without an amount that the
        // commission could exceed.
        QVERIFY(serviceBody(selectiontest::serviceRow(10, std::nullopt), true));
        auto* field = editor<BorderTextField>(QStringLiteral("Services"),
                                              QStringLiteral("service_10"), fieldName);
        QVERIFY(field);
        // Removes any starting text, so that the paste leaves exactly the typed value in the
        // field.
        field->controller()->clear();
        // As pasted: typed key by key, "00" would pass through "0" first.
        QGuiApplication::clipboard()->setText(typed);
        // The paste goes through the editor as a user's would, so the field's own reaction to the
        // change is what clears the "0".
        field->editor()->setFocus();
        QTest::keySequence(field->editor(), QKeySequence::Paste);
        QCOMPARE(field->controller()->text(), kept);
        QCOMPARE(field->hasError(), error);
    }

    void commission_data() {
        QTest::addColumn<QString>("commission");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("error");
        // The price is the upper limit: 200 on a price of 150 is an error, while the next row
        // allows exactly 150 on 150.
        QTest::newRow("above the price") << "200"
                                         << "150" << true;
        QTest::newRow("equal to the price") << "150"
                                            << "150" << false;
        // Without a price there is nothing to compare with, so the same 200 that fails on 150
        // passes here.
        QTest::newRow("on an empty price") << "200"
                                           << "" << false;
        // A commission left empty is an error in itself, whatever the price, whereas text that is
        // not a number, as in the next row, is not flagged.
        QTest::newRow("empty") << ""
                               << "150" << true;
        QTest::newRow("letters") << "abc"
                                 << "150" << false;
        // Thousands separators must not upset the comparison: 1,200 is below 1,500, so no error is
        // expected.
        QTest::newRow("with separators") << "1,200"
                                         << "1,500" << false;
    }
    void commission() {
        QFETCH(QString, commission);
        QFETCH(QString, price);
        QFETCH(bool, error);
        QVERIFY(serviceBody(selectiontest::serviceRow(10), true));
        auto* field =
            editor<BorderTextField>(QStringLiteral("Services"), QStringLiteral("service_10"),
                                    QStringLiteral("serviceCommissionField"));
        QVERIFY(field);
        // The price goes in first, so that the commission is judged against it when its own text
        // changes. The error look is read straight afterwards, without waiting, so the field has
        // to react to the text change at once.
        selection().priceControllers.value(10)->setText(price);
        selection().commissionControllers.value(10)->setText(commission);
        QCOMPARE(field->hasError(), error);
    }

    void quantity_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<double>("result");
        QTest::addColumn<QString>("text");
        // A step that would reach 0 is refused: 1 - 1 = 0, so the quantity stays at 1.
        QTest::newRow("minus at 1") << 1.0 << "quantityMinus" << 1.0 << "1";
        // The step is a full 1 even from a fraction: 1.5 - 1 = 0.5, which is above 0 and therefore
        // accepted.
        QTest::newRow("minus at 1.5") << 1.5 << "quantityMinus" << 0.5 << "0.5";
        QTest::newRow("plus at 2.5") << 2.5 << "quantityPlus" << 3.5 << "3.5";
    }
    // The buttons inside the quantity field step the quantity and rewrite the text.
    void quantity() {
        QFETCH(double, start);
        QFETCH(QString, button);
        QFETCH(double, result);
        QFETCH(QString, text);
        QVERIFY(partBody(selectiontest::partRow(20)));
        // The number and the text live in separate controllers. Setting the number is followed by
        // an explicit update of the text, so that both start from the same value before the click.
        selection().getVehicleProductQuantityController(20)->set(start);
        selection().updateQuantityTextController(20);
        auto* step =
            editor<QToolButton>(QStringLiteral("Spare Parts"), QStringLiteral("part_20"), button);
        QVERIFY(step);
        QTest::mouseClick(step, Qt::LeftButton);
        // Both controllers are checked, since a step that changed only the number would leave the
        // old text in the field.
        QCOMPARE(selection().getVehicleProductQuantityController(20)->get(), result);
        QCOMPARE(selection().getVehicleProductQuantityTextController(20)->text(), text);
    }

    // An emptied quantity field sets the quantity to 1 and stays empty in its error look.
    void emptiedQuantity() {
        QVERIFY(partBody(selectiontest::partRow(20)));
        auto* field =
            editor<BorderTextField>(QStringLiteral("Spare Parts"), QStringLiteral("part_20"),
                                    QStringLiteral("partQuantityField"));
        QVERIFY(field);
        field->editor()->selectAll();
        QTest::keyClicks(field->editor(), QStringLiteral("4"));
        // Reaching 4 first makes the later 1 meaningful: it must come from emptying the field and
        // cannot be a value that was simply never changed.
        QCOMPARE(selection().getVehicleProductQuantityController(20)->get(), 4.0);
        QTest::keyClick(field->editor(), Qt::Key_Backspace);
        QCOMPARE(selection().getVehicleProductQuantityController(20)->get(), 1.0);
        // The number falls back to 1, but "1" is not written into the field, because that would
        // get in the way of someone about to type a new quantity.
        QCOMPARE(field->text(), QString());
        QVERIFY(field->hasError());
    }

    // A part's quantity typed as 0 or -2 is never replaced by the last good one: "Save" and
    // back both stay on the part, whose field says why; a good quantity then saves as typed.
    void aQuantityBelowOneIsNeverReplaced_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byBack");
        QTest::newRow("0, Save") << "0" << false;
        QTest::newRow("-2, Save") << "-2" << false;
        QTest::newRow("0, back") << "0" << true;
        QTest::newRow("-2, back") << "-2" << true;
    }
    void aQuantityBelowOneIsNeverReplaced() {
        QFETCH(QString, typed);
        QFETCH(bool, byBack);
        QVERIFY(partBody(selectiontest::partRow(20, 350.5)));
        // Kept to tell later whether the page is still the current one. After the second leave the
        // pointer is only compared, not dereferenced, because the page may be gone by then.
        corvane::GenericServiceSelectionScreen* screen = f.current();
        // Looks the field up afresh on each call, since trying to leave may rebuild the row.
        const auto quantityField = [this] {
            return editor<BorderTextField>(QStringLiteral("Spare Parts"), QStringLiteral("part_20"),
                                           QStringLiteral("partQuantityField"));
        };
        // Both ways out share the same checks: Escape sent to the window acts as back, otherwise
        // the page's save button is clicked.
        const auto leave = [&] {
            if (byBack) {
                QTest::keyClick(&f.window->window, Qt::Key_Escape);
            } else {
                QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
                // Saving waits before it moves to the tab with the problem. The test clock is
                // advanced by that wait, so the test does not spend the time for real.
                f.env.clock->advance(corvane::GenericServiceSelectionScreen::redirectWaitMs);
            }
            Env::settle();
        };
        BorderTextField* field = quantityField();
        QVERIFY(field);
        QTest::mouseClick(field->editor(), Qt::LeftButton);
        field->editor()->selectAll();
        QTest::keyClicks(field->editor(), typed);
        // The error look appears while typing, before any attempt to leave.
        QVERIFY(field->hasError());

        leave();
        // Waits until the save attempt is over. Checked earlier, the page would still be there
        // merely because saving had not finished.
        QTRY_VERIFY(!screen->isSaving());
        QCOMPARE(f.current(), screen);
        QCOMPARE(screen->currentTabLabel(), QStringLiteral("Spare Parts"));
        // The row must be open as well, otherwise the message under the quantity would be out of
        // sight.
        QVERIFY(screen->expandedItems().get().value(QStringLiteral("part_20")));
        field = quantityField();
        QVERIFY(field);
        // The refused text itself has to survive, "0" or "-2", and not turn into the quantity held
        // before.
        QCOMPARE(field->text(), typed);
        QVERIFY(field->errorLabel()->isVisible());
        QCOMPARE(field->errorLabel()->text(), QStringLiteral("Quantity must be at least 1"));

        QTest::mouseClick(field->editor(), Qt::LeftButton);
        field->editor()->selectAll();
        QTest::keyClicks(field->editor(), QStringLiteral("3"));
        // The message goes as soon as the text is a good quantity, without another attempt to
        // leave.
        QVERIFY(!field->errorLabel()->isVisible());
        leave();
        QTRY_VERIFY(f.current() != screen);
        QCOMPARE(selection().selectedVehicleProducts.size(), 1);
        // The quantity is kept as text with a decimal, so a typed 3 is stored as "3.0".
        QCOMPARE(selection().selectedVehicleProducts.get().at(0).quantity,
                 std::optional<QString>(QStringLiteral("3.0")));
    }

    // Leaving the price field with a new price writes it back once.
    void leavingPriceWritesBack() {
        QVERIFY(serviceBody(selectiontest::serviceRow(10, 500.0)));
        // Qt gives keyboard focus only within an active window, and the write-back depends on the
        // field really having the focus and then losing it.
        f.window->window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window->window));
        auto* field =
            editor<BorderTextField>(QStringLiteral("Services"), QStringLiteral("service_10"),
                                    QStringLiteral("servicePriceField"));
        QVERIFY(field);
        field->editor()->setFocus();
        QTRY_VERIFY(field->editor()->hasFocus());
        field->editor()->selectAll();
        QTest::keyClicks(field->editor(), QStringLiteral("650"));
        // Typing 6, 5 and 0 must send nothing; a write per key would already be counted here.
        QCOMPARE(f.env.count(kServiceWrite), 0);
        f.current()->setFocus();
        // Moving the focus to the tab's name field is what takes it out of the price field and
        // sets off the write.
        f.tab(QStringLiteral("Services"))->nameField()->editor()->setFocus();
        QTRY_COMPARE(f.env.count(kServiceWrite), 1);
        QCOMPARE(Env::textAt(f.env.body(kServiceWrite), "selling_price"), QStringLiteral("650"));
        // A full round trip gives a second write time to show up, so the count of 1 after it
        // proves that the price went out once.
        QVERIFY(f.env.roundTrip());
        QCOMPARE(f.env.count(kServiceWrite), 1);
    }

    // A service and a part with the same id keep their own commissions.
    void serviceAndPartCommissionsApart() {
        QVERIFY(serviceBody(selectiontest::serviceRow(5), true));
        // The part is added by hand to the page that is already open; partBody would push a second
        // page.
        selection().vehicleproductList.assignAll({selectiontest::partRow(5)});
        selection().toggleVehicleProductsSelection(selectiontest::partRow(5));
        auto* service =
            editor<BorderTextField>(QStringLiteral("Services"), QStringLiteral("service_5"),
                                    QStringLiteral("serviceCommissionField"));
        QVERIFY(service);
        QTest::keyClicks(service->editor(), QStringLiteral("10"));
        auto* part =
            editor<BorderTextField>(QStringLiteral("Spare Parts"), QStringLiteral("part_5"),
                                    QStringLiteral("partCommissionField"));
        QVERIFY(part);
        QTest::keyClicks(part->editor(), QStringLiteral("20"));
        // Commissions are held in one map per kind, both keyed by id. With a single map the 20
        // typed for part 5 would have replaced the 10 of service 5.
        QCOMPARE(selection().commissionControllers.value(5)->text(), QStringLiteral("10"));
        QCOMPARE(selection().vehicleProductCommissionControllers.value(5)->text(),
                 QStringLiteral("20"));
    }

    // A stored "18.00" selects the slab 18; choosing a slab updates the item's rate.
    void gstPicker() {
        // The slabs must be in the registered list controller before the page builds the row, so
        // that the picker has its choices when it looks for the stored rate.
        auto lists = platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); });
        QList<corvane::GstTaxData> slabs;
        for (const char* rate : {"5", "18", "28"}) {
            corvane::GstTaxData slab;
            slab.gstPercentage = QString::fromLatin1(rate);
            slabs.append(slab);
        }
        lists->gstTaxList.assignAll(slabs);
        auto service = selectiontest::serviceRow(10);
        service.gstTax = QStringLiteral("18.00");
        QVERIFY(serviceBody(service, false, true));
        auto* field =
            editor<BorderTextField>(QStringLiteral("Services"), QStringLiteral("service_10"),
                                    QStringLiteral("serviceGstField"));
        QVERIFY(field);
        // "18.00" equals none of the slab texts "5", "18" and "28", so the match has to be made by
        // number, and the field then shows the slab's own text.
        QCOMPARE(field->text(), QStringLiteral("18"));
        QVERIFY(!field->hasError());
        selection().updateServiceGstTax(10, QStringLiteral("28"));
        // Fetched again because the rate change may have rebuilt the row.
        field = editor<BorderTextField>(QStringLiteral("Services"), QStringLiteral("service_10"),
                                        QStringLiteral("serviceGstField"));
        QCOMPARE(field->text(), QStringLiteral("28"));
    }

    // Picking the suggestion 9987 [Service] leaves the bare code and shows the description.
    void hsnSuggestion() {
        QVERIFY(serviceBody(selectiontest::serviceRow(10), false, true));
        corvane::HsnCodeData code;
        code.hsnCode = QStringLiteral("9987");
        code.type = QStringLiteral("Service");
        code.description = QStringLiteral("Maintenance and repair");
        // The suggestions are put straight into the controller, so the test needs no search
        // request.
        selection().hsnCodeSuggestions.assignAll({code});
        auto* field = editor<HsnField>(QStringLiteral("Services"), QStringLiteral("service_10"),
                                       QStringLiteral("serviceHsnField"));
        QVERIFY(field);
        QCOMPARE(field->displayTexts(), QStringList{QStringLiteral("9987 [Service]")});
        field->pickByPointer(0);
        Env::settle();
        // The list shows "9987 [Service]", but the type in brackets is for display only and must
        // not reach the code that is kept.
        QCOMPARE(selection().serviceHsnControllers.value(10)->text(), QStringLiteral("9987"));
        // The lookup returns visible widgets only, so finding the label also proves that picking
        // the suggestion made the description appear.
        auto* description = editor<QLabel>(QStringLiteral("Services"), QStringLiteral("service_10"),
                                           QStringLiteral("serviceHsnDescription"));
        QVERIFY(description);
        QCOMPARE(description->text(), QStringLiteral("[Service] Maintenance and repair"));
    }

    void layouts_data() {
        QTest::addColumn<bool>("isService");
        QTest::addColumn<bool>("withGst");
        QTest::addColumn<bool>("commission");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("service") << true << false << false << QStringList{"servicePriceField"};
        QTest::newRow("service, commission")
            << true << false << true << QStringList{"serviceCommissionField", "servicePriceField"};
        QTest::newRow("service, GST")
            << true << true << false
            << QStringList{"serviceHsnField", "servicePriceField", "serviceHsnDescription",
                           "serviceGstField", "serviceGstOnSwitch"};
        // Commission changes the order and not just the number of editors: the HSN field comes
        // first without it, but after the price and the description with it.
        QTest::newRow("service, GST, commission")
            << true << true << true
            << QStringList{"serviceCommissionField", "servicePriceField", "serviceHsnDescription",
                           "serviceHsnField",        "serviceGstField",   "serviceGstOnSwitch"};
        QTest::newRow("part") << false << false << false
                              << QStringList{"partQuantityField", "partPriceField"};
        // With a commission the price moves ahead of the quantity; without one the quantity comes
        // first.
        QTest::newRow("part, commission")
            << false << false << true
            << QStringList{"partCommissionField", "partPriceField", "partQuantityField"};
        QTest::newRow("part, GST")
            << false << true << false
            << QStringList{"partQuantityField", "partPriceField", "partHsnDescription",
                           "partHsnField",      "partGstField",   "partGstOnSwitch"};
        QTest::newRow("part, GST, commission")
            << false << true << true
            << QStringList{"partCommissionField", "partPriceField", "partHsnDescription",
                           "partQuantityField",   "partHsnField",   "partGstField",
                           "partGstOnSwitch"};
    }
    // The editors of each layout, in reading order; without GST no code, GST %, description or
    // switch shows.
    void layouts() {
        QFETCH(bool, isService);
        QFETCH(bool, withGst);
        QFETCH(bool, commission);
        QFETCH(QStringList, shown);
        auto service = selectiontest::serviceRow(10);
        service.hsnCode = QStringLiteral("9987");
        service.gstTax = QStringLiteral("18");
        auto part = selectiontest::partRow(10);
        part.hsnCode = QStringLiteral("8708");
        part.gstTax = QStringLiteral("18");
        QWidget* body = isService ? serviceBody(service, commission, withGst)
                                  : partBody(part, commission, withGst);
        QVERIFY(body);
        // Taken again from the row now shown, because the positions read below must come from live
        // widgets.
        body =
            editor<QWidget>(isService ? QStringLiteral("Services") : QStringLiteral("Spare Parts"),
                            isService ? QStringLiteral("service_10") : QStringLiteral("part_10"),
                            QStringLiteral("selectionRowEditors"));
        QVERIFY(body);
        // Descriptions show once they have text.
        selection().serviceHsnDescriptions.insert(10, QStringLiteral("Repair"));
        // Both kinds get a description under id 10, so the same code serves service and part rows;
        // only the one belonging to the shown body matters.
        selection().productHsnDescriptions.insert(10, QStringLiteral("Parts"));
        // Lets the description appear and the layout move the editors before their positions are
        // read.
        QCoreApplication::processEvents();
        // Only the names listed here are looked for, so an editor added to the rows has to be
        // added here too or the test will not notice it. Their order does not matter, since
        // positions decide below.
        const QStringList known{
            "serviceCommissionField", "servicePriceField",  "serviceHsnField",
            "serviceGstField",        "serviceGstOnSwitch", "serviceHsnDescription",
            "partCommissionField",    "partPriceField",     "partQuantityField",
            "partHsnField",           "partGstField",       "partGstOnSwitch",
            "partHsnDescription"};
        QList<std::pair<QPoint, QString>> found;
        for (const QString& name : known) {
            QWidget* widget = body->findChild<QWidget*>(name);
            // Editors may sit in nested containers, so each position is converted to the body's
            // coordinates to make them comparable.
            if (widget && widget->isVisibleTo(body))
                found.append({widget->mapTo(body, QPoint(0, 0)), name});
        }
        // Reading order is top to bottom, then left to right: (0, 0), (200, 0), (0, 60). The y
        // values are compared exactly, so editors side by side must share the same top edge.
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
            return a.first.y() != b.first.y() ? a.first.y() < b.first.y()
                                              : a.first.x() < b.first.x();
        });
        QStringList order;
        for (const auto& [at, name] : found)
            order.append(name);
        // Comparing the whole list also catches extra editors, such as a GST field showing in a
        // layout without GST.
        QCOMPARE(order, shown);
        QVERIFY(body->findChild<QWidget*>(QStringLiteral("editItemButton")));
    }

    // The switch reads "With GST" or "Plus GST" and stores the item's flag.
    void gstSwitch() {
        QVERIFY(serviceBody(selectiontest::serviceRow(10), false, true));
        selection().setServiceIsGstOn(10, false);
        // Raising the counter changes its value, which notifies its listeners; the switch is
        // looked up only afterwards, so that it shows the flag set above.
        selection().refreshUI.set(selection().refreshUI.get() + 1);
        auto* box = editor<QWidget>(QStringLiteral("Services"), QStringLiteral("service_10"),
                                    QStringLiteral("serviceGstOnSwitch"));
        QVERIFY(box);
        // The same label is read again after the click, so the switch has to change its text in
        // place and not by being rebuilt.
        auto* label = box->findChild<QLabel*>(QStringLiteral("gstOnLabel"));
        QCOMPARE(label->text(), QStringLiteral("Plus GST"));
        QTest::mouseClick(box->findChild<corvane::CustomSwitch*>(QStringLiteral("gstOnToggle")),
                          Qt::LeftButton);
        QVERIFY(selection().getServiceIsGstOn(10));
        QCOMPARE(label->text(), QStringLiteral("With GST"));
    }

    // The edit button opens the item's catalogue form.
    void editButtonOpensForm() {
        int forms = 0;
        // The builder is static and shared by all controllers. It is installed before the page
        // opens and replaces the real form with an empty widget.
        GenericServiceSelectionController::setCatalogueFormPageBuilder(
            [&forms](const corvane::CatalogueFormPage& page) -> QWidget* {
                // Counts only a form opened to edit a service, so a form for a new item or for a
                // part would leave the count at 0.
                if (page.isEdit && page.isService)
                    ++forms;
                return new QWidget;
            });
        QVERIFY(serviceBody(selectiontest::serviceRow(10)));
        auto* button = editor<QWidget>(QStringLiteral("Services"), QStringLiteral("service_10"),
                                       QStringLiteral("editItemButton"));
        QVERIFY(button);
        auto* line = button->findChild<QWidget*>(QStringLiteral("redesignEditLine"));
        QVERIFY(line);
        QTest::mouseClick(line, Qt::LeftButton);
        QTRY_COMPARE(forms, 1);
        // The lambda refers to the local counter, so it must not stay installed after this test
        // returns.
        GenericServiceSelectionController::setCatalogueFormPageBuilder({});
    }
};

VELKORA_TEST(SelectedItemEditorsTest)

#include "tst_selected_item_editors.moc"
