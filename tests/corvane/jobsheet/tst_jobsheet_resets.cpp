/*
 * Drives a job sheet controller built by the shared Fixture through its reset methods and checks
 * which state is emptied and which survives. The two form resets are tested apart because they
 * differ: after resetForm the selected id is empty even for a garage login, while
 * resetAllFormFields keeps it for "garage" and drops it for "shop". Values are put in before a
 * reset, so that an empty result proves the reset's work and not just a new controller. Invoice
 * settings travel through the process-wide Registry, and where the login or a server answer
 * matters the test first spins the event loop until it has arrived.
 */
#include "support/test_registry.h"

#include "jobsheet_fixture.h"
#include "jobsheet_metatypes.h"

#include "corvane/widget/screen/settings/invoice_setting/controller/invoice_setting_controller.h"

#include "support/fake_answer.h"

#include <QTest>

using jobsheettest::Fixture;
using jobsheettest::vehicle;

// A slot with a _data partner runs once per row and builds its own Fixture each time, so a test
// has to set up what it needs itself and must not count on an earlier slot.
class JobsheetResetsTest : public QObject {
    Q_OBJECT

private slots:
    void resetFormUnlocksADeliveredGarageJob() {
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        c.jobStatus.set(QStringLiteral("Delivered"));
        c.isEditMode.set(true);
        c.selectedJobsheetId.set(QStringLiteral("12"));
        // Proves that the fields were locked to begin with. Without this check the test would also
        // pass if "Delivered" had locked nothing.
        QVERIFY(c.shouldDisableFields.get());
        c.resetForm();
        QVERIFY(c.jobStatus.get().isEmpty());
        QVERIFY(!c.shouldDisableFields.get());
        QVERIFY(!c.isEditMode.get());
        // The id is an optional, so cleared means no value at all and not an empty string.
        QVERIFY(!c.selectedJobsheetId.get());
    }

