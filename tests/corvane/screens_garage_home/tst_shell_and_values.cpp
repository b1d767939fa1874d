// The shell tab controllers (current tab, the employees' pending tab, what logout removes) and
// the texts a job card row derives from its record.
#include "corvane/controllers_home/home_test_support.h"

#include "corvane/screens/garage/first_screen_garage_controller.h"
#include "corvane/screens/garage/garage_job_card_item.h"
#include "corvane/screens/garage/job_card_item_values.h"
#include "corvane/screens/garage_employee/first_screen_employee_controller.h"
#include "corvane/screens/shop/first_screen_shop_controller.h"
#include "corvane/screens/shop_employee/first_screen_shop_employee_controller.h"
#include "corvane/utils/logout_cleanup.h"
#include "platform/state/registry.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::JobCardItemValues;
using Job = corvane::GarageShopCustomerEmployeeReminderJobCardListData;
using Assignee = corvane::GarageShopCustomerEmployeeReminderJobCardListDataAssigneemployee;

// Compares small pieces of home-screen logic with fixed expectations, without showing any widget.
// The first class drives tab controllers directly and through the process-wide registry, where an
// instance outlives the code that registered it until something removes it. The second calls
// static text functions on hand-built records and checks how they choose between fields, skip
// blanks and report a missing value. Optional types are declared as metatypes below because QTest
// carries each data column through QVariant, and a row must tell "no value" from an empty text.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(Job)

class ShellTabControllersTest : public QObject {
    Q_OBJECT
private slots:
    // The registry is a singleton, so a controller registered in one test would still be there in
    // the next. The registration test in particular relies on its first put building a fresh
    // controller.
    void cleanup() { platform::state::Registry::instance().removeAll(); }

    // changeIndex empties a pending tab equal to the new index and keeps any other.
    void employeePendingTab_data() {
        QTest::addColumn<std::optional<int>>("pending");
        QTest::addColumn<int>("index");
        QTest::addColumn<std::optional<int>>("pendingAfter");
        // Pending 3 and index 3 match, so the pending tab is used up. In the next row pending 2
        // survives a change to 3.
        QTest::newRow("same tab") << std::optional<int>(3) << 3 << std::optional<int>();
        QTest::newRow("other tab") << std::optional<int>(2) << 3 << std::optional<int>(2);
        QTest::newRow("none pending") << std::optional<int>() << 1 << std::optional<int>();
    }
    void employeePendingTab() {
        QFETCH(std::optional<int>, pending);
        QFETCH(int, index);
        QFETCH(std::optional<int>, pendingAfter);
        corvane::FirstScreenEmployeeController garage;
        corvane::FirstScreenShopEmployeeController shop;
        // The row without a pending tab calls no setter, so it also checks that a new controller
        // starts with none. Passing the empty optional on would dereference nothing.
        if (pending) {
            garage.setPendingInitialTab(*pending);
            shop.setPendingInitialTab(*pending);
        }
        // Both employee controllers get the same steps and must agree, so a change to the rule in
        // one of them has to be made in the other as well.
        garage.changeIndex(index);
        shop.changeIndex(index);
        QCOMPARE(garage.currentIndex.get(), index);
        QCOMPARE(garage.pendingInitialTab.get(), pendingAfter);
        QCOMPARE(shop.currentIndexValue(), index);
        QCOMPARE(shop.pendingInitialTab.get(), pendingAfter);
    }

    void ownersStartAtZeroAndFollowChangeIndex() {
        corvane::FirstScreenGarageController garage;
        corvane::FirstScreenShopController shop;
        QCOMPARE(garage.currentIndex.get(), 0);
        int notices = 0;
        // The index goes 0, 1, 1: the second call sets the value already held and must not notify,
        // so the count ends at 1 and not 2.
        auto watch = garage.currentIndex.listen([&notices](const int&) { ++notices; });
        garage.changeIndex(1);
        garage.changeIndex(1);
        shop.changeIndex(3);
        QCOMPARE(garage.currentIndex.get(), 1);
        QCOMPARE(notices, 1);
        QCOMPARE(shop.currentIndex.get(), 3);
    }

