// Saving the selection: one save at a time, the checks of the picked items (GST data, prices,
// quantities, commissions), the price write-backs of changed prices only, the picked items
// taking the typed prices, and the AMC plan sold only for a job sheet on the server and only on
// an explicit confirm.
#include "selection_rows.h"
#include "selection_test_env.h"
#include "selection_toast_window.h"

#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "support/log_capture.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::AmcListPlans;
using corvane::GenericServiceSelectionController;
using corvane::SelectionSaveOptions;
using selectiontest::Env;
using selectiontest::kPartWrite;
using selectiontest::kServiceWrite;

namespace {

// The environment looks up a request by this name: init() sets its answer under it, and the plan
// cases read its count and body under it. A check for a count of 0 only proves something while
// both sides use the same name.
const QString kPurchase = QStringLiteral("purchase_amc");

// Builds a plan with an id, a name and the price as text. The text may carry decimals: planSale()
// passes "1499.99" and expects "1499" as the amount paid, so the fraction is cut off, not rounded
// up to 1500.
AmcListPlans plan(qint64 id, const QString& effectivePrice) {
    AmcListPlans made;
    made.id = id;
    made.name = QStringLiteral("Gold");
    made.effectivePrice = effectivePrice;
    return made;
}

} // namespace

// Each case drives a real controller against answers set on a test server, then looks at three
// things: what save() returned, which requests arrived, and what the controller holds afterwards.
// Most cases pick the same service and part through pickBoth(), type into their inputs and call
// the save() helper.
class SelectionSaveTest : public QObject {
    Q_OBJECT
private:
    Env env;
    // Held by pointer because each case needs a new window after env.setUp() and has to lose it
    // before env.tearDown(). A toast left from one case can then not be read by the next.
    std::unique_ptr<selectiontest::ToastWindow> window;
    GenericServiceSelectionController& selection() { return *env.selection; }

    // Service 10 and part 20, listed and picked: selling price `price`, purchase price 250.
    void pickBoth(const QString& entry = QStringLiteral("sale"), double price = 500.0) {
        // The entry type is set before anything is picked, so the picking and the later save both
        // run under the same type. pickedItemsTakeTheTypedPrices() relies on it: "Purchase" moves
        // the purchase price, "sale" the selling price.
        selection().entryType.set(entry);
        const auto service = selectiontest::serviceRow(10, price, QStringLiteral("250"), 1);
        const auto part = selectiontest::partRow(20, price, 250.0, 1);
        selection().serviceList.assignAll({service});
        selection().vehicleproductList.assignAll({part});
        selection().toggleServiceSelection(service);
        selection().toggleVehicleProductsSelection(part);
        Env::settle();
    }
    // Runs a save to its end and returns its verdict. True means the save was not refused; it does
    // not mean that something was sent, as an empty selection or unchanged prices also give true.
    // Use the controller's own save() where a case has to act while the save is still running.
    bool save(SelectionSaveOptions options = {}) {
        const bool accepted = env.run(selection().save(nullptr, options));
        Env::settle();
        return accepted;
    }
    // The counts add up over the whole case and do not start again with each save. After one save
    // that wrote one price and a second that wrote nothing, this still gives 1.
    int writes() const { return env.count(kServiceWrite) + env.count(kPartWrite); }
    // Changes only the text of the input and calls no focus-lost handler, so the write-back is
    // left to save(). The item must be picked first: its input is looked up by the fixed id, 20
    // for the part and 10 for the service, and used without a check.
    void typePrice(bool part, const QString& price) {
        (part ? selection().vehicleProductPriceControllers : selection().priceControllers)
            .value(part ? 20 : 10)
            ->setText(price);
    }

private slots:
    void init() {
        QVERIFY(env.setUp());
        window = std::make_unique<selectiontest::ToastWindow>();
        env.fakes.secureStore->setEntry(corvane::Constants::kAccessToken, QStringLiteral("t"));
        // By default each write and the plan sale are accepted, so a save that fails was refused
        // by the controller's own checks unless the case set another answer.
        env.answer(kServiceWrite, "{\"status\":1}");
        env.answer(kPartWrite, "{\"status\":1}");
        env.answer(kPurchase, "{\"status\":1}");
    }
    void cleanup() {
        // The lookup is static and outlives the controller, and the plan cases register the
        // address of a local variable in it. Left in place, it would point to a dead object in the
        // next case, and the row without a job sheet controller would find one. It runs after
        // every case, including those that registered nothing.
        GenericServiceSelectionController::clearJobsheetLookup(this);
        window.reset();
        env.tearDown();
    }

