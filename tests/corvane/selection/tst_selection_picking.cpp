// Picking and unpicking items, the price and GST switch a picked item starts with, the
// commission it takes from its rows, the commission fills for assigned or chosen employees,
// creating a complaint by name, and the checks of picked items without a price or quantity.
#include "selection_rows.h"
#include "selection_test_env.h"
#include "selection_toast_window.h"

#include "support/refused_port.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::GenericServiceSelectionController;
using corvane::ServiceListVehicleService;
using corvane::VehicleProductListVehicleProducts;
using selectiontest::Commissions;
using selectiontest::Env;
using selectiontest::partRow;
using selectiontest::serviceRow;
using selectiontest::textOf;

// Picks services, parts and complaints on a selection controller and reads back what it leaves in
// its picked lists, its input maps keyed by item id and the requests the test server counted. Qt
// Test runs init before each test function and each data row, so picks, chosen employees and
// prepared answers do not carry over. Where a service and a part are both covered, the two are
// given like rows and must end with the same text. Tests that reach the server prepare the answers
// first, then run the returned task, and only then compare counts, sent bodies, texts and toasts.
class SelectionPickingTest : public QObject {
    Q_OBJECT
private:
    Env env;
    std::unique_ptr<selectiontest::ToastWindow> window;
    // Goes through env on each call instead of keeping a reference, because setUp and tearDown run
    // around every test and a stored reference could outlive its controller.
    GenericServiceSelectionController& selection() { return *env.selection; }

private slots:
    void init() {
        QVERIFY(env.setUp());
        window = std::make_unique<selectiontest::ToastWindow>();
    }
    void cleanup() {
        // The window goes before the environment, the reverse of the order in init. Resetting an
        // empty pointer does nothing, so this also holds when init stopped before making the
        // window.
        window.reset();
        env.tearDown();
    }

    // A picked item takes the price of the entry kind from its loaded row and starts its price
    // input with it as a decimal text; an absent "is_gst" counts as GST on.
    void pickPrice_data() {
        QTest::addColumn<bool>("spare");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("withPurchasePrice");
        QTest::addColumn<std::optional<qint64>>("isGst");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("gstOn");
        // The same five cases run for a service and for a part, which gives ten rows; the prefix
        // keeps their tags apart.
        for (const bool spare : {false, true}) {
            const QByteArray kind = spare ? "part: " : "service: ";
            // The capital letter matters: "Purchase" must lead to the purchase price 250 just as
            // the lower-case spelling would, not to the sale price 300.
            QTest::newRow(kind + "purchase entry")
                << spare << "Purchase" << true << std::optional<qint64>(1) << 250.0 << "250.0"
                << true;
            QTest::newRow(kind + "sale entry")
                << spare << "sale" << true << std::optional<qint64>(1) << 300.0 << "300.0" << true;
            // A purchase entry without a purchase price starts at 0.0. It does not fall back to
            // the sale price of 300, which would look like a real purchase price.
            QTest::newRow(kind + "purchase without purchase price")
                << spare << "purchase" << false << std::optional<qint64>(1) << 0.0 << "0.0" << true;
            QTest::newRow(kind + "no is_gst")
                << spare << "sale" << true << std::optional<qint64>() << 300.0 << "300.0" << true;
            // Together with the row before it, this tells an absent value from a present 0: the
            // empty optional leaves GST on, the 0 turns it off.
            QTest::newRow(kind + "is_gst 0")
                << spare << "sale" << true << std::optional<qint64>(0) << 300.0 << "300.0" << false;
        }
    }
    void pickPrice() {
        QFETCH(bool, spare);
        QFETCH(QString, entry);
        QFETCH(bool, withPurchasePrice);
        QFETCH(std::optional<qint64>, isGst);
        QFETCH(double, price);
        QFETCH(QString, input);
        QFETCH(bool, gstOn);
        selection().entryType.set(entry);
        // Read before the pick and compared after Env::settle at the end, so a refresh that the
        // pick puts off is noticed as well as an immediate one. Picking must leave this counter
        // alone.
        const int refreshes = selection().refreshUI.get();
        if (spare) {
            const auto row = partRow(
                10, 300.0, withPurchasePrice ? std::optional<double>(250.0) : std::nullopt, isGst);
            selection().vehicleproductList.assignAll({row});
            selection().toggleVehicleProductsSelection(row);
            QVERIFY(selection().isVehicleProductSelected(row));
            QCOMPARE(selection().selectedVehicleProducts.at(0).price, price);
            QCOMPARE(textOf(selection().vehicleProductPriceControllers, 10), input);
            // The current switch and the remembered starting value are separate maps and must
            // agree right after a pick.
            QCOMPARE(selection().productIsGstOn.value(10), gstOn);
            QCOMPARE(selection().initialProductIsGst.value(10), gstOn);
            QCOMPARE(selection().vehicleProductQuantityControllers.value(10)->get(), 1.0);
        } else {
            // A service row carries its purchase price as the text "250", a part row as the number
            // 250.0. Both must end as the number 250.0 and the input text "250.0", so the
            // service's text cannot simply be copied into the input.
            const auto row = serviceRow(
                10, 300.0, withPurchasePrice ? std::optional<QString>("250") : std::nullopt, isGst);
            selection().serviceList.assignAll({row});
            selection().toggleServiceSelection(row);
            QVERIFY(selection().isServiceSelected(row));
            QCOMPARE(selection().selectedServices.at(0).price, price);
            QCOMPARE(textOf(selection().priceControllers, 10), input);
            QCOMPARE(selection().serviceIsGstOn.value(10), gstOn);
            QCOMPARE(selection().initialServiceIsGst.value(10), gstOn);
        }
        Env::settle();
        QCOMPARE(selection().refreshUI.get(), refreshes);
    }

