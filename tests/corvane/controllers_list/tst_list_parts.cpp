// The list cache's parts, one per list family: each part sends its own first page and keeps
// its rows without the facade; the facade's members are the parts' own objects (a screen that
// reads the facade and one that reads the part see the same list); each part of a registered
// facade is registered on its own and goes from the registry with the facade, still working for
// whoever holds it; a logout empties the session's rows, through the facade or, for a part
// registered alone, through the part's own clear.
#include "list_test_env.h"

#include "corvane/utils/logout_cleanup.h"
#include "platform/state/registry.h"
#include "support/test_registry.h"

#include <QTest>

#include <functional>
#include <memory>

using corvane::CustomListController;
using corvane::LogoutCleanup;
using listtest::bodyText;
using listtest::rows;
using platform::state::Registry;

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

// One part type: its registered instance and the facade's, compared by address.
struct Registered {
    const char* name;
    std::function<const void*()> inRegistry; // null when not registered
    std::function<const void*(const CustomListController&)> ofFacade;
};

template <typename Part>
Registered registered(const char* name, const std::shared_ptr<Part> CustomListController::*member) {
    return {name,
            [] { return static_cast<const void*>(Registry::instance().tryFind<Part>().get()); },
            [member](const CustomListController& lists) {
                return static_cast<const void*>((lists.*member).get());
            }};
}

const QList<Registered>& partTypes() {
    using namespace corvane;
    static const QList<Registered> list{
        registered<MasterDataLists>("master data", &CustomListController::masterDataPart),
        registered<CustomerLists>("customers", &CustomListController::customerPart),
        registered<VehicleLists>("vehicles", &CustomListController::vehiclePart),
        registered<EmployeeLists>("employees", &CustomListController::employeePart),
        registered<DuePaymentLists>("due payments", &CustomListController::duePaymentPart),
        registered<CatalogueLists>("catalogue", &CustomListController::cataloguePart),
        registered<ShelfLists>("cart and wishlist", &CustomListController::shelfPart),
    };
    return list;
}

std::shared_ptr<CustomListController> registerFacade() {
    return Registry::instance().put<CustomListController>(
        [] { return std::make_shared<CustomListController>(); });
}

// Every cached list of the facade holds `count` rows.
void fill(CustomListController& lists, int count) {
    const auto some = [count](auto& list) {
        using Row = typename std::decay_t<decltype(list.get())>::value_type;
        list.assignAll(QList<Row>(count));
    };
    some(lists.businessCategoryList);
    some(lists.customerList);
    some(lists.vehicleList);
    some(lists.employeeList);
    some(lists.duePaymentList);
    some(lists.productServiceList);
    some(lists.cartProductList);
    some(lists.wishlistProductList);
}

