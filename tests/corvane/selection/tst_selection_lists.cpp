// The three paged lists of the shared selection: the request bodies, paging, the page-1 merge
// of picked items, the searches after a pause, the display order, answers that arrive out of
// order, and the full refresh.
#include "selection_test_env.h"

#include "support/test_registry.h"

#include <QTest>

using corvane::ComplainListComplaints;
using corvane::GenericServiceSelectionController;
using corvane::ServiceListVehicleService;
using corvane::VehicleProductListVehicleProducts;
using selectiontest::Env;
using selectiontest::ids;
using selectiontest::kComplaints;
using selectiontest::kParts;
using selectiontest::kServices;
using selectiontest::page;
using selectiontest::row;
using selectiontest::services;

using ListFetch = GenericServiceSelectionController::ListFetch;

namespace {

// A row without a name gives an empty string and is not skipped, so positions in the result match
// positions in the list.
QList<QString> names(const QList<ServiceListVehicleService>& rows) {
    QList<QString> out;
    for (const auto& r : rows)
        out.append(r.name.value_or(QString()));
    return out;
}

} // namespace

// The answers are prepared in three ways. answer() serves request after request, as in
// searchRemembered, where one answer covers four. queue() lines up answers for single requests, in
// order. queueHeld() keeps its answer back until releaseHeld(), which lets a test act while a
// request is under way.
class SelectionListsTest : public QObject {
    Q_OBJECT
private:
    Env env;
    GenericServiceSelectionController& selection() { return *env.selection; }

private slots:
    void init() { QVERIFY(env.setUp()); }
    void cleanup() { env.tearDown(); }

    // The employee is looked for first in the list of ids, then in the single id, then in the
    // selected employee. The rows try each source, and the second one shows that a given list
    // rules out the single id.
    void serviceBody_data() {
        QTest::addColumn<QList<qint64>>("employeeIds");
        QTest::addColumn<qint64>("employeeId");
        QTest::addColumn<qint64>("selectedId");
        QTest::addColumn<qint64>("coreServiceId");
        QTest::addColumn<QString>("sentEmployee");
        QTest::addColumn<QString>("sentCore");
        // The 0 is dropped and the rest joined: {3, 0, 5} is sent as "3,5".
        QTest::newRow("ids above 0 joined")
            << QList<qint64>({3, 0, 5}) << qint64(0) << qint64(0) << qint64(0) << "3,5"
            << "<absent>";
        // The list is given, though nothing in it is above 0, so it still counts as the source: 7
        // is not used instead and no employee is sent.
        QTest::newRow("only 0: none, not even the single id")
            << QList<qint64>({0}) << qint64(7) << qint64(0) << qint64(4) << "<absent>"
            << "4";
        QTest::newRow("single id") << QList<qint64>() << qint64(7) << qint64(0) << qint64(0) << "7"
                                   << "<absent>";
        QTest::newRow("selected employee")
            << QList<qint64>() << qint64(0) << qint64(9) << qint64(0) << "9"
            << "<absent>";
        // A core service of -2 is treated like none: only ids above 0 are sent.
        QTest::newRow("nobody") << QList<qint64>() << qint64(0) << qint64(0) << qint64(-2)
                                << "<absent>"
                                << "<absent>";
    }
    void serviceBody() {
        QFETCH(QList<qint64>, employeeIds);
        QFETCH(qint64, employeeId);
        QFETCH(qint64, selectedId);
        QFETCH(qint64, coreServiceId);
        QFETCH(QString, sentEmployee);
        QFETCH(QString, sentCore);
        if (selectedId > 0)
            selection().selectedEmployeeId.set(selectedId);
        selection().serviceFilterType.set(QStringLiteral("favourite"));
        env.answer(kServices, services({}));
        ListFetch args;
        if (!employeeIds.isEmpty())
            args.employeeIds = employeeIds;
        if (employeeId > 0)
            args.employeeId = employeeId;
        // Tests for "not 0" where the others test for "above 0", so that -2 really reaches the
        // controller and the controller has to leave it out.
        if (coreServiceId != 0)
            args.coreServiceId = coreServiceId;
        env.run(selection().fetchServiceList(args));
        const auto body = env.body(kServices);
        // "<absent>" is the text expected for a key that is not in the body, which keeps a missing
        // key apart from one sent with an empty value.
        QCOMPARE(Env::textAt(body, "employee_id"), sentEmployee);
        QCOMPARE(Env::textAt(body, "core_service_id"), sentCore);
        QCOMPARE(Env::textAt(body, "status"), QStringLiteral("favourite"));
        QCOMPARE(Env::textAt(body, "page"), QStringLiteral("1"));
        QCOMPARE(Env::textAt(body, "search"), QStringLiteral("<absent>"));
    }