    // Unpicking keeps a service's inputs (its typed price comes back on a re-pick) but empties
    // its commission; a part loses its quantity and starts again at 1.
    void rePick() {
        const auto service = serviceRow(10, 300.0, {}, 1, {{3, "40"}});
        selection().serviceList.assignAll({service});
        selection().toggleServiceSelection(service);
        // No employee is chosen here, so the commission comes from the first row, 40.
        QCOMPARE(textOf(selection().commissionControllers, 10), "40");
        // The typed 320 differs from the row's price of 300, so an input filled anew on the second
        // pick would show "300.0" and fail the check below.
        selection().priceControllers.value(10)->setText("320");
        selection().toggleServiceSelection(service);
        QVERIFY(!selection().isServiceSelected(service));
        QCOMPARE(textOf(selection().commissionControllers, 10), "");
        selection().toggleServiceSelection(service);
        // Settling before the read gives any delayed write its chance to replace the 320, so the
        // check sees the final text.
        Env::settle();
        QCOMPARE(textOf(selection().priceControllers, 10), "320");

        const auto part = partRow(20);
        selection().toggleVehicleProductsSelection(part);
        // A quantity of 3 makes a leftover visible: had the number or its text survived the
        // unpick, the second pick would not start at 1.
        selection().vehicleProductQuantityControllers.value(20)->set(3.0);
        selection().toggleVehicleProductsSelection(part);
        QVERIFY(!selection().vehicleProductQuantityControllers.contains(20));
        QVERIFY(!selection().vehicleProductQuantityTextControllers.contains(20));
        selection().toggleVehicleProductsSelection(part);
        QCOMPARE(selection().vehicleProductQuantityControllers.value(20)->get(), 1.0);
        // The quantity text is the whole number "1", unlike the price inputs, which start with a
        // decimal such as "300.0".
        QCOMPARE(textOf(selection().vehicleProductQuantityTextControllers, 20), "1");

        corvane::ComplainListComplaints complaint;
        complaint.id = 4;
        complaint.name = QStringLiteral("Noise");
        complaint.isFavourite = QStringLiteral("1");
        selection().toggleComplaintSelection(complaint);
        QVERIFY(selection().isComplaintSelected(complaint));
        // The picked copy drops the favourite mark that the source carries. The complaint still
        // counts as selected just above, so the match must not depend on that field.
        QCOMPARE(selection().selectedComplaints.at(0).isFavourite, std::nullopt);
        selection().toggleComplaintSelection(complaint);
        QVERIFY(selection().selectedComplaints.isEmpty());
    }

