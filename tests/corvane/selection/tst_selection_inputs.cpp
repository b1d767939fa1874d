// The per-item inputs of the shared selection: the price getters' seed rules, quantities and
// their text, commission and accounting inputs, the GST mode without a job sheet, and what
// resetSelections, the clears and logout keep or empty.
#include "selection_test_env.h"

#include "corvane/utils/logout_cleanup.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::AccountSettingController;
using corvane::GenericServiceSelectionController;
using selectiontest::Env;

// QtTest calls init() and cleanup() around every test function and every data row, so a field or
// baseline left by one row is not meant to reach the next. The cases use bare ids such as 7 or 4;
// an item needs neither a loaded row nor a pick before its inputs can be asked for.
class SelectionInputsTest : public QObject {
    Q_OBJECT
private:
    Env env;
    // Looked up on each call and not stored, because priceEditsRedrawAndRecompute puts another
    // controller into env.selection and the calls after that have to reach the new one.
    GenericServiceSelectionController& selection() { return *env.selection; }

private slots:
    // When this check fails, QtTest skips the test function, so no case runs against a half-built
    // environment.
    void init() { QVERIFY(env.setUp()); }
    void cleanup() { env.tearDown(); }

    // Each row: the field made with `first`, the user's text (none: untouched), then a second
    // request with `seed`; what the field shows after the frame and the baseline afterwards.
    void priceSeed_data() {
        QTest::addColumn<bool>("spare");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("typed");
        // Needed beside `typed`, because an empty text alone can't tell a field the user emptied
        // from one the user never touched, and the seed rules are checked for both.
        QTest::addColumn<bool>("isTyped");
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("baseline");
        // The same five rows run for services and for parts, ten in all, since both getters have
        // to follow one set of seed rules. The kind goes into the row name so that a failure tells
        // which getter broke.
        for (const bool spare : {false, true}) {
            const QByteArray kind = spare ? "part: " : "service: ";
            QTest::newRow(kind + "same seed, untouched")
                << spare << "450" << QString() << false << "450"
                << "450"
                << "450";
            // Trimmed, " 450 " equals the baseline 450, so the baseline stays. The emptied field
            // is filled all the same, and with the seed as given, spaces included: the field shows
            // " 450 " while the baseline reads "450".
            QTest::newRow(kind + "same seed, emptied field gets it back") << spare << "450"
                                                                          << "" << true << " 450 "
                                                                          << " 450 "
                                                                          << "450";
            QTest::newRow(kind + "changed seed, untouched field takes it")
                << spare << "450" << QString() << false << "500"
                << "500"
                << "500";
            // The typed 480 differs from the old baseline 450, which marks it as the user's own.
            // The seed 500 therefore moves only the baseline: the field shows 480, the baseline
            // 500.
            QTest::newRow(kind + "changed seed, typed price stays") << spare << "450"
                                                                    << "480" << true << "500"
                                                                    << "480"
                                                                    << "500";
            QTest::newRow(kind + "changed seed, emptied field takes it") << spare << "450"
                                                                         << "" << true << "500"
                                                                         << "500"
                                                                         << "500";
        }
    }
    // Asks twice for the input of item 7, with an optional edit in between, and checks three
    // things: the second request returns the same object, the baseline changes at once, and the
    // text is right after the frame.
    void priceSeed() {
        QFETCH(bool, spare);
        QFETCH(QString, first);
        QFETCH(QString, typed);
        QFETCH(bool, isTyped);
        QFETCH(QString, seed);
        QFETCH(QString, shown);
        QFETCH(QString, baseline);
        const auto get = [&](const QString& text) {
            return spare ? selection().getvehicleproductsPriceController(7, text)
                         : selection().getPriceController(7, text);
        };
        // A reference to the controller's own map, so each check below reads the baseline as the
        // latest request left it. A copy taken here would stay without an entry for 7.
        const auto& saved =
            spare ? selection().savedVehicleProductPrices : selection().savedServicePrices;
        const auto field = get(first);
        // A new field shows its seed at once, without waiting for a frame; only the baseline is
        // trimmed.
        QCOMPARE(field->text(), first);
        QCOMPARE(saved.value(7), first.trimmed());
        if (isTyped)
            field->setText(typed);
        // Ends the frame of the first request before the second one, so that work left over from
        // `first` can't be mistaken for the effect of `seed`.
        Env::settle();
        QCOMPARE(get(seed), field); // the same input, never a second one
        // Checked before the frame on purpose: the baseline has to be up to date as soon as the
        // getter returns, while the text of an existing field is only looked at after the next
        // settle().
        QCOMPARE(saved.value(7), baseline);
        Env::settle();
        QCOMPARE(field->text(), shown);
    }

