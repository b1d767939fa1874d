// Write-backs of a picked item's price, GST switch, GST rate, HSN code and quantity to the
// catalogue, with the old price put back on a refusal; favourites; the focus-lost handlers;
// the HSN search and the suggestion tap.
#include "selection_rows.h"
#include "selection_test_env.h"
#include "selection_toast_window.h"

#include "corvane/models/entity/hsn_code_data.h"
#include "support/refused_port.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::GenericServiceSelectionController;
using selectiontest::Env;
using selectiontest::kPartWrite;
using selectiontest::kServiceWrite;
using selectiontest::textOf;
using testsupport::FakeAnswer;

namespace {

// The environment's own helpers take this short name, while calls on env.server need the full path
// from Env::path().
const QString kHsn = QStringLiteral("hsn_code_search");

} // namespace

// Calls the write-back methods and the focus-lost handlers directly, without a save. The cases
// compare up to four places that have to agree after an answer: the listed row, the picked item,
// the text in the input and the saved price that serves as baseline.
class SelectionWriteBackTest : public QObject {
    Q_OBJECT
private:
    Env env;
    std::unique_ptr<selectiontest::ToastWindow> window;
    GenericServiceSelectionController& selection() { return *env.selection; }

    // Service 10 and part 20, listed and picked: selling price 300, purchase price 250.
    void pickBoth(const QString& entry = QStringLiteral("sale")) {
        // The selling price of 300 and the purchase price of 250 differ, so it shows which of the
        // two was used. Picking also creates the inputs and the baseline "300.0" that the cases
        // look up by id.
        selection().entryType.set(entry);
        const auto service = selectiontest::serviceRow(10, 300.0, QStringLiteral("250"), 1);
        const auto part = selectiontest::partRow(20, 300.0, 250.0, 1);
        selection().serviceList.assignAll({service});
        selection().vehicleproductList.assignAll({part});
        selection().toggleServiceSelection(service);
        selection().toggleVehicleProductsSelection(part);
    }

private slots:
    void init() {
        QVERIFY(env.setUp());
        window = std::make_unique<selectiontest::ToastWindow>();
        // Writes are accepted unless a case queues or sets another answer. A queued answer is used
        // up by one request; the next one gets this answer again.
        env.answer(kServiceWrite, "{\"status\":1}");
        env.answer(kPartWrite, "{\"status\":1}");
    }
    void cleanup() {
        // The window goes before the environment it was created after, in the reverse order of
        // init().
        window.reset();
        env.tearDown();
    }