    void secondSaveWhileTheFirstWaitsIsRefused() {
        pickBoth();
        // The price has to differ from the picked 500, or the first save would have nothing to
        // send and would not stop at the held answer.
        typePrice(false, QStringLiteral("600"));
        env.queueHeld(kServiceWrite, "{\"status\":1}");
        // The task is kept and not awaited, so the first save stays open at its write while the
        // second one is tried. It is awaited only after the held answer is released.
        auto first = selection().save(nullptr);
        QVERIFY(env.waitForHeld(kServiceWrite));
        // The capture starts after the first save is under way, so the message found in it comes
        // from the second call.
        testsupport::LogCapture log;
        QVERIFY(!env.run(selection().save(nullptr)));
        QVERIFY(log.texts().contains(corvane::AppLogger::kPrefix +
                                     "save() already in progress, ignoring duplicate call."));
        QVERIFY(env.server->releaseHeld());
        QVERIFY(env.run(std::move(first)));
        // One request in total: the refused call sent nothing of its own, and the first save went
        // on undisturbed. The flag checked next has to be down again, or each later save would be
        // refused as well.
        QCOMPARE(env.count(kServiceWrite), 1);
        QVERIFY(!selection().isSaving);
    }

    void emptySelectionIsAccepted() {
        // With GST on, a picked item without codes would be refused. Nothing is picked here, so
        // there is nothing to check and the save goes through.
        selection().isWithGst.set(true);
        QVERIFY(save());
        QCOMPARE(writes(), 0);
        QVERIFY(!selection().isSaving);
    }

    // The rows come in pairs that differ in one fact. The first two differ only in the part's HSN
    // code. Both quantity rows keep GST off, so the missing code cannot be the reason for the
    // refusal, and they differ only in whether the quantity is checked.
    void checksOfThePickedItems_data() {
        QTest::addColumn<bool>("gst");
        QTest::addColumn<bool>("partHsn");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<bool>("validateQuantity");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("gst on, part without HSN") << true << false << 1.0 << true << false;
        QTest::newRow("gst on, codes present") << true << true << 1.0 << true << true;
        QTest::newRow("gst off, no codes") << false << false << 1.0 << true << true;
        QTest::newRow("quantity 0 checked") << false << false << 0.0 << true << false;
        QTest::newRow("quantity 0 not checked") << false << false << 0.0 << false << true;
    }
    void checksOfThePickedItems() {
        QFETCH(bool, gst);
        QFETCH(bool, partHsn);
        QFETCH(double, quantity);
        QFETCH(bool, validateQuantity);
        QFETCH(bool, accepted);
        pickBoth();
        selection().isWithGst.set(gst);
        // The service gets both codes and the part its GST rate in every row. That leaves the
        // part's HSN code as the one GST value that can be missing.
        selection().getServiceHsnController(10, {})->setText(QStringLiteral("9987"));
        selection().getServiceGstTaxController(10, {})->setText(QStringLiteral("18"));
        selection().getProductGstTaxController(20, {})->setText(QStringLiteral("18"));
        selection().getProductHsnController(20, {})->setText(partHsn ? QStringLiteral("8708")
                                                                     : QString());
        selection().getVehicleProductQuantityController(20)->set(quantity);
        // Typing 600 over 500 gives the save a service price to write. A count of 0 in a refused
        // row therefore shows that the checks run before the first write, so a refusal leaves no
        // half-written selection on the server.
        typePrice(false, QStringLiteral("600"));
        QCOMPARE(save({.validateQuantity = validateQuantity}), accepted);
        QCOMPARE(env.count(kServiceWrite), accepted ? 1 : 0);
        QVERIFY(!selection().isSaving);
    }