    void listAddresses() {
        env.answer(kServices, services({}));
        env.answer(kParts, page("vehicle_parts", {}));
        env.run(selection().fetchServiceList({}));
        env.run(selection().fetchSpareproductList({}));
        QCOMPARE(env.count(kServices), 1);
        QCOMPARE(env.count(kParts), 1);

        env.answer(QStringLiteral("voucher_services"), services({row(1, "Wash")}));
        // A new controller is needed because the address is among the options it is made with. The
        // count below shows that the fetch went to this address, and the list size that its rows
        // are read the same way.
        env.selection = Env::make(
            {.serviceListUrl = env.server->baseUrl() + QStringLiteral("/api/voucher_services")});
        env.run(selection().fetchServiceList({}));
        QCOMPARE(env.count(QStringLiteral("voucher_services")), 1);
        QCOMPARE(selection().serviceList.size(), qsizetype(1));
    }

    // Page 1's search is reused by load-more; a cleared search is forgotten, so neither page 1
    // nor the next load-more sends one.
    void searchRemembered() {
        // One answer serves all four requests here: page 1 with "oil", its page 2, page 1 after
        // the search was cleared, and page 2 of that. The request counts below run on through the
        // whole test.
        env.answer(kServices, services({row(1, "Oil"), row(2, "Oil filter")}));
        env.run(selection().fetchServiceList({.search = QStringLiteral("oil")}));
        QVERIFY(!selection().isSearchingServices.get());
        env.run(selection().loadMoreServices());
        QCOMPARE(Env::textAt(env.body(kServices), "search"), QStringLiteral("oil"));
        QCOMPARE(Env::textAt(env.body(kServices), "page"), QStringLiteral("2"));

        // Blank text trims to an empty search, which does send a request after the pause, unlike a
        // single character. That is how clearing the field brings the full list back.
        selection().onServiceSearchChanged(QStringLiteral("  "));
        env.clock->advance(350);
        QVERIFY(env.server->waitForRequestsTo(Env::path(kServices), 3));
        // Having arrived at the server is not enough: the answer still has to be applied before
        // the remembered search is read and the next page is asked for.
        QVERIFY(Env::waitFor(selection().servicesLoading,
                             [&] { return !selection().servicesLoading.get(); }));
        QCOMPARE(Env::textAt(env.body(kServices), "search"), QStringLiteral("<absent>"));
        QCOMPARE(Env::textAt(env.body(kServices), "page"), QStringLiteral("1"));
        QVERIFY(!selection().lastServiceSearch);
        QCOMPARE(selection().serviceSearchQuery.get(), QString());
        env.run(selection().loadMoreServices());
        QCOMPARE(env.count(kServices), 4);
        QCOMPARE(Env::textAt(env.body(kServices), "search"), QStringLiteral("<absent>"));
    }

