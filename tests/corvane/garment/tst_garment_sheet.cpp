// The garment selection sheet on a window: ticks against the job card's rows, the editing
// panel, the price check and the close with its write-backs, quick add, the pop guard and the
// garment form opened from a ticked garment.
#include "support/open_requests.h"
#include "support/test_registry.h"

#include "sheet_host.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "platform/async/clock.h"

#include <QAbstractAnimation>
#include <QVariantAnimation>

using namespace garmenttest;
using corvane::GarmentFormController;
using corvane::GarmentSelectionController;

namespace {

// The garment_update requests of _saveAndClose's write-back (they always carry the name);
// the rows' own auto-saves send only what changed.
QList<RecordedRequest> writeBacks(const Fixture& f) {
    // A write-back for a garment whose name is no longer known leaves the name out and is
    // therefore not counted here. The test of that case counts the garment_update requests
    // directly.
    QList<RecordedRequest> out;
    for (const auto& request : f.requestsTo(QStringLiteral("garment_update")))
        if (fieldNames(request).contains(QStringLiteral("name")))
            out.append(request);
    return out;
}

} // namespace

// Unless a test passes its own answer, the sheet shows the catalogue of SheetHost. The
// expectations rely on its content and order: Coat with id 1 and price 50, Saree with id 2, price
// 200 and quantity 2, Shirt with id 3 and no price, and Kurta with price 80 and no id. Changing it
// there changes results throughout this class.
class GarmentSheetTest : public QObject {
    Q_OBJECT

private slots:
    // A row is matched by id first of all, so "Something else" with id 2 ticks Saree in spite of
    // its name. A row without an id falls back to the name, ignoring case and outer spaces. Ticked
    // lines then move ahead of the rest, and here both groups keep the catalogue order.
    void existingRowsAreTickedAndFirst() {
        Fixture f;
        SheetHost host(f);
        host.addRow(QStringLiteral("Something else"), QStringLiteral("2"), 100); // Saree by id
        host.addRow(QStringLiteral("  SHIRT "), QString(), 30);                  // Shirt by name
        QVERIFY(host.open());
        QCOMPARE(host.lineNames(), (QStringList{"Saree", "Shirt", "Coat", "Kurta"}));
        QVERIFY(host.line(QStringLiteral("Saree"))->property("ticked").toBool());
        QVERIFY(!host.line(QStringLiteral("Coat"))->property("ticked").toBool());
        // Ticked lines carry the edit and expand icons.
        QVERIFY(host.in(host.line(QStringLiteral("Shirt")), QStringLiteral("garmentEdit")));
        QVERIFY(!host.in(host.line(QStringLiteral("Coat")), QStringLiteral("garmentEdit")));
        // Price texts: catalogue price, else "0".
        QCOMPARE(host.in<QLabel>(host.line(QStringLiteral("Shirt")), QStringLiteral("garmentPrice"))
                     ->text(),
                 QStringLiteral("₹0"));
    }