    // The price is the upper limit and is itself allowed: 100 on 100 fits, 150 on 100 does not.
    // Spaces around the number are ignored, but a commission of spaces alone does not fit. A price
    // of 0 or one that cannot be read sets no limit, so 500 fits on both.
    void commissionRule_data() {
        QTest::addColumn<QString>("commission");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("fits");
        QTest::newRow("above the price") << "150"
                                         << "100" << false;
        QTest::newRow("equal") << "100"
                               << "100" << true;
        QTest::newRow("below") << " 99.5 "
                               << "100" << true;
        QTest::newRow("empty") << "  "
                               << "100" << false;
        QTest::newRow("price 0") << "500"
                                 << "0" << true;
        QTest::newRow("price unreadable") << "500"
                                          << "abc" << true;
    }
    void commissionRule() {
        QFETCH(QString, commission);
        QFETCH(QString, price);
        QFETCH(bool, fits);
        QCOMPARE(GenericServiceSelectionController::commissionFits(commission, price), fits);
    }

    // Applies the rule to a whole save, once for the service and once for the part. The last row
    // of each kind repeats the 150 that was refused, with the commission fields not shown, and is
    // accepted: hidden fields are not checked.
    void commissionsWhenShown_data() {
        QTest::addColumn<bool>("part");
        QTest::addColumn<QString>("commission");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("accepted");
        for (const bool part : {false, true}) {
            const QByteArray kind = part ? "part: " : "service: ";
            QTest::newRow(kind + "150 on 100") << part << "150" << true << false;
            QTest::newRow(kind + "100 on 100") << part << "100" << true << true;
            QTest::newRow(kind + "empty") << part << "" << true << false;
            QTest::newRow(kind + "150 on 100, not shown") << part << "150" << false << true;
        }
    }
    void commissionsWhenShown() {
        QFETCH(bool, part);
        QFETCH(QString, commission);
        QFETCH(bool, shown);
        QFETCH(bool, accepted);
        pickBoth(QStringLiteral("sale"), 100.0);
        // Both items start with 50 on a price of 100, which fits. The case then overwrites one of
        // them, so a refusal can only come from the item named in the row.
        selection().getCommissionController(10, {})->setText(QStringLiteral("50"));
        selection().getVehicleProductCommissionController(20, {})->setText(QStringLiteral("50"));
        if (part)
            selection().getVehicleProductCommissionController(20, {})->setText(commission);
        else
            selection().getCommissionController(10, {})->setText(commission);
        QCOMPARE(save({.showCommissionFields = shown}), accepted);
    }

    void writeBacksOfChangedPricesOnly() {
        pickBoth();
        // The service's price typed away and back; the part's quantity changed only.
        typePrice(false, QStringLiteral("650"));
        // The comparison is with the price at picking, not with the last text typed: 500 to 650
        // and back to 500.0 counts as unchanged. The quantity of 3 set next does not cause a write
        // either.
        typePrice(false, QStringLiteral("500.0"));
        selection().getVehicleProductQuantityController(20)->set(3.0);
        QVERIFY(save());
        QCOMPARE(writes(), 0);

        // Now the part's price differs from its baseline, and one request goes out for the part
        // alone. The quantity that caused no write before travels along with it, as "3.00".
        typePrice(true, QStringLiteral("550"));
        QVERIFY(save());
        QCOMPARE(env.count(kServiceWrite), 0);
        QCOMPARE(env.count(kPartWrite), 1);
        const auto body = env.body(kPartWrite);
        QCOMPARE(Env::textAt(body, "product_id"), QStringLiteral("20"));
        QCOMPARE(Env::textAt(body, "selling_price"), QStringLiteral("550"));
        QCOMPARE(Env::textAt(body, "quantity"), QStringLiteral("3.00"));
        // Written: the baseline moved, a second save sends nothing.
        QVERIFY(save());
        QCOMPARE(writes(), 1);
    }