    void paging() {
        env.queue(kServices, services({row(1, "A"), row(2, "B")}));
        // Row 2 comes again on the second page, as can happen when rows shift between two
        // requests. It is added only once, giving 1, 2, 3 and not 1, 2, 2, 3.
        env.queue(kServices, services({row(2, "B"), row(3, "C")}));
        env.queue(kServices, services({}));
        env.run(selection().fetchServiceList({}));
        env.run(selection().loadMoreServices());
        QCOMPARE(ids(selection().serviceList.get()), QList<qint64>({1, 2, 3}));
        QVERIFY(selection().hasMoreServices.get());
        env.run(selection().loadMoreServices());
        QVERIFY(!selection().hasMoreServices.get());
        // The empty page still counts as loaded, so the page number moves to 3 although no row was
        // added. The next call is stopped by hasMoreServices, and the request count stays at 3.
        QCOMPARE(selection().servicePage.get(), 3);
        env.run(selection().loadMoreServices());
        QCOMPARE(env.count(kServices), 3);
        QVERIFY(!selection().isLoadingMoreServices.get());
        QVERIFY(!selection().servicesLoading.get());

        // A page-1 fetch makes paging possible again.
        env.queue(kServices, services({row(1, "A")}));
        // Without this, a list that once reached its end could not be paged again after a refresh.
        env.run(selection().fetchServiceList({.reset = true}));
        QVERIFY(selection().hasMoreServices.get());
    }

    void loadMoreWhileAPageLoads() {
        env.queue(kComplaints, page("complaints", {row(1, "Noise")}));
        env.run(selection().complaintServiceList({}));
        env.queueHeld(kComplaints, page("complaints", {row(2, "Leak")}));
        // Started but not waited for: the call runs up to its request and stays there, since the
        // answer is held back.
        auto second = selection().loadMoreComplaints();
        QVERIFY(env.waitForHeld(kComplaints));
        QVERIFY(selection().isLoadingMoreComplaints.get());
        // Has to return without a request while the first call is under way; otherwise fast
        // scrolling would fetch the same page twice. The count stays at 2, one for page 1 and one
        // for the held page.
        env.run(selection().loadMoreComplaints());
        QCOMPARE(env.count(kComplaints), 2);
        QVERIFY(env.server->releaseHeld(Env::path(kComplaints)));
        // The task is moved in and run to its end here, so the rows are in the list and the flag
        // is down before the checks.
        env.run(std::move(second));
        QCOMPARE(ids(selection().complainServiceList.get()), QList<qint64>({1, 2}));
        QVERIFY(!selection().isLoadingMoreComplaints.get());
    }

    void failedAnswerChangesNothingButTheFlags() {
        env.answer(kServices, services({row(1, "A")}));
        env.run(selection().fetchServiceList({}));
        // The body is a valid page with row 5, so only the status 500 can be the reason for not
        // taking it over.
        env.answer(kServices, services({row(5, "E")}), 500);
        env.run(selection().loadMoreServices());
        QCOMPARE(ids(selection().serviceList.get()), QList<qint64>({1}));
        // The page number moves only with a page that succeeded, so the next load-more asks for
        // page 2 again and does not skip it.
        QCOMPARE(selection().servicePage.get(), 1);
        QVERIFY(!selection().isLoadingMoreServices.get());
        // Succeeds as a request but can't be parsed. The old rows stay, and the search flag has to
        // go down on this path too, or the list would show a search that never ends.
        env.answer(kServices, "not json");
        env.run(selection().fetchServiceList({.search = QStringLiteral("ab")}));
        QCOMPARE(ids(selection().serviceList.get()), QList<qint64>({1}));
        QVERIFY(!selection().isSearchingServices.get());
    }

