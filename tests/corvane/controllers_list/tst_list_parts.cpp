// The list cache's parts, one per list family: each part sends its own first page and keeps
// its rows without the facade; the facade's members are the parts' own objects (a screen that
// reads the facade and one that reads the part see the same list); a logout through the
// facade empties every part that holds the session's rows.
#include "list_test_env.h"

#include "support/test_registry.h"

#include <QTest>

#include <functional>
#include <memory>

using corvane::CustomListController;
using listtest::rows;

namespace {

// One family: how to make its part alone, fetch its first page, and count its rows.
struct Family {
    const char* name;
    const char* endpoint;
    // The key of the rows in the answer.
    const char* rowsKey;
    // Makes the part, starts its first page and hands back a reader of its row count (the
    // part lives as long as the reader).
    std::function<std::function<int()>(listtest::Env&)> start;
    // The request body the first page sends (compact JSON).
    const char* body;
};

template <typename Part, typename Fetch, typename Count>
std::function<std::function<int()>(listtest::Env&)> alone(Fetch fetch, Count count) {
    return [fetch, count](listtest::Env& env) -> std::function<int()> {
        auto part = std::make_shared<Part>();
        const bool applied = env.run(fetch(*part));
        if (!applied)
            return [] { return -1; };
        return [part, count] { return int(count(*part)); };
    };
}

const QList<Family>& families() {
    using namespace corvane;
    static const QList<Family> list{
        {"master data", "gst_tax_list", "data",
         alone<MasterDataLists>([](MasterDataLists& p) { return p.fetchGstTaxList(); },
                                [](MasterDataLists& p) { return p.gstTaxList.size(); }),
         "{}"},
        {"customers", "customer_list", "data",
         alone<CustomerLists>(
             [](CustomerLists& p) {
                 return p.fetchCustomers(1, true, QStringLiteral("customer"),
                                         {.query = QStringLiteral("ra")});
             },
             [](CustomerLists& p) { return p.customerList.size(); }),
         R"({"search":"ra","page":1,"type":"customer"})"},
        {"vehicles", "garage_shop_vehicle_list", "vehicle",
         alone<VehicleLists>(
             [](VehicleLists& p) {
                 return p.fetchVehicleList(true, {.customerId = QStringLiteral("7"), .page = 1});
             },
             [](VehicleLists& p) { return p.vehicleList.size(); }),
         R"({"customer_id":"7","page":1})"},
        {"employees", "garage_shop_employee_list", "data",
         alone<EmployeeLists>(
             [](EmployeeLists& p) {
                 return p.fetchEmployeeList(
                     {.query = QStringLiteral("an"), .listType = QStringLiteral("jobcard_list")});
             },
             [](EmployeeLists& p) { return p.employeeList.size(); }),
         R"({"search":"an","page":1,"list_type":"jobcard_list"})"},
        {"due payments", "garage_shop_jobcard_due_payment_list", "data",
         alone<DuePaymentLists>(
             [](DuePaymentLists& p) { return p.fetchDuePaymentList(1, QStringLiteral("9"), true); },
             [](DuePaymentLists& p) { return p.duePaymentList.size(); }),
         R"({"search":"9","page":1})"},
        {"catalogue", "product_list", "items",
         alone<CatalogueLists>(
             [](CatalogueLists& p) {
                 return p.fetchDashboardProductServiceList(
                     true, {.search = QStringLiteral("oil"), .ownerTag = QStringLiteral("Own")});
             },
             [](CatalogueLists& p) { return p.dashboardProductList.size(); }),
         R"({"search":"oil","page":1,"owner_tag":"Own"})"},
        // The cart shows its flags in the catalogue lists, so it is made with a catalogue part.
        {"cart", "cart_product_list", "items",
         [](listtest::Env& env) -> std::function<int()> {
             auto shelf = std::make_shared<ShelfLists>(std::make_shared<CatalogueLists>());
             if (!env.run(shelf->fetchCartProductList(1, true)))
                 return [] { return -1; };
             return [shelf] { return int(shelf->cartProductList.size()); };
         },
         R"({"page":1})"},
    };
    return list;
}

QString bodyText(const boost::json::object& body) {
    return platform::json::compactJson(platform::json::Json(body));
}

} // namespace

class ListPartsTest : public QObject {
    Q_OBJECT
private:
    listtest::Env env;

private slots:
    void init() { QVERIFY(env.setUp()); }
    void cleanup() { env.tearDown(); }