    void priceEditsRedrawAndRecompute() {
        int recomputed = 0;
        // Replaces the controller from init() by one with a callback. From here on selection()
        // means this one, so the field has to be requested after this line.
        env.selection = Env::make({.onSelectionChanged = [&recomputed] { ++recomputed; }});
        const auto field = selection().getPriceController(3, QStringLiteral("100"));
        // Read after the field was made, so a redraw caused by making it would not count. The
        // callback counter has no such allowance: it starts at 0 and must be 1 after the edit, so
        // filling a new field with its seed may not report a change.
        const int before = selection().refreshUI.get();
        field->setText(QStringLiteral("120"));
        QCOMPARE(selection().refreshUI.get(), before + 1);
        QCOMPARE(recomputed, 1);

        // Making the quantity input must neither redraw nor recompute: the totals below are 2 and
        // 2, one step for the price edit and one for set(3.0), with nothing left over for the
        // creation.
        const auto quantity = selection().getVehicleProductQuantityController(4, 2.0);
        quantity->set(3.0);
        QCOMPARE(selection().refreshUI.get(), before + 2);
        QCOMPARE(recomputed, 2);
        // The number passed in counts only when the input is made. Asking again with 9.0 returns
        // the existing one, which still holds the user's 3.0.
        QCOMPARE(selection().getVehicleProductQuantityController(4, 9.0), quantity);
        QCOMPARE(quantity->get(), 3.0);
    }

    void quantityText_data() {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 3.0 << "3";
        QTest::newRow("half") << 2.5 << "2.5";
        // To hundredths, 2.499 is 2.50, and the closing zero is not shown, which gives 2.5.
        QTest::newRow("rounded up to a tenth") << 2.499 << "2.5";
        QTest::newRow("two decimals") << 1.05 << "1.05";
        // 0.001 is 0.00 to hundredths; neither the zeros nor the decimal point may remain, so the
        // text is a plain 0.
        QTest::newRow("below a hundredth") << 0.001 << "0";
        // Guards the zeros before the decimal point: dropping closing zeros from 1200 without
        // regard to the point would leave 12.
        QTest::newRow("large whole") << 1200.0 << "1200";
    }
    void quantityText() {
        QFETCH(double, quantity);
        QFETCH(QString, text);
        QCOMPARE(GenericServiceSelectionController::quantityText(quantity), text);
        // The number input comes first, because the text input is then asked for without a
        // quantity and has to take its text from the number already held for item 9.
        const auto value = selection().getVehicleProductQuantityController(9, quantity);
        QCOMPARE(selection().getVehicleProductQuantityTextController(9)->text(), text);
        value->set(1.0);
        // Brings the text input in line with the number after set(1.0). The getter alone is not
        // relied on for this, as it may return an existing input.
        selection().updateQuantityTextController(9);
        QCOMPARE(selection().getVehicleProductQuantityTextController(9)->text(),
                 QStringLiteral("1"));
    }

    // Commissions follow the price rules for a changed seed: the typed 45 survives the seed 60,
    // and once the field is emptied the same seed 60 fills it. The second request therefore
    // repeats a seed that was already given, and must still fill the field.
    void commissionSeed() {
        const auto field = selection().getCommissionController(5, QStringLiteral("40"));
        QCOMPARE(selection().initialServiceCommissions.value(5), QStringLiteral("40"));
        field->setText(QStringLiteral("45"));
        selection().getCommissionController(5, QStringLiteral("60"));
        Env::settle();
        QCOMPARE(field->text(), QStringLiteral("45"));
        field->clear();
        selection().getCommissionController(5, QStringLiteral("60"));
        Env::settle();
        QCOMPARE(field->text(), QStringLiteral("60"));
    }

