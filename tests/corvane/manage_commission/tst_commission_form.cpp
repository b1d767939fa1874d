// The commission forms' controllers against the API double: choosing an employee (saved,
// without rows, failed, overtaken), the amount checks of both controllers, the save bodies and
// their exact text, half-paisa amounts, the answers to a save, the general table's load and
// logout.
#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include "commission_fixture.h"

#include "corvane/utils/logout_cleanup.h"

#include <QTest>

using namespace commissiontest;
using corvane::GeneralManageCommissionController;
using corvane::GenericManageCommissionController;

namespace {

// Ravi (3) with Wash at a saved price of 500 and Filter x2.5.
QByteArray raviSaved() {
    // Amounts, price and quantity are texts here, as opposed to the numeric ids. Service 99 is not
    // in the fixture's catalogue and has no saved name, which exercises the fallback name.
    return listAnswer({employeeRow(
        3, "Ravi",
        R"([{"service_id":12,"service_name":"Wash","service_price":"500","commission":"150"},
                      {"service_id":99,"commission":"20"}])",
        R"([{"product_id":7,"name":"Filter","part_price":"250","commission":"20.5","quantity":"2.5"}])")});
}

// Keeps a service without a commission apart from one whose commission is an empty text.
QString serviceCommission(GenericManageCommissionController& c, qint64 id) {
    return c.getServiceCommission(id).value_or(QStringLiteral("<none>"));
}

// Picks service 12 (price 500) and part 7 (price 250) with the given amounts.
template <typename Controller>
void pick(Controller& c, const QString& serviceAmount, const QString& partAmount = {},
          const QString& servicePrice = QStringLiteral("500")) {
    corvane::ServiceListVehicleService service;
    service.id = 12;
    service.name = QStringLiteral("Wash");
    c.selectedServices().add(service);
    // The text is set after the holder is obtained, so the price under test does not depend on how
    // the initial argument is used.
    c.getPriceController(12, servicePrice)->setText(servicePrice);
    c.getCommissionController(12, QString())->setText(serviceAmount);
    // Null and empty differ here. The default argument is null and picks no part, while "" picks
    // part 7 with an empty amount, which the save writes as 0.0.
    if (!partAmount.isNull()) {
        corvane::VehicleProductListVehicleProducts part;
        part.id = 7;
        part.name = QStringLiteral("Filter");
        c.selectedVehicleProducts().add(part);
        c.getvehicleproductsPriceController(7, QStringLiteral("250"))
            ->setText(QStringLiteral("250"));
        c.getVehicleProductCommissionController(7, QString())->setText(partAmount);
    }
}

} // namespace

// Each test builds its own Fixture, whose constructor answers the lists as empty, so a test only
// replaces the answers it cares about. An answer needed by a controller's first fetch has to be
// set before that controller is created; one meant for a later request is set afterwards. The
// employee and general controllers work on one shared selection, which several tests use by
// picking through the first and checking the second.
class CommissionFormTest : public QObject {
    Q_OBJECT

private slots:
    void choosingAnEmployeeLoadsTheSavedCommission() {
        Fixture f;
        const auto c = f.employeeController();
        // The first page was already fetched with the empty list, so this answer serves the
        // request that selectEmployee() sends.
        f.env.answer(kList, raviSaved());
        testsupport::runTask(c->selectEmployee(employee(3)));
        // body() without an index reads the latest request, so this is the detail fetch and not
        // the first page.
        QCOMPARE(textAt(f.body(kList), "employee_id"), QStringLiteral("3"));
        QVERIFY(c->isEditMode.get());
        QVERIFY(!c->isLoadingExistingCommission.get());
        QCOMPARE(c->selectedServices().size(), 2);
        QCOMPARE(c->selectedServices().at(0).name, std::optional<QString>(QStringLiteral("Wash")));
        // Outside the catalogue: the saved name, else "Unknown Service".
        QCOMPARE(c->selectedServices().at(1).name,
                 std::optional<QString>(QStringLiteral("Unknown Service")));
        QCOMPARE(serviceCommission(*c, 12), QStringLiteral("150"));
        QCOMPARE(c->getServicePrice(12), QStringLiteral("500"));
        QCOMPARE(c->getProductCommission(7), std::optional<QString>(QStringLiteral("20.5")));
        // The saved text "2.5" has become a number in the quantity holder, without being cut to a
        // whole count.
        QCOMPARE(c->serviceSelectionController()->getVehicleProductQuantityController(7)->get(),
                 2.5);
    }

