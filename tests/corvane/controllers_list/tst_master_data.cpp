// The master-data side of the shared list controller: the guarded fetch, each master list's
// endpoint and answer key, request bodies, the status rule, filter services, profile settings
// and clearAllLists.
#include "list_test_env.h"

#include "platform/json/json.h"
#include "platform/state/registry.h"
#include "support/log_capture.h"
#include "support/test_registry.h"

#include <QTest>

#include <functional>

using corvane::CustomListController;
using listtest::bodyText;
using listtest::FakeAnswer;
using listtest::rows;

namespace {

using Fetch = std::function<QCoro::Task<bool>(CustomListController&)>;
using Size = std::function<qsizetype(const CustomListController&)>;

// One row of the table that drives masterFetches. listKey is the key under which the fake answer
// carries its rows, so it has to be the key the fetch reads. fetch and size take the controller as
// an argument instead of capturing it, because the table is static and outlives any single
// controller.
struct MasterCase {
    const char* name;
    const char* endpoint;
    const char* listKey;
    Fetch fetch;
    Size size;
};

// Built once, on the first call. masterFetches_data and masterFetches both index this same list,
// so an index stored in a data row still points at the same case when the test body runs.
const QList<MasterCase>& masterCases() {
    using C = CustomListController;
    // Some rows share an endpoint on purpose. The variants endpoint appears twice because its rows
    // may come under v_variant or v_model and either must fill vehicleVariantList. The business
    // and filter rows ask the same three endpoints but fill separate lists, so each pair checks
    // that the answer lands in its own list.
    static const QList<MasterCase> cases{
        {"vehicle categories", "vehicle_categorylist", "vehicle_category",
         [](C& c) { return c.fetchVehicleCategories(); },
         [](const C& c) { return c.vehicleCategoryList.size(); }},
        {"vehicle types", "vehicle_typelist", "vehicle_type",
         [](C& c) { return c.fetchVehicleTypes(); },
         [](const C& c) { return c.vehicleTypeList.size(); }},
        {"fuel types", "fuel_typelist", "fuel_type", [](C& c) { return c.fetchFuelTypes(); },
         [](const C& c) { return c.fuelTypeList.size(); }},
        {"gear types", "gear_typelist", "gear_type", [](C& c) { return c.fetchGearTypes(); },
         [](const C& c) { return c.gearTypeList.size(); }},
        {"vehicle colours", "vehicle_colorlist", "vehicle_color",
         [](C& c) { return c.fetchVehicleColors(); },
         [](const C& c) { return c.vehicleColorList.size(); }},
        {"number plate colours", "number_plate_color_list", "number_plate_color",
         [](C& c) { return c.fetchVehicleNoPlateColors(); },
         [](const C& c) { return c.numberPlateColorList.size(); }},
        {"vehicle companies", "vehicle_company_suggestion", "company",
         [](C& c) { return c.fetchVehicleCompanies(); },
         [](const C& c) { return c.vehicleCompanyList.size(); }},
        {"vehicle variants", "vehicle_variant_suggestion", "v_variant",
         [](C& c) { return c.fetchVehicleVariants(QStringLiteral("3")); },
         [](const C& c) { return c.vehicleVariantList.size(); }},
        {"vehicle variants as models", "vehicle_variant_suggestion", "v_model",
         [](C& c) { return c.fetchVehicleVariants(QStringLiteral("3")); },
         [](const C& c) { return c.vehicleVariantList.size(); }},
        {"vehicle names", "vehicle_name_suggestion", "v_name",
         [](C& c) { return c.fetchVehicleName(QStringLiteral("swi")); },
         [](const C& c) { return c.vehicleNameList.size(); }},
        {"reminder months", "reminder_month_list", "reminder_month",
         [](C& c) { return c.fetchReminderMonths(); },
         [](const C& c) { return c.reminderMonthList.size(); }},
        {"reminder km", "reminder_km_list", "reminder_km", [](C& c) { return c.fetchReminderKm(); },
         [](const C& c) { return c.reminderKmList.size(); }},
        {"work types", "work_type_list", "data", [](C& c) { return c.fetchWorkTypes(); },
         [](const C& c) { return c.workTypeList.size(); }},
        {"job card types", "job_card_type_list", "data",
         [](C& c) { return c.fetchJobCardTypeList(); },
         [](const C& c) { return c.jobCardTypeList.size(); }},
        {"delivery types", "delivery_type_list", "data",
         [](C& c) { return c.fetchDeliveryTypes(); },
         [](const C& c) { return c.deliveryTypeList.size(); }},
        {"service types", "service_type_list", "data", [](C& c) { return c.fetchServiceTypes(); },
         [](const C& c) { return c.serviceTypeList.size(); }},
        {"fabric types", "fabric_type_list", "data", [](C& c) { return c.fetchFabricTypes(); },
         [](const C& c) { return c.fabricTypeList.size(); }},
        {"colours", "color_list", "data", [](C& c) { return c.fetchColors(); },
         [](const C& c) { return c.colorList.size(); }},
        {"garments", "garment_list", "garments", [](C& c) { return c.fetchGarments(); },
         [](const C& c) { return c.garmentList.size(); }},
        {"call statuses", "sales_telecaller_call_status", "telecaller_call_status",
         [](C& c) { return c.fetchTelecallerStatus(); },
         [](const C& c) { return c.telecallerStatusList.size(); }},
        {"business categories", "categorylist", "data",
         [](C& c) { return c.fetchBusinessCategories(); },
         [](const C& c) { return c.businessCategoryList.size(); }},
        {"business sub-categories", "sub_categorylist", "data",
         [](C& c) { return c.fetchBusinessSubCategories(5); },
         [](const C& c) { return c.businessSubCategoryList.size(); }},
        {"business services", "register_servicelist", "data",
         [](C& c) { return c.fetchBusinessServices(9); },
         [](const C& c) { return c.businessServiceList.size(); }},
        {"filter categories", "categorylist", "data",
         [](C& c) { return c.fetchFilterCategories(); },
         [](const C& c) { return c.filterCategoryList.size(); }},
        {"filter sub-categories", "sub_categorylist", "data",
         [](C& c) { return c.fetchFilterSubCategories(5); },
         [](const C& c) { return c.filterSubCategoryList.size(); }},
        {"filter services", "register_servicelist", "data",
         [](C& c) { return c.fetchFilterServices(9); },
         [](const C& c) { return c.filterServiceList.size(); }},
        {"customer grades", "customer_grade_list", "data",
         [](C& c) { return c.fetchCustomerGrades(); },
         [](const C& c) { return c.customerGradeList.size(); }},
        {"group names", "group_name_list", "data", [](C& c) { return c.fetchGroupNameList(); },
         [](const C& c) { return c.groupNameList.size(); }},
        {"GST slabs", "gst_tax_list", "data", [](C& c) { return c.fetchGstTaxList(); },
         [](const C& c) { return c.gstTaxList.size(); }},
        {"product categories", "product_category_list", "product_type",
         [](C& c) { return c.fetchShopProductCategories(); },
         [](const C& c) { return c.shopProductCategoryList.size(); }},
        {"product types", "shop_product_type_list", "product_type",
         [](C& c) { return c.fetchShopProductServiceTypes(); },
         [](const C& c) { return c.shopProductTypeList.size(); }},
        {"HSN codes", "hsn_code_search", "data",
         [](C& c) { return c.fetchHsnCodeList(QStringLiteral("99"), QStringLiteral("Service")); },
         [](const C& c) { return c.hsnCodeList.size(); }},
        {"brands", "product_brand_suggestion", "brand",
         [](C& c) { return c.fetchProductBrandSuggestion(QStringLiteral("bo")); },
         [](const C& c) { return c.productBrandList.size(); }},
    };
    return cases;
}

} // namespace

