/*
 * Checks how the jobsheet controller's state reacts to login role, core business, chosen customer
 * and vehicle, payment status, typed mobile number and logout. Except where the first read itself
 * is under test, a case builds a Fixture, lets it make the controller for a login, sets observable
 * fields and compares what the controller and the shared service selection then hold, or which
 * requests reached the test server. The login type arrives asynchronously, so cases that depend on
 * the role spin until it is known before they set anything else. Canned answers must be in place
 * before the call that fetches them.
 */
#include "support/test_registry.h"

#include "jobsheet_fixture.h"

#include "corvane/utils/logout_cleanup.h"

#include <QTest>

using jobsheettest::customer;
using jobsheettest::Fixture;
using jobsheettest::vehicle;

namespace {

// Builds a service list answer with ids counting from 1. A count of 2 gives rows
// {"id":1,"name":"Service 1"} and {"id":2,"name":"Service 2"}; a count of 0 gives an empty data
// array that still has status 1, so it stands for a successful but empty answer.
QByteArray servicesAnswer(int count) {
    QByteArray rows;
    for (int i = 1; i <= count; ++i) {
        // The comma goes before each row but the first, which keeps the array valid JSON for every
        // count.
        if (i > 1)
            rows += ',';
        // Both %1 marks are filled by the one arg() call, so the id and the number in the name
        // cannot differ.
        rows += QStringLiteral(R"({"id":%1,"name":"Service %1"})").arg(i).toUtf8();
    }
    return "{\"status\":1,\"data\":[" + rows + "]}";
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table for the
// slot of the same name without that ending, which then runs once per row and reads the columns
// with QFETCH. Q_OBJECT in a source file is why the .moc include has to stay at the end.
class JobsheetStateTest : public QObject {
    Q_OBJECT

private slots:
    // The controller is made directly here, so its predicates can be read before initialize()
    // starts the read of the login type. Until the role is known every flow answers false, even
    // with a core business already set.
    void roleAndFlowsUnknownBeforeTheFirstRead() {
        Fixture f;
        f.login(QStringLiteral("shop"));
        f.answer(QStringLiteral("register_servicelist"), servicesAnswer(0));
        auto c = std::make_shared<corvane::GenericJobsheetController>();
        c->coreBusiness.set(QStringLiteral("LAUNDRY"));
        QVERIFY(!c->isShopUserSync());
        QVERIFY(!c->isGarageUserSync());
        QVERIFY(!c->isCoreBusinessGarageFlow());
        QVERIFY(!c->isCoreBusinessLaundryFlow());
        QVERIFY(!c->isCoreBusinessProductFlow());
        c->initialize();
        QVERIFY(hometest::spinUntil([&] { return c->isShopUserSync(); }));
        QVERIFY(c->isCoreBusinessLaundryFlow());
        // This controller did not come from the fixture's make(), so the test closes it itself.
        c->close();
    }

    void roleAndFlows_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("core");
        QTest::addColumn<QString>("expected"); // shop garage garageFlow laundryFlow productFlow
        QTest::newRow("shop laundry") << "shop"
                                      << "LAUNDRY"
                                      << "10010";
        // The core business is matched without regard to case or outer spaces: " tyre shop " gives
        // 10100, which is shop user yes, garage user no, garage flow yes, laundry and product flow
        // no. Job statuses are stricter, see formLock.
        QTest::newRow("shop tyre shop, spaced and lower case") << "shop"
                                                               << " tyre shop "
                                                               << "10100";
        QTest::newRow("shop employee, mobile repair") << "shop_employee"
                                                      << "MOBILE REPAIR SHOP"
                                                      << "10001";
        // A flow needs a shop role as well as a matching core business. LAUNDRY gives 10010 for a
        // shop but 01000 for a garage.
        QTest::newRow("garage: no flow") << "garage"
                                         << "LAUNDRY"
                                         << "01000";
        QTest::newRow("garage employee") << "garage_employee"
                                         << "TYRE SHOP"
                                         << "01000";
        QTest::newRow("customer: neither") << "customer"
                                           << "LAUNDRY"
                                           << "00000";
    }
    void roleAndFlows() {
        QFETCH(QString, login);
        QFETCH(QString, core);
        QFETCH(QString, expected);
        Fixture f;
        auto& c = f.make(login);
        // Waits for a non-empty login type rather than a certain role, because the rows cover
        // shop, garage and customer logins.
        QVERIFY(hometest::spinUntil([&] { return !c.loginType.get().isEmpty(); }));
        c.coreBusiness.set(core);
        QString got;
        for (const bool flag :
             {c.isShopUserSync(), c.isGarageUserSync(), c.isCoreBusinessGarageFlow(),
              c.isCoreBusinessLaundryFlow(), c.isCoreBusinessProductFlow()})
            got += flag ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(got, expected);
    }

    void refreshLoginTypePublishesAChange() {
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        QVERIFY(hometest::spinUntil([&] { return c.isGarageUserSync(); }));
        // Changes only the stored login; the controller still holds the value it read earlier.
        f.login(QStringLiteral("shop"));
        // The value read at the start stands until a refresh reads the preferences again.
        QCOMPARE(c.loginType.get(), QStringLiteral("garage"));
        QVERIFY(c.isGarageUserSync());
        testsupport::runTask(c.refreshLoginType());
        QCOMPARE(c.loginType.get(), QStringLiteral("shop"));
        QVERIFY(c.isShopUserSync());
        QVERIFY(!c.isGarageUserSync());
    }

    // Which status locks the form depends on the role: Delivered for a garage, Closed Job for a
    // shop. Case is ignored but spaces are not trimmed, so " Delivered" leaves the garage form
    // open.
    void formLock_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("locked");
        QTest::newRow("garage Delivered") << "garage"
                                          << "Delivered" << true;
        QTest::newRow("garage DELIVERED") << "garage"
                                          << "DELIVERED" << true;
        QTest::newRow("garage leading space") << "garage"
                                              << " Delivered" << false;
        QTest::newRow("garage Closed Job") << "garage"
                                           << "Closed Job" << false;
        QTest::newRow("shop Delivered") << "shop"
                                        << "Delivered" << false;
        QTest::newRow("shop closed JOB") << "shop"
                                         << "closed JOB" << true;
        QTest::newRow("shop In Progress") << "shop"
                                          << "In Progress" << false;
    }
    void formLock() {
        QFETCH(QString, login);
        QFETCH(QString, status);
        QFETCH(bool, locked);
        Fixture f;
        auto& c = f.make(login);
        QVERIFY(hometest::spinUntil([&] { return !c.loginType.get().isEmpty(); }));
        c.jobStatus.set(status);
        QCOMPARE(c.shouldDisableFields.get(), locked);
    }