    // Page 1 refreshes the picked services from their rows and keeps what the pick decided.
    void serviceMerge_data() {
        QTest::addColumn<double>("pickedPrice");
        QTest::addColumn<QString>("pickedMark");
        QTest::addColumn<QString>("pickedPurchase");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("purchase");
        // In all four rows the catalogue says 199.99 and a purchase price of 80. A picked price of
        // 0 that carries the AMC mark is a real price and stays 0.
        QTest::newRow("price 0 with AMC keeps 0") << 0.0 << "1"
                                                  << "" << 0.0 << "80";
        // Without the mark, 0 means that no price was set, so the pick takes 199.99.
        QTest::newRow("price 0 without AMC takes the catalogue price") << 0.0 << ""
                                                                       << "" << 199.99 << "80";
        QTest::newRow("own price and purchase price kept") << 150.75 << ""
                                                           << "90.5" << 150.75 << "90.5";
        // A purchase price of "0" counts as not set, just like a missing one, and becomes 80,
        // while the price 150.75 beside it is kept.
        QTest::newRow("purchase price 0 takes the row's") << 150.75 << ""
                                                          << "0" << 150.75 << "80";
    }
    void serviceMerge() {
        QFETCH(double, pickedPrice);
        QFETCH(QString, pickedMark);
        QFETCH(QString, pickedPurchase);
        QFETCH(double, price);
        QFETCH(QString, purchase);
        ServiceListVehicleService picked;
        picked.id = 2;
        picked.name = QStringLiteral("Old name");
        picked.price = pickedPrice;
        // An empty mark leaves the optional fields unset, so these rows test a pick without the
        // mark and not one whose mark is an empty string.
        if (!pickedMark.isEmpty()) {
            picked.isAmcService = pickedMark;
            picked.amcSubscriptionId = QStringLiteral("20");
        }
        if (!pickedPurchase.isEmpty())
            picked.purchasePrice = pickedPurchase;
        selection().selectedServices.add(picked);
        env.answer(kServices,
                   services({row(1, "Wash"),
                             row(2, "Oil change", "\"price\":199.99,\"purchase_price\":\"80\"")}));
        env.run(selection().fetchServiceList({}));
        // Read again after the fetch, since `picked` is a separate copy that the merge does not
        // touch.
        const auto pick = selection().selectedServices.at(0);
        // The name comes from the new row; it is not among the things the pick decided.
        QCOMPARE(pick.name, QStringLiteral("Oil change"));
        QCOMPARE(pick.price, price);
        QCOMPARE(pick.purchasePrice, purchase);
        QCOMPARE(pick.isAmcService.value_or(QString()), pickedMark);
        // The merge works both ways: the row in the list takes over the price settled for the
        // pick. In the AMC row the list therefore shows 0 too, and not 199.99.
        QCOMPARE(selection().serviceList.at(1).price, price);
        QCOMPARE(ids(selection().serviceList.get()), QList<qint64>({1, 2}));
    }

    void pickedItemsMissingFromPageOne() {
        ServiceListVehicleService picked;
        picked.id = 9;
        picked.name = QStringLiteral("Tuning");
        selection().selectedServices.add(picked);
        ComplainListComplaints complaint;
        complaint.id = 4;
        complaint.name = QStringLiteral("Noise");
        selection().selectedComplaints.add(complaint);
        env.answer(kServices, services({row(1, "Oil")}));
        env.answer(kComplaints, page("complaints", {row(1, "Leak"), row(2, "Smoke")}));
        // The picked "Tuning" does not match the search "oil", and the server does not return it
        // either, yet it has to stay in the list.
        env.run(selection().fetchServiceList({.search = QStringLiteral("oil"), .reset = true}));
        env.run(selection().complaintServiceList({}));
        // Picks missing from page 1 are added after its rows. With row 1 from the server and pick
        // 9 the list reads 1, 9; for the complaints, 1, 2 and then 4.
        QCOMPARE(ids(selection().serviceList.get()), QList<qint64>({1, 9}));
        QCOMPARE(ids(selection().complainServiceList.get()), QList<qint64>({1, 2, 4}));
        QVERIFY(selection().hasMoreComplaints.get());

        // An answer without a complaints array counts as an empty page 1. The old rows go and only
        // the pick remains. The pick does not count as a loaded row, so paging ends even though
        // the list is not empty.
        env.answer(kComplaints, "{\"status\":1}");
        env.run(selection().complaintServiceList({.reset = true}));
        QCOMPARE(ids(selection().complainServiceList.get()), QList<qint64>({4}));
        QVERIFY(!selection().hasMoreComplaints.get());
    }