    // HSN and GST inputs record their seed; while GST applies, the item gets an empty set of
    // locked fields and the HSN description; without GST nothing is recorded.
    void accountingInputs() {
        // With GST off, the item gets no locked-fields entry and no description, though "Repair"
        // was passed. The seed itself is still stored, trimmed from " 9987 " to "9987". The mode
        // has to be set before the request, since the getter acts on the mode it finds.
        selection().isWithGst.set(false);
        selection().getServiceHsnController(2, QStringLiteral(" 9987 "), QStringLiteral("Repair"));
        Env::settle();
        QVERIFY(!selection().serviceLockedFields.contains(2));
        QVERIFY(!selection().serviceHsnDescriptions.contains(2));
        QCOMPARE(selection().initialServiceHsnCodes.value(2), QStringLiteral("9987"));

        selection().isWithGst.set(true);
        // Made with an empty seed first, so that the next request meets an existing, empty input
        // and has to go through the delayed fill.
        const auto gst = selection().getProductGstTaxController(3, QString());
        QCOMPARE(selection().initialProductGstTaxes.value(3), QString());
        selection().getProductGstTaxController(3, QStringLiteral(" 18 "));
        // The text of an existing input is not changed inside the getter call. Only after settle()
        // does it read "18", trimmed here, unlike a price seed, which keeps its spaces in the
        // field.
        QCOMPARE(gst->text(), QString()); // after the frame
        Env::settle();
        QCOMPARE(gst->text(), QStringLiteral("18"));
        QCOMPARE(selection().initialProductGstTaxes.value(3), QStringLiteral("18"));
        // The entry has to exist before the next line follows the pointer stored under it. An
        // entry with an empty set means that no field is locked, which differs from having no
        // entry.
        QVERIFY(selection().productLockedFields.contains(3));
        QVERIFY(selection().productLockedFields.value(3)->isEmpty());

        selection().getServiceHsnController(8, QStringLiteral("9987"), QStringLiteral(" Repair "));
        Env::settle();
        QCOMPARE(selection().serviceHsnDescriptions.value(8), QStringLiteral("Repair"));
    }

    // Without a job sheet controller the GST mode follows the business's two settings, the
    // type is "GST" and the per-item switches are emptied.
    void gstStatusWithoutJobsheet() {
        // The settings object that the GST mode follows. Its values are changed further down
        // without another updateGstStatus() call, so isWithGst has to react to them by itself.
        auto settings = platform::state::Registry::instance().find<AccountSettingController>();
        // Starts from values the call has to undo: another type and one entry in each switch map.
        // From a blank state the checks below would pass even if nothing was reset.
        selection().gstType.set(QStringLiteral("IGST"));
        selection().serviceIsGstOn.insert(1, true);
        selection().productIsGstOn.insert(2, false);
        selection().updateGstStatus();
        QCOMPARE(selection().gstType.get(), QStringLiteral("GST"));
        QVERIFY(selection().serviceIsGstOn.isEmpty());
        QVERIFY(selection().productIsGstOn.isEmpty());
        QVERIFY(!selection().getServiceIsInclusive(1));
        QVERIFY(!selection().isWithGst.get());

        settings->isGst.set(1);
        QVERIFY(!selection().isWithGst.get()); // sub-GST still off
        // Both settings have to be 1. The steps go through 1 and 0 (off), 1 and 1 (on), then 0 and
        // 1 (off), so neither setting is enough alone.
        settings->isSubGst.set(1);
        QVERIFY(selection().isWithGst.get());
        settings->isGst.set(0);
        QVERIFY(!selection().isWithGst.get());
    }