    void anEmployeeWithoutRowsGivesAnEmptyAddForm() {
        Fixture f;
        const auto c = f.employeeController();
        // Ravi's rows are loaded first so that there is something to clear. With a fresh form, the
        // empty lists checked below would prove nothing.
        f.env.answer(kList, raviSaved());
        testsupport::runTask(c->selectEmployee(employee(3)));
        f.env.answer(kList, listAnswer({}));
        testsupport::runTask(c->selectEmployee(employee(4, "Meena")));
        // An employee without rows is not an error: the form switches from edit to add and the new
        // employee stays selected.
        QVERIFY(!c->isEditMode.get());
        QVERIFY(c->selectedServices().isEmpty());
        QVERIFY(c->selectedVehicleProducts().isEmpty());
        QCOMPARE(c->selectedEmployeeId.get(), QStringLiteral("4"));
        QVERIFY(!c->selectedCommission.get());
    }

    // A failed detail fetch empties the form and refuses the save until a load succeeds.
    void aFailedLoadRefusesTheSave() {
        Fixture f;
        const auto c = f.employeeController();
        f.env.answer(kList, raviSaved());
        testsupport::runTask(c->selectEmployee(employee(3)));
        // The failure follows a successful load on purpose, because the form then holds Ravi's
        // picks and his saved row, both of which have to go when Meena's load fails.
        f.env.answer(kList, R"({"status":0})", 500);
        testsupport::runTask(c->selectEmployee(employee(4, "Meena")));
        QVERIFY(c->selectedServices().isEmpty());
        QVERIFY(c->commissionLoadFailed.get());
        // Ravi's saved row no longer bounds Meena's amounts.
        QVERIFY(!c->selectedCommission.get());
        // The refusal happens before the network, so the save endpoint sees no request and the
        // toast tells the user to choose again.
        testsupport::runTask(c->submitCommission(std::nullopt));
        QCOMPARE(f.count(kSave), 0);
        QCOMPARE(f.window.toast(),
                 QStringLiteral(
                     "Could not load the saved commission. Please choose the employee again."));
        // Choosing the same employee again is enough to recover, and an empty list counts as a
        // successful load.
        f.env.answer(kList, listAnswer({}));
        testsupport::runTask(c->selectEmployee(employee(4, "Meena")));
        QVERIFY(!c->commissionLoadFailed.get());
    }

    // A chosen, then B chosen; A's answer arrives last and changes nothing.
    void theLaterChoiceWins() {
        Fixture f;
        const auto c = f.employeeController();
        // The held answer is taken by the first request, Ravi's. Meena's answer is queued only
        // after that request has arrived; queued earlier, the two could not be told apart by
        // order.
        f.held(kList, raviSaved());
        auto first = c->selectEmployee(employee(3));
        QVERIFY(f.waitForHeld(kList));
        f.queue(kList, listAnswer({employeeRow(
                           4, "Meena",
                           R"([{"service_id":57,"service_name":"Polish","commission":"40"}])")}));
        testsupport::runTask(c->selectEmployee(employee(4, "Meena")));
        f.release(kList);
        // The first task is run to its end so that the late answer is really processed before the
        // checks. Service 57 at 40 must survive it, not Ravi's services 12 and 99.
        testsupport::runTask(std::move(first));
        QCOMPARE(c->selectedEmployeeId.get(), QStringLiteral("4"));
        QCOMPARE(c->selectedServices().size(), 1);
        QCOMPARE(c->selectedServices().at(0).id, std::optional<qint64>(57));
        QCOMPARE(serviceCommission(*c, 57), QStringLiteral("40"));
        // The overtaken load must not leave the loading flag up either.
        QVERIFY(!c->isLoadingExistingCommission.get());
    }