// Lets a Fetch travel through QTest::addColumn and QFETCH in the bodies test. The macro
// specialises a Qt template, so it has to stand at global scope, outside the unnamed namespace
// that holds the alias.
Q_DECLARE_METATYPE(Fetch)

class ListMasterDataTest : public QObject {
    Q_OBJECT
private:
    // One environment serves the whole class. Qt Test runs init and cleanup around every test
    // function and every data row, so state put into it by one row is meant to end with that row.
    listtest::Env env;
    // Looks up env.lists on each call, so after profileSettings puts a new controller there, later
    // calls reach the new one. A reference kept from before such a swap would still mean the old
    // instance.
    CustomListController& lists() { return *env.lists; }

private slots:
    // A failed QVERIFY in init makes Qt Test skip the test function, so no test body runs on a
    // half-built environment.
    void init() { QVERIFY(env.setUp()); }
    void cleanup() { env.tearDown(); }

    // A second put for the same type must hand back the first instance, even with other trailing
    // arguments. The test also pins the starting values and that creating the controller sends no
    // request.
    void registeredOnceAndSendsNothing() {
        auto& registry = platform::state::Registry::instance();
        auto first = registry.put<CustomListController>(
            [] { return std::make_shared<CustomListController>(); });
        auto second = registry.put<CustomListController>(
            [] { return std::make_shared<CustomListController>(); }, {}, true);
        QCOMPARE(second.get(), first.get());
        QCOMPARE(registry.find<CustomListController>().get(), first.get());
        QVERIFY(env.sentNothingElse());
        // The two paging flags start out opposite: employees have no further page, customers do.
        // clearAllLists must bring back the same pair.
        QVERIFY(!first->hasMoreEmployees.get());
        QVERIFY(first->hasMoreCustomers.get());
        QCOMPARE(first->ownerTag.get(), QStringLiteral("All"));
        QCOMPARE(first->selectedIndex.get(), -1);
        QCOMPARE(first->customerPage.get(), 1);
        // The registry is reached through a static instance(), so the controller is taken out
        // again here; otherwise it would stay registered for the tests that follow.
        QVERIFY(registry.remove<CustomListController>({}, true));
    }