    // The commission a picked item takes from its rows.
    void commissionOnPick_data() {
        QTest::addColumn<QList<qint64>>("employees");
        QTest::addColumn<std::optional<qint64>>("employee");
        QTest::addColumn<Commissions>("rows");
        QTest::addColumn<QString>("shown");
        const Commissions both{{3, "10"}, {5, "15"}};
        // With employees 3 and 5 the larger of 10 and 15 wins, whatever the order of the rows.
        QTest::newRow("highest of the employees")
            << QList<qint64>{3, 5} << std::optional<qint64>() << both << "15";
        // 10.5 is larger than 10 but is not a whole number, so it is passed over and 10 remains.
        QTest::newRow("a decimal commission is skipped")
            << QList<qint64>{3, 5} << std::optional<qint64>() << Commissions{{3, "10"}, {5, "10.5"}}
            << "10";
        // Employee 5 has the second row, so 15 shows that the row is found by employee and not by
        // position.
        QTest::newRow("one employee")
            << QList<qint64>() << std::optional<qint64>(5) << both << "15";
        QTest::newRow("no employee takes the first row")
            << QList<qint64>() << std::optional<qint64>() << both << "10";
        // Only the first row counts when nobody is chosen: its 0 ends the search, and the 15
        // behind it is not used.
        QTest::newRow("a first row of 0 gives none")
            << QList<qint64>() << std::optional<qint64>() << Commissions{{3, "0"}, {5, "15"}}
            << "<none>";
    }
    void commissionOnPick() {
        QFETCH(QList<qint64>, employees);
        QFETCH(std::optional<qint64>, employee);
        QFETCH(Commissions, rows);
        QFETCH(QString, shown);
        // The employees must be set before the toggles, because the commission is worked out at
        // the moment of the pick.
        selection().selectedEmployeeIds.assignAll(employees);
        selection().selectedEmployeeId.set(employee);
        selection().toggleServiceSelection(serviceRow(10, 300.0, {}, 1, rows));
        selection().toggleVehicleProductsSelection(partRow(20, 300.0, {}, 1, rows));
        QCOMPARE(textOf(selection().commissionControllers, 10), shown);
        QCOMPARE(textOf(selection().vehicleProductCommissionControllers, 20), shown);
    }