    void editOfTheLoadedEmployeeSkipsTheFetch() {
        Fixture f;
        const auto c = f.employeeController();
        f.env.answer(kList, raviSaved());
        testsupport::runTask(c->fetchCommissionDetails(QStringLiteral("3")));
        // Counted after the explicit fetch, so that only a request made by getCommissionForEdit()
        // would change the number. The form is filled from the rows already held for employee 3.
        const int before = f.count(kList);
        testsupport::runTask(c->getCommissionForEdit(QStringLiteral("3")));
        QCOMPARE(f.count(kList), before);
        QVERIFY(c->isEditMode.get());
        QCOMPARE(c->selectedEmployeeId.get(), QStringLiteral("3"));
        QCOMPARE(c->selectedServices().size(), 2);
    }

    // The same table for both controllers: the text typed against a price holder.
    void amountChecks_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("error");
        QTest::newRow("not a number") << "abc"
                                      << "500"
                                      << "Invalid commission amount";
        QTest::newRow("negative") << "-5"
                                  << "500"
                                  << "Commission cannot be negative";
        QTest::newRow("over the price") << "600"
                                        << "500"
                                        << "Commission cannot exceed original price (₹500.00)";
        QTest::newRow("equal") << "500"
                               << "500"
                               << "";
        QTest::newRow("zero") << "0"
                              << "500"
                              << "";
        // An empty amount passes the check, unlike "abc", so a user may leave a commission blank.
        QTest::newRow("empty") << ""
                               << "500"
                               << "";
        // A price of 0 means the price is unknown or free and sets no upper limit, so 9000 passes.
        QTest::newRow("price 0 has no bound") << "9000"
                                              << "0"
                                              << "";
        // The bound is the price rounded to two decimals: 499.995 becomes 500.00, so 500 is equal
        // to it and accepted. Compared with the raw price it would be refused.
        QTest::newRow("half paisa price bounds at 500.00") << "500"
                                                           << "499.995"
                                                           << "";
        // One hundredth above the rounded bound is refused, and the message shows the rounded
        // 500.00 and not the typed 499.995.
        QTest::newRow("a paisa over the rounded price")
            << "500.01"
            << "499.995"
            << "Commission cannot exceed original price (₹500.00)";
    }
    void amountChecks() {
        QFETCH(QString, amount);
        QFETCH(QString, price);
        QFETCH(QString, error);
        Fixture f;
        const auto employeeSide = f.employeeController();
        const auto general = f.generalController();
        // The id is set directly instead of through selectEmployee(), so no detail fetch runs and
        // the picks made next are not replaced.
        employeeSide->selectedEmployeeId.set(QStringLiteral("3"));
        // Picked through the employee controller only. The general controller sees the same
        // service and price because the selection is shared, so one pick serves both passes of the
        // loop.
        pick(*employeeSide, amount, QString(), price);
        for (const bool isGeneral : {false, true}) {
            const auto result = isGeneral ? general->validateCommissionValue(12, amount, true)
                                          : employeeSide->validateCommissionValue(12, amount, true);
            // No error comes back as an empty optional, which value_or() turns into the empty text
            // of the table's valid rows.
            QCOMPARE(result.value_or(QString()), error);
            const bool valid = isGeneral ? general->validateForm() : employeeSide->validateForm();
            QCOMPARE(valid, error.isEmpty());
            // The toast is the form-level message and not the field's own error, so it is the same
            // for the three kinds of invalid amount.
            QCOMPARE(
                f.window.toast(),
                error.isEmpty()
                    ? QString()
                    : QStringLiteral("Please fix commission validation errors before submitting"));
        }
    }

    void theEmployeeIsRequired() {
        Fixture f;
        const auto c = f.employeeController();
        // Nothing has been chosen, so the missing employee is reported first and no request
        // leaves.
        testsupport::runTask(c->submitCommission(std::nullopt));
        QCOMPARE(f.window.toast(), QStringLiteral("Please select an employee"));
        QCOMPARE(f.count(kSave), 0);
    }

    void saveBodies_data() {
        QTest::addColumn<bool>("general");
        QTest::addColumn<QString>("serviceAmount");
        QTest::addColumn<QString>("partAmount");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("services");
        QTest::addColumn<QString>("parts");
        // A quantity of -1.0 is the table's mark for "create no quantity holder"; the save then
        // falls back to a quantity of 1.
        QTest::newRow("employee 150 and a part without quantity holder")
            << false << "150"
            << "20.5" << -1.0 << R"([{"service_id":"12","commission":150.0}])"
            << R"([{"product_id":"7","commission":20.5,"quantity":1.0}])";
        // Halves round up at the second decimal: 20.555 is sent as 20.56. The empty part amount is
        // sent as 0.0 and the part itself stays in the list.
        QTest::newRow("employee half paisas and empty amount")
            << false << "20.555"
            << "" << 2.0 << R"([{"service_id":"12","commission":20.56}])"
            << R"([{"product_id":"7","commission":0.0,"quantity":2.0}])";
        // The smallest half, 0.005, becomes 0.01 and does not vanish. Unreadable text is written
        // as 0.0 here because saveBody() is called without the form check that would stop "abc".
        QTest::newRow("employee 0.005 and unreadable")
            << false << "0.005"
            << "abc" << 2.0 << R"([{"service_id":"12","commission":0.01}])"
            << R"([{"product_id":"7","commission":0.0,"quantity":2.0}])";
        // The general body writes the quantity as a text with two decimals, "1.00", where the
        // employee body writes the number 1.0. The commissions are numbers in both.
        QTest::newRow("general 150.5 and 1.00 without holder")
            << true << "150.5"
            << "150" << -1.0 << R"([{"service_id":"12","commission":150.5}])"
            << R"([{"product_id":"7","commission":150.0,"quantity":"1.00"}])";
        QTest::newRow("general half paisa and 2.50")
            << true << "20.555"
            << "0.005" << 2.5 << R"([{"service_id":"12","commission":20.56}])"
            << R"([{"product_id":"7","commission":0.01,"quantity":"2.50"}])";
    }
    void saveBodies() {
        QFETCH(bool, general);
        QFETCH(QString, serviceAmount);
        QFETCH(QString, partAmount);
        QFETCH(double, quantity);
        QFETCH(QString, services);
        QFETCH(QString, parts);
        Fixture f;
        const auto employeeSide = f.employeeController();
        const auto generalSide = f.generalController();
        pick(*employeeSide, serviceAmount, partAmount);
        // Drops a quantity holder that may exist for part 7, so that the rows with -1.0 really run
        // without one. The other rows create it again below with their own quantity.
        employeeSide->serviceSelectionController()->vehicleProductQuantityControllersRef().remove(
            7);
        if (quantity > 0)
            employeeSide->getVehicleProductQuantityController(7, quantity);
        // The picks were made through the employee controller, so the general body also depends on
        // the shared selection.
        const JsonObject body = general ? generalSide->saveBody() : employeeSide->saveBody();
        // The lists travel as JSON text inside a JSON string. nestedAt() parses that text and
        // writes it again, so this compares content and number forms; the spacing actually sent is
        // covered by the byte-for-byte test.
        QCOMPARE(nestedAt(body, "service_id"), services);
        QCOMPARE(nestedAt(body, "product_id"), parts);
    }

    // The exact text sent when nothing is picked.
    void nothingPickedSendsTheEmployeeAlone() {
        Fixture f;
        const auto c = f.employeeController();
        c->selectedEmployeeId.set(QStringLiteral("15"));
        f.env.answer(kSave, R"({"status":1})");
        testsupport::runTask(c->submitCommission(std::nullopt, [] {}));
        // Empty selections leave out the "service_id" and "product_id" keys altogether; they are
        // not sent as empty lists.
        QCOMPARE(f.env.requestsTo(kSave).at(0).body, QByteArray(R"({"employee_id":"15"})"));

        const auto general = f.generalController();
        f.env.answer(kGeneralSave, R"({"status":1})");
        testsupport::runTask(general->submitCommission());
        // The general table belongs to no employee, so with nothing picked the body is an empty
        // object, and it is still sent.
        QCOMPARE(f.env.requestsTo(kGeneralSave).at(0).body, QByteArray("{}"));
    }

    void oneSaveByteForByte() {
        Fixture f;
        const auto c = f.employeeController();
        c->selectedEmployeeId.set(QStringLiteral("15"));
        pick(*c, QStringLiteral("150"), QStringLiteral("20.5"));
        // The holder must be set to 2.0 before the save, since the expected text contains
        // "quantity":2.0.
        c->getVehicleProductQuantityController(7)->set(2.0);
        f.env.answer(kSave, R"({"status":1})");
        testsupport::runTask(c->submitCommission(std::nullopt, [] {}));
        // Compares the raw body, so key order, the escaped inner quotes and number forms such as
        // 150.0 are all part of the expectation.
        QCOMPARE(QString::fromUtf8(f.env.requestsTo(kSave).at(0).body),
                 QString::fromUtf8(kEmployeeSaveFixture));
    }

    void saveAnswers_data() {
        QTest::addColumn<bool>("general");
        QTest::addColumn<bool>("update");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("closed");
        // The employee save shows its own success text and ignores the server's "Saved", while the
        // general save further down prefers the server's message. A refusal with a message shows
        // that message.
        QTest::newRow("employee saved")
            << false << true << QByteArray(R"({"status":1,"message":"Saved"})") << 200
            << "Updated successfully" << true;
        QTest::newRow("employee refused update") << false << true << QByteArray(R"({"status":0})")
                                                 << 200 << "Failed to update commission" << false;
        QTest::newRow("employee refused add") << false << false << QByteArray(R"({"status":0})")
                                              << 200 << "Failed to add commission" << false;
        QTest::newRow("employee refused with message")
            << false << false << QByteArray(R"({"status":0,"message":"Employee inactive"})") << 200
            << "Employee inactive" << false;
        QTest::newRow("employee http 500 update")
            << false << true << QByteArray(R"({})") << 500
            << "Failed to update commission: Internal Server Error" << false;
        // Status 0 is not an HTTP status but the table's mark for a connection that is refused, so
        // no answer is set for this row.
        QTest::newRow("employee refused port") << false << false << QByteArray() << 0
                                               << "Something went wrong: Network Error" << false;
        QTest::newRow("general saved with message")
            << true << false << QByteArray(R"({"status":1,"message":"Saved all"})") << 200
            << "Saved all" << true;
        QTest::newRow("general saved") << true << false << QByteArray(R"({"status":1})") << 200
                                       << "Commission added successfully" << true;
        QTest::newRow("general refused") << true << false << QByteArray(R"({"status":0})") << 200
                                         << "Failed to add commission" << false;
        QTest::newRow("general http 500")
            << true << false << QByteArray(R"({})") << 500
            << "Failed to add commission: Internal Server Error" << false;
        QTest::newRow("general refused port")
            << true << false << QByteArray() << 0 << "Something went wrong: Network Error" << false;
    }
    void saveAnswers() {
        QFETCH(bool, general);
        QFETCH(bool, update);
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(QString, toast);
        QFETCH(bool, closed);
        Fixture f;
        const auto c = f.employeeController();
        const auto g = f.generalController();
        // Sets up state whose change can be seen afterwards: a pick, a search text, a saved row
        // and a pushed route. After a success the pick, the row and the route must be gone, and
        // after a failure they must still be there.
        c->selectedEmployeeId.set(QStringLiteral("3"));
        pick(*c, QStringLiteral("150"));
        c->searchQuery.set(QStringLiteral("Ra"));
        corvane::EmployeeCommissionListData saved;
        saved.id = 3;
        c->selectedCommission.set(saved);
        f.window.navigator.pushNamed(QStringLiteral("/shop"));
        // Creating the controllers already fetched the lists, so only the difference from this
        // count tells whether the save caused a reload.
        const int listsBefore = f.count(general ? kGeneralList : kList);
        std::unique_ptr<testsupport::RefusedPort> port;
        std::unique_ptr<platform::config::AppConfig::ScopedOverride> api;
        if (status == 0) {
            // The address is switched only now, after the controllers have loaded from the working
            // server, so the save is the request that fails.
            port = std::make_unique<testsupport::RefusedPort>();
            api = std::make_unique<platform::config::AppConfig::ScopedOverride>(port->baseUrl(),
                                                                                port->baseUrl());
        } else {
            f.env.answer(general ? kGeneralSave : kSave, answer, status);
        }
        if (general)
            testsupport::runTask(g->submitCommission());
        else
            testsupport::runTask(c->submitCommission(
                update ? std::optional<QString>(QStringLiteral("3")) : std::nullopt));
        api.reset();
        QCOMPARE(f.window.toast(), toast);
        QCOMPARE(f.window.navigator.currentRoute(),
                 closed ? QStringLiteral("/garage") : QStringLiteral("/shop"));
        // Checked on the employee controller for general saves too, because clearing the shared
        // selection has to show there as well.
        QCOMPARE(c->selectedServices().isEmpty(), closed);
        // A successful save reloads its own list exactly once; a refused or failed one leaves the
        // list alone and the form open for another try.
        QCOMPARE(f.count(general ? kGeneralList : kList) - listsBefore, closed ? 1 : 0);
        if (!general) {
            // A saved employee's row never bounds the next employee's amounts.
            QCOMPARE(c->selectedCommission.get().has_value(), !closed);
            // The reload keeps the search the user had typed, so the list does not jump back to
            // the unfiltered rows.
            if (closed)
                QCOMPARE(textAt(f.body(kList), "search"), QStringLiteral("Ra"));
        }
        // The flag has to drop after failures too, or the form could not be submitted again.
        QVERIFY(!(general ? g->isSubmitting.get() : c->isSubmitting.get()));
    }

    // Saved rows outside the loaded catalogue stay picked and go back with the next save.
    void theGeneralTableKeepsWhatTheCatalogueLacks() {
        Fixture f;
        // The rows cover three cases: service 12 is in the catalogue, service 88 is not but brings
        // its saved name "Tyre", and part 44 has neither and is shown as "Unknown Part".
        f.env.answer(kGeneralList, R"({"status":1,"service_commission":[
            {"service_id":12,"commission":150.5},{"service_id":88,"service_name":"Tyre","commission":30}],
            "product_commission":[{"product_id":44,"commission":10,"quantity":"3"}]})");
        const auto g = f.generalController();
        // The catalogue is loaded before the form is filled, because service 12 has no saved price
        // and takes its 500.0 from there. Service 88 is found in neither place and gets "0".
        testsupport::runTask(g->fetchServiceList({}));
        testsupport::runTask(g->fetchSpareproductList({}));
        g->selectedCommission.set(g->commissionList.get());
        g->populateFormFromSelectedCommission();
        QVERIFY(g->isEditMode.get());
        QCOMPARE(g->selectedServices().size(), 2);
        QCOMPARE(g->selectedServices().at(1).name, std::optional<QString>(QStringLiteral("Tyre")));
        QCOMPARE(g->selectedVehicleProducts().at(0).name,
                 std::optional<QString>(QStringLiteral("Unknown Part")));
        QCOMPARE(g->getServiceCommission(12), std::optional<QString>(QStringLiteral("150.5")));
        QCOMPARE(g->getServiceCommission(88), std::optional<QString>(QStringLiteral("30")));
        QCOMPARE(g->getServicePrice(12), QStringLiteral("500.0"));
        QCOMPARE(g->getServicePrice(88), QStringLiteral("0"));
        // Saving without touching the form must not lose rows: 88 and 44 go back too, with 30
        // written as 30.0 and the quantity "3" as "3.00".
        const JsonObject body = g->saveBody();
        QCOMPARE(
            nestedAt(body, "service_id"),
            QStringLiteral(
                R"([{"service_id":"12","commission":150.5},{"service_id":"88","commission":30.0}])"));
        QCOMPARE(nestedAt(body, "product_id"),
                 QStringLiteral(R"([{"product_id":"44","commission":10.0,"quantity":"3.00"}])"));
    }

    void theScreenFetchJoinsTheInitFetch() {
        Fixture f;
        f.held(kGeneralList, R"({"status":1,"service_commission":[]})");
        // Created through the registration directly, because the fixture's generalController()
        // spins until the fetch ends, and that fetch is held back here.
        const auto g = corvane::CommissionRegistration::generalController();
        QVERIFY(f.waitForHeld(kGeneralList));
        // Started while the first fetch is still waiting for its answer. The second call has to
        // wait for that same request, so one release finishes both and the server counts a single
        // request.
        auto screenFetch = g->fetchCommissionList(true);
        f.release(kGeneralList);
        testsupport::runTask(std::move(screenFetch));
        QCOMPARE(f.count(kGeneralList), 1);
        QVERIFY(g->commissionList.get().has_value());
    }

    void aFailedGeneralLoadRefusesTheSave() {
        Fixture f;
        // Set before the controller exists, because its first load starts on creation.
        // generalController() returns once fetching has stopped, whether the load succeeded or
        // failed.
        f.env.answer(kGeneralList, R"({"status":0})", 500);
        const auto g = f.generalController();
        QVERIFY(g->loadFailed.get());
        testsupport::runTask(g->submitCommission());
        // Saving a table that was never loaded could overwrite the stored one with an empty form,
        // so nothing may be sent.
        QCOMPARE(f.count(kGeneralSave), 0);
        QCOMPARE(
            f.window.toast(),
            QStringLiteral("Could not load the general commission. Please reload and try again."));
        // Status 1 without the two lists still counts as a successful load and lifts the block.
        f.env.answer(kGeneralList, R"({"status":1})");
        testsupport::runTask(g->refreshAllData(GeneralManageCommissionController::Refresh{}));
        QVERIFY(!g->loadFailed.get());
    }

    // Nothing of one account reaches the next.
    void logoutRemovesTheCommissionControllers() {
        Fixture f;
        auto& registry = platform::state::Registry::instance();
        corvane::LogoutCleanup::openAccount(registry, 1);
        // Set before the controller is created, so that its first page already holds Ravi's row
        // and the logout has a filled list and form to clear.
        f.env.answer(kList, raviSaved());
        auto c = f.employeeController();
        auto g = f.generalController();
        testsupport::runTask(c->selectEmployee(employee(3)));
        QCOMPARE(c->commissionList.size(), 1);
        const auto* oldSelection = c->serviceSelectionController().get();
        corvane::LogoutCleanup::run(registry);
        QVERIFY(!registry.isRegistered<GenericManageCommissionController>());
        QVERIFY(!registry.isRegistered<GeneralManageCommissionController>());
        // The shared selection is registered on its own, so it has to be removed as well; if it
        // stayed, the next account's form would start with Ravi's picks.
        QVERIFY(!registry.isRegistered<corvane::ServiceSelectionControllerInterface>());
        // The registry has let go of the controllers, but these pointers still hold them. They are
        // released before the next account's controller is made, so that none of the old objects
        // stays alive through this test.
        c.reset();
        g.reset();

        corvane::LogoutCleanup::openAccount(registry, 2);
        f.env.answer(kList, listAnswer({}));
        // Created by the same call as before; the empty list, selection and employee id show that
        // a new controller was built, and the last check that it has a selection controller to
        // work with.
        const auto fresh = f.employeeController();
        QVERIFY(fresh->commissionList.isEmpty());
        QVERIFY(fresh->selectedServices().isEmpty());
        QVERIFY(fresh->selectedEmployeeId.get().isEmpty());
        QVERIFY(!fresh->selectedCommission.get());
        QVERIFY(fresh->serviceSelectionController().get() != nullptr);
        Q_UNUSED(oldSelection);
    }
};

VELKORA_TEST(CommissionFormTest)
#include "tst_commission_form.moc"