    void masterFetches_data() {
        QTest::addColumn<int>("index");
        // Only the index goes into the data row. MasterCase is not declared as a metatype, so it
        // could not be a column itself; the test looks the case up again.
        for (int index = 0; index < masterCases().size(); ++index)
            QTest::newRow(masterCases().at(index).name) << index;
    }
    // Runs each case twice. The first answer has two rows, so the list must hold 2; the second has
    // none, so it must drop to 0. Starting from a filled list matters: a fetch that ignored the
    // second answer would leave 2 and be caught.
    void masterFetches() {
        QFETCH(int, index);
        const MasterCase& c = masterCases().at(index);
        const QString endpoint = QString::fromLatin1(c.endpoint);
        env.answer(endpoint, rows(c.listKey, 2));
        QVERIFY(env.run(c.fetch(lists())));
        QCOMPARE(env.count(endpoint), 1);
        QCOMPARE(c.size(lists()), qsizetype(2));

        // An HTTP 200 answer without the list empties it (the filter services are asked again
        // only once their cache is reset).
        lists().resetServiceListCache();
        // Status 1 is needed here. With status 0 or none, the fetch would count as failed and keep
        // its rows, as statusRuleKeepsList shows for the GST slabs; with status 1, a missing list
        // counts as an empty one.
        env.answer(endpoint, "{\"status\":1}");
        QVERIFY(env.run(c.fetch(lists())));
        QCOMPARE(c.size(lists()), qsizetype(0));
    }

    void bodies_data() {
        using C = CustomListController;
        // Each row holds a call, the endpoint it must reach and the exact body text. The
        // comparison is between strings, so an id sent as 5 and one sent as \"5\" are different
        // results.
        QTest::addColumn<Fetch>("fetch");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("body");
        // An argument that is left out must leave its key out as well. The body is then an empty
        // object, not one with an empty id; the next row shows the key appearing once a category
        // is given.
        QTest::newRow("types of all categories")
            << Fetch([](C& c) { return c.fetchVehicleTypes(); }) << "vehicle_typelist"
            << "{}";
        QTest::newRow("types of one category")
            << Fetch([](C& c) { return c.fetchVehicleTypes(QStringLiteral("4")); })
            << "vehicle_typelist"
            << "{\"vehicle_categorie_id\":\"4\"}";
        QTest::newRow("companies without query")
            << Fetch([](C& c) { return c.fetchVehicleCompanies(); }) << "vehicle_company_suggestion"
            << "{}";
        QTest::newRow("companies with query")
            << Fetch([](C& c) { return c.fetchVehicleCompanies(QStringLiteral("Ma")); })
            << "vehicle_company_suggestion"
            << "{\"search\":\"Ma\"}";
        QTest::newRow("variants") << Fetch([](C& c) {
            return c.fetchVehicleVariants(QStringLiteral("7"));
        }) << "vehicle_variant_suggestion"
                                  << "{\"vehicle_type_id\":\"7\"}";
        QTest::newRow("variants with query") << Fetch([](C& c) {
            return c.fetchVehicleVariants(QStringLiteral("7"), QStringLiteral("VX"));
        }) << "vehicle_variant_suggestion"
                                             << "{\"vehicle_type_id\":\"7\",\"search\":\"VX\"}";
        // Business category and sub-category ids go out as JSON numbers, unlike the vehicle ids
        // above, which go out as strings. Changing the parameter type of these fetches would
        // change the body and fail this row.
        QTest::newRow("sub-categories: an integer id")
            << Fetch([](C& c) { return c.fetchBusinessSubCategories(5); }) << "sub_categorylist"
            << "{\"category_id\":5}";
        QTest::newRow("register services: an integer id")
            << Fetch([](C& c) { return c.fetchBusinessServices(9); }) << "register_servicelist"
            << "{\"sub_category_id\":9}";
        QTest::newRow("categories: empty body")
            << Fetch([](C& c) { return c.fetchBusinessCategories(); }) << "categorylist"
            << "{}";
        QTest::newRow("group names with search")
            << Fetch([](C& c) { return c.fetchGroupNameList(QStringLiteral("Cash")); })
            << "group_name_list"
            << "{\"search\":\"Cash\"}";
        QTest::newRow("HSN with type") << Fetch([](C& c) {
            return c.fetchHsnCodeList(QStringLiteral("998"), QStringLiteral("Service"));
        }) << "hsn_code_search"
                                       << "{\"search\":\"998\",\"type\":\"Service\"}";
        // With an empty type the body holds only the search text. The type key must be dropped,
        // not sent with an empty value.
        QTest::newRow("HSN without type")
            << Fetch([](C& c) { return c.fetchHsnCodeList(QStringLiteral("998"), QString()); })
            << "hsn_code_search"
            << "{\"search\":\"998\"}";
        QTest::newRow("brands with core service")
            << Fetch([](C& c) {
                   return c.fetchProductBrandSuggestion(QStringLiteral("bo"), QStringLiteral("12"));
               })
            << "product_brand_suggestion"
            << "{\"search\":\"bo\",\"core_service_id\":\"12\"}";
        QTest::newRow("product types with query")
            << Fetch([](C& c) { return c.fetchShopProductServiceTypes(QStringLiteral("oil")); })
            << "shop_product_type_list"
            << "{\"search\":\"oil\"}";
    }
    // The answer carries a status but no list, which is enough because only the request is
    // examined. For the same reason the fetch's own result is not checked.
    void bodies() {
        QFETCH(Fetch, fetch);
        QFETCH(QString, endpoint);
        QFETCH(QString, body);
        env.answer(endpoint, "{\"status\":1}");
        env.run(fetch(lists()));
        QCOMPARE(env.count(endpoint), 1);
        QCOMPARE(bodyText(env.body(endpoint)), body);
    }