    // The lock follows the rework flag as well as the status. With the status left at Delivered,
    // switching rework on opens the fields and switching it off closes them again, without the
    // status being set anew.
    void reworkUnlocksAndLocksAgain() {
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        QVERIFY(hometest::spinUntil([&] { return c.isGarageUserSync(); }));
        c.jobStatus.set(QStringLiteral("Delivered"));
        QVERIFY(c.shouldDisableFields.get());
        c.isReworkAfterDelivery.set(true);
        QVERIFY(!c.shouldDisableFields.get());
        c.isReworkAfterDelivery.set(false);
        QVERIFY(c.shouldDisableFields.get());
    }

    void statusPredicates() {
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        // One status can satisfy several predicates: this text counts as ready and also as ready
        // for delivery in a shop.
        c.jobStatus.set(QStringLiteral("awaiting customer pickup"));
        QVERIFY(c.isReadyStatus());
        QVERIFY(c.isReadyForDeliveryStatusShop());
        // The leading space is enough to stop the match, as with the form lock.
        c.jobStatus.set(QStringLiteral(" Ready"));
        QVERIFY(!c.isReadyStatus());
        c.jobStatus.set(QStringLiteral("CLOSED JOB"));
        QVERIFY(c.isCloseJobStatus());
        QVERIFY(!c.isDeliveredStatus());
    }