    void partMerge() {
        // One part for each rule: the first has its own price 120.5, which stays, and a purchase
        // price of 0, which becomes 70.25; the second has a price of 0 and takes the catalogue's
        // 300.5.
        VehicleProductListVehicleProducts kept;
        kept.id = 1;
        kept.price = 120.5;
        kept.purchasePrice = 0.0;
        VehicleProductListVehicleProducts zero;
        zero.id = 2;
        zero.price = 0.0;
        selection().selectedVehicleProducts.assignAll({kept, zero});
        env.answer(kParts, page("vehicle_parts",
                                {row(1, "Pad", "\"price\":100,\"purchase_price\":70.25"),
                                 row(2, "Disc", "\"price\":300.5,\"purchase_price\":200")}));
        env.run(selection().fetchSpareproductList({}));
        const auto picks = selection().selectedVehicleProducts.get();
        QCOMPARE(picks.at(0).price, 120.5);
        QCOMPARE(picks.at(0).purchasePrice, 70.25);
        QCOMPARE(picks.at(1).price, 300.5);
        QCOMPARE(picks.at(0).name, QStringLiteral("Pad"));
        // assignAll put the parts in without asking for any quantity input, so these were made by
        // the fetch, with a quantity of 1. The contains() check covers the number input; the text
        // of the second input is read right after it.
        for (const qint64 id : {1, 2}) {
            QVERIFY(selection().vehicleProductQuantityControllers.contains(id));
            QCOMPARE(selection().vehicleProductQuantityTextControllers.value(id)->text(),
                     QStringLiteral("1"));
        }
    }

    // Typing a second letter within the pause sends one search holding both; one letter alone
    // sends nothing.
    void searchAfterPause() {
        // "o" is typed at 0 and "oi " at 200. At 549 the pause of the first letter is long over,
        // but only 349 ms have passed since the second; at 550 the search goes out, once, with
        // "oi". Stepping by 349 and then 1 pins the limit exactly.
        env.answer(kServices, services({row(1, "Oil")}));
        selection().onServiceSearchChanged(QStringLiteral("o"));
        env.clock->advance(200);
        selection().onServiceSearchChanged(QStringLiteral("oi "));
        env.clock->advance(349);
        QVERIFY(env.roundTrip());
        QCOMPARE(env.count(kServices), 0);
        env.clock->advance(1);
        QVERIFY(env.server->waitForRequestsTo(Env::path(kServices), 1));
        QCOMPARE(Env::textAt(env.body(kServices), "search"), QStringLiteral("oi"));
        QCOMPARE(selection().serviceSearchQuery.get(), QStringLiteral("oi"));

        selection().onComplaintSearchChanged(QStringLiteral("l"));
        // The length counts after trimming: " p " is one character, so nothing is sent even after
        // 1000 ms.
        selection().onVehicleProductSearchChanged(QStringLiteral(" p "));
        env.clock->advance(1000);
        QVERIFY(env.roundTrip());
        QCOMPARE(env.count(kComplaints), 0);
        QCOMPARE(env.count(kParts), 0);
    }

    // close() has to drop a search that is still waiting for its pause. Otherwise the timer would
    // send a request for a selection that is no longer in use.
    void noSearchAfterClose() {
        selection().onServiceSearchChanged(QStringLiteral("oil"));
        selection().close();
        env.clock->advance(1000);
        QVERIFY(env.roundTrip());
        QCOMPARE(env.count(kServices), 0);
    }