// The row counts of every cached list, in the order fill() fills them.
QList<qsizetype> sizes(const CustomListController& lists) {
    return {lists.businessCategoryList.size(), lists.customerList.size(),
            lists.vehicleList.size(),          lists.employeeList.size(),
            lists.duePaymentList.size(),       lists.productServiceList.size(),
            lists.cartProductList.size(),      lists.wishlistProductList.size()};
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

        env.answer(QStringLiteral("cart_product_list"), rows("items", 2));
        env.answer(QStringLiteral("wishlist_product_list"), rows("items", 2));
        QVERIFY(env.run(lists.fetchCartProductList(1, true)));
        QVERIFY(env.run(lists.fetchWishlistProductList(1)));
        QCOMPARE(lists.shelfPart->cartProductList.size(), 2);
        QCOMPARE(lists.shelfPart->wishlistProductList.size(), 2);

        lists.clearAllLists();
        // The cart and the wishlist stay for the holders of the facade; their part's own clear
        // empties them.
        QCOMPARE(lists.shelfPart->cartProductList.size(), 2);
        QCOMPARE(lists.shelfPart->wishlistProductList.size(), 2);
        lists.shelfPart->cartPage.set(3);
        lists.shelfPart->clear();
        QVERIFY(lists.shelfPart->cartProductList.isEmpty());
        QVERIFY(lists.shelfPart->wishlistProductList.isEmpty());
        QCOMPARE(lists.shelfPart->cartPage.get(), 1);
        QVERIFY(lists.customerPart->customerList.isEmpty());
        QVERIFY(lists.customerPart->customerSearch.get().isEmpty());
        QVERIFY(lists.vehiclePart->vehicleList.isEmpty());
        QVERIFY(lists.employeePart->employeeList.isEmpty());
        QVERIFY(!lists.employeePart->hasMoreEmployees.get());
        QVERIFY(lists.duePaymentPart->duePaymentList.isEmpty());
        QVERIFY(lists.cataloguePart->productServiceList.isEmpty());
        QVERIFY(lists.masterDataPart->businessCategoryList.isEmpty());
    }

    void partsOfARegisteredFacade_data() {
        QTest::addColumn<int>("index");
        for (int index = 0; index < partTypes().size(); ++index)
            QTest::newRow(partTypes().at(index).name) << index;
    }
    // Each part is found in the registry on its own while its facade is registered. When the
    // facade goes, so do the registrations (the next facade makes its own parts), but the part
    // stays open for whoever still holds the facade.
    void partsOfARegisteredFacade() {
        QFETCH(int, index);
        const Registered& part = partTypes().at(index);
        // A facade that is never registered registers nothing.
        QVERIFY(part.ofFacade(*env.lists) != nullptr);
        QCOMPARE(part.inRegistry(), nullptr);

        const std::shared_ptr<CustomListController> facade = registerFacade();
        QCOMPARE(part.inRegistry(), part.ofFacade(*facade));
        QVERIFY(part.ofFacade(*facade) != part.ofFacade(*env.lists));
        // A second facade made meanwhile takes the registered parts.
        const CustomListController another;
        QCOMPARE(part.ofFacade(another), part.ofFacade(*facade));

        QVERIFY(Registry::instance().remove<CustomListController>({}, true));
        QVERIFY(facade->isClosed());
        QCOMPARE(part.inRegistry(), nullptr);
        const std::shared_ptr<CustomListController> next = registerFacade();
        QVERIFY(part.ofFacade(*next) != part.ofFacade(*facade));
        QCOMPARE(part.inRegistry(), part.ofFacade(*next));
        QVERIFY(Registry::instance().remove<CustomListController>({}, true));
    }

    // The closed facade's parts still load for the screen that holds it.
    void aClosedFacadesPartsStillLoad() {
        const std::shared_ptr<CustomListController> facade = registerFacade();
        QVERIFY(Registry::instance().remove<CustomListController>({}, true));
        QVERIFY(!facade->customerPart->isClosed());
        env.answer(QStringLiteral("customer_list"), rows("data", 2));
        QVERIFY(env.run(facade->fetchCustomers(1, true, QStringLiteral("customer"))));
        QCOMPARE(facade->customerList.size(), 2);
    }

    // A part registered before any facade is the facade's, and stays registered after it.
    void aPartRegisteredAloneIsTaken() {
        auto& registry = Registry::instance();
        const auto customers = registry.put<corvane::CustomerLists>(
            [] { return std::make_shared<corvane::CustomerLists>(); });
        const std::shared_ptr<CustomListController> facade = registerFacade();
        QCOMPARE(facade->customerPart, customers);
        QVERIFY(registry.remove<CustomListController>({}, true));
        QCOMPARE(registry.tryFind<corvane::CustomerLists>(), customers);
        QVERIFY(!customers->isClosed());
        QVERIFY(registry.remove<corvane::CustomerLists>({}, true));
    }

    // The logout takes every part's registration: those of the facade with it (its lists
    // emptied by clearAllLists, which keeps the cart and the wishlist), and a part registered
    // alone on its own, emptied by its clear (the cart and the wishlist too).
    void logoutEmptiesAndRemovesEveryPart() {
        auto& registry = Registry::instance();
        const std::shared_ptr<CustomListController> facade = registerFacade();
        fill(*facade, 2);
        LogoutCleanup::run(registry);
        QCOMPARE(sizes(*facade), (QList<qsizetype>{0, 0, 0, 0, 0, 0, 2, 2}));
        for (const Registered& part : partTypes())
            QVERIFY2(part.inRegistry() == nullptr, part.name);

        // Parts without a facade: the unregistered test facade's, registered one by one.
        fill(*env.lists, 3);
        registry.put<corvane::MasterDataLists>(env.lists->masterDataPart);
        registry.put<corvane::CustomerLists>(env.lists->customerPart);
        registry.put<corvane::VehicleLists>(env.lists->vehiclePart);
        registry.put<corvane::EmployeeLists>(env.lists->employeePart);
        registry.put<corvane::DuePaymentLists>(env.lists->duePaymentPart);
        registry.put<corvane::CatalogueLists>(env.lists->cataloguePart);
        registry.put<corvane::ShelfLists>(env.lists->shelfPart);
        LogoutCleanup::run(registry);
        QCOMPARE(sizes(*env.lists), QList<qsizetype>(8, 0));
        for (const Registered& part : partTypes())
            QVERIFY2(part.inRegistry() == nullptr, part.name);
    }
};

VELKORA_TEST(ListPartsTest)
#include "tst_list_parts.moc"