    void secondControllerSharesSelectionAndCallbacks() {
        Fixture f;
        QStringList calls;
        corvane::GenericJobsheetCallbacks first;
        first.onSuccessMessage = [&calls](const QString& m, QWidget*) { calls << "first " + m; };
        auto& c = f.make(QStringLiteral("garage"), first);
        corvane::GenericJobsheetCallbacks second;
        second.onSuccessMessage = [&calls](const QString& m, QWidget*) { calls << "second " + m; };
        // The registry already holds a controller of this type, so put() hands that one back and
        // the second set of callbacks never takes effect. The message below therefore reaches the
        // first callback only, giving "first saved".
        auto again = platform::state::Registry::instance().put<corvane::GenericJobsheetController>(
            [second] { return std::make_shared<corvane::GenericJobsheetController>(second); });
        QCOMPARE(again.get(), &c);
        again->onSuccessMessage(QStringLiteral("saved"), nullptr);
        QCOMPARE(calls, QStringList{QStringLiteral("first saved")});

        // A controller made apart from the registry still gets the one shared selection.
        auto other = std::make_shared<corvane::GenericJobsheetController>();
        QCOMPARE(other->serviceSelectionController.get(), c.serviceSelectionController.get());
        QCOMPARE(platform::state::Registry::instance()
                     .find<corvane::GenericServiceSelectionController>()
                     .get(),
                 c.serviceSelectionController.get());
        other->close();
    }