    // Prices become text with a decimal, so 50 turns into "50.0", but a missing price stays empty
    // instead of turning into zero; that is what the price check at closing later catches. A
    // quantity that is not a number gives 1.
    void tickMakesARowFromTheCatalogue_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("garmentId");
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<QString>("priceText");
        QTest::addColumn<QString>("fabric");
        QTest::newRow("price 50") << "Coat"
                                  << "1" << qint64(1) << "50.0" << QString();
        QTest::newRow("quantity 2, fabric") << "Saree"
                                            << "2" << qint64(2) << "200.0"
                                            << "Silk";
        QTest::newRow("no price") << "Shirt"
                                  << "3" << qint64(1) << QString() << QString();
        QTest::newRow("no id, quantity x")
            << "Kurta" << QString() << qint64(1) << "80.0" << QString();
    }
    void tickMakesARowFromTheCatalogue() {
        QFETCH(QString, name);
        QFETCH(QString, garmentId);
        QFETCH(qint64, quantity);
        QFETCH(QString, priceText);
        QFETCH(QString, fabric);
        Fixture f;
        SheetHost host(f);
        QVERIFY(host.open());
        host.clickLineButton(name, QStringLiteral("garmentCheck"));
        QCOMPARE(host.rows().size(), 1);
        const auto row = host.rows().constFirst();
        QCOMPARE(row->garmentName.get(), name);
        QCOMPARE(row->garmentId.get(), garmentId);
        // A garment without an id gets the current time in milliseconds as its row id. The
        // comparison reads the clock a second time, so it holds only while the clock gives the
        // same value at the click and here.
        QCOMPARE(row->id, garmentId.isEmpty()
                              ? QString::number(platform::async::Clock::instance().nowMs())
                              : garmentId);
        QCOMPARE(row->quantity.get(), quantity);
        QCOMPARE(row->priceController.get(), priceText);
        QCOMPARE(row->fabricTypeName.get(), fabric);
        QVERIFY(row->isSelected.get());
        // Coat is first in the catalogue anyway, but Saree, Shirt and Kurta have to move up from a
        // lower place once ticked.
        QCOMPARE(host.lineNames().constFirst(), name);
        QVERIFY(host.panel(name)); // expanded at once
        QVERIFY(host.sheet()->isExpanded(name));
        // The bill follows the rows.
        QCOMPARE(f.jobsheet->garmentItemsTotalSum(), row->total());
    }

    // Unticking applies the same matching as ticking: the row with id 3 and the one with just the
    // name "shirt" both belong to the Shirt line. If one of them stayed behind, the line would
    // still be ticked and the bill would still contain it.
    void untickRemovesEveryMatchingRow() {
        Fixture f;
        SheetHost host(f);
        host.addRow(QStringLiteral("Shirt"), QStringLiteral("3"), 30);
        host.addRow(QStringLiteral("shirt"), QString(), 35);
        host.addRow(QStringLiteral("Coat"), QStringLiteral("1"), 50);
        QVERIFY(host.open());
        host.clickLineButton(QStringLiteral("Shirt"), QStringLiteral("garmentCheck"));
        QCOMPARE(host.rows().size(), 1);
        QCOMPARE(host.rows().constFirst()->garmentName.get(), QStringLiteral("Coat"));
        QVERIFY(!host.line(QStringLiteral("Shirt"))->property("ticked").toBool());
    }

    // Ticking has already opened the panel, so the first click on the arrow closes it and the
    // second opens it again.
    void expandArrowFolds() {
        Fixture f;
        SheetHost host(f);
        QVERIFY(host.open());
        host.clickLineButton(QStringLiteral("Coat"), QStringLiteral("garmentCheck"));
        QVERIFY(host.panel(QStringLiteral("Coat")));
        host.clickLineButton(QStringLiteral("Coat"), QStringLiteral("garmentExpand"));
        QVERIFY(!host.panel(QStringLiteral("Coat")));
        host.clickLineButton(QStringLiteral("Coat"), QStringLiteral("garmentExpand"));
        QVERIFY(host.panel(QStringLiteral("Coat")));
    }

    // The quantity goes 1, 1, 2, 3, 2: the first minus has no effect, two pluses follow, then a
    // minus that works. At 3 the number, the text controller and the visible field are all
    // compared, because a button press has to update all three.
    void minusStopsAtOne() {
        Fixture f;
        SheetHost host(f);
        QVERIFY(host.open());
        host.clickLineButton(QStringLiteral("Coat"), QStringLiteral("garmentCheck"));
        const auto row = host.rows().constFirst();
        host.clickPanelButton(QStringLiteral("Coat"), QStringLiteral("garmentQuantityMinus"));
        QCOMPARE(row->quantity.get(), qint64(1));
        host.clickPanelButton(QStringLiteral("Coat"), QStringLiteral("garmentQuantityPlus"));
        host.clickPanelButton(QStringLiteral("Coat"), QStringLiteral("garmentQuantityPlus"));
        QCOMPARE(row->quantityController.get(), QStringLiteral("3"));
        QCOMPARE(row->quantity.get(), qint64(3));
        auto* field = host.in<corvane::BorderTextField>(host.panel(QStringLiteral("Coat")),
                                                        QStringLiteral("garmentQuantityField"));
        QCOMPARE(field->text(), QStringLiteral("3"));
        host.clickPanelButton(QStringLiteral("Coat"), QStringLiteral("garmentQuantityMinus"));
        QCOMPARE(row->quantity.get(), qint64(2));
    }

    // The lower limit of 1 belongs to the minus button. Typed text is taken as it is, so 0 is
    // stored as 0, and text that is not a number also gives 0 rather than keeping the former
    // quantity.
    void typedQuantity_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("quantity");
        QTest::newRow("0") << "0" << qint64(0);
        QTest::newRow("x") << "x" << qint64(0);
        QTest::newRow("4") << "4" << qint64(4);
    }
    void typedQuantity() {
        QFETCH(QString, typed);
        QFETCH(qint64, quantity);
        Fixture f;
        SheetHost host(f);
        QVERIFY(host.open());
        host.clickLineButton(QStringLiteral("Coat"), QStringLiteral("garmentCheck"));
        host.retype(QStringLiteral("Coat"), QStringLiteral("garmentQuantityField"), typed);
        QCOMPARE(host.rows().constFirst()->quantity.get(), quantity);
    }

    // Typed prices are compared with the catalogue as text, not as numbers: against a catalogue
    // price of 50, typing "50" drops the pending edit while "50.0" is kept as a change. Edits are
    // stored under the garment id, so Kurta, which has none, cannot have an entry.
    void pendingPriceEdits_data() {
        QTest::addColumn<QString>("garment");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pending"); // "-": no entry
        QTest::newRow("catalogue price typed back cancels") << "Coat"
                                                            << "50"
                                                            << "-";
        QTest::newRow("50.0 against 50 is a change") << "Coat"
                                                     << "50.0"
                                                     << "50.0";
        QTest::newRow("a new price") << "Coat"
                                     << "65"
                                     << "65";
        QTest::newRow("no catalogue price") << "Shirt"
                                            << "30"
                                            << "30";
        QTest::newRow("garment without id records nothing") << "Kurta"
                                                            << "90"
                                                            << "-";
    }
    void pendingPriceEdits() {
        QFETCH(QString, garment);
        QFETCH(QString, typed);
        QFETCH(QString, pending);
        Fixture f;
        SheetHost host(f);
        QVERIFY(host.open());
        host.clickLineButton(garment, QStringLiteral("garmentCheck"));
        // A first price of 77 makes sure there is an entry to cancel. Without it, the row that
        // types the catalogue price back would pass even if nothing were ever removed.
        host.retype(garment, QStringLiteral("garmentPriceField"), QStringLiteral("77"));
        host.retype(garment, QStringLiteral("garmentPriceField"), typed);
        // The row itself takes the typed text in every case, whether or not an edit for the
        // catalogue is pending.
        QCOMPARE(host.rows().constFirst()->priceController.get(), typed);
        // The dash stands for no price entry and remains if the loop finds none, which keeps that
        // result distinct from an entry with an empty text.
        QString found = QStringLiteral("-");
        for (const auto& [id, values] : host.sheet()->pendingEdits())
            if (values.contains(QStringLiteral("price")))
                found = values.value(QStringLiteral("price"));
        QCOMPARE(found, pending);
    }

    void fabricChoiceIsRecorded() {
        Fixture f;
        SheetHost host(f);
        QVERIFY(host.open());
        host.clickLineButton(QStringLiteral("Coat"), QStringLiteral("garmentCheck"));
        auto* fabric = host.in<corvane::BorderTextField>(host.panel(QStringLiteral("Coat")),
                                                         QStringLiteral("garmentFabricField"));
        QVERIFY(fabric);
        QCOMPARE(fabric->text(), QString());
        fabric->editor()->setFocus();
        settle();
        // Focusing the field may have opened the list already, and toggling it then would close it
        // again, so it is toggled only when closed.
        if (!fabric->isDropdownOpen())
            fabric->toggleDropdown();
        settle();
        // The popup gets the keys if there is one, otherwise the editor does. The check is
        // repeated for the second key because the first may change which of them exists.
        QTest::keyClick(fabric->dropdownPopup() ? fabric->dropdownPopup() : fabric->editor(),
                        Qt::Key_Down);
        QTest::keyClick(fabric->dropdownPopup() ? fabric->dropdownPopup() : fabric->editor(),
                        Qt::Key_Return);
        settle();
        const auto row = host.rows().constFirst();
        // Which fabric the arrow key lands on is left open. The test needs a non-empty id and then
        // compares the pending edit with that same id.
        QVERIFY(!row->fabricTypeId.get().isEmpty());
        const auto& edits = host.sheet()->pendingEdits();
        QCOMPARE(edits.size(), 1);
        // The entry is stored under the catalogue id of Coat, not under its name or its position
        // in the list.
        QCOMPARE(edits.constFirst().first, QStringLiteral("1"));
        QCOMPARE(edits.constFirst().second.value(QStringLiteral("fabric_type_id")),
                 row->fabricTypeId.get());
        QCOMPARE(row->fabricTypeController.get(), row->fabricTypeName.get());
    }

    // The column selects a case and is not a price to be set: 0.0 leaves the row as addRow makes
    // it, and -1.0 makes the test put the text "0" into it. Closing has to be refused for both.
    void closeIsRefusedWithoutPrice_data() {
        QTest::addColumn<double>("price");
        QTest::newRow("empty") << 0.0;
        QTest::newRow("zero typed") << -1.0;
    }
    void closeIsRefusedWithoutPrice() {
        QFETCH(double, price);
        Fixture f;
        SheetHost host(f);
        auto bad = host.addRow(QStringLiteral("Shirt"), QStringLiteral("3"), 0);
        if (price < 0)
            bad->priceController.set(QStringLiteral("0"));
        host.addRow(QStringLiteral("Coat"), QStringLiteral("1"), 50);
        QVERIFY(host.open());
        // Rows that exist when the sheet opens are shown expanded, so this click folds the panel.
        // The refused close must then open it again to bring the marked field into view.
        host.clickLineButton(QStringLiteral("Shirt"), QStringLiteral("garmentExpand"));
        QVERIFY(!host.panel(QStringLiteral("Shirt")));
        host.clickClose();
        QCOMPARE(host.modals(), 1);
        QVERIFY(bad->hasPriceError.get());
        // Coat has a price and stays unmarked; one bad row blocks the closing without marking the
        // others.
        QVERIFY(!host.rows().at(1)->hasPriceError.get());
        QVERIFY(host.panel(QStringLiteral("Shirt")));
        auto* priceField = host.in<corvane::BorderTextField>(host.panel(QStringLiteral("Shirt")),
                                                             QStringLiteral("garmentPriceField"));
        QVERIFY(priceField->hasError());
        // The animation has to be checked right after the click, while it is still running.
        QCOMPARE(host.sheet()->shakeWidget()->animation()->state(), QAbstractAnimation::Running);
        // The price check comes before any write-back, so a refused close sends nothing.
        QCOMPARE(f.count(QStringLiteral("garment_update")), 0);
        // Typing a price clears the mark.
        host.retype(QStringLiteral("Shirt"), QStringLiteral("garmentPriceField"),
                    QStringLiteral("25"));
        QVERIFY(!bad->hasPriceError.get());
    }

    // Without rows there is no price to check and nothing to write, so the sheet is gone as soon
    // as the click is handled. Closing also takes the selection controller out of the Registry,
    // and the next opening starts with a new one.
    void noRowsClosesAtOnce() {
        Fixture f;
        SheetHost host(f);
        QVERIFY(host.open());
        QVERIFY(platform::state::Registry::instance().isRegistered<GarmentSelectionController>());
        host.clickClose();
        QCOMPARE(host.modals(), 0);
        QVERIFY(!platform::state::Registry::instance().isRegistered<GarmentSelectionController>());
        QCOMPARE(f.count(QStringLiteral("garment_update")), 0);
        QCOMPARE(f.count(QStringLiteral("garment_create")), 0);
    }

    // The write-backs follow the order in which garments were first edited, not the order of
    // ticking or of the catalogue. Coat, Saree and Shirt are ticked in that order but edited as
    // Shirt, Saree, Coat, so the ids go out as 3, 2, 1.
    void closeWritesBackInInsertionOrder() {
        Fixture f;
        f.answer(QStringLiteral("garment_update"), R"({"status":1})");
        SheetHost host(f);
        QVERIFY(host.open());
        host.clickLineButton(QStringLiteral("Coat"), QStringLiteral("garmentCheck"));
        host.clickLineButton(QStringLiteral("Saree"), QStringLiteral("garmentCheck"));
        host.clickLineButton(QStringLiteral("Shirt"), QStringLiteral("garmentCheck"));
        host.retype(QStringLiteral("Shirt"), QStringLiteral("garmentPriceField"),
                    QStringLiteral("30"));
        // The choice is handed to the sheet directly, without working the drop-down; index 1 of
        // the catalogue is Saree. The row is passed along with the garment because both the row
        // and the pending edit change.
        auto saree = host.sheet()->rowOf(host.controller().garments.at(1));
        host.sheet()->onFabricChosen(*saree, host.controller().garments.at(1),
                                     f.lists->fabricTypeList.at(0));
        host.retype(QStringLiteral("Coat"), QStringLiteral("garmentPriceField"),
                    QStringLiteral("55"));
        host.clickClose();
        // Both conditions are needed: the last request may arrive before the sheet has closed.
        // Settling afterwards gives an unwanted fourth request the chance to show up before the
        // exact count.
        QVERIFY(
            hometest::spinUntil([&] { return writeBacks(f).size() >= 3 && host.modals() == 0; }));
        settle();
        const QList<RecordedRequest> sent = writeBacks(f);
        QCOMPARE(sent.size(), 3);
        QCOMPARE(field(sent.at(0), QStringLiteral("garment_id")), QStringLiteral("3"));
        QCOMPARE(field(sent.at(0), QStringLiteral("name")), QStringLiteral("Shirt"));
        QCOMPARE(field(sent.at(0), QStringLiteral("price")), QStringLiteral("30"));
        // A garment with nothing but a price edit sends no fabric field, so the stored fabric is
        // not overwritten with a blank.
        QVERIFY(!fieldNames(sent.at(0)).contains(QStringLiteral("fabric_type_id")));
        QCOMPARE(field(sent.at(1), QStringLiteral("garment_id")), QStringLiteral("2"));
        // The price of Saree was not edited, yet the request still carries one: the catalogue's
        // 200 fills the gap, next to fabric 4 from the first entry of the fabric list.
        QCOMPARE(field(sent.at(1), QStringLiteral("price")), QStringLiteral("200")); // catalogue
        QCOMPARE(field(sent.at(1), QStringLiteral("fabric_type_id")), QStringLiteral("4"));
        QCOMPARE(field(sent.at(2), QStringLiteral("garment_id")), QStringLiteral("1"));
        QCOMPARE(field(sent.at(2), QStringLiteral("price")), QStringLiteral("55"));
        QVERIFY(!platform::state::Registry::instance().isRegistered<GarmentSelectionController>());
        // The rows stay on the job card.
        QCOMPARE(f.jobsheet->garmentItems.size(), 3);
    }

    // The pending edit outlives the garment it was made for. Name and price are looked up in the
    // catalogue at closing time, and when the garment is not found the price goes out as 0 and the
    // name as an empty text, which is then dropped from the request.
    void aGarmentGoneFromTheCatalogueIsWrittenWithZero() {
        Fixture f;
        f.answer(QStringLiteral("garment_update"), R"({"status":1})");
        SheetHost host(f);
        QVERIFY(host.open());
        host.clickLineButton(QStringLiteral("Coat"), QStringLiteral("garmentCheck"));
        auto coat = host.rows().constFirst();
        host.sheet()->onFabricChosen(*coat, host.controller().garments.at(0),
                                     f.lists->fabricTypeList.at(1));
        // The catalogue is cut down to Saree after the fabric edit of Coat was recorded, which
        // leaves an entry for id 1 without a garment.
        host.controller().garments.assignAll({host.controller().garments.at(1)});
        host.clickClose();
        // This counts all garment_update requests instead of using writeBacks, which looks for a
        // name that this request does not have.
        QVERIFY(hometest::spinUntil(
            [&] { return f.count(QStringLiteral("garment_update")) >= 1 && host.modals() == 0; }));
        // The name is not known any more: the empty field is left out.
        const RecordedRequest sent = f.requestsTo(QStringLiteral("garment_update")).constFirst();
        QCOMPARE(fieldNames(sent), (QStringList{"garment_id", "price", "fabric_type_id"}));
        QCOMPARE(field(sent, QStringLiteral("garment_id")), QStringLiteral("1"));
        QCOMPARE(field(sent, QStringLiteral("price")), QStringLiteral("0"));
        QCOMPARE(field(sent, QStringLiteral("fabric_type_id")), QStringLiteral("5"));
    }

    // The first close is stopped in the middle of its write-back by a held answer. Further
    // attempts to leave the sheet during that time must not start a second run, so a single
    // write-back is expected in the end.
    void twoQuickClosesWriteOnce() {
        Fixture f;
        SheetHost host(f);
        QVERIFY(host.open());
        host.clickLineButton(QStringLiteral("Coat"), QStringLiteral("garmentCheck"));
        host.retype(QStringLiteral("Coat"), QStringLiteral("garmentPriceField"),
                    QStringLiteral("60"));
        // The second answer is not held back, so a wrongly started second run would go through and
        // be counted rather than hang.
        f.env.server.queueAnswers(
            QStringLiteral("/api/garment_update"),
            {FakeAnswer::json(R"({"status":1})").heldBack(), FakeAnswer::json(R"({"status":1})")});
        host.clickClose();
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/garment_update"), 1));
        // While the first run waits: close, Save and back do nothing.
        QVERIFY(host.sheet());
        // The sheet is still open here, so this click does reach the close button; it is the
        // running save that has to ignore it.
        host.clickClose();
        QVERIFY(host.sheet()->findChild<QWidget*>(QStringLiteral("garmentSaveSpinner")));
        corvane::ControllerRequest::startLogged(f.window->navigator.requestBack(),
                                                QStringLiteral("back: "));
        // Any request set off by the second click or the back step gets time to start before the
        // first answer is released.
        settle();
        QVERIFY(f.env.server.releaseHeld(QStringLiteral("/api/garment_update")));
        QVERIFY(hometest::spinUntil([&] { return host.modals() == 0; }));
        // The answer is read, and whatever reading it sent is in.
        QTRY_VERIFY(testsupport::noOpenRequests());
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(writeBacks(f).size(), 1);
    }

    // The ways out other than the close button go through the same price check. A row without a
    // price keeps the sheet open for both of them, and after it has a price the same click on the
    // barrier saves and closes.
    void backAndBarrierAreGuarded() {
        Fixture f;
        SheetHost host(f);
        auto bad = host.addRow(QStringLiteral("Shirt"), QStringLiteral("3"), 0);
        QVERIFY(host.open());
        // Back (Esc): refused, the row marked.
        corvane::ControllerRequest::startLogged(f.window->navigator.requestBack(),
                                                QStringLiteral("back: "));
        settle();
        QCOMPARE(host.modals(), 1);
        QVERIFY(bad->hasPriceError.get());
        // A click on the barrier: refused too.
        auto* layer = platform::ui::ModalLayer::enclosing(host.sheet());
        QVERIFY(layer);
        // The point close to the corner of the layer is meant to miss the sheet, so that the click
        // lands on the barrier around it.
        QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(5, 5));
        settle();
        QCOMPARE(host.modals(), 1);
        // With a price the refused back saves and closes.
        bad->priceController.set(QStringLiteral("40"));
        QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(hometest::spinUntil([&] { return host.modals() == 0; }));
        // Leaving through the barrier keeps the row on the job card: it is a save, not a cancel.
        QCOMPARE(f.jobsheet->garmentItems.size(), 1);
    }

    // Three spaces count as no name. Neither a request nor a row may result, and the garment is
    // not ticked under a blank name.
    void quickAddBlankDoesNothing() {
        Fixture f;
        SheetHost host(f);
        QVERIFY(host.open());
        host.typeSearch(QStringLiteral("   "));
        host.clickQuickAdd();
        QCOMPARE(f.count(QStringLiteral("garment_create")), 0);
        QVERIFY(host.rows().isEmpty());
    }

    // Quick add runs in steps: create the garment, reload the catalogue, find the new entry by its
    // name and tick it. The create answer contains no id, so the 12 in the row can only come from
    // the reloaded list.
    void quickAddCreatesAndTicks() {
        Fixture f;
        SheetHost host(f);
        QVERIFY(host.open());
        // Both answers are set after the sheet has opened, so that the first load still shows the
        // catalogue without Silk Saree and the later one includes it.
        f.answer(QStringLiteral("garment_create"), R"({"status":1,"message":"Garment created"})");
        f.answer(
            QStringLiteral("garment_list"),
            R"({"status":1,"garments":[{"id":1,"name":"Coat","price":"50"},{"id":12,"name":"Silk Saree"}]})");
        host.typeSearch(QStringLiteral("Silk Saree"));
        // No garment contains the typed text, so the list is empty at this point. The search must
        // be cleared afterwards, or Coat would stay hidden.
        QVERIFY(host.lineNames().isEmpty());
        host.clickQuickAdd();
        // The row is the last result of the chain, so waiting for it covers both the create
        // request and the reload.
        QVERIFY(hometest::spinUntil([&] { return !host.rows().isEmpty(); }));
        settle();
        QCOMPARE(field(f.requestsTo(QStringLiteral("garment_create")).constFirst(),
                       QStringLiteral("name")),
                 QStringLiteral("Silk Saree"));
        QCOMPARE(host.rows().constFirst()->garmentId.get(), QStringLiteral("12"));
        QCOMPARE(host.controller().searchQuery.get(), QString());
        QCOMPARE(host.searchText(), QString());
        // Silk Saree is second in the answer but comes first on the sheet because it is ticked.
        QCOMPARE(host.lineNames(), (QStringList{"Silk Saree", "Coat"}));
        QCOMPARE(f.window->toast(), QStringLiteral("Garment created"));
    }

    // A name already in the catalogue is ticked instead of created a second time. The text "
    // Shirt" matches "shirt" without regard to the space or the capital, and the row takes the
    // spelling and the id of the catalogue.
    void quickAddTicksAnExistingName() {
        Fixture f;
        SheetHost host(f, R"({"status":1,"garments":[{"id":3,"name":"shirt","price":"30"}]})");
        QVERIFY(host.open());
        host.typeSearch(QStringLiteral(" Shirt"));
        host.clickQuickAdd();
        QCOMPARE(f.count(QStringLiteral("garment_create")), 0);
        QCOMPARE(host.rows().size(), 1);
        QCOMPARE(host.rows().constFirst()->garmentName.get(), QStringLiteral("shirt"));
        QCOMPARE(host.rows().constFirst()->garmentId.get(), QStringLiteral("3"));
    }

    // After a refusal the typed name remains in the search field, so the user can change it or try
    // again without typing it anew. No row is made, since a tick depends on the garment having
    // been created.
    void quickAddRefusedKeepsTheText() {
        Fixture f;
        SheetHost host(f);
        QVERIFY(host.open());
        f.answer(QStringLiteral("garment_create"), R"({"status":0,"message":"Limit reached"})");
        host.typeSearch(QStringLiteral("Silk Saree"));
        host.clickQuickAdd();
        QVERIFY(hometest::spinUntil([&] { return !host.controller().isSaving.get(); }));
        settle();
        QCOMPARE(f.window->toast(), QStringLiteral("Limit reached"));
        QCOMPARE(host.searchText(), QStringLiteral("Silk Saree"));
        QVERIFY(host.rows().isEmpty());
    }

    // The sheet does not open on top of another panel. The count of modals stays at the one
    // dialog, and no selection controller may be registered either, as there would be no sheet
    // whose closing removes it.
    void anotherPanelOpenOpensNothing() {
        Fixture f;
        SheetHost host(f);
        // The window is passed as a parameter because a coroutine copies its parameters into its
        // own frame. A capture would live in the lambda object instead and depend on that object
        // outliving the coroutine.
        auto dialog = [](QWidget* window) -> QCoro::Task<> {
            auto showing =
                corvane::AppDialogHelper::showDialog(window, [] { return new QLabel("other"); });
            co_await std::move(showing);
        };
        corvane::ControllerRequest::startLogged(dialog(&f.window->window),
                                                QStringLiteral("dialog: "));
        settle();
        QCOMPARE(host.modals(), 1);
        host.open(false);
        QCOMPARE(host.modals(), 1);
        QVERIFY(!host.sheet());
        QVERIFY(!platform::state::Registry::instance().isRegistered<GarmentSelectionController>());
    }

    // The form opens as a page while the sheet stays up as a modal. Saving must take away just the
    // page: the sheet, its ticks and its unsaved price of 210 have to be there afterwards, since
    // the edit is not written until the sheet closes.
    void editFormClosesOnlyItself() {
        Fixture f;
        SheetHost host(f);
        QVERIFY(host.open());
        host.clickLineButton(QStringLiteral("Saree"), QStringLiteral("garmentCheck"));
        host.retype(QStringLiteral("Saree"), QStringLiteral("garmentPriceField"),
                    QStringLiteral("210"));
        // Taken before the form opens, so the reload that follows its save can be recognised as
        // one more load.
        const int loads = f.count(QStringLiteral("garment_list"));
        host.clickLineButton(QStringLiteral("Saree"), QStringLiteral("garmentEdit"));
        auto* form = qobject_cast<corvane::GarmentFormScreen*>(f.window->navigator.currentPage());
        QVERIFY(form);
        QCOMPARE(form->saveButton()->text(), QStringLiteral("Update Garment"));
        QCOMPARE(form->controller().nameController.get(), QStringLiteral("Saree"));
        // A fabric is set in this form so that the second form, opened below for Coat, would
        // reveal any selection carried over.
        form->controller().selectedFabricType.set(f.lists->fabricTypeList.at(1));
        f.answer(QStringLiteral("garment_update"), R"({"status":1})");
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        // A depth of 1 means the form's page has been removed and the page beneath it is showing
        // again.
        QVERIFY(hometest::spinUntil([&] { return f.window->navigator.depth() == 1; }));
        QVERIFY(f.waitForCount(QStringLiteral("garment_list"), loads + 1));
        // The sheet is still open with its pending edit; the job card was not reloaded.
        QCOMPARE(host.modals(), 1);
        QVERIFY(host.sheet());
        // The pending entry for Saree must survive both the form's own save and the catalogue
        // reload that comes after it.
        QCOMPARE(host.sheet()->pendingEdits().size(), 1);
        QCOMPARE(f.count(QStringLiteral("garage_shop_jobcard_list")), 0);
        // The form's controller has to leave the Registry together with its page; otherwise the
        // form for Coat could pick up the values of Saree.
        QVERIFY(!platform::state::Registry::instance().isRegistered<GarmentFormController>());
        QCOMPARE(fieldNames(f.requestsTo(QStringLiteral("garment_update")).constFirst()),
                 (QStringList{"garment_id", "name", "price", "quantity", "fabric_type_id"}));

        // Another garment's form starts with empty drop-downs.
        host.clickLineButton(QStringLiteral("Coat"), QStringLiteral("garmentCheck"));
        host.clickLineButton(QStringLiteral("Coat"), QStringLiteral("garmentEdit"));
        // The pointer is fetched again because the earlier form has been closed and must not be
        // used any more.
        form = qobject_cast<corvane::GarmentFormScreen*>(f.window->navigator.currentPage());
        QVERIFY(form);
        QCOMPARE(form->controller().nameController.get(), QStringLiteral("Coat"));
        // Controller and visible field are checked separately: a cleared selection could still
        // leave the old text on display.
        QVERIFY(!form->controller().selectedFabricType.get().has_value());
        auto* fabric =
            form->findChild<corvane::BorderTextField*>(QStringLiteral("garmentFabricTypeField"));
        QVERIFY(fabric);
        QCOMPARE(fabric->text(), QString());
    }
};

VELKORA_TEST(GarmentSheetTest)

#include "tst_garment_sheet.moc"