    void partAlone_data() {
        QTest::addColumn<int>("index");
        for (int index = 0; index < families().size(); ++index)
            QTest::newRow(families().at(index).name) << index;
    }
    void partAlone() {
        QFETCH(int, index);
        const Family& family = families().at(index);
        const QString endpoint = QString::fromLatin1(family.endpoint);
        env.answer(endpoint, rows(family.rowsKey, 3));
        const std::function<int()> count = family.start(env);
        QCOMPARE(env.count(endpoint), 1);
        QCOMPARE(bodyText(env.body(endpoint)), QString::fromLatin1(family.body));
        QCOMPARE(count(), 3);
    }

    // A screen may read a list through the facade or through its part: both are one object.
    void facadeMembersAreTheParts() {
        CustomListController& lists = *env.lists;
        QCOMPARE(&lists.gstTaxList, &lists.masterDataPart->gstTaxList);
        QCOMPARE(&lists.selectedVehicleCategory, &lists.masterDataPart->selectedVehicleCategory);
        QCOMPARE(&lists.isProductImport, &lists.masterDataPart->settings->isProductImport);
        QCOMPARE(&lists.customers, &lists.customerPart->customers);
        QCOMPARE(&lists.customerList, &lists.customerPart->customers.items);
        QCOMPARE(&lists.customerSearch, &lists.customerPart->customerSearch);
        QCOMPARE(&lists.vehicleListStatus, &lists.vehiclePart->vehicleListStatus);
        QCOMPARE(&lists.hasMoreEmployees, &lists.employeePart->employees.hasMore);
        QCOMPARE(&lists.duePaymentPage, &lists.duePaymentPart->duePayments.page);
        QCOMPARE(&lists.ownerTag, &lists.cataloguePart->ownerTag);
        QCOMPARE(&lists.shopUnderProductSearch, &lists.cataloguePart->shopUnderProductSearch);
        QCOMPARE(&lists.wishlistProductList, &lists.shelfPart->wishlist.items);
    }

    // What the facade fetches lands in the part, and a logout through the facade empties it.
    void logoutClearsEveryPart() {
        CustomListController& lists = *env.lists;
        env.answer(QStringLiteral("customer_list"), rows("data", 2));
        env.answer(QStringLiteral("garage_shop_vehicle_list"), rows("vehicle", 2));
        env.answer(QStringLiteral("garage_shop_employee_list"), rows("data", 2));
        env.answer(QStringLiteral("garage_shop_jobcard_due_payment_list"), rows("data", 2));
        env.answer(QStringLiteral("garage_customer_shop_product_list"), rows("items", 2));
        env.answer(QStringLiteral("categorylist"), rows("data", 2));
        QVERIFY(env.run(lists.fetchCustomers(1, true, QStringLiteral("customer"))));
        QVERIFY(env.run(lists.fetchVehicleList(true)));
        QVERIFY(env.run(lists.fetchEmployeeList({.force = true})));
        QVERIFY(env.run(lists.fetchDuePaymentList(1, QString(), true)));
        QVERIFY(env.run(lists.fetchProductServiceList(1, true)));
        QVERIFY(env.run(lists.fetchBusinessCategories()));
        lists.customerSearch.set(QStringLiteral("ra"));
        QCOMPARE(lists.customerPart->customerList.size(), 2);
        QCOMPARE(lists.vehiclePart->vehicleList.size(), 2);
        QCOMPARE(lists.employeePart->employeeList.size(), 2);
        QCOMPARE(lists.duePaymentPart->duePaymentList.size(), 2);
        QCOMPARE(lists.cataloguePart->productServiceList.size(), 2);
        QCOMPARE(lists.masterDataPart->businessCategoryList.size(), 2);

        lists.clearAllLists();
        QVERIFY(lists.customerPart->customerList.isEmpty());
        QVERIFY(lists.customerPart->customerSearch.get().isEmpty());
        QVERIFY(lists.vehiclePart->vehicleList.isEmpty());
        QVERIFY(lists.employeePart->employeeList.isEmpty());
        QVERIFY(!lists.employeePart->hasMoreEmployees.get());
        QVERIFY(lists.duePaymentPart->duePaymentList.isEmpty());
        QVERIFY(lists.cataloguePart->productServiceList.isEmpty());
        QVERIFY(lists.masterDataPart->businessCategoryList.isEmpty());
    }
};

VELKORA_TEST(ListPartsTest)
#include "tst_list_parts.moc"