    // A service is chosen automatically only when the answer has exactly one row and nothing was
    // chosen before. An empty answer drops an earlier choice. The success flag tells that this
    // fetch made the choice, so it stays false when an earlier choice is merely kept.
    void fetchServices_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("chosenBefore");
        QTest::addColumn<QString>("chosenAfter");
        QTest::addColumn<bool>("success");
        QTest::newRow("none: the choice is cleared") << 0 << true << "" << false;
        QTest::newRow("one: chosen and valid") << 1 << false << "Service 1" << true;
        QTest::newRow("one with a choice made: left alone") << 1 << true << "Earlier" << false;
        QTest::newRow("two: left alone") << 2 << false << "" << false;
    }
    void fetchServices() {
        QFETCH(int, count);
        QFETCH(bool, chosenBefore);
        QFETCH(QString, chosenAfter);
        QFETCH(bool, success);
        Fixture f;
        f.answer(QStringLiteral("register_servicelist"), servicesAnswer(count));
        auto& c = f.make(QStringLiteral("shop"));
        QVERIFY(hometest::spinUntil([&] { return c.isShopUserSync(); }));
        // Keep the core service worker from sending further lists.
        c.coreBusiness.set(QStringLiteral("LAUNDRY"));
        if (chosenBefore) {
            corvane::SubCategoryServiceListData earlier;
            // Id 99 and the name "Earlier" do not occur in the canned answer, so a kept choice
            // cannot be mistaken for a fetched one.
            earlier.id = 99;
            earlier.name = QStringLiteral("Earlier");
            c.selectedCoreService.set(earlier);
        }
        testsupport::runTask(c.fetchServices(4));
        QCOMPARE(c.coreServiceList.size(), qsizetype(count));
        const auto& chosen = c.selectedCoreService.get();
        // An absent choice and a choice without a name both read as an empty string here, which is
        // what the rows with no expected service compare against.
        QCOMPARE(chosen ? chosen->name.value_or(QString()) : QString(), chosenAfter);
        QCOMPARE(c.servicesSuccess.get(), success);
        // No row marks an error, not even the empty answer: the success and error flags are
        // separate and may both be false.
        QVERIFY(!c.servicesError.get());
        // Exactly one request shows that no worker fetched the list a second time behind the
        // explicit call.
        QCOMPARE(f.count(QStringLiteral("register_servicelist")), 1);
    }

    // The role check comes before the network: a garage login ends the task without sending a
    // request.
    void fetchServicesIsForShopUsersOnly() {
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        QVERIFY(hometest::spinUntil([&] { return c.isGarageUserSync(); }));
        testsupport::runTask(c.fetchServices(4));
        QCOMPARE(f.count(QStringLiteral("register_servicelist")), 0);
    }

    // Follows one controller through three vehicle changes: owner already selected, another owner,
    // and no vehicle. The order matters, because each step starts from the state the one before it
    // left.
    void vehicleWorker() {
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        auto& selection = f.selection();
        // The customer is set first, with a text in inquery that a vehicle does not carry. The
        // next vehicle belongs to the same owner, 5, so the text surviving shows that the customer
        // was not rebuilt.
        c.selectedCustomer.set(customer(5, QStringLiteral("kept")));
        c.selectedVehicle().set(vehicle(1, 5, QStringLiteral("MH12AB1234")));
        QCOMPARE(c.selectedCustomer.get()->inquery.value_or(QString()), QStringLiteral("kept"));
        QCOMPARE(selection.customerId, std::optional<qint64>(5));
        QVERIFY(selection.availableAmcSubscriptions.isEmpty());
        QVERIFY(!selection.selectedAmcSubscription.get());

        // Owner 9 differs from the selected customer 5, so the customer is replaced by one built
        // from the vehicle, without the inquery text, in the controller and in the customer
        // selection alike. Of subscriptions 31 and 32 both become available and the first is
        // selected.
        c.selectedVehicle().set(vehicle(2, 9, QStringLiteral("MH12CD5678"), {31, 32}));
        const auto& owner = c.selectedCustomer.get();
        QVERIFY(owner);
        QCOMPARE(owner->id, std::optional<qint64>(9));
        QCOMPARE(owner->username, std::optional<QString>(QStringLiteral("Owner 9")));
        QVERIFY(!owner->inquery);
        QCOMPARE(c.customerSelectionController->selectedCustomer.get()->id,
                 std::optional<qint64>(9));
        QCOMPARE(selection.customerId, std::optional<qint64>(9));
        QCOMPARE(selection.availableAmcSubscriptions.size(), qsizetype(2));
        QCOMPARE(selection.selectedAmcSubscription.get()->id, std::optional<qint64>(31));

        corvane::AmcListPlans plan;
        plan.id = 4;
        selection.availableAmcPlans.add(plan);
        selection.selectedAmcPlan.set(plan);
        // While the form is being populated, clearing the vehicle must not remove the AMC plans
        // that were just filled in. Subscriptions and the customer id are cleared all the same.
        c.isPopulatingForm.set(true);
        c.selectedVehicle().set(std::nullopt);
        QCOMPARE(selection.availableAmcPlans.size(), qsizetype(1));
        QVERIFY(selection.selectedAmcPlan.get());
        QVERIFY(selection.availableAmcSubscriptions.isEmpty());
        QVERIFY(!selection.customerId);
        c.isPopulatingForm.set(false);
        // The same clearing with the flag off now removes the plans and the selected plan too.
        c.selectedVehicle().set(std::nullopt);
        QVERIFY(selection.availableAmcPlans.isEmpty());
        QVERIFY(!selection.selectedAmcPlan.get());
    }

    // The vehicle worker resets the picked items only for another vehicle: the same vehicle
    // set again (read again when its owner's vehicles come, or tapped again) keeps the ticks.
    void vehicleWorkerKeepsTicksForTheSameVehicle_data() {
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("kept");
        QTest::newRow("same id, read again") << "same id" << true;
        QTest::newRow("no id, same number in other letters") << "same number" << true;
        QTest::newRow("another vehicle") << "another" << false;
        QTest::newRow("cleared") << "none" << false;
    }
    void vehicleWorkerKeepsTicksForTheSameVehicle() {
        QFETCH(QString, next);
        QFETCH(bool, kept);
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        auto& selection = f.selection();
        auto first = vehicle(1, 5, QStringLiteral("MH12AB1234"));
        // Both vehicles lose their id in this row, which leaves the vehicle number as the only
        // thing to compare.
        if (next == QLatin1String("same number"))
            first.id.reset();
        c.selectedVehicle().set(first);
        corvane::ComplainListComplaints complaint;
        complaint.id = 30;
        // The tick is added after the first vehicle is set, so only the second set can be what
        // removes it.
        selection.selectedComplaints.add(complaint);

        std::optional<corvane::GarageVehicleListData> again;
        if (next == QLatin1String("same id")) {
            again = vehicle(1, 5, QStringLiteral("MH12AB1234"), {31});
        } else if (next == QLatin1String("same number")) {
            // The number differs only in case and still counts as the same vehicle.
            again = vehicle(1, 5, QStringLiteral("mh12ab1234"));
            again->id.reset();
        } else if (next == QLatin1String("another")) {
            // The number is the same as before but the id is 2 instead of 1. Where both vehicles
            // have an id, the id decides, so the ticks go.
            again = vehicle(2, 5, QStringLiteral("MH12AB1234"));
        }
        // In the "cleared" row nothing was assigned to again, so this sets no vehicle.
        c.selectedVehicle().set(again);
        QCOMPARE(selection.selectedComplaints.size(), qsizetype(kept ? 1 : 0));
    }

    // Day-month-year and ISO texts lead to the same date. A month name is not read and leaves no
    // date.
    void customerWorkerReadsDates_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QDate>("date");
        QTest::newRow("day-month-year") << "25-12-1990" << QDate(1990, 12, 25);
        QTest::newRow("ISO") << "1990-12-25" << QDate(1990, 12, 25);
        QTest::newRow("month name: none") << "25 Dec 1990" << QDate();
    }
    void customerWorkerReadsDates() {
        QFETCH(QString, stored);
        QFETCH(QDate, date);
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        auto one = customer(7);
        const QByteArray utf8 = stored.toUtf8();
        // The JSON string makes its own copy of the bytes, so the customer does not depend on the
        // local buffer.
        one.birthdayDate = platform::json::Json(boost::json::string(utf8.constData()));
        one.anniversaryDate = platform::json::Json(boost::json::string(utf8.constData()));
        one.location = platform::json::Json(boost::json::string("Pune"));
        c.selectedCustomer.set(one);
        auto& cs = *c.customerSelectionController;
        // A missing date is compared as a null QDate, which lets the unreadable text use the same
        // check. Such a text sets neither the success nor the error flag.
        QCOMPARE(cs.birthDate.get().value_or(QDate()), date);
        QCOMPARE(cs.birthDateSuccess.get(), date.isValid());
        QVERIFY(!cs.birthDateError.get());
        QCOMPARE(cs.anniversaryDate.get().value_or(QDate()), date);
        QCOMPARE(cs.anniversaryDateSuccess.get(), date.isValid());
        QVERIFY(!cs.anniversaryDateError.get());
        QCOMPARE(cs.locationController.text(), QStringLiteral("Pune"));
        QVERIFY(cs.locationSuccess.get());
        QCOMPARE(f.selection().customerId, std::optional<qint64>(7));

        // Removing the customer also empties the fields that were filled from it and the customer
        // id in the service selection.
        c.selectedCustomer.set(std::nullopt);
        QVERIFY(!cs.birthDate.get());
        QVERIFY(cs.locationController.text().isEmpty());
        QVERIFY(!f.selection().customerId);
    }

    // The product name is marked only in the product flow and only when it is blank. A single
    // space counts as blank.
    void customerWithoutProductMarksTheProductName_data() {
        QTest::addColumn<QString>("core");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("error");
        QTest::newRow("product flow, nothing typed") << "MOBILE REPAIR SHOP"
                                                     << " " << true;
        QTest::newRow("product flow, a name typed") << "MOBILE REPAIR SHOP"
                                                    << "Phone" << false;
        QTest::newRow("laundry flow") << "LAUNDRY"
                                      << "" << false;
    }
    void customerWithoutProductMarksTheProductName() {
        QFETCH(QString, core);
        QFETCH(QString, typed);
        QFETCH(bool, error);
        Fixture f;
        auto& c = f.make(QStringLiteral("shop"));
        QVERIFY(hometest::spinUntil([&] { return c.isShopUserSync(); }));
        c.coreBusiness.set(core);
        c.productNameController().setText(typed);
        // Choosing the customer is what triggers the check, so the core business and the typed
        // name have to be set before it.
        c.selectedCustomer.set(customer(7));
        QCOMPARE(c.productNameError().get(), error);
    }

    void paymentStatusClearsTheReceivedPayment_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("kept");
        QTest::newRow("received keeps") << "received" << true;
        QTest::newRow("empty clears") << "" << false;
        QTest::newRow("pending clears") << "pending" << false;
    }
    void paymentStatusClearsTheReceivedPayment() {
        QFETCH(QString, status);
        QFETCH(bool, kept);
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        c.paymentReceiveOrPending.set(QStringLiteral("received"));
        c.receivedPaymentController.setText(QStringLiteral("500.50"));
        c.receivedDiscountController.setText(QStringLiteral("20"));
        c.receivedPaymentAccountLabel.set(QStringLiteral("Cash"));
        c.receivedPaymentAccountId.set(3);
        // Passing through another status makes the final set a real change in the "received" row
        // as well. That step may clear the fields, so they are filled again before the status
        // under test is set.
        c.paymentReceiveOrPending.set(QStringLiteral("other"));
        c.receivedPaymentController.setText(QStringLiteral("500.50"));
        c.receivedDiscountController.setText(QStringLiteral("20"));
        c.receivedPaymentAccountLabel.set(QStringLiteral("Cash"));
        c.receivedPaymentAccountId.set(3);
        c.paymentReceiveOrPending.set(status);
        QCOMPARE(c.receivedPaymentController.text(), kept ? QStringLiteral("500.50") : QString());
        QCOMPARE(c.receivedDiscountController.text(), kept ? QStringLiteral("20") : QString());
        QCOMPARE(c.receivedPaymentAccountLabel.get(), kept ? QStringLiteral("Cash") : QString());
        // The account id is optional: cleared means no value, not zero.
        QCOMPARE(c.receivedPaymentAccountId.get().has_value(), kept);
    }

    void amcRefreshWithoutVehicleSendsNothing() {
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        // Making the controller is enough to have this callback in place on the shared selection.
        QVERIFY(f.selection().onAmcPurchased);
        testsupport::runTask(f.selection().onAmcPurchased());
        QCOMPARE(f.count(QStringLiteral("garage_shop_vehicle_list")), 0);
        QVERIFY(!c.selectedVehicle().get());
    }

    void amcRefreshTakesTheVehiclesSubscriptions() {
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        c.selectedVehicle().set(vehicle(2, 9, QStringLiteral("MH12CD5678")));
        // The matching vehicle is second in the answer and its number is in lower case, so the
        // refresh has to search the rows instead of taking the first. Its subscriptions 41 and 42
        // become available and 41 is selected.
        f.answer(QStringLiteral("garage_shop_vehicle_list"),
                 R"({"status":1,"vehicle":[{"id":8,"user_id":3,"vehicle_number":"X1"},)"
                 R"({"id":2,"user_id":9,"vehicle_number":"mh12cd5678",)"
                 R"("amc_subscription":[{"id":41},{"id":42}]}]})");
        testsupport::runTask(f.selection().onAmcPurchased());
        QCOMPARE(f.count(QStringLiteral("garage_shop_vehicle_list")), 1);
        // The request searches by the number of the selected vehicle, in the letters it was set
        // with.
        QCOMPARE(hometest::textOf(f.last(QStringLiteral("garage_shop_vehicle_list")), "search"),
                 QStringLiteral("MH12CD5678"));
        QCOMPARE(f.selection().availableAmcSubscriptions.size(), qsizetype(2));
        QCOMPARE(f.selection().selectedAmcSubscription.get()->id, std::optional<qint64>(41));
    }

    void loadFormData_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QStringList>("endpoints");
        const QStringList masters{"job_card_type_list", "reminder_km_list", "reminder_month_list"};
        QTest::newRow("garage: the three master lists") << "garage" << masters;
        QStringList shop = masters;
        shop << "amc_plan_list"
             << "amc_subscription_list"
             << "delivery_type_list"
             << "fabric_type_list"
             << "garment_list"
             << "product_list"
             << "service_list"
             << "service_type_list";
        // The result is compared with a sorted list of endpoints, so the expected names need the
        // same order. The three master names are already sorted.
        shop.sort();
        QTest::newRow("shop: also the shop lists, both item lists and the AMC lists")
            << "shop" << shop;
    }
    void loadFormData() {
        QFETCH(QString, login);
        QFETCH(QStringList, endpoints);
        Fixture f;
        auto& c = f.make(login);
        QVERIFY(hometest::spinUntil([&] { return !c.loginType.get().isEmpty(); }));
        c.loadFormData();
        QVERIFY(f.waitForRequests(int(endpoints.size())));
        QCOMPARE(f.endpointsSorted(), endpoints);
    }

    void loadFormDataSkipsListsAlreadyLoaded() {
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        QVERIFY(hometest::spinUntil([&] { return c.isGarageUserSync(); }));
        // One default entry is enough: a list that is not empty counts as loaded, which leaves two
        // of the three master requests.
        f.lists().jobCardTypeList.add(corvane::JobCardTypeData{});
        c.loadFormData();
        QVERIFY(f.waitForRequests(2));
        QCOMPARE(f.endpointsSorted(), (QStringList{"reminder_km_list", "reminder_month_list"}));
    }

    void shopMobileListener_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("shop, short number clears") << "shop"
                                                   << "98765" << true;
        QTest::newRow("shop, emptied clears") << "shop"
                                              << "" << true;
        QTest::newRow("shop, ten digits keep") << "shop"
                                               << " 9876543210 " << false;
        QTest::newRow("garage: no listener") << "garage"
                                             << "98765" << false;
    }
    void shopMobileListener() {
        QFETCH(QString, login);
        QFETCH(QString, typed);
        QFETCH(bool, cleared);
        Fixture f;
        auto& c = f.make(login);
        QVERIFY(hometest::spinUntil([&] { return !c.loginType.get().isEmpty(); }));
        auto& cs = *c.customerSelectionController;
        // Starts from twelve digits before anything else is filled, so the later setText is a real
        // change, also in the row that empties the field.
        cs.mobile.setText(QStringLiteral("987654321099"));
        // Setting this vehicle also selects its owner, customer 9, through the vehicle worker,
        // which gives the customer check below something to lose.
        c.selectedVehicle().set(vehicle(2, 9, QStringLiteral("MH12CD5678")));
        c.vehicleList.add(vehicle(2, 9, QStringLiteral("MH12CD5678")));
        c.customerList.add(customer(9));
        cs.ownerName.setText(QStringLiteral("Owner 9"));
        cs.mobile.setText(typed);
        // For a shop the search text is the trimmed input, so " 9876543210 " is judged as ten
        // digits and keeps everything. For a garage it stays empty because the field is not
        // listened to.
        QCOMPARE(c.mobileSearchText.get(),
                 login == QLatin1String("shop") ? typed.trimmed() : QString());
        QCOMPARE(!c.selectedVehicle().get(), cleared);
        QCOMPARE(!c.selectedCustomer.get(), cleared);
        QCOMPARE(c.vehicleList.isEmpty(), cleared);
        QCOMPARE(c.customerList.isEmpty(), cleared);
        QCOMPARE(cs.ownerName.text().isEmpty(), cleared);
    }

    void coreServiceWorker_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("core");
        QTest::addColumn<QStringList>("endpoints");
        // product_list is expected twice because the item lists and the three lists each ask for
        // it; the comparison keeps duplicates.
        QTest::newRow("shop, tyre shop: items and the three lists")
            << "shop"
            << "TYRE SHOP"
            << QStringList{"complaint_list", "product_list", "product_list", "service_list"};
        QTest::newRow("shop laundry: nothing") << "shop"
                                               << "LAUNDRY" << QStringList{};
        QTest::newRow("garage: nothing") << "garage"
                                         << "TYRE SHOP" << QStringList{};
    }
    void coreServiceWorker() {
        QFETCH(QString, login);
        QFETCH(QString, core);
        QFETCH(QStringList, endpoints);
        Fixture f;
        auto& c = f.make(login);
        QVERIFY(hometest::spinUntil([&] { return !c.loginType.get().isEmpty(); }));
        // The core business goes in before the service, since the worker looks at the flow when
        // the service changes.
        c.coreBusiness.set(core);
        corvane::SubCategoryServiceListData service;
        service.id = 6;
        c.selectedCoreService.set(service);
        if (endpoints.isEmpty()) {
            // With no request to wait for, queued events are run once so that a wrongly started
            // request has a chance to show up.
            QCoreApplication::processEvents();
            QVERIFY(f.env.server.requests().isEmpty());
            return;
        }
        QVERIFY(f.waitForRequests(int(endpoints.size())));
        QCOMPARE(f.endpointsSorted(), endpoints);
        // Each request, both product_list ones included, must carry the id of the chosen service.
        for (const auto& request : f.env.server.requests())
            QCOMPARE(hometest::textOf(request, "core_service_id"), QStringLiteral("6"));
    }

    // Logout treats the two objects differently: the controller is closed, disposed and taken out
    // of the registry, while the service selection stays registered and is only emptied.
    void logoutRemovesTheControllerAndKeepsTheSelection() {
        Fixture f;
        auto& c = f.make(QStringLiteral("garage"));
        // Puts one entry in the selection, so that finding it empty afterwards proves it was
        // cleared.
        f.selection().selectedServices.add(corvane::ServiceListVehicleService{});
        auto& registry = platform::state::Registry::instance();
        corvane::LogoutCleanup::run(registry);
        QVERIFY(c.isClosed());
        QVERIFY(c.isDisposed());
        QVERIFY(!registry.isRegistered<corvane::GenericJobsheetController>());
        QVERIFY(registry.isRegistered<corvane::GenericServiceSelectionController>());
        QVERIFY(registry.find<corvane::GenericServiceSelectionController>()
                    ->selectedServices.isEmpty());
    }
};

VELKORA_TEST(JobsheetStateTest)
#include "tst_jobsheet_state.moc"