    // Logout removes the owners' controllers (also the permanent registrations); the
    // employees' stay for the next shell of the same role.
    void logoutRemovesTheOwnerControllers() {
        auto& registry = platform::state::Registry::instance();
        registry.put<corvane::FirstScreenGarageController>(
            [] { return std::make_shared<corvane::FirstScreenGarageController>(); }, {}, true);
        registry.put<corvane::FirstScreenShopController>(
            [] { return std::make_shared<corvane::FirstScreenShopController>(); }, {}, true);
        // Registered with the same flags as the two owners' controllers, so its survival shows
        // that logout removes chosen types and does not empty the registry.
        registry.put<corvane::FirstScreenEmployeeController>(
            [] { return std::make_shared<corvane::FirstScreenEmployeeController>(); }, {}, true);
        // Both steps must have an action bound before the run. Checking this first separates a
        // step that was never bound from one that ran and failed to remove its controller.
        QVERIFY(corvane::LogoutCleanup::isBound(corvane::LogoutCleanup::Step::FirstScreenGarage));
        QVERIFY(corvane::LogoutCleanup::isBound(corvane::LogoutCleanup::Step::FirstScreenShop));
        corvane::LogoutCleanup::run(registry);
        QVERIFY(!registry.isRegistered<corvane::FirstScreenGarageController>());
        QVERIFY(!registry.isRegistered<corvane::FirstScreenShopController>());
        QVERIFY(registry.isRegistered<corvane::FirstScreenEmployeeController>());
    }

    // A second registration keeps the first instance, so a rebuilt shell keeps its tab.
    void registrationKeepsTheEarlierInstance() {
        auto& registry = platform::state::Registry::instance();
        const auto first = registry.put<corvane::FirstScreenGarageController>(
            [] { return std::make_shared<corvane::FirstScreenGarageController>(); }, {}, true);
        // A new controller starts at 0, so reading 4 through the second handle can only mean that
        // the second factory's result was not used.
        first->changeIndex(4);
        const auto again = registry.put<corvane::FirstScreenGarageController>(
            [] { return std::make_shared<corvane::FirstScreenGarageController>(); }, {}, true);
        QCOMPARE(again->currentIndex.get(), 4);
    }
};

// Needs no cleanup slot: the functions under test are static and work on records that each test
// builds for itself.
class JobCardValuesTest : public QObject {
    Q_OBJECT
private slots:
    void texts_data() {
        QTest::addColumn<Job>("job");
        QTest::addColumn<QString>("status");
        QTest::addColumn<std::optional<QString>>("number");
        QTest::addColumn<std::optional<QString>>("names");
        QTest::addColumn<QString>("bill");
        // QTest compares the streamed type with the column type at run time. A bare literal
        // arrives as QString, which suits the status and bill columns but not the optional ones,
        // hence this wrapper.
        const auto text = [](const char* t) {
            return std::optional<QString>(QString::fromUtf8(t));
        };
        // Status and bill fall back to a text to show, "Unknown" and "0", while number and names
        // stay without a value instead of becoming empty strings.
        QTest::newRow("empty record")
            << Job{} << "Unknown" << std::optional<QString>() << std::optional<QString>() << "0";
        // All three numbers are set, so this row fixes the order of preference. The amount 450.0
        // also shows that a whole bill is written without decimals.
        QTest::newRow("invoice wins")
            << Job{.invoiceNumber = "INV 9",
                   .estimateNumber = "EST 4",
                   .jobCardNumber = "JC 1",
                   .status = "Ready",
                   .billAmount = 450.0}
            << "Ready" << text("INV 9") << std::optional<QString>() << "450";
        // The invoice number is present but empty, and must count as missing; testing only whether
        // the optional has a value would return "" here. The fraction in 450.5 is kept.
        QTest::newRow("estimate when invoice empty")
            << Job{.invoiceNumber = "",
                   .estimateNumber = "EST 4",
                   .jobCardNumber = "JC 1",
                   .billAmount = 450.5}
            << "Unknown" << text("EST 4") << std::optional<QString>() << "450.5";
        // An assignee list that is present but empty gives no names value, the same result as the
        // absent list in the first row.
        QTest::newRow("job card number when both empty")
            << Job{.invoiceNumber = "",
                   .estimateNumber = "",
                   .jobCardNumber = "JC 1",
                   .assigneemployee = QList<Assignee>{}}
            << "Unknown" << text("JC 1") << std::optional<QString>() << "0";
        // The blank name sits between two filled ones, so the expected text has a single
        // separator; joining before filtering would leave two in a row.
        QTest::newRow("empty assignee name skipped")
            << Job{.assigneemployee = QList<Assignee>{{.employeeId = 3, .employeeName = "Ravi"},
                                                      {.employeeId = 4, .employeeName = ""},
                                                      {.employeeId = 5, .employeeName = "Asha"}}}
            << "Unknown" << std::optional<QString>() << text("Ravi, Asha") << "0";
    }
    void texts() {
        QFETCH(Job, job);
        QFETCH(QString, status);
        QFETCH(std::optional<QString>, number);
        QFETCH(std::optional<QString>, names);
        QFETCH(QString, bill);
        QCOMPARE(JobCardItemValues::status(job), status);
        QCOMPARE(JobCardItemValues::documentNumber(job), number);
        QCOMPARE(JobCardItemValues::assignedEmployeeNames(job), names);
        QCOMPARE(JobCardItemValues::billAmountText(job), bill);
    }