    // What a price write-back sends, and what the row and input show after it was accepted.
    void priceWriteBack_data() {
        // The column "key" names the body field that is compared with "sent"; it has no effect in
        // rows that expect no request. The column "input" is the text left in the input of the
        // picked item, also when the call named another id.
        QTest::addColumn<bool>("spare");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("price");
        QTest::addColumn<std::optional<double>>("quantity");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("sent"); // "<none>": no request
        QTest::addColumn<QString>("input");
        // Typed on purpose: the data table compares the type of each value with its column, so
        // std::nullopt could not be passed in its place.
        const std::optional<double> none;
        for (const bool spare : {false, true}) {
            const QByteArray kind = spare ? "part: " : "service: ";
            const QString id = spare ? "20" : "10";
            // A price of 0 is not written, yet the input does not return to "300.0" but is
            // emptied. An unreadable price such as "12abc" is not written either, but leaves the
            // old text in place.
            QTest::newRow(kind + "0 empties the input")
                << spare << "sale" << id << "0" << none << "selling_price"
                << "<none>"
                << "";
            QTest::newRow(kind + "sale")
                << spare << "sale" << id << "350" << none << "selling_price"
                << "350"
                << "350";
            // The entry type changes only the field name, from selling_price to purchase_price.
            // The text "Purchase entry" counts as a purchase just as the plain word does.
            QTest::newRow(kind + "purchase")
                << spare << "Purchase entry" << id << "350" << none << "purchase_price"
                << "350"
                << "350";
            QTest::newRow(kind + "unreadable price is not written")
                << spare << "sale" << id << "12abc" << none << "selling_price"
                << "<none>"
                << "300.0";
            // The request and the screen differ here: "1,250.50" is sent as "1250.5", without the
            // separator and the closing zero, while the input keeps the text as typed.
            QTest::newRow(kind + "clean number")
                << spare << "sale" << id << "1,250.50" << none << "selling_price"
                << "1250.5"
                << "1,250.50";
        }
        QTest::newRow("part: quantity with two decimals")
            << true << "sale"
            << "20"
            << "350" << std::optional<double>(2.0) << "quantity"
            << "2.00"
            << "350";
        // Parts and services treat an id that is no number differently. A part needs a positive
        // number, so "abc" and "0" send nothing. A service posts the id as given; as no listed row
        // has the id "abc", the input of service 10 keeps "300.0".
        QTest::newRow("part: id abc sends nothing") << true << "sale"
                                                    << "abc"
                                                    << "350" << none << "product_id"
                                                    << "<none>"
                                                    << "300.0";
        QTest::newRow("part: id 0 sends nothing") << true << "sale"
                                                  << "0"
                                                  << "350" << none << "product_id"
                                                  << "<none>"
                                                  << "300.0";
        QTest::newRow("service: id abc still posts") << false << "sale"
                                                     << "abc"
                                                     << "350" << none << "service_id"
                                                     << "abc"
                                                     << "300.0";
    }
    void priceWriteBack() {
        QFETCH(bool, spare);
        QFETCH(QString, entry);
        QFETCH(QString, id);
        QFETCH(QString, price);
        QFETCH(std::optional<double>, quantity);
        QFETCH(QString, key);
        QFETCH(QString, sent);
        QFETCH(QString, input);
        pickBoth(entry);
        const QString endpoint = spare ? kPartWrite : kServiceWrite;
        if (spare)
            env.run(selection().vehiclePriceAdd(id, price, {.quantity = quantity}));
        else
            env.run(selection().servicePriceAdd(id, price));
        // Waits for a full exchange with the server before counting. Right after the call a count
        // of 0 would prove little, as a request might still be on its way.
        QVERIFY(env.roundTrip());
        if (sent == QStringLiteral("<none>")) {
            QCOMPARE(env.count(endpoint), 0);
        } else {
            QCOMPARE(env.count(endpoint), 1);
            QCOMPARE(Env::textAt(env.body(endpoint), key.toLatin1().constData()), sent);
        }
        const auto& inputs =
            spare ? selection().vehicleProductPriceControllers : selection().priceControllers;
        QCOMPARE(textOf(inputs, spare ? 20 : 10), input);
        // The id "abc" turns into 0 and has no baseline to compare, so that row is left out
        // although its request was sent. For the others the baseline is the text as passed in, so
        // "1,250.50" and not the "1250.5" of the request.
        if (sent != QStringLiteral("<none>") && id.toInt() > 0) {
            const auto& saved =
                spare ? selection().savedVehicleProductPrices : selection().savedServicePrices;
            QCOMPARE(saved.value(id.toInt()), price);
        }
    }