    void hasValidPrice_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // The comma is dropped before the number is read, so this counts as 1250.
        QTest::newRow("thousands separator") << "1,250" << true;
        QTest::newRow("rupee sign and blanks") << " ₹ 99.50 " << true;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("negative") << "-5" << false;
        QTest::newRow("letters") << "abc" << false;
        QTest::newRow("blank") << "" << false;
        // The whole text has to be a number; reading the leading 12 and ignoring the rest would
        // wrongly accept it.
        QTest::newRow("trailing letters") << "12abc" << false;
    }
    void hasValidPrice() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(GenericServiceSelectionController::hasValidPrice(text), valid);
    }

    // The save checks: a price input's text decides, else the picked price; a quantity of 0
    // or none is missing.
    void withoutPriceOrQuantity() {
        selection().toggleServiceSelection(serviceRow(10, 300.0));
        selection().toggleServiceSelection(serviceRow(11, 0.0));
        selection().toggleVehicleProductsSelection(partRow(20, 120.0));
        selection().toggleVehicleProductsSelection(partRow(21, 80.0));
        // Each item tests one rule. Service 10 passes because "1,250" reads as a price, and
        // service 11 is listed for its price of 0. Part 21 was picked at 80, yet its text "12abc"
        // decides and it is listed. Part 20 has a good price but its quantity is set to 0, while
        // part 21 keeps the starting quantity of 1 and stays off the quantity list.
        selection().priceControllers.value(10)->setText("1,250");
        selection().vehicleProductPriceControllers.value(21)->setText("12abc");
        selection().vehicleProductQuantityControllers.value(20)->set(0.0);
        QCOMPARE(selectiontest::ids(selection().getServicesWithoutPrice()), QList<qint64>{11});
        QCOMPARE(selectiontest::ids(selection().getVehicleProductsWithoutPrice()),
                 QList<qint64>{21});
        QCOMPARE(selectiontest::ids(selection().getVehicleProductsWithoutQuantity()),
                 QList<qint64>{20});
    }

    // The fills for assigned employees (no reload) and for one chosen employee (lists
    // reloaded), what the picked service and part show afterwards.
    void commissionFill_data() {
        QTest::addColumn<QList<qint64>>("employees");
        QTest::addColumn<Commissions>("rows");
        QTest::addColumn<QString>("shown");
        QTest::newRow("highest whole commission")
            << QList<qint64>{3, 5} << Commissions{{3, "100"}, {5, "250"}} << "250";
        QTest::newRow("decimal commission skipped")
            << QList<qint64>{3, 5} << Commissions{{3, "100"}, {5, "250.50"}} << "100";
        // The pick happens before any employee is chosen, so the inputs first show 70 from the row
        // of employee 8. The fill must replace that with "0", not leave the old amount standing
        // for employees it does not belong to.
        QTest::newRow("no row of the employees")
            << QList<qint64>{3, 5} << Commissions{{8, "70"}} << "0";
        // One chosen employee shows the text as written.
        QTest::newRow("one employee, decimal text")
            << QList<qint64>{5} << Commissions{{3, "100"}, {5, "250.50"}} << "250.50";
        QTest::newRow("one employee, no row") << QList<qint64>{5} << Commissions{{3, "100"}} << "0";
    }
    void commissionFill() {
        QFETCH(QList<qint64>, employees);
        QFETCH(Commissions, rows);
        QFETCH(QString, shown);
        // Both items are picked before the fill, so they already show the first row's commission
        // and the fill has to overwrite it.
        selection().toggleServiceSelection(serviceRow(10, 300.0, {}, 1, rows));
        selection().toggleVehicleProductsSelection(partRow(20, 300.0, {}, 1, rows));
        if (employees.size() == 1) {
            // The reloaded lists are empty on purpose: the commission can then come only from the
            // rows held by the picked items themselves.
            env.answer(selectiontest::kServices, "{\"status\":1,\"services\":[]}");
            env.answer(selectiontest::kParts, "{\"status\":1,\"vehicle_parts\":[]}");
            env.run(selection().refreshListsForEmployee(employees.first()));
            QCOMPARE(env.count(selectiontest::kServices), 1);
            QCOMPARE(env.count(selectiontest::kParts), 1);
            // The expected "5" is fixed, so a new data row with a single employee has to use
            // employee 5 too.
            QCOMPARE(Env::textAt(env.body(selectiontest::kServices), "employee_id"), "5");
        } else {
            env.run(selection().refreshListsForEmployees(employees));
            QCOMPARE(env.count(selectiontest::kServices), 0);
        }
        QCOMPARE(selection().selectedEmployeeIds.get(), employees);
        // With several employees the single id becomes the first of the list. For {3, 5} it is 3,
        // even when the commission shown is the one of employee 5.
        QCOMPARE(selection().selectedEmployeeId.get(), std::optional<qint64>(employees.first()));
        QCOMPARE(textOf(selection().commissionControllers, 10), shown);
        QCOMPARE(textOf(selection().vehicleProductCommissionControllers, 20), shown);
    }

    // An emptied employee list forgets the employee and leaves the inputs; 0 for one employee
    // forgets the employees and reloads nothing.
    void commissionFillForNobody() {
        selection().toggleServiceSelection(serviceRow(10, 300.0, {}, 1, {{3, "100"}}));
        env.run(selection().refreshListsForEmployees({3}));
        QCOMPARE(textOf(selection().commissionControllers, 10), "100");
        // An empty list differs from a list whose employees have no row: the latter writes "0",
        // this one leaves the 100 in place.
        env.run(selection().refreshListsForEmployees({}));
        QCOMPARE(selection().selectedEmployeeId.get(), std::nullopt);
        QVERIFY(selection().selectedEmployeeIds.isEmpty());
        QCOMPARE(textOf(selection().commissionControllers, 10), "100");

        // The list was emptied just before, so it is filled again by hand; otherwise the check
        // that 0 clears it would prove nothing.
        selection().selectedEmployeeIds.assignAll({3});
        env.run(selection().refreshListsForEmployee(0));
        QVERIFY(selection().selectedEmployeeIds.isEmpty());
        // The single id is kept as 0 here, while the empty list above left it without a value.
        // Code that asks whether an employee is chosen meets both forms.
        QCOMPARE(selection().selectedEmployeeId.get(), std::optional<qint64>(0));
        // A full trip to the server comes before the counts, so a reload that was started but not
        // yet received cannot slip past the zero checks.
        QVERIFY(env.roundTrip());
        QCOMPARE(env.count(selectiontest::kServices), 0);
        QCOMPARE(env.count(selectiontest::kParts), 0);
        QCOMPARE(textOf(selection().commissionControllers, 10), "100");
    }

    // A reload for one employee that answers late: a commission written meanwhile (the
    // employee's saved commission, loaded by the commission form) keeps its text, and a reload
    // overtaken by a newer one for another employee fills nothing.
    void lateReloadKeepsNewerCommissions() {
        const QByteArray noServices = "{\"status\":1,\"services\":[]}";
        const QByteArray noParts = "{\"status\":1,\"vehicle_parts\":[]}";
        selection().toggleServiceSelection(serviceRow(10, 300.0, {}, 1, {{3, "100"}, {5, "250"}}));
        // The services answer is held back, which keeps the reload open until releaseHeld and
        // leaves room to act in the middle of it.
        env.queueHeld(selectiontest::kServices, noServices);
        env.queue(selectiontest::kParts, noParts);
        auto reloading = selection().refreshListsForEmployee(5);
        // The request must have reached the server before the text is written; otherwise the write
        // could come before the reload and would not test the case.
        QVERIFY(env.waitForHeld(selectiontest::kServices));
        // The pick already made this input with "100", so the text is also set explicitly and does
        // not rely on the starting text passed in. 75 matches neither employee 3 nor employee 5,
        // so a later fill would be visible.
        selection()
            .getCommissionController(10, QStringLiteral("75"))
            ->setText(QStringLiteral("75"));
        QVERIFY(env.server->releaseHeld(Env::path(selectiontest::kServices)));
        env.run(std::move(reloading));
        QCOMPARE(textOf(selection().commissionControllers, 10), "75");

        env.queueHeld(selectiontest::kServices, noServices);
        env.queue(selectiontest::kParts, noParts);
        auto older = selection().refreshListsForEmployee(3);
        QVERIFY(env.waitForHeld(selectiontest::kServices));
        // The newer reload's answers are queued only after the older request is waiting, so the
        // older one has already taken the held answer and the newer one gets an answer at once.
        env.queue(selectiontest::kServices, noServices);
        env.queue(selectiontest::kParts, noParts);
        env.run(selection().refreshListsForEmployee(5));
        // The 75 gives way this time, because it was written before this reload began; only a text
        // written while a reload is running is kept.
        QCOMPARE(textOf(selection().commissionControllers, 10), "250");
        // The older reload ends last. If it still filled the input, the 100 of employee 3 would
        // replace the 250 of employee 5.
        QVERIFY(env.server->releaseHeld(Env::path(selectiontest::kServices)));
        env.run(std::move(older));
        QCOMPARE(textOf(selection().commissionControllers, 10), "250");
    }

    // Fresh list rows join a picked copy: a new employee's row is added, a known employee's
    // row is kept when the fresh one says "0".
    void commissionMerge() {
        selection().toggleServiceSelection(serviceRow(10, 300.0, {}, 1, {{3, "50"}}));
        // The list is filled after the pick, so the picked copy holds only employee 3 until the
        // fill merges the fresh rows into it.
        selection().serviceList.assignAll({serviceRow(10, 300.0, {}, 1, {{3, "0"}, {7, "80"}})});
        env.run(selection().refreshListsForEmployees({7}));
        // The known row stays first with its 50 and the new one is appended. The 80 shown at the
        // end depends on the merge, since the picked copy had no row for employee 7.
        const auto rows = selection().selectedServices.at(0).employeeCommission.value();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).employeeId, 3);
        QCOMPARE(rows.at(0).commission, "50");
        QCOMPARE(rows.at(1).employeeId, 7);
        QCOMPARE(rows.at(1).commission, "80");
        QCOMPARE(textOf(selection().commissionControllers, 10), "80");
    }

    // An editor's first commission: the item's own rows, the loaded row's for an AMC service.
    void initialCommission() {
        selection().serviceList.assignAll({serviceRow(10, 300.0, {}, 1, {{3, "40"}})});
        selection().selectedEmployeeId.set(3);
        // The same service has 20 in its own rows and 40 in the loaded list, so the result tells
        // which source was read.
        ServiceListVehicleService own = serviceRow(10, 300.0, {}, 1, {{3, "20"}});
        QCOMPARE(selection().getInitialCommissionForService(own), "20");
        own.isAmcService = QStringLiteral("1");
        QCOMPARE(selection().getInitialCommissionForService(own), "40");
        QCOMPARE(selection().getInitialCommissionForPart(partRow(20)), "");
        selection().selectedEmployeeIds.assignAll({3, 5});
        // 12.5 is the larger amount but does not win. The result is "0" and not the empty text
        // that a part without rows gives above.
        QCOMPARE(selection().getInitialCommissionForPart(
                     partRow(20, 300.0, {}, 1, {{3, "0"}, {5, "12.5"}})),
                 "0");
    }

    // A created complaint without an id is picked by name; a refused one shows the message.
    // The typed name stays in its field until the complaint is picked: a complaint said to be
    // added that cannot be found, or a refusal of any kind, keeps it and says so.
    void complaintAdd_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QList<qint64>>("picked");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("reloads");
        // An id of 0 counts as no id, so the list is loaded once and searched by name: "  brake
        // NOISE " finds "Brake Noise" with id 4, ignoring the outer blanks and the case.
        QTest::newRow("id 0 picks by name") << QByteArray("{\"status\":1,\"complaint_id\":0}")
                                            << 200 << true << QList<qint64>{4} << QString() << 1;
        // The id is read from the nested object and as a text. Complaint 9 is picked although the
        // reloaded page holds only complaint 4.
        QTest::newRow("id of the answer")
            << QByteArray("{\"status\":1,\"complaint\":{\"id\":\"9\",\"name\":\"Rattle\"}}") << 200
            << true << QList<qint64>{9} << QString() << 2;
        QTest::newRow("added, no id, not listed")
            << QByteArray("{\"status\":1}") << 200 << false << QList<qint64>()
            << "Failed to add complaint" << 1;
        // An answer with an id leads to two list loads, one without an id to a single load. Here
        // neither load shows complaint 12, so nothing is picked.
        QTest::newRow("added with an id, not listed")
            << QByteArray("{\"status\":1,\"complaint_id\":12}") << 200 << false << QList<qint64>()
            << "Failed to add complaint" << 2;
        // A refusal arrives with HTTP status 200, so the status field in the body decides. The
        // list is not loaded, and the existing complaint of that name is not picked in its place.
        QTest::newRow("refused with a message")
            << QByteArray("{\"status\":0,\"message\":\"Complaint already exists\"}") << 200 << true
            << QList<qint64>() << "Complaint already exists" << 0;
        QTest::newRow("refused without a message")
            << QByteArray("{\"status\":0}") << 200 << true << QList<qint64>()
            << "Failed to add complaint" << 0;
        QTest::newRow("a server error")
            << QByteArray("{}") << 500 << true << QList<qint64>() << "Failed to add complaint" << 0;
    }
    void complaintAdd() {
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(bool, listed);
        QFETCH(QList<qint64>, picked);
        QFETCH(QString, toast);
        QFETCH(int, reloads);
        const QString typed = QStringLiteral("  brake NOISE ");
        selection().newComplaintController.get()->setText(typed);
        env.answer(QStringLiteral("complaint_add"), answer, httpStatus);
        // This one prepared answer serves every load of the list, which is up to two in the rows
        // above.
        env.answer(selectiontest::kComplaints,
                   listed
                       ? selectiontest::page("complaints", {selectiontest::row(4, "Brake Noise")})
                       : selectiontest::page("complaints", {selectiontest::row(5, "Rattle")}));
        env.run(selection().complainServiceadd(typed));
        // The name is sent exactly as typed, blanks included; they are ignored only when the list
        // is searched.
        QCOMPARE(Env::textAt(env.body(QStringLiteral("complaint_add")), "name"), typed);
        QCOMPARE(selectiontest::ids(selection().selectedComplaints.get()), picked);
        QCOMPARE(env.count(selectiontest::kComplaints), reloads);
        QCOMPARE(window->toastText(), toast);
        QCOMPARE(selection().newComplaintController.get()->text(),
                 picked.isEmpty() ? typed : QString());
    }

    void complaintAddFails() {
        testsupport::RefusedPort port;
        QVERIFY(port.port() != 0);
        // The old override is ended before the new one is built. A plain assignment would build
        // the new one first and destroy the old one afterwards, so the old one's clean-up would
        // run on top of the new address.
        env.config.reset();
        env.config = std::make_unique<platform::config::AppConfig::ScopedOverride>(port.baseUrl());
        env.run(selection().complainServiceadd(QStringLiteral("Noise")));
        // Only the beginning is compared, because the rest is the network error's own text and can
        // differ between systems. The colon sets this message apart from the one shown when the
        // server did answer.
        QVERIFY2(window->toastText().startsWith(QStringLiteral("Failed to add complaint: ")),
                 qPrintable(window->toastText()));
        QVERIFY(selection().selectedComplaints.isEmpty());
    }
};

VELKORA_TEST(SelectionPickingTest)
#include "tst_selection_picking.moc"