    void customerFieldsComeFromTheShopCustomer() {
        Job job;
        // With no customer on the record the getters return no value, so a caller can ask without
        // checking for the customer first.
        QCOMPARE(JobCardItemValues::customerName(job), std::optional<QString>());
        QCOMPARE(JobCardItemValues::ownerImage(job), std::optional<QString>());
        job.shopcustomer = corvane::GarageShopCustomerEmployeeReminderJobCardListDataShopcustomer{
            .username = "Meera", .countryCode = "91", .phoneno = "98200", .email = "m@x.in"};
        // Two images are given so that the choice matters: the owner image is the first in the
        // list.
        job.shopcustomer->userImages =
            QList<corvane::GarageShopCustomerEmployeeReminderJobCardListDataShopcustomerUserImages>{
                {.imageUrl = "https://img/1.png"}, {.imageUrl = "https://img/2.png"}};
        QCOMPARE(JobCardItemValues::customerName(job), std::optional<QString>("Meera"));
        QCOMPARE(JobCardItemValues::customerPhone(job), std::optional<QString>("98200"));
        QCOMPARE(JobCardItemValues::customerCountryCode(job), std::optional<QString>("91"));
        QCOMPARE(JobCardItemValues::customerEmail(job), std::optional<QString>("m@x.in"));
        QCOMPARE(JobCardItemValues::ownerImage(job), std::optional<QString>("https://img/1.png"));
    }

    // Ids above 0, once each, in the order chosen.
    void distinctEmployees() {
        using E = corvane::EmployeeListData;
        // Traced through: 7 is kept, the entry without an id is dropped, 3 is kept, the second 7
        // is a duplicate and 0 is not above 0, which leaves 7, 3.
        const QList<E> chosen{E{.id = 7}, E{}, E{.id = 3}, E{.id = 7}, E{.id = 0}};
        QList<qint64> ids;
        // Dereferencing the id relies on distinctEmployees having dropped entries that carry none.
        for (const E& e : corvane::GarageJobCardItem::distinctEmployees(chosen))
            ids.append(*e.id);
        QCOMPARE(ids, QList<qint64>({7, 3}));
    }
};

// The moc include after these lines is needed because the Q_OBJECT classes are defined in this
// source file and not in a header.
VELKORA_TEST(ShellTabControllersTest)
VELKORA_TEST(JobCardValuesTest)
#include "tst_shell_and_values.moc"