    // A refused or failed write-back puts the old price back into the row and the input, keeps
    // the baseline and says why.
    void refusedWriteBack_data() {
        // Three ways to fail: an HTTP error, an answer with HTTP 200 whose own status is 0, and no
        // connection at all. A message from the server is shown alone, without the prefix that the
        // HTTP error gets.
        QTest::addColumn<bool>("spare");
        QTest::addColumn<int>("status"); // 0: nobody listens
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("toast");
        for (const bool spare : {false, true}) {
            const QByteArray kind = spare ? "part: " : "service: ";
            const QString prefix = spare ? "Failed to update vehicle part price: "
                                         : "Failed to update service price: ";
            QTest::newRow(kind + "HTTP 500")
                << spare << 500 << QByteArray("{}") << prefix + "Internal Server Error";
            QTest::newRow(kind + "status 0 with a message")
                << spare << 200 << QByteArray("{\"status\":0,\"message\":\"Price locked\"}")
                << "Price locked";
            QTest::newRow(kind + "refused port")
                << spare << 0 << QByteArray() << "Something went wrong. Please try again.: ";
        }
    }
    void refusedWriteBack() {
        QFETCH(bool, spare);
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QString, toast);
        pickBoth();
        testsupport::RefusedPort port;
        if (status == 0) {
            QVERIFY(port.port() != 0);
            // The old override is destroyed before the new one is built. A plain assignment would
            // build the new one first and destroy the old one afterwards, ending the two in the
            // wrong order.
            env.config.reset();
            env.config =
                std::make_unique<platform::config::AppConfig::ScopedOverride>(port.baseUrl());
        } else {
            env.answer(spare ? kPartWrite : kServiceWrite, answer, status);
        }
        // The row, the input and the baseline all have to be back at 300. Were the baseline left
        // at 350, typing 350 again would count as unchanged and would not be sent.
        if (spare) {
            env.run(selection().vehiclePriceAdd(QStringLiteral("20"), QStringLiteral("350")));
            QCOMPARE(selection().vehicleproductList.at(0).price, 300.0);
            QCOMPARE(textOf(selection().vehicleProductPriceControllers, 20), "300.0");
            QCOMPARE(selection().savedVehicleProductPrices.value(20), "300.0");
        } else {
            env.run(selection().servicePriceAdd(QStringLiteral("10"), QStringLiteral("350")));
            QCOMPARE(selection().serviceList.at(0).price, 300.0);
            QCOMPARE(textOf(selection().priceControllers, 10), "300.0");
            QCOMPARE(selection().savedServicePrices.value(10), "300.0");
        }
        // Compares only the beginning, because the text after "Please try again.: " depends on the
        // connection error. On a mismatch the whole toast is printed.
        QVERIFY2(window->toastText().startsWith(toast), qPrintable(window->toastText()));
        QVERIFY(!selection().isLoading.get());
    }

    // A slow first write-back that fails after a second one was accepted undoes nothing.
    void overlappingWriteBacks() {
        pickBoth();
        // Only the first request gets this held error 500. The second one falls back to the
        // accepting answer from init(), so it can finish while the first still waits.
        env.server->queueAnswer(Env::path(kServiceWrite), FakeAnswer::json("{}", 500).heldBack());
        selection().priceControllers.value(10)->setText(QStringLiteral("400"));
        selection().handlePriceFocusLost(10);
        // The first request must have reached the server before the second is sent, or the second
        // could take the held answer and the order under test would be reversed.
        QVERIFY(env.waitForHeld(kServiceWrite));
        selection().priceControllers.value(10)->setText(QStringLiteral("500"));
        selection().handlePriceFocusLost(10);
        QTRY_COMPARE(selection().savedServicePrices.value(10), QStringLiteral("500"));
        QVERIFY(env.server->releaseHeld(Env::path(kServiceWrite)));
        // The toast is the sign that the late failure has been handled. Checking the prices before
        // it appears would pass even if the failure put 300 back afterwards.
        QTRY_VERIFY(!window->toastText().isEmpty());
        QCOMPARE(selection().serviceList.at(0).price, 500.0);
        QCOMPARE(textOf(selection().priceControllers, 10), "500");
        QCOMPARE(selection().savedServicePrices.value(10), "500");
        // The picked item is a separate copy of the row, so it is checked too: it has to hold the
        // accepted 500, neither the 400 that failed nor the 300 from before.
        QCOMPARE(selection().selectedServices.at(0).price, 500.0);
    }

    // The GST switch of an editor redraws and writes back only the switch; a GST rate writes
    // back only the rate and does not redraw.
    void gstSwitchAndRate() {
        pickBoth();
        const int refreshes = selection().refreshUI.get();
        // The third argument asks for the write-back. The call for the part further down leaves it
        // out: that switch changes and redraws too, but sends nothing.
        selection().setServiceIsGstOn(10, false, true);
        QCOMPARE(selection().serviceIsGstOn.value(10, true), false);
        QCOMPARE(selection().refreshUI.get(), refreshes + 1);
        QVERIFY(env.server->waitForRequestsTo(Env::path(kServiceWrite), 1));
        auto body = env.body(kServiceWrite);
        // Exactly two fields, the id and the switch. A price, rate or code sent along would
        // overwrite catalogue values that nobody changed.
        QCOMPARE(body.size(), std::size_t(2));
        QCOMPARE(Env::textAt(body, "service_id"), "10");
        QCOMPARE(Env::textAt(body, "is_gst"), "0");

        selection().setProductIsGstOn(20, false);
        QCOMPARE(selection().productIsGstOn.value(20, true), false);
        QVERIFY(env.roundTrip());
        QCOMPARE(env.count(kPartWrite), 0);
        QCOMPARE(selection().refreshUI.get(), refreshes + 2);

        // The rate goes into both the stored value and the input. The redraw count stays at two,
        // one for each switch before, so a rate adds none.
        selection().updateServiceGstTax(10, QStringLiteral("12"));
        QCOMPARE(selection().serviceGstTaxs.value(10), "12");
        QCOMPARE(textOf(selection().serviceGstTaxControllers, 10), "12");
        QCOMPARE(selection().refreshUI.get(), refreshes + 2);
        // Waits for the second request in total, not for a new one counted from here. The body
        // read next is then the latest one, holding the rate and no longer the switch.
        QVERIFY(env.server->waitForRequestsTo(Env::path(kServiceWrite), 2));
        body = env.body(kServiceWrite);
        QCOMPARE(body.size(), std::size_t(2));
        QCOMPARE(Env::textAt(body, "gst_tax"), "12");
    }

    // Favourites: the service mark flips at once, page 1 reloads after the server agreed; a
    // refusal puts the mark back.
    void favourites_data() {
        // The column "shown" is the mark while the answer is still held, "after" the mark once it
        // has come. A service that is not in the list has no mark to flip, but the request and the
        // reload still happen.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("reloads");
        QTest::newRow("accepted") << 200 << true << "1"
                                  << "1" << 1;
        QTest::newRow("refused") << 500 << true << "1"
                                 << "0" << 0;
        QTest::newRow("not listed") << 200 << false << ""
                                    << "" << 1;
    }
    void favourites() {
        QFETCH(int, status);
        QFETCH(bool, listed);
        QFETCH(QString, shown);
        QFETCH(QString, after);
        QFETCH(int, reloads);
        auto row = selectiontest::serviceRow(10);
        row.isFavourite = QStringLiteral("0");
        row.description = QStringLiteral("kept until reloaded");
        if (listed)
            selection().serviceList.assignAll({row});
        // Holding the answer keeps the moment open in which the mark is already flipped and the
        // server has not yet agreed.
        env.server->queueAnswer(Env::path(QStringLiteral("service_add_remove_favourite")),
                                FakeAnswer::json("{\"status\":1}", status).heldBack());
        // The reload is answered with an empty page. Once it has run, the row is gone from the
        // list, which is why "after" is compared only in rows without a reload.
        env.answer(selectiontest::kServices, selectiontest::page("services", {}));
        auto toggling = selection().serviceFaviourite(QStringLiteral("10"));
        QVERIFY(env.waitForHeld(QStringLiteral("service_add_remove_favourite")));
        QCOMPARE(
            Env::textAt(env.body(QStringLiteral("service_add_remove_favourite")), "service_id"),
            "10");
        if (listed) {
            QCOMPARE(selection().serviceList.at(0).isFavourite, shown);
            QCOMPARE(selection().serviceList.at(0).description, std::nullopt);
        }
        QVERIFY(env.server->releaseHeld());
        env.run(std::move(toggling));
        QCOMPARE(env.count(selectiontest::kServices), reloads);
        if (listed && reloads == 0)
            QCOMPARE(selection().serviceList.at(0).isFavourite, after);
        if (status != 200)
            QCOMPARE(window->toastText(), "Failed to update favorite: Internal Server Error");
    }

    void partFavourite() {
        selection().vehicleproductList.assignAll({selectiontest::partRow(20)});
        // No answer is held here, as only the end state matters: the request fails with error 500
        // after the mark was flipped.
        env.answer(QStringLiteral("part_add_remove_favourite"), "{}", 500);
        env.run(selection().vehicleproductFaviourite(QStringLiteral("20")));
        // The row had no mark: nothing to put back, so the flipped mark stays.
        QCOMPARE(selection().vehicleproductList.at(0).isFavourite, "1");
        QCOMPARE(Env::textAt(env.body(QStringLiteral("part_add_remove_favourite")), "product_id"),
                 "20");
        QCOMPARE(window->toastText(), "Failed to update favorite: Internal Server Error");
    }

    // Focus lost: nothing for the baseline, "0" or while saving; the quantity always writes.
    void focusLost() {
        pickBoth();
        // Keeps hold of the input of service 10, so the next lines can change its text step by
        // step and call the handler after each change.
        const auto price = selection().priceControllers.value(10);
        selection().handlePriceFocusLost(10); // the baseline "300.0"
        price->setText(QStringLiteral("0"));
        selection().handlePriceFocusLost(10);
        price->setText(QStringLiteral("350"));
        // Set by hand to act as a running save. The 350 now in the input differs from the baseline
        // and is not 0, so this flag is what holds the write back. The quantity and commission
        // handlers are tried under it as well.
        selection().isSaving = true;
        selection().handlePriceFocusLost(10);
        selection().handleVehicleProductQuantityFocusLost(20);
        selection().handleCommissionFocusLost(10);
        QVERIFY(env.roundTrip());
        // One count for all the steps above: a request from any of the price calls, whether for
        // the baseline, the 0 or the 350, would show up here.
        QCOMPARE(env.count(kServiceWrite), 0);
        QCOMPARE(env.count(kPartWrite), 0);

        selection().isSaving = false;
        // The quantity was not changed since picking, but is sent all the same: 1 goes out as
        // "1.00". Unlike the price, it is not compared with a baseline first.
        selection().handleVehicleProductQuantityFocusLost(20);
        QVERIFY(env.server->waitForRequestsTo(Env::path(kPartWrite), 1));
        QCOMPARE(Env::textAt(env.body(kPartWrite), "quantity"), "1.00");
        QCOMPARE(Env::textAt(env.body(kPartWrite), "product_id"), "20");

        // A price written on focus lost takes the current quantity along, so the request for 320
        // also carries 2.5 as "2.50".
        selection().vehicleProductQuantityControllers.value(20)->set(2.5);
        selection().vehicleProductPriceControllers.value(20)->setText(QStringLiteral("320"));
        selection().handlevehicleproductsPriceFocusLost(20);
        QVERIFY(env.server->waitForRequestsTo(Env::path(kPartWrite), 2));
        QCOMPARE(Env::textAt(env.body(kPartWrite), "selling_price"), "320");
        QCOMPARE(Env::textAt(env.body(kPartWrite), "quantity"), "2.50");
    }

    // Edits within 500 ms search once with the last text; only the latest search fills.
    void hsnSearch() {
        // The first search gets an answer with the code 1234, held back until a newer search has
        // filled the list. It plays the outdated answer that must not win.
        env.server->queueAnswer(
            Env::path(kHsn),
            FakeAnswer::json("{\"status\":1,\"data\":[{\"hsn_code\":\"1234\"}]}").heldBack());
        selection().onHsnCodeChanged(QStringLiteral("9"), true);
        env.clock->advance(200);
        selection().onHsnCodeChanged(QStringLiteral("99"), true);
        env.clock->advance(200);
        selection().onHsnCodeChanged(QStringLiteral(" 998 "), true);
        // Each edit starts the wait anew. With edits at 0, 200 and 400 ms the search is due at
        // 900, not at 500. This step ends at 899, where nothing may have been sent; the single
        // millisecond further down sets it off.
        env.clock->advance(499);
        QVERIFY(env.roundTrip());
        QCOMPARE(env.count(kHsn), 0);
        env.clock->advance(1);
        QVERIFY(env.waitForHeld(kHsn));
        QCOMPARE(env.count(kHsn), 1);
        // The text is sent without the spaces around it. The flag passed with the edit picks the
        // type: true searches for "Service", false for "Goods".
        QCOMPARE(Env::textAt(env.body(kHsn), "search"), "998");
        QCOMPARE(Env::textAt(env.body(kHsn), "type"), "Service");
        QVERIFY(selection().isLoadingHsnCode.get());

        // The held answer was already taken by the first search, so this one serves the second.
        // Its code 9987 differs from 1234, which tells the two results apart.
        env.answer(kHsn, "{\"status\":1,\"data\":[{\"hsn_code\":\"9987\"}]}");
        selection().onHsnCodeChanged(QStringLiteral("9987"), false);
        env.clock->advance(500);
        QTRY_COMPARE(selection().hsnCodeSuggestions.size(), 1);
        QCOMPARE(Env::textAt(env.body(kHsn), "type"), "Goods");
        // The old answer arrives last. The round trip and the settling give it time to be handled
        // before the list is checked; 1234 in the list would mean that a late answer replaced a
        // newer one.
        QVERIFY(env.server->releaseHeld());
        QVERIFY(env.roundTrip());
        Env::settle();
        QCOMPARE(selection().hsnCodeSuggestions.at(0).hsnCode, "9987");
        QVERIFY(!selection().isLoadingHsnCode.get());
    }

    void hsnSuggestionTap() {
        pickBoth();
        // An empty entry is enough to make the list non-empty. Without it, the check that the tap
        // clears the suggestions would pass on a list that never held any.
        selection().hsnCodeSuggestions.assignAll({corvane::HsnCodeData{}});
        corvane::HsnCodeData record;
        record.id = 1;
        record.hsnCode = QStringLiteral("9987");
        record.type = QStringLiteral("Service");
        record.description = QStringLiteral("Repair");
        record.gst = QStringLiteral("18");
        // The tap fills several places from one record: the code input, the description built from
        // type and text as "[Service] Repair", the mark that the code was picked, and the GST rate
        // in both its input and its stored value.
        selection().onHsnCodeSuggestionTap(record, 10, true);
        QCOMPARE(textOf(selection().serviceHsnControllers, 10), "9987");
        QCOMPARE(selection().serviceHsnDescriptions.value(10), "[Service] Repair");
        QVERIFY(selection().serviceHsnPicked.value(10));
        QCOMPARE(textOf(selection().serviceGstTaxControllers, 10), "18");
        QCOMPARE(selection().serviceGstTaxs.value(10), "18");
        QVERIFY(selection().hsnCodeSuggestions.isEmpty());
        QVERIFY(env.server->waitForRequestsTo(Env::path(kServiceWrite), 1));
        const auto body = env.body(kServiceWrite);
        // The request for the code holds two fields only. The rate of 18 filled in by the same tap
        // is not part of it.
        QCOMPARE(body.size(), std::size_t(2));
        QCOMPARE(Env::textAt(body, "hsn_code"), "9987");
    }
};

VELKORA_TEST(SelectionWriteBackTest)
#include "tst_selection_write_backs.moc"