    void displayOrder() {
        env.answer(kServices, services({row(1, "Alpha"), row(2, "Bravo"),
                                        row(3, "Charlie", "\"is_favourite\":\"1\"")}));
        env.run(selection().fetchServiceList({}));
        // The pick is taken from the loaded list, so it has the id of a shown row. Without a
        // search the order is picked, favourite, then the rest: Bravo, Charlie, Alpha.
        selection().selectedServices.add(selection().serviceList.at(1));
        QCOMPARE(names(selection().sortedServiceList()),
                 QList<QString>({"Bravo", "Charlie", "Alpha"}));

        // A name match in another letter case goes before a picked row that does not match.
        env.answer(kServices, services({row(1, "Alpha"), row(2, "Bravo"), row(4, "Brake ALPHA"),
                                        row(3, "Charlie", "\"is_favourite\":\"1\"")}));
        // With a search, matching names come first, ahead of both marks. "Alpha" and "Brake ALPHA"
        // match and keep the order in which they arrived; after them picked Bravo still precedes
        // favourite Charlie.
        env.run(selection().fetchServiceList({.search = QStringLiteral("alpha")}));
        QCOMPARE(names(selection().sortedServiceList()),
                 QList<QString>({"Alpha", "Brake ALPHA", "Bravo", "Charlie"}));
    }

    void displayOrderMatchesHsnForPartsOnly() {
        // "870" is found inside the HSN code 8708 but in neither name, so only the code can move
        // Disc ahead of Pad.
        env.answer(kParts,
                   page("vehicle_parts", {row(1, "Pad"), row(2, "Disc", "\"hsn_code\":\"8708\"")}));
        env.run(selection().fetchSpareproductList({.search = QStringLiteral("870")}));
        QCOMPARE(ids(selection().sortedVehicleProductList()), QList<qint64>({2, 1}));

        // Complaints are ranked by their name: the same text "870" lifts "870 km check". The
        // second search shows that letter case does not matter here either, as "leak" finds
        // "Leak".
        env.answer(kComplaints, page("complaints", {row(1, "Noise"), row(2, "870 km check")}));
        env.run(selection().complaintServiceList({.search = QStringLiteral("870")}));
        QCOMPARE(ids(selection().sortedComplaintList()), QList<qint64>({2, 1}));
        env.answer(kComplaints, page("complaints", {row(1, "Noise"), row(2, "Leak")}));
        env.run(selection().complaintServiceList({.search = QStringLiteral("leak")}));
        QCOMPARE(ids(selection().sortedComplaintList()), QList<qint64>({2, 1}));
    }

    // An older page-1 search that answers after a newer one changes nothing; the search flag
    // ends with the newest.
    void olderAnswerDropped() {
        // The older request is held at the server while the newer one is sent and answered, so the
        // answers arrive in the opposite order to the requests.
        env.queueHeld(kServices, services({row(1, "Oil")}));
        auto older = selection().fetchServiceList({.search = QStringLiteral("oil"), .reset = true});
        QVERIFY(env.waitForHeld(kServices));
        QVERIFY(selection().isSearchingServices.get());
        env.queue(kServices, services({row(2, "Brake")}));
        env.run(selection().fetchServiceList({.search = QStringLiteral("brake"), .reset = true}));
        QCOMPARE(ids(selection().serviceList.get()), QList<qint64>({2}));
        // The flag is down although the older request is still open, because it belongs to the
        // newest search. Were it tied to every open request, a slow old one would keep it up.
        QVERIFY(!selection().isSearchingServices.get());
        QVERIFY(env.server->releaseHeld(Env::path(kServices)));
        // Runs the older call to its end, so its answer has really been handled when the list is
        // checked again and still holds only row 2.
        env.run(std::move(older));
        QCOMPARE(ids(selection().serviceList.get()), QList<qint64>({2}));
        QVERIFY(!selection().isSearchingServices.get());
    }