    void gstSwitchReadsTheLoadedRow() {
        env.answer(selectiontest::kServices,
                   selectiontest::page("services", {selectiontest::row(1, "Wash", "\"is_gst\":1"),
                                                    selectiontest::row(2, "Oil", "\"is_gst\":0")}));
        // No switch is set by hand yet, so the two readings after this come from the is_gst values
        // of the loaded rows: 1 for service 1, 0 for service 2.
        env.run(selection().fetchServiceList({}));
        QVERIFY(selection().getServiceIsGstOn(1));
        QVERIFY(!selection().getServiceIsGstOn(2));
        QVERIFY(!selection().getServiceIsGstOn(99)); // not loaded, not picked
        // An entry in the switch map wins over the loaded row: the row of service 1 still says
        // is_gst 1, yet the reading is now off.
        selection().serviceIsGstOn.insert(1, false);
        QVERIFY(!selection().getServiceIsGstOn(1));
    }

    // The switch is the item's one GST reading: "With GST" (on) says its price includes GST,
    // whoever asks, and "Plus GST" (off) that GST goes on top.
    void priceIncludesGstAsTheSwitchSays() {
        env.answer(selectiontest::kServices,
                   selectiontest::page("services", {selectiontest::row(1, "Wash", "\"is_gst\":1"),
                                                    selectiontest::row(2, "Oil", "\"is_gst\":0")}));
        env.run(selection().fetchServiceList({}));
        QVERIFY(selection().getServiceIsInclusive(1));
        QVERIFY(!selection().getServiceIsInclusive(2));
        // From here the user's switch decides and no longer the row, so the inclusive reading of
        // service 1 turns over with it.
        selection().setServiceIsGstOn(1, false);
        QVERIFY(!selection().getServiceIsInclusive(1));
        // Part 7 was never loaded, so there is no row to fall back on and the switch alone gives
        // the answer, both on and off.
        selection().setProductIsGstOn(7, true);
        QVERIFY(selection().getProductIsInclusive(7));
        selection().setProductIsGstOn(7, false);
        QVERIFY(!selection().getProductIsInclusive(7));
    }

    // resetSelections empties the picks and the inputs, but keeps the GST switches; a price
    // input asked for afterwards is a new one.
    void resetSelectionsKeepsTheGstSwitches() {
        corvane::ServiceListVehicleService service;
        service.id = 4;
        selection().selectedServices.add(service);
        selection().serviceIsGstOn.insert(4, true);
        selection().serviceGstTaxs.insert(4, QStringLiteral("18"));
        // Kept for use after the reset: it is compared with the newly made input and then edited,
        // to show that the controller no longer listens to it.
        const auto price = selection().getPriceController(4, QStringLiteral("300"));
        const auto quantityText = selection().getVehicleProductQuantityTextController(6);
        selection().getVehicleProductQuantityController(6);
        selection().resetSelections();
        QVERIFY(selection().selectedServices.isEmpty());
        QVERIFY(selection().priceControllers.isEmpty());
        QVERIFY(selection().vehicleProductQuantityControllers.isEmpty());
        // The GST rate goes while the GST switch of the same service stays, so after a reset the
        // switch can be on for an item with no stored rate.
        QVERIFY(selection().serviceGstTaxs.isEmpty());
        QCOMPARE(selection().serviceIsGstOn.value(4), true);
        // Of the two quantity inputs of part 6, the number is dropped but the text input stays,
        // and it is the same object as before. Code holding that text input may go on using it
        // after a reset.
        QCOMPARE(selection().vehicleProductQuantityTextControllers.value(6), quantityText);
        const auto again = selection().getPriceController(4, QStringLiteral("300"));
        QVERIFY(again != price);
        // The released input no longer redraws the selection.
        const int before = selection().refreshUI.get();
        price->setText(QStringLiteral("1"));
        QCOMPARE(selection().refreshUI.get(), before);
    }