    void resetFormTakesRoundOffFromInvoiceSettings_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("switch 1: on") << "1" << true;
        QTest::newRow("switch 0: off") << "0" << false;
    }
    void resetFormTakesRoundOffFromInvoiceSettings() {
        QFETCH(QString, setting);
        QFETCH(bool, enabled);
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        // The settings controller is put into the registry before the reset, because resetForm is
        // expected to read the switch from there.
        auto settings =
            platform::state::Registry::instance().put<corvane::InvoiceSettingController>(
                [] { return std::make_shared<corvane::InvoiceSettingController>(); });
        settings->isCheckRoundOff.set(setting);
        // The form starts with the opposite of the expected value, so a reset that leaves the
        // switch alone fails: for setting "1" it starts false and must end true.
        c.isRoundOffEnabled.set(!enabled);
        c.roundOffAmount.set(platform::number::Money::fromNumberOrZero(0.49));
        c.resetForm();
        QCOMPARE(c.isRoundOffEnabled.get(), enabled);
        QCOMPARE(c.roundOffAmount.get(), platform::number::Money::fromNumberOrZero(0.0));
        // The trigger takes the current time in milliseconds. An exact comparison works because
        // the tests run on a fixed time.
        QCOMPARE(c.paymentAmountTrigger.get(), hometest::fixedNow().toMSecsSinceEpoch());
    }

    // The stored round-off answered after the reset reaches the form, unless the user set the
    // form's switch meanwhile.
    void storedRoundOffArrivesAfterTheReset_data() {
        QTest::addColumn<bool>("userSwitchesFirst");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no change: the stored switch") << false << true;
        QTest::newRow("switched on, then off by the user: kept off") << true << false;
    }
    void storedRoundOffArrivesAfterTheReset() {
        QFETCH(bool, userSwitchesFirst);
        QFETCH(bool, enabled);
        Fixture f;
        // The answer is held back, which gives the test room to act as the user between the reset
        // and the arrival of the stored "1".
        f.env.server.setAnswer(QStringLiteral("/api/invoice_setting_list"),
                               testsupport::FakeAnswer::json(
                                   R"({"status":1,"invoice_setting":{"is_check_round_off":"1"}})")
                                   .heldBack());
        auto& c = f.make(QStringLiteral("garage"));
        c.resetForm();
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/invoice_setting_list"), 1));
        QVERIFY(!c.isRoundOffEnabled.get());
        if (userSwitchesFirst) {
            // Both sets together end at the same false the form had before, so the row shows that
            // the user's touch counts and not a difference in value: the stored "1" must not
            // switch it on again.
            c.isRoundOffEnabled.set(true);
            c.isRoundOffEnabled.set(false);
        }
        f.env.server.releaseHeld(QStringLiteral("/api/invoice_setting_list"));
        const auto settings =
            platform::state::Registry::instance().find<corvane::InvoiceSettingController>();
        QVERIFY(hometest::spinUntil([&] { return settings->isSettingLoaded.get(); }));
        // The settings can be marked as loaded before the form has reacted to them. The extra
        // turns of the event loop let a late change, wanted or not, show up before the comparison.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(c.isRoundOffEnabled.get(), enabled);
        QCOMPARE(f.env.requestsTo(QStringLiteral("invoice_setting_list")).size(), 1);
    }

    void resetFormWithAVehicleDropsPicksPlansAndCustomer() {
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        c.selectedVehicle().set(vehicle(2, 9, QStringLiteral("MH12CD5678"), {31}));
        // Picking the vehicle also picks its customer, which the reset then has to undo together
        // with the vehicle.
        QVERIFY(c.selectedCustomer.get());
        auto& selection = f.selection();
        selection.selectedServices.add(corvane::ServiceListVehicleService{});
        corvane::AmcListPlans plan;
        plan.id = 4;
        selection.availableAmcPlans.add(plan);
        selection.selectedAmcPlan.set(plan);
        c.customerSelectionController->ownerName.setText(QStringLiteral("Owner 9"));
        c.resetForm();
        QVERIFY(!c.selectedVehicle().get());
        QVERIFY(selection.selectedServices.isEmpty());
        QVERIFY(selection.availableAmcPlans.isEmpty());
        QVERIFY(!selection.selectedAmcPlan.get());
        QVERIFY(selection.availableAmcSubscriptions.isEmpty());
        QVERIFY(!c.selectedCustomer.get());
        // The customer is held both by the form and by the customer selection controller. Both
        // must be emptied, or the two would disagree after a reset.
        QVERIFY(!c.customerSelectionController->selectedCustomer.get());
        QVERIFY(c.customerSelectionController->ownerName.text().isEmpty());
    }

    void resetFormClearsPaymentsAndKeepsNotes() {
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        c.advancePaymentController.setText(QStringLiteral("100"));
        c.transportationAmountController.setText(QStringLiteral("50"));
        c.paymentReceiveOrPending.set(QStringLiteral("received"));
        c.markDeliveredOnSave.set(true);
        c.remarkController.setText(QStringLiteral("keep me"));
        c.deliveryTypeName.set(QStringLiteral("Home"));
        c.resetForm();
        QVERIFY(c.advancePaymentController.text().isEmpty());
        QVERIFY(c.transportationAmountController.text().isEmpty());
        QVERIFY(c.paymentReceiveOrPending.get().isEmpty());
        QVERIFY(!c.markDeliveredOnSave.get());
        // The remark and the delivery type survive resetForm, unlike the payment fields checked
        // above.
        QCOMPARE(c.remarkController.text(), QStringLiteral("keep me"));
        QCOMPARE(c.deliveryTypeName.get(), QStringLiteral("Home"));
    }

    void resetAllFormFieldsKeepsTheIdForGarageLogins_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("idKept");
        QTest::newRow("garage keeps the id") << "garage" << true;
        QTest::newRow("shop drops it") << "shop" << false;
    }
    void resetAllFormFieldsKeepsTheIdForGarageLogins() {
        QFETCH(QString, login);
        QFETCH(bool, idKept);
        Fixture f;
        auto& c = f.make(login);
        // The login type arrives after construction. The reset decides by it whether the id stays,
        // so the test waits until it is known.
        QVERIFY(hometest::spinUntil([&] { return !c.loginType.get().isEmpty(); }));
        c.selectedJobsheetId.set(QStringLiteral("12"));
        c.jobStatus.set(QStringLiteral("Closed Job"));
        c.isRoundOffEnabled.set(true);
        c.resetAllFormFields();
        QCOMPARE(c.selectedJobsheetId.get().has_value(), idKept);
        QVERIFY(!c.isEditMode.get());
        QVERIFY(c.jobStatus.get().isEmpty());
        QVERIFY(!c.shouldDisableFields.get());
        // Unlike resetForm, this reset leaves the round-off switch as it was set.
        QVERIFY(c.isRoundOffEnabled.get());
    }

    void resetAllFormFieldsKeepsTheCoreServiceList_data() {
        QTest::addColumn<std::optional<qint64>>("coreServiceId");
        QTest::addColumn<bool>("kept");
        QTest::newRow("core service 7 keeps its list") << std::optional<qint64>(7) << true;
        QTest::newRow("no core service empties it") << std::optional<qint64>() << false;
        // An id of 0 counts the same as no id: the list is emptied in both cases and kept for 7.
        QTest::newRow("core service 0 empties it") << std::optional<qint64>(0) << false;
    }
    void resetAllFormFieldsKeepsTheCoreServiceList() {
        QFETCH(std::optional<qint64>, coreServiceId);
        QFETCH(bool, kept);
        Fixture f;
        auto& c = f.make(QStringLiteral("shop"));
        QVERIFY(hometest::spinUntil([&] { return c.isShopUserSync(); }));
        c.coreBusiness.set(QStringLiteral("LAUNDRY"));
        c.coreServiceId.set(coreServiceId);
        corvane::SubCategoryServiceListData service;
        service.id = 3;
        c.coreServiceList.add(service);
        c.selectedCoreService.set(service);
        c.resetAllFormFields();
        QCOMPARE(c.coreServiceList.isEmpty(), !kept);
        // The picked service is dropped in every row, also where the list it came from is kept.
        QVERIFY(!c.selectedCoreService.get());
    }

    void resetAllFormFieldsAfterAnEditedShopJobReloadsUnfilteredLists() {
        Fixture f;
        auto& c = f.make(QStringLiteral("shop"));
        QVERIFY(hometest::spinUntil([&] { return c.isShopUserSync(); }));
        // A filter of 7 is in place beforehand, so the empty core_service_id in the three requests
        // shows that the reset dropped it before it reloaded.
        f.selection().coreServiceId = 7;
        c.isEditMode.set(true);
        c.resetAllFormFields();
        QVERIFY(f.waitForRequests(3));
        QCOMPARE(f.endpointsSorted(),
                 (QStringList{"complaint_list", "product_list", "service_list"}));
        for (const QString& endpoint : f.endpointsSorted())
            QCOMPARE(hometest::textOf(f.last(endpoint), "core_service_id"), QString());

        // Without edit mode nothing is reloaded.
        const int before = int(f.env.server.requests().size());
        // This second call relies on the first one having ended edit mode.
        c.resetAllFormFields();
        QCoreApplication::processEvents();
        QCOMPARE(int(f.env.server.requests().size()), before);
    }

    void flagResets() {
        Fixture f;
        auto& c = f.make(QStringLiteral("shop"));
        c.productNameTyping().set(true);
        c.vehicleError.set(true);
        c.brandNameError().set(true);
        c.skuCodeSuccess.set(true);
        c.productNameSuccess().set(true);
        // The flags are read after all three resets have run, so the checks below cover their
        // joint result.
        c.resetTypingStates();
        c.resetErrorStates();
        c.resetSuccsesStates();
        QVERIFY(!c.productNameTyping().get());
        QVERIFY(!c.vehicleError.get());
        QVERIFY(!c.brandNameError().get());
        QVERIFY(!c.skuCodeSuccess.get());
        QVERIFY(!c.productNameSuccess().get());
    }
};

VELKORA_TEST(JobsheetResetsTest)
#include "tst_jobsheet_resets.moc"