    void laterPageDroppedAfterANewPageOne() {
        env.queue(kParts, page("vehicle_parts", {row(1, "Pad")}));
        env.run(selection().fetchSpareproductList({}));
        env.queueHeld(kParts, page("vehicle_parts", {row(2, "Disc")}));
        // Page 2 of the old list is under way when a new page 1 replaces that list. Its row 2
        // belongs to rows that are gone, so it may not be added behind row 3.
        auto more = selection().loadMoreVehicleProducts();
        QVERIFY(env.waitForHeld(kParts));
        env.queue(kParts, page("vehicle_parts", {row(3, "Belt")}));
        env.run(selection().fetchSpareproductList({.reset = true}));
        QVERIFY(env.server->releaseHeld(Env::path(kParts)));
        env.run(std::move(more));
        QCOMPARE(ids(selection().vehicleproductList.get()), QList<qint64>({3}));
        // The dropped page must not move the page number either. With 2 here, the next load-more
        // would ask for page 3 and the new list would lack its page 2.
        QCOMPARE(selection().vehicleProductPage.get(), 1);
    }

    void refreshAllDataOnce() {
        // Holding the complaints keeps the first refresh unfinished, whatever the other two lists
        // do, so the second call surely falls into its run.
        env.queueHeld(kComplaints, page("complaints", {}));
        env.answer(kServices, services({}));
        env.answer(kParts, page("vehicle_parts", {}));
        auto first = selection().refreshAllData();
        QVERIFY(env.waitForHeld(kComplaints));
        QVERIFY(selection().isLoading.get());
        // Returns while the first refresh is still held, so it neither waits for that one nor
        // starts its own. The counts are read at the end, when a second round of requests would
        // show as 2.
        env.run(selection().refreshAllData());
        QVERIFY(env.server->releaseHeld(Env::path(kComplaints)));
        env.run(std::move(first));
        QVERIFY(!selection().isLoading.get());
        QCOMPARE(env.count(kComplaints), 1);
        QCOMPARE(env.count(kServices), 1);
        QCOMPARE(env.count(kParts), 1);
    }

    void refreshAllDataEmployee_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<QList<qint64>>("selectedIds");
        QTest::addColumn<QString>("sent");
        // User id 12 is stored for every row, but only the employee login sends it. The owner rows
        // show that the same id is left out there, and that the owner's selected employees are
        // sent joined, as "4,5".
        QTest::newRow("employee asks for itself") << "garage_employee" << QList<qint64>() << "12";
        QTest::newRow("owner, nobody selected") << "garage" << QList<qint64>() << "<absent>";
        QTest::newRow("owner, employees selected") << "garage" << QList<qint64>({4, 5}) << "4,5";
    }
    void refreshAllDataEmployee() {
        QFETCH(QString, loginType);
        QFETCH(QList<qint64>, selectedIds);
        QFETCH(QString, sent);
        // The login type and the user id have to be in the preferences before the refresh, which
        // works out the employee from them.
        env.fakes.preferences->setString(QStringLiteral("selectedLoginType"), loginType);
        env.fakes.preferences->setInt(QStringLiteral("user_id"), 12);
        selection().selectedEmployeeIds.assignAll(selectedIds);
        env.answer(kComplaints, page("complaints", {}));
        env.answer(kServices, services({}));
        env.answer(kParts, page("vehicle_parts", {}));
        env.run(selection().refreshAllData());
        QCOMPARE(Env::textAt(env.body(kServices), "employee_id"), sent);
        QCOMPARE(Env::textAt(env.body(kParts), "employee_id"), sent);
        // The complaints request is part of the same refresh but has no employee filter, so the
        // key must be missing in all three rows, even when an employee was sent for the other
        // lists.
        QVERIFY(!env.body(kComplaints).contains("employee_id"));
    }
};

VELKORA_TEST(SelectionListsTest)
#include "tst_selection_lists.moc"