    // Two calls overlap while the only answer is held back. Both must end with true and the list
    // must hold the 2 rows, yet the server must have seen a single request.
    void guardedFetchSendsOneRequest() {
        env.queueHeld(QStringLiteral("gst_tax_list"), rows("data", 2));
        // A QCoro task starts running when it is called, not when it is awaited, so the request is
        // already leaving here. Waiting for the held request then makes sure it is really on its
        // way before the second call is made.
        auto first = lists().fetchGstTaxList();
        QVERIFY(env.waitForHeld(QStringLiteral("gst_tax_list")));
        QVERIFY(lists().isGstTaxLoading.get());
        auto second = lists().fetchGstTaxList();
        QVERIFY(lists().isGstTaxLoading.get());
        // The answer has to be released before either task is run to its end, since both depend on
        // it. The loading flag is still set up to this point and must be down once both have
        // finished.
        QVERIFY(env.release(QStringLiteral("gst_tax_list")));
        QVERIFY(env.run(std::move(second)));
        QVERIFY(env.run(std::move(first)));
        QVERIFY(!lists().isGstTaxLoading.get());
        QCOMPARE(env.count(QStringLiteral("gst_tax_list")), 1);
        QCOMPARE(lists().gstTaxList.size(), qsizetype(2));
    }