    void pickedItemsTakeTheTypedPrices_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("purchase");
        QTest::newRow("purchase entry") << "Purchase" << true;
        QTest::newRow("sale entry") << "sale" << false;
    }
    void pickedItemsTakeTheTypedPrices() {
        QFETCH(QString, entry);
        QFETCH(bool, purchase);
        pickBoth(entry);
        // Copies taken before the save. They are compared later to show that the price not
        // belonging to the entry type stayed as it was.
        const auto partBefore = selection().selectedVehicleProducts.get().constFirst();
        const auto serviceBefore = selection().selectedServices.get().constFirst();
        // 300 differs from both the selling price of 500 and the purchase price of 250, so a value
        // landing in the wrong one of the two would be noticed.
        typePrice(false, QStringLiteral("300"));
        typePrice(true, QStringLiteral("300"));
        // A code typed in the sheet alone also makes the service take the typed values.
        selection().getServiceHsnController(10, {})->setText(QStringLiteral("9987"));
        selection().getVehicleProductQuantityController(20)->set(2.0);
        const int redraws = selection().refreshUI.get();
        QVERIFY(save());
        const auto part = selection().selectedVehicleProducts.get().constFirst();
        const auto service = selection().selectedServices.get().constFirst();
        QCOMPARE(part.quantity, std::optional(QStringLiteral("2.0")));
        QCOMPARE(service.hsnCode, std::optional(QStringLiteral("9987")));
        if (purchase) {
            QCOMPARE(part.purchasePrice, std::optional(300.0));
            QCOMPARE(part.price, partBefore.price);
            // The service keeps its purchase price as text, hence "300.0", while the part keeps it
            // as the number 300.0. The selling price is a number on both.
            QCOMPARE(service.purchasePrice, std::optional(QStringLiteral("300.0")));
            QCOMPARE(service.price, serviceBefore.price);
        } else {
            QCOMPARE(part.price, std::optional(300.0));
            QCOMPARE(part.purchasePrice, partBefore.purchasePrice);
            QCOMPARE(service.price, std::optional(300.0));
            QCOMPARE(service.purchasePrice, serviceBefore.purchasePrice);
        }
        QVERIFY(selection().refreshUI.get() > redraws);
    }

    void serviceKeepsItsAmcFields() {
        const auto row = selectiontest::serviceRow(10, 500.0);
        selection().serviceList.assignAll({row});
        selection().toggleServiceSelection(row);
        // The AMC fields are put on a copy of the picked item, which then replaces it; the listed
        // row stays without them. If the save built the item anew from the listed row, they would
        // be lost.
        auto covered = selection().selectedServices.get().constFirst();
        covered.amcRemainingQuantity = QStringLiteral("2");
        covered.amcSubscriptionId = QStringLiteral("77");
        selection().selectedServices.setAt(0, covered);
        Env::settle();
        // The typed code makes the save update the picked item. Without such a change the AMC
        // fields could survive simply because nothing was touched.
        selection().getServiceHsnController(10, {})->setText(QStringLiteral("9987"));
        QVERIFY(save());
        const auto service = selection().selectedServices.get().constFirst();
        QCOMPARE(service.hsnCode, std::optional(QStringLiteral("9987")));
        QCOMPARE(service.amcSubscriptionId, std::optional(QStringLiteral("77")));
        QCOMPARE(service.amcRemainingQuantity, covered.amcRemainingQuantity);
    }

    // Accepted and bought are separate results. A new job sheet, a blank id or a save on leaving
    // the page is accepted without a sale. Only the refused row fails the save, and there the
    // request was sent all the same.
    void planSale_data() {
        QTest::addColumn<QString>("jobsheetId"); // "<none>": no job sheet controller
        QTest::addColumn<bool>("purchasePlan");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("bought");
        QTest::newRow("new job sheet")
            << "" << true << QByteArray("{\"status\":1}") << true << false;
        QTest::newRow("blank job sheet id")
            << "  " << true << QByteArray("{\"status\":1}") << true << false;
        QTest::newRow("existing job sheet")
            << "41" << true << QByteArray("{\"status\":1}") << true << true;
        QTest::newRow("no job sheet controller")
            << "<none>" << true << QByteArray("{\"status\":1}") << true << true;
        QTest::newRow("refused") << "41" << true << QByteArray("{\"status\":0}") << false << false;
        QTest::newRow("leaving the page")
            << "41" << false << QByteArray("{\"status\":1}") << true << false;
    }
    void planSale() {
        QFETCH(QString, jobsheetId);
        QFETCH(bool, purchasePlan);
        QFETCH(QByteArray, answer);
        QFETCH(bool, accepted);
        QFETCH(bool, bought);
        // Stays unset for the empty id of a new job sheet, while "  " is set as it is; both have
        // to count as no job sheet. The lookup takes its address, so it must live until the save
        // has ended.
        platform::state::Rx<std::optional<QString>> id;
        if (jobsheetId != QStringLiteral("<none>")) {
            if (!jobsheetId.isEmpty())
                id.set(jobsheetId);
            GenericServiceSelectionController::setJobsheetLookup(
                {.owner = this, .selectedJobsheetId = &id});
        }
        env.answer(kPurchase, answer);
        int reloads = 0;
        // The co_return makes the lambda a coroutine that gives back a finished task. It counts
        // into a local variable, so it may only be called while this function runs.
        selection().onAmcPurchased = [&reloads]() -> QCoro::Task<> {
            ++reloads;
            co_return;
        };
        selection().customerId = 9;
        selection().selectedAmcPlan.set(plan(5, QStringLiteral("1499.99")));
        QCOMPARE(save({.purchasePlan = purchasePlan}), accepted);
        const bool sent = env.count(kPurchase) > 0;
        // A request is expected for a sale and for a refusal by the server: in the row "refused",
        // bought and accepted are both false and the request still went out.
        QCOMPARE(sent, bought || !accepted);
        if (sent) {
            const auto body = env.body(kPurchase);
            QCOMPARE(Env::textAt(body, "paid_amount"), QStringLiteral("1499"));
            QCOMPARE(Env::textAt(body, "customer_id"), QStringLiteral("9"));
            QCOMPARE(Env::textAt(body, "amc_plan_id"), QStringLiteral("5"));
            QCOMPARE(Env::textAt(body, "payment_method"), QStringLiteral("Cash"));
        }
        // The plan is dropped only once it is bought. In the other rows, the refused one included,
        // it stays chosen after the save.
        QCOMPARE(selection().selectedAmcPlan.get().has_value(), !bought);
        QCOMPARE(reloads, bought ? 1 : 0);
        QCOMPARE(window->toastText(),
                 accepted ? QString()
                          : QStringLiteral("Failed to purchase AMC plan. Please try again."));
    }

    void planNeedsACustomer() {
        platform::state::Rx<std::optional<QString>> id{QStringLiteral("41")};
        GenericServiceSelectionController::setJobsheetLookup(
            {.owner = this, .selectedJobsheetId = &id});
        // No customer id is set here, unlike in planSale(), though the job sheet has an id. The
        // save itself is still accepted; only the sale is left out.
        selection().selectedAmcPlan.set(plan(5, QStringLiteral("999")));
        QVERIFY(save());
        QCOMPARE(env.count(kPurchase), 0);
    }
};

VELKORA_TEST(SelectionSaveTest)

#include "tst_selection_save.moc"