    // The three calls go to different lengths. clearCommissionControllers empties the texts but
    // keeps the inputs; clearPriceControllers empties the price texts and also drops the inputs;
    // disposePriceControllers drops price and commission inputs together, but leaves the HSN
    // inputs and the price baselines.
    void clearsAndDispose() {
        const auto price = selection().getPriceController(1, QStringLiteral("100"));
        const auto commission = selection().getCommissionController(1, QStringLiteral("10"));
        const auto hsn = selection().getServiceHsnController(1, QStringLiteral("9987"));
        selection().clearCommissionControllers();
        QCOMPARE(commission->text(), QString());
        QCOMPARE(selection().commissionControllers.value(1), commission);

        selection().clearPriceControllers();
        QCOMPARE(price->text(), QString());
        QVERIFY(selection().priceControllers.isEmpty());
        QCOMPARE(selection().commissionControllers.value(1), commission);

        // The previous call emptied the price map, so an input has to be made again for
        // disposePriceControllers to have one to drop. It also leaves the baseline 100 that the
        // last check expects to survive.
        selection().getPriceController(1, QStringLiteral("100"));
        selection().disposePriceControllers();
        QVERIFY(selection().priceControllers.isEmpty());
        QVERIFY(selection().commissionControllers.isEmpty());
        QCOMPARE(selection().serviceHsnControllers.value(1), hsn);
        QCOMPARE(selection().savedServicePrices.value(1), QStringLiteral("100"));
    }

    // Logout keeps the job sheets' selection registered, but nothing of the account stays in it.
    void logoutEmptiesTheSharedSelection() {
        auto& registry = platform::state::Registry::instance();
        // Registered apart from env.selection, because the cleanup works on what the registry
        // holds and the test needs the very object that is found there.
        const auto shared = registry.put<GenericServiceSelectionController>(
            [] {
                return std::make_shared<GenericServiceSelectionController>(
                    GenericServiceSelectionController::complaintIdBody(),
                    GenericServiceSelectionController::serviceIdBody(),
                    GenericServiceSelectionController::productIdBody());
            },
            {}, true);
        corvane::ServiceListVehicleService service;
        service.id = 4;
        shared->selectedServices.add(service);
        // These three handles are held outside the maps, so the texts can still be read once the
        // maps are empty. A screen holding such an input must not go on showing the account's
        // values.
        const auto price = shared->getPriceController(4, QStringLiteral("300"));
        const auto commission = shared->getCommissionController(4, QStringLiteral("25"));
        const auto quantity = shared->getVehicleProductQuantityTextController(6, 3.0);
        corvane::LogoutCleanup::run(registry);
        QVERIFY(registry.isRegistered<GenericServiceSelectionController>());
        // The business's GST settings go with the account.
        QVERIFY(!registry.isRegistered<AccountSettingController>());
        // It must be the same object and not a fresh one of the same type; otherwise whoever held
        // the selection before logout would work on a copy that nobody else sees.
        QCOMPARE(registry.find<GenericServiceSelectionController>(), shared);
        QVERIFY(shared->selectedServices.isEmpty());
        QVERIFY(shared->priceControllers.isEmpty());
        QCOMPARE(price->text(), QString());
        QCOMPARE(commission->text(), QString());
        QCOMPARE(quantity->text(), QString());
        QVERIFY(shared->commissionControllers.isEmpty());
        // Goes further than resetSelections, which keeps the quantity text inputs.
        QVERIFY(shared->vehicleProductQuantityTextControllers.isEmpty());
    }

    // Each kind sends its id under its own key. Parts use product_id, although their list comes
    // back under vehicle_parts, so the key can't be derived from the list's name.
    void favouriteBodies() {
        QCOMPARE(Env::textAt(selection().serviceFavouriteBody(QStringLiteral("7")), "service_id"),
                 QStringLiteral("7"));
        QCOMPARE(
            Env::textAt(selection().vehicleProductFavouriteBody(QStringLiteral("8")), "product_id"),
            QStringLiteral("8"));
        QCOMPARE(
            Env::textAt(selection().complaintFavouriteBody(QStringLiteral("9")), "complaint_id"),
            QStringLiteral("9"));
    }
};

VELKORA_TEST(SelectionInputsTest)
#include "tst_selection_inputs.moc"