    // Both answers arrive as HTTP 200 with an empty data array. If the status were ignored, that
    // array would empty the list; a status of 0 or a missing one must instead leave the 2 earlier
    // rows and make the fetch return false.
    void statusRuleKeepsList_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("status 0") << QByteArray("{\"status\":0,\"data\":[]}");
        QTest::newRow("no status") << QByteArray("{\"data\":[]}");
    }
    void statusRuleKeepsList() {
        QFETCH(QByteArray, answer);
        env.answer(QStringLiteral("gst_tax_list"), rows("data", 2));
        QVERIFY(env.run(lists().fetchGstTaxList()));
        env.answer(QStringLiteral("gst_tax_list"), answer);
        QVERIFY(!env.run(lists().fetchGstTaxList()));
        QCOMPARE(lists().gstTaxList.size(), qsizetype(2));
    }

    // The logged column separates two sorts of failure. An HTTP error makes the fetch return false
    // without the error line, while text that is not JSON, or an object where the list should be,
    // writes it once.
    void failuresKeepListAndClearFlag_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<bool>("logged");
        // The body would be acceptable on its own, with status 1 and an empty list. Only the 500
        // code can therefore be the reason the 3 rows are kept.
        QTest::newRow("HTTP 500") << FakeAnswer::json("{\"status\":1,\"reminder_month\":[]}", 500)
                                  << false;
        QTest::newRow("not JSON") << FakeAnswer::raw("oops", "text/plain") << true;
        QTest::newRow("wrong kind") << FakeAnswer::json("{\"reminder_month\":{\"id\":1}}") << true;
    }
    void failuresKeepListAndClearFlag() {
        QFETCH(FakeAnswer, answer);
        QFETCH(bool, logged);
        env.answer(QStringLiteral("reminder_month_list"), rows("reminder_month", 3));
        QVERIFY(env.run(lists().fetchReminderMonths()));
        // setAnswer takes the whole FakeAnswer, so the HTTP code and content type of the row are
        // served too, not just a JSON body.
        env.server->setAnswer(env.path(QStringLiteral("reminder_month_list")), answer);
        // Capturing starts after the successful fetch, so the count below covers the failing call
        // alone.
        testsupport::LogCapture log;
        QVERIFY(!env.run(lists().fetchReminderMonths()));
        QCOMPARE(lists().reminderMonthList.size(), qsizetype(3));
        QVERIFY(!lists().isReminderMonthLoading.get());
        QCOMPARE(log.withStart(QStringLiteral("Error fetching reminder months: ")).size(),
                 qsizetype(logged ? 1 : 0));
    }

    void transportFailureIsLogged() {
        // No answer is set up because the failure comes from the connection being offline. The log
        // line must carry the connectivity message after the usual prefix, and the loading flag
        // must not stay set.
        env.fakes.connectivity->setOnline(false);
        testsupport::LogCapture log;
        QVERIFY(!env.run(lists().fetchBusinessCategories()));
        const QStringList lines =
            log.withStart(QStringLiteral("Error fetching business categories: "));
        QCOMPARE(lines.size(), qsizetype(1));
        QVERIFY(lines.first().contains(QStringLiteral("No Internet Connection")));
        QVERIFY(!lists().isBusinessCategoryLoading.get());
    }

    // Counts the changes of the loading flag instead of reading it at the end, because it is down
    // after either kind of call. The silent fetch must add 0 changes; the ordinary one adds 2, up
    // and then down again.
    void silentCallsLeaveTheFlag() {
        int changes = 0;
        auto subscription = lists().isWorkTypeLoading.listen([&changes](bool) { ++changes; });
        env.answer(QStringLiteral("work_type_list"), rows("data", 1));
        QVERIFY(env.run(lists().fetchWorkTypes(true)));
        QCOMPARE(changes, 0);
        QVERIFY(env.run(lists().fetchWorkTypes()));
        QCOMPARE(changes, 2);
    }

    // The same guarded list asked for again while it is on its way sends nothing more, silent
    // or not: a form and a card of it that both ask on opening send one request, and the
    // second call ends with the first's answer landed, not before it.
    void silentCallJoinsTheRequestOnItsWay_data() {
        // Covers both orders. With false, the first call is the ordinary one and the second is
        // silent; with true, it is the other way round. Joining must not depend on which kind of
        // call came first.
        QTest::addColumn<bool>("silentFirst");
        QTest::newRow("the silent call second") << false;
        QTest::newRow("the silent call first") << true;
    }
    void silentCallJoinsTheRequestOnItsWay() {
        QFETCH(bool, silentFirst);
        env.queueHeld(QStringLiteral("categorylist"), rows("data", 2));
        auto first = lists().fetchFilterCategories(silentFirst);
        QVERIFY(env.waitForHeld(QStringLiteral("categorylist")));
        auto second = lists().fetchFilterCategories(!silentFirst);
        // The round trip gives the second call time to end early or to send a request of its own.
        // It must still be unfinished afterwards, because the answer it shares is held back.
        QVERIFY(env.roundTrip());
        QVERIFY(!second.isReady());
        QVERIFY(env.release(QStringLiteral("categorylist")));
        // The second task is run before the first, and the list is checked in between. That shows
        // a joined call returns only once the rows are in place, so its caller can read the list
        // at once.
        QVERIFY(env.run(std::move(second)));
        QCOMPARE(lists().filterCategoryList.size(), qsizetype(2));
        QVERIFY(env.run(std::move(first)));
        QCOMPARE(env.count(QStringLiteral("categorylist")), 1);
    }

    // Unguarded lists: the newest request's answer stands, even when an older one comes later.
    void newestAnswerLands() {
        // Answers are handed out in the order queued: the first request gets the held 3 rows, the
        // second gets a single row with id 10 at once.
        env.queueHeld(QStringLiteral("delivery_type_list"), rows("data", 3));
        env.queue(QStringLiteral("delivery_type_list"), rows("data", 1, 10));
        auto older = lists().fetchDeliveryTypes();
        // The older request must have reached the server before the newer one is sent; otherwise
        // the newer one could take the held answer and the two would swap roles.
        QVERIFY(env.waitForHeld(QStringLiteral("delivery_type_list")));
        QVERIFY(env.run(lists().fetchDeliveryTypes()));
        QVERIFY(env.release(QStringLiteral("delivery_type_list")));
        // The older call ends with false although its answer was valid, because a newer request
        // has replaced it. The list keeps the 1 row with id 10 and not the 3 that came later.
        QVERIFY(!env.run(std::move(older)));
        QCOMPARE(lists().deliveryTypeList.size(), qsizetype(1));
        QCOMPARE(lists().deliveryTypeList.at(0).id, std::optional<qint64>(10));
    }

    // A guarded fetch with other arguments is sent, and its answer is the one that lands.
    void otherArgumentsAreNotSwallowed() {
        // A handler picks the answer from the body, so the result does not depend on the order of
        // arrival. Category 5 gets 4 rows with ids from 50, held back; the other category gets 1
        // row with id 70 at once.
        env.server->setHandler(env.path(QStringLiteral("sub_categorylist")),
                               [](const testsupport::RecordedRequest& request) {
                                   const auto id = request.json().as_object().at("category_id");
                                   return id.as_int64() == 5
                                              ? FakeAnswer::json(rows("data", 4, 50)).heldBack()
                                              : FakeAnswer::json(rows("data", 1, 70));
                               });
        auto older = lists().fetchBusinessSubCategories(5);
        QVERIFY(env.waitForHeld(QStringLiteral("sub_categorylist")));
        // This call must finish while the request for category 5 is still held. If the guard
        // looked only at whether a request was running, it would join that one and the rows of
        // category 7 would never be asked for.
        QVERIFY(env.run(lists().fetchBusinessSubCategories(7)));
        QVERIFY(env.release(QStringLiteral("sub_categorylist")));
        // The late rows of category 5 are dropped and the call reports false. Both requests were
        // counted, the list still holds id 70, and the loading flag is down after the two calls
        // have ended.
        QVERIFY(!env.run(std::move(older)));
        QCOMPARE(env.count(QStringLiteral("sub_categorylist")), 2);
        QCOMPARE(lists().businessSubCategoryList.size(), qsizetype(1));
        QCOMPARE(lists().businessSubCategoryList.at(0).id, std::optional<qint64>(70));
        QVERIFY(!lists().isBusinessSubCategoryLoading.get());
    }

    // Follows the request count through the cache. Asking for 9 twice gives 1 request, and the
    // repeat still returns true. After the reset, 9 is asked again, making 2, and the change to 4
    // makes 3.
    void filterServicesRequestOncePerSubCategory() {
        const QString endpoint = QStringLiteral("register_servicelist");
        env.answer(endpoint, rows("data", 2));
        QVERIFY(env.run(lists().fetchFilterServices(9)));
        QVERIFY(env.run(lists().fetchFilterServices(9)));
        QCOMPARE(env.count(endpoint), 1);

        // The reset must do both things together: forget the sub-category and empty its services.
        // Forgetting neither or only emptying the list would leave the next fetch for 9 answered
        // from an empty cache.
        lists().resetServiceListCache();
        QVERIFY(lists().filterServiceList.isEmpty());
        QVERIFY(env.run(lists().fetchFilterServices(9)));
        QCOMPARE(env.count(endpoint), 2);

        QVERIFY(env.run(lists().fetchFilterServices(4)));
        QCOMPARE(env.count(endpoint), 3);
        QVERIFY(!lists().isFilterServiceLoading.get());
    }

    // The sub-category is remembered only when its services arrived.
    void filterServicesAfterFailure_data() {
        QTest::addColumn<FakeAnswer>("failure");
        QTest::newRow("error") << FakeAnswer::raw("oops", "text/plain");
        // The body holds a good row, so only the HTTP code marks this answer as a failure. It must
        // neither replace the list nor make the sub-category count as fetched.
        QTest::newRow("HTTP 500") << FakeAnswer::json(rows("data", 1), 500);
    }
    // The request count tells the story: 9 succeeds (1), 4 fails (2), 4 is asked again and fails
    // (3), 4 succeeds with 5 rows (4), and the last call for 4 is served without a request, so it
    // stays at 4. Had the failed 4 been remembered, the services of 9 would pass for those of 4.
    void filterServicesAfterFailure() {
        QFETCH(FakeAnswer, failure);
        const QString endpoint = QStringLiteral("register_servicelist");
        env.answer(endpoint, rows("data", 2));
        QVERIFY(env.run(lists().fetchFilterServices(9)));
        env.server->setAnswer(env.path(endpoint), failure);
        QVERIFY(!env.run(lists().fetchFilterServices(4)));
        // The list still holds the services of 9; 4 is asked again, and so is 9 now.
        QCOMPARE(lists().filterServiceList.size(), qsizetype(2));
        QVERIFY(!env.run(lists().fetchFilterServices(4)));
        QCOMPARE(env.count(endpoint), 3);
        env.answer(endpoint, rows("data", 5));
        QVERIFY(env.run(lists().fetchFilterServices(4)));
        QCOMPARE(lists().filterServiceList.size(), qsizetype(5));
        QVERIFY(env.run(lists().fetchFilterServices(4)));
        QCOMPARE(env.count(endpoint), 4);
    }

    // The sub-categories and services belong to a chosen category, so they go when the choice is
    // dropped. The category list depends on no choice and must stay, so the filter can be opened
    // again without a new fetch.
    void resetFilterSelections() {
        lists().selectedFilterCategory.set(corvane::CategoryData{.id = 1});
        lists().selectedFilterSubCategory.set(corvane::SubCategoryData{.id = 2});
        lists().selectedFilterServices.assignAll({corvane::SubCategoryServiceListData{.id = 3}});
        lists().filterSubCategoryList.assignAll({corvane::SubCategoryData{.id = 2}});
        lists().filterServiceList.assignAll({corvane::SubCategoryServiceListData{.id = 3}});
        lists().filterCategoryList.assignAll({corvane::CategoryData{.id = 1}});
        lists().resetFilterSelections();
        QVERIFY(!lists().selectedFilterCategory.get());
        QVERIFY(!lists().selectedFilterSubCategory.get());
        QVERIFY(lists().selectedFilterServices.isEmpty());
        QVERIFY(lists().filterSubCategoryList.isEmpty());
        QVERIFY(lists().filterServiceList.isEmpty());
        QCOMPARE(lists().filterCategoryList.size(), qsizetype(1));
    }

    void profileSettings() {
        const QString endpoint = QStringLiteral("profile_setting_list");
        // The five flags come in different forms: the numbers 1 and 0, the booleans true and
        // false, and the string \"1\". Each must be read as a plain yes or no.
        env.answer(endpoint, "{\"status\":1,\"profile_setting\":{\"is_customer_import\":1,"
                             "\"is_vehicle_import\":0,\"is_complaint_import\":true,"
                             "\"is_service_import\":false,\"is_product_import\":\"1\"}}");
        // One capture spans both fetches of this test, so each expected line must appear exactly
        // once over the two of them.
        testsupport::LogCapture log;
        QVERIFY(env.run(lists().fetchProfileSettings()));
        QCOMPARE(bodyText(env.body(endpoint)), QStringLiteral("{}"));
        QVERIFY(lists().profileSetting.get().has_value());
        QVERIFY(lists().isCustomerImport.get());
        QVERIFY(!lists().isVehicleImport.get());
        QVERIFY(lists().isComplaintImport.get());
        QVERIFY(!lists().isServiceImport.get());
        QVERIFY(lists().isProductImport.get());
        QCOMPARE(log.withStart(QStringLiteral("Updated Import Visibility: Customer=true, "
                                              "Vehicle=false, Complaint=true, Service=false, "
                                              "Product=true"))
                     .size(),
                 qsizetype(1));

        // A later answer without the settings object changes nothing.
        env.answer(endpoint, "{\"status\":1,\"message\":\"none\"}");
        // The status is 1 here, so it is the missing profile_setting object that makes the fetch
        // return false. The earlier settings and flags must survive it.
        QVERIFY(!env.run(lists().fetchProfileSettings()));
        QVERIFY(lists().isCustomerImport.get());
        QVERIFY(lists().profileSetting.get().has_value());
        QCOMPARE(
            log.withStart(QStringLiteral("Profile setting object is null in the response")).size(),
            qsizetype(1));

        // They outlive the instance, but not the session.
        env.lists = std::make_shared<CustomListController>();
        // The new controller has fetched nothing, yet it already sees the flag, so the settings
        // are held outside the single instance. They therefore need an explicit clearing, as
        // replacing the controller does not remove them.
        QVERIFY(lists().isCustomerImport.get());
        env.lists->clearAllLists();
        QVERIFY(!lists().profileSetting.get().has_value());
        // Only the three flags that were true are checked, since a false one would look the same
        // whether it had been cleared or not.
        QVERIFY(!lists().isCustomerImport.get());
        QVERIFY(!lists().isComplaintImport.get());
        QVERIFY(!lists().isProductImport.get());
    }

    // The body says status 1, but the HTTP code decides. The profile fetch writes the code into
    // the log, where the reminder months fetch above stays quiet under its own prefix on an HTTP
    // error.
    void profileSettingsOtherStatusIsLogged() {
        env.answer(QStringLiteral("profile_setting_list"), "{\"status\":1}", 404);
        testsupport::LogCapture log;
        QVERIFY(!env.run(lists().fetchProfileSettings()));
        QCOMPARE(log.withStart(QStringLiteral("Failed to fetch profile settings: 404")).size(),
                 qsizetype(1));
    }

    // Splits the controller's state in two. Customers, vehicles, employees and business categories
    // are emptied, while vehicle categories, GST slabs, the cart and the wishlist must keep their
    // row. A new list added to the controller has to be placed on one side or the other.
    void clearAllLists() {
        CustomListController& c = lists();
        c.customerList.assignAll({corvane::CustomerListData{}});
        c.vehicleList.assignAll({corvane::GarageVehicleListData{}});
        c.employeeList.assignAll({corvane::EmployeeListData{}});
        c.businessCategoryList.assignAll({corvane::CategoryData{}});
        c.vehicleCategoryList.assignAll({corvane::VehicleCategoryVehicleCategory{}});
        c.gstTaxList.assignAll({corvane::GstTaxData{}});
        c.cartProductList.assignAll({corvane::DashboardShopProductListItems{}});
        c.wishlistProductList.assignAll({corvane::DashboardShopProductListItems{}});
        // Every value is first moved away from its starting value, so that a reset can be seen:
        // page 4 must return to 1, and the two paging flags, swapped here, must swap back.
        c.customerPage.set(4);
        c.hasMoreCustomers.set(false);
        c.hasMoreEmployees.set(true);
        c.employeeSearch.set(QStringLiteral("ravi"));
        c.vehicleListStatus.set(1);
        c.productServiceSearch.set(QStringLiteral("oil"));
        c.hasFetchedCustomers.set(true);
        c.isCustomerLoading.set(true);

        c.clearAllLists();
        QVERIFY(c.customerList.isEmpty());
        QVERIFY(c.vehicleList.isEmpty());
        QVERIFY(c.employeeList.isEmpty());
        QVERIFY(c.businessCategoryList.isEmpty());
        // Size 1 shows that the single row put in above is still there; these four lists are
        // outside what clearAllLists empties.
        QCOMPARE(c.vehicleCategoryList.size(), qsizetype(1));
        QCOMPARE(c.gstTaxList.size(), qsizetype(1));
        QCOMPARE(c.cartProductList.size(), qsizetype(1));
        QCOMPARE(c.wishlistProductList.size(), qsizetype(1));
        QCOMPARE(c.customerPage.get(), 1);
        QVERIFY(c.hasMoreCustomers.get());
        QVERIFY(!c.hasMoreEmployees.get());
        QVERIFY(c.employeeSearch.get().isEmpty());
        QCOMPARE(c.vehicleListStatus.get(), qint64(0));
        QVERIFY(c.productServiceSearch.get().isEmpty());
        QVERIFY(!c.hasFetchedCustomers.get());
        QVERIFY(!c.isCustomerLoading.get());
    }

    // An answer still on its way when the lists are cleared does not refill them.
    void clearAllListsDropsAnswersInFlight() {
        // The held answer is a good one with 2 rows, so nothing but the clearing can keep it out.
        // The pending call must then end with false, leave the list empty and not leave the
        // loading flag set.
        env.queueHeld(QStringLiteral("categorylist"), rows("data", 2));
        auto pending = lists().fetchBusinessCategories();
        QVERIFY(env.waitForHeld(QStringLiteral("categorylist")));
        lists().clearAllLists();
        QVERIFY(env.release(QStringLiteral("categorylist")));
        QVERIFY(!env.run(std::move(pending)));
        QVERIFY(lists().businessCategoryList.isEmpty());
        QVERIFY(!lists().isBusinessCategoryLoading.get());
    }

    // The next session's fetch, asked while the cleared session's request is still on its
    // way, sends its own request: joining the dropped one would leave its list empty.
    void fetchAfterClearingSendsItsOwnRequest() {
        // The dropped request takes the held 2 rows. The 3 rows are queued only after it has
        // reached the server, so they can go only to the request sent after the clearing.
        env.queueHeld(QStringLiteral("categorylist"), rows("data", 2));
        auto dropped = lists().fetchBusinessCategories();
        QVERIFY(env.waitForHeld(QStringLiteral("categorylist")));
        lists().clearAllLists();
        env.queue(QStringLiteral("categorylist"), rows("data", 3));
        auto next = lists().fetchBusinessCategories();
        // Both requests are open when the old answer is let go. It must end with false and leave
        // the newer call alone, which goes on to return true: 2 requests in all, and 3 rows in the
        // list.
        QVERIFY(env.release(QStringLiteral("categorylist")));
        QVERIFY(!env.run(std::move(dropped)));
        QVERIFY(env.run(std::move(next)));
        QCOMPARE(env.count(QStringLiteral("categorylist")), 2);
        QCOMPARE(lists().businessCategoryList.size(), qsizetype(3));
        QVERIFY(!lists().isBusinessCategoryLoading.get());
    }

    // The call must complete without reaching the server and leave the tag list empty. Its result
    // is ignored, because only the absence of a request and of rows is fixed here.
    void fetchTagsSendsNothing() {
        env.run(lists().fetchTags());
        QVERIFY(env.sentNothingElse());
        QVERIFY(lists().tagList.isEmpty());
    }
};

// The test class is declared with Q_OBJECT inside a .cpp file, so the code moc generates for it
// has to be included below, after the full class definition.
VELKORA_TEST(ListMasterDataTest)
#include "tst_master_data.moc"
