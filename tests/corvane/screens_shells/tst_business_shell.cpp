// The business shells on "/garage", "/shop", "/employee" and "/shopEmployee": bar clicks
// (re-click scroll and refresh, the profile gate, "App Share" and its failure), the lazy stack,
// the initial tab per role (pending tabs, the shop roles' second reading 100 ms later), the tab
// preparations, the garage owner's job card draft on leaving the Job Card tab, the back policy
// per role, the bar turning into a rail on wide windows, and the Job Card tab opened after a
// job card left before its answer came.
#include "shell_fixture.h"

#include "corvane/pages/job_sheet_form_route.h"
#include "corvane/screens/garage/employee_home.h"
#include "corvane/screens/garage/garage_home.h"
#include "corvane/screens/home/shell_pending_tab.h"
#include "corvane/screens/shop/shop_home.h"
#include "corvane/screens/shop_employee/shop_employee_home.h"
#include "corvane/utils/bottom_bar_items.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_form.h"
#include "corvane/widget/screen/productservice/ui/shop_product_service_list.h"
#include "corvane/widget/screen/shop/generic_shop_screen.h"
#include "platform/async/completion.h"
#include "platform/services/fakes/fake_host_channels.h"
#include "platform/services/host_channels.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QPointer>

using shelltest::ShellFixture;
using shelltest::spinUntil;

Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

// A shell whose Job Card preparation waits until the test opens its gate.
class SlowPreparationShell final : public corvane::BusinessShell {
public:
    SlowPreparationShell()
        : BusinessShell({}, nullptr) {
        corvane::ShellRole role;
        role.loginType = QStringLiteral("garage");
        role.barTexts = corvane::BottomBarItems::bottomBarTextsGarage();
        role.barIcons = corvane::BottomBarItems::bottomBarIconsGarage();
        role.currentIndex = &index;
        role.makeScreen = [](int) { return new QWidget(); };
        role.prepareTab = [gate = gate](int tab) { return waitAtJobCard(tab, gate); };
        start(std::move(role));
    }

    platform::state::Rx<int> index{0};
    std::shared_ptr<platform::async::detail::Completion> gate =
        std::make_shared<platform::async::detail::Completion>();

private:
    static QCoro::Task<> waitAtJobCard(int tab,
                                       std::shared_ptr<platform::async::detail::Completion> gate) {
        if (tab == kJobCardIndex)
            co_await platform::async::detail::Completion::wait(gate);
    }
};

corvane::GetBranchListBranchs branchWithMain(qint64 id, int mainBranchId) {
    corvane::GetBranchListBranchs branch;
    branch.id = id;
    if (mainBranchId >= 0)
        branch.mainBranchId = boost::json::value(mainBranchId);
    return branch;
}

} // namespace

class BusinessShellTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    // A job card opened from the home list and left before its answer came, then the Job Card
    // tab: what is typed into the tab's vehicle search stays when the old card's answer lands.
    void typedVehicleSearchOutlivesLeftCardsLoad_data() {
        QTest::addColumn<bool>("tabBuiltBefore");
        QTest::newRow("tab built now") << false;
        QTest::newRow("tab built before") << true;
    }
    void typedVehicleSearchOutlivesLeftCardsLoad() {
        QFETCH(bool, tabBuiltBefore);
        ShellFixture f;
        QVERIFY(f.homeLoaded());
        if (tabBuiltBefore) {
            f.tap(2);
            f.tap(0);
        }
        corvane::GenericJobsheetController& c = f.jobsheet();
        f.env.server.queueAnswer(
            QStringLiteral("/api/garage_shop_jobcard_list"),
            testsupport::FakeAnswer::json(
                R"({"status":1,"data":[{"id":7,"vehicle_id":3,"meter_reading":"100"}]})")
                .heldBack());
        // Opened as the home list opens a job card.
        c.resetForm();
        c.isEditMode.set(true);
        f.navigator.push(
            [](const platform::nav::RouteSettings& s) {
                return corvane::jobSheetFormRoute(QStringLiteral("/jobsheet-form")).page(s);
            },
            QStringLiteral("/jobsheet-form"),
            QVariantMap{{QStringLiteral("jobSheetId"), QStringLiteral("7")},
                        {QStringLiteral("vehicleId"), QStringLiteral("3")},
                        {QStringLiteral("showVehicleSection"), true}});
        QVERIFY(f.env.server.waitForHeld(QStringLiteral("/api/garage_shop_jobcard_list"), 1));
        QVERIFY(f.navigator.back());
        f.settle();
        f.tap(2);
        QCOMPARE(f.index(), 2);
        auto* form = qobject_cast<corvane::JobSheetForm*>(f.shell()->screenAt(2));
        QVERIFY(form);
        auto* box =
            form->findChild<corvane::CustomSearchField*>(QStringLiteral("vehicleSearchField"));
        QVERIFY(box);
        QTest::keyClicks(box->editor(), QStringLiteral("MH"));
        f.settle();
        QCOMPARE(c.vehicleNumberController.text(), QStringLiteral("MH"));

        QVERIFY(f.env.server.releaseHeld(QStringLiteral("/api/garage_shop_jobcard_list")));
        QVERIFY(f.env.server.roundTrip());
        f.settle();
        auto* shown =
            form->findChild<corvane::CustomSearchField*>(QStringLiteral("vehicleSearchField"));
        QVERIFY(shown);
        QCOMPARE(shown->editor()->text(), QStringLiteral("MH"));
        QCOMPARE(c.vehicleNumberController.text(), QStringLiteral("MH"));
        // The new job card stays new: a save would not overwrite the left one.
        QCOMPARE(c.selectedJobsheetId.get(), std::optional<QString>());
        QVERIFY(!c.isEditMode.get());
        QVERIFY(!c.isLoading.get());
        QVERIFY(!c.isPopulatingForm.get());
    }

    void reclicks_data() {
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<QList<int>>("gaps");
        QTest::addColumn<int>("refreshes");
        QTest::addColumn<bool>("armed");
        QTest::newRow("first re-click scrolls") << QList<int>{0} << QList<int>{0} << 0 << true;
        QTest::newRow("second within 300 ms refreshes")
            << QList<int>{0, 0} << QList<int>{0, 299} << 1 << false;
        QTest::newRow("second at 300 ms scrolls")
            << QList<int>{0, 0} << QList<int>{0, 300} << 0 << true;
        QTest::newRow("third scrolls again")
            << QList<int>{0, 0, 0} << QList<int>{0, 100, 50} << 1 << true;
        QTest::newRow("a click elsewhere starts over")
            << QList<int>{0, 4, 0, 0} << QList<int>{0, 10, 10, 10} << 0 << true;
    }
    void reclicks() {
        QFETCH(QList<int>, items);
        QFETCH(QList<int>, gaps);
        QFETCH(int, refreshes);
        QFETCH(bool, armed);
        ShellFixture f;
        QVERIFY(f.homeLoaded());
        const int before = f.requests("garage_shop_dashboard_overview");
        for (int i = 0; i < items.size(); ++i) {
            f.env.clock.advance(gaps.at(i));
            f.tap(items.at(i));
        }
        if (refreshes > 0) {
            QVERIFY(spinUntil([&] {
                return f.requests("garage_shop_dashboard_overview") == before + refreshes;
            }));
        }
        f.settle();
        QCOMPARE(f.requests("garage_shop_dashboard_overview"), before + refreshes);
        QCOMPARE(f.shell()->lastTapTime().has_value(), armed);
        QCOMPARE(f.index(), 0);
    }

    void reclickOnJobCardDoesNothing() {
        ShellFixture f;
        QVERIFY(f.homeLoaded());
        f.tap(2);
        QCOMPARE(f.index(), 2);
        QPointer<QWidget> form = f.shell()->screenAt(2);
        // A typed owner name survives: no re-click prepares (resets) the form again.
        f.jobsheet().ownerName().setText(QStringLiteral("Ravi"));
        f.tap(2);
        f.env.clock.advance(50);
        f.tap(2);
        QCOMPARE(f.index(), 2);
        QCOMPARE(f.shell()->screenAt(2), form.data());
        QCOMPARE(f.jobsheet().ownerName().text(), QStringLiteral("Ravi"));
    }

    void profileGate_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<std::optional<qint64>>("step");
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("opens");
        const std::optional<qint64> none;
        for (const int item : {0, 1, 2, 4}) {
            const QByteArray name = QByteArray::number(item);
            QTest::newRow(("step 3, item " + name).constData())
                << "/garage" << std::optional<qint64>(3) << item << (item == 4);
            QTest::newRow(("step 4, item " + name).constData())
                << "/garage" << std::optional<qint64>(4) << item << true;
            QTest::newRow(("not loaded, item " + name).constData())
                << "/garage" << none << item << true;
            // The other shells remember the item before the gate holds it back.
            QTest::newRow(("shop, step 3, item " + name).constData())
                << "/shop" << std::optional<qint64>(3) << item << (item == 4);
            QTest::newRow(("shop employee, step 4, item " + name).constData())
                << "/shopEmployee" << std::optional<qint64>(4) << item << true;
        }
    }
    void profileGate() {
        QFETCH(QString, route);
        QFETCH(std::optional<qint64>, step);
        QFETCH(int, item);
        QFETCH(bool, opens);
        ShellFixture f({}, 900, route);
        QVERIFY(f.homeLoaded());
        // Start away from the item clicked (Home starts on Dashboard).
        const int start = item == 0 ? 4 : 0;
        f.tap(start);
        QCOMPARE(f.index(), start);
        f.home().suppressProfileDialog.set(false);
        f.home().currentStep = step;
        f.tap(item);
        QCOMPARE(f.index(), opens ? item : start);
        const bool visitsFirst = route != QLatin1String("/garage");
        QCOMPARE(f.shell()->visitedTabs().contains(item), opens || item == 0 || visitsFirst);
        if (!opens) {
            QVERIFY(spinUntil([&f] { return f.overlays->modalCount() > 0; }));
            f.navigator.back();
            QVERIFY(spinUntil([&f] { return f.overlays->modalCount() == 0; }));
        }
        f.settle();
        QCOMPARE(f.overlays->modalCount(), 0);
    }

    void appShareChangesNothing_data() {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("toast");
        QTest::newRow("clipboard") << false << "App link copied to the clipboard";
        QTest::newRow("share fails")
            << true << "Share Error: Failed to share app. Please try again.";
    }
    void appShareChangesNothing() {
        QFETCH(bool, fails);
        QFETCH(QString, toast);
        ShellFixture f;
        QVERIFY(f.homeLoaded());
        if (fails)
            f.env.fakes.hostChannels->setOtherFailure(
                QString(platform::services::host_channel::nativeShare), QStringLiteral("share"),
                QStringLiteral("no sheet"));
        // Armed re-click memory, a step-3 profile: neither matters to "App Share".
        f.tap(0);
        f.home().currentStep = 3;
        const QSet<int> visited = f.shell()->visitedTabs();
        testsupport::LogCapture log;
        f.tap(3);
        QVERIFY(spinUntil([&] { return f.toast().contains(toast); }));
        QCOMPARE(f.index(), 0);
        QCOMPARE(f.shell()->visitedTabs(), visited);
        QVERIFY(f.shell()->lastTapTime().has_value());
        QCOMPARE(log.joined().contains(QStringLiteral("Error sharing app: no sheet")), fails);
        QCOMPARE(f.shell()->businessNameForShare(), QStringLiteral("Velkora"));
    }

    void lazyStack_data() {
        QTest::addColumn<QString>("route");
        for (const char* route : {"/garage", "/shop", "/employee", "/shopEmployee"})
            QTest::newRow(route) << QString::fromLatin1(route);
    }
    void lazyStack() {
        QFETCH(QString, route);
        ShellFixture f({}, 900, route);
        QVERIFY(f.homeLoaded());
        // Reached only by changeIndex: dropped when another tab shows, made anew later.
        f.changeIndex(5);
        QVERIFY(f.shell()->screenAt(5) != nullptr);
        QPointer<QWidget> customers = f.shell()->screenAt(5);
        f.tap(0);
        QCOMPARE(f.index(), 0);
        QVERIFY(f.shell()->screenAt(5) == nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(customers.isNull());
        // Visited through the bar: the same screen comes back.
        f.tap(1);
        QPointer<QWidget> market = f.shell()->screenAt(1);
        QVERIFY(market != nullptr);
        f.tap(0);
        QCOMPARE(f.shell()->screenAt(1), market.data());
        f.tap(1);
        QCOMPARE(f.shell()->screenAt(1), market.data());
        // Screens never shown are never made.
        QVERIFY(f.shell()->screenAt(7) == nullptr);
    }

    // Each role's bar and the screens its first three items show.
    void screensPerRole_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("screens");
        QTest::newRow("garage owner")
            << "/garage" << corvane::BottomBarItems::bottomBarTextsGarage()
            << QStringList{"corvane::GarageHome", "corvane::GenericShopScreen",
                           "corvane::JobSheetForm"};
        QTest::newRow("shop owner")
            << "/shop" << corvane::BottomBarItems::bottomBarTextsShop()
            << QStringList{"corvane::ShopHome", "corvane::ShopProductServiceList",
                           "corvane::JobSheetForm"};
        QTest::newRow("garage employee")
            << "/employee" << corvane::BottomBarItems::bottomBarTextsGarageEmployee()
            << QStringList{"corvane::EmployeeHome", "corvane::AttendanceScreen",
                           "corvane::JobSheetForm"};
        QTest::newRow("shop employee")
            << "/shopEmployee" << corvane::BottomBarItems::bottomBarTextsShopEmployee()
            << QStringList{"corvane::ShopEmployeeHome", "corvane::AttendanceScreen",
                           "corvane::JobSheetForm"};
    }
    void screensPerRole() {
        QFETCH(QString, route);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, screens);
        ShellFixture f({}, 900, route);
        QVERIFY(f.homeLoaded());
        QStringList shownTexts;
        for (int i = 0; i < corvane::ShellNavBar::kItemCount; ++i)
            shownTexts << f.bar()->itemLabel(i)->text();
        QCOMPARE(shownTexts, texts);
        QStringList made;
        for (int i = 0; i < 3; ++i) {
            f.tap(i);
            QCOMPARE(f.index(), i);
            made << QString::fromLatin1(f.shell()->screenAt(i)->metaObject()->className());
        }
        QCOMPARE(made, screens);
        // The job card form shows the vehicle block on the garage side only.
        auto* form = qobject_cast<corvane::JobSheetForm*>(f.shell()->screenAt(2));
        QCOMPARE(form->params().showVehicleSection,
                 route == QLatin1String("/garage") || route == QLatin1String("/employee"));
    }

    // The tab shown after the first frame. "previous": the shell controller's index before the
    // shell is made (it outlives the shell); "pending": the employee controllers' pending tab.
    void initialTab_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("pending");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("visited");
        QTest::addColumn<bool>("handled");
        const QVariant none;
        const QVariant zero(QVariantMap{{"initialTab", 0}});
        const QVariant two(QVariantMap{{"initialTab", 2}});
        const QVariant textTwo(QVariantMap{{"initialTab", "2"}});
        QTest::newRow("garage, no arguments") << "/garage" << none << 6 << -1 << 0 << true << true;
        QTest::newRow("garage, 0") << "/garage" << zero << 6 << -1 << 0 << true << true;
        QTest::newRow("garage, 2") << "/garage" << two << 0 << -1 << 2 << true << true;
        QTest::newRow("garage, text 2") << "/garage" << textTwo << 0 << -1 << 0 << true << true;
        QTest::newRow("garage, 5") << "/garage" << QVariant(QVariantMap{{"initialTab", 5}}) << 0
                                   << -1 << 5 << true << true;
        QTest::newRow("garage, not a map")
            << "/garage" << QVariant(2) << 0 << -1 << 0 << true << true;
        // The others keep the index without a tab named, and never count it as visited.
        QTest::newRow("shop, no arguments") << "/shop" << none << 6 << -1 << 6 << false << false;
        QTest::newRow("shop, 0") << "/shop" << zero << 6 << -1 << 0 << true << true;
        QTest::newRow("shop, 2") << "/shop" << two << 0 << -1 << 2 << false << true;
        QTest::newRow("shop, text 2") << "/shop" << textTwo << 0 << -1 << 0 << true << false;
        QTest::newRow("employee, no arguments")
            << "/employee" << none << 6 << -1 << 6 << false << false;
        QTest::newRow("employee, 2") << "/employee" << two << 0 << 3 << 2 << false << true;
        QTest::newRow("employee, text 2, pending 3")
            << "/employee" << textTwo << 0 << 3 << 3 << false << true;
        QTest::newRow("employee, pending 3") << "/employee" << none << 0 << 3 << 3 << false << true;
        QTest::newRow("shop employee, no arguments")
            << "/shopEmployee" << none << 6 << -1 << 6 << false << false;
        QTest::newRow("shop employee, 0")
            << "/shopEmployee" << zero << 6 << -1 << 0 << true << true;
        QTest::newRow("shop employee, pending 3")
            << "/shopEmployee" << none << 0 << 3 << 3 << false << true;
    }
    void initialTab() {
        QFETCH(QString, route);
        QFETCH(QVariant, arguments);
        QFETCH(int, previous);
        QFETCH(int, pending);
        QFETCH(int, tab);
        QFETCH(bool, visited);
        QFETCH(bool, handled);
        ShellFixture f(arguments, 900, route, [&] {
            // An earlier shell of the role left its controller behind at `previous`.
            auto& registry = platform::state::Registry::instance();
            if (route == QLatin1String("/employee")) {
                auto tabs = registry.put<corvane::FirstScreenEmployeeController>(
                    [] { return std::make_shared<corvane::FirstScreenEmployeeController>(); }, {},
                    true);
                tabs->currentIndex.set(previous);
                if (pending >= 0)
                    tabs->setPendingInitialTab(pending);
            } else if (route == QLatin1String("/shopEmployee")) {
                auto tabs = registry.put<corvane::FirstScreenShopEmployeeController>(
                    [] { return std::make_shared<corvane::FirstScreenShopEmployeeController>(); },
                    {}, true);
                tabs->currentIndex.set(previous);
                if (pending >= 0)
                    tabs->setPendingInitialTab(pending);
            } else if (route == QLatin1String("/shop")) {
                registry
                    .put<corvane::FirstScreenShopController>(
                        [] { return std::make_shared<corvane::FirstScreenShopController>(); }, {},
                        true)
                    ->currentIndex.set(previous);
            } else {
                registry
                    .put<corvane::FirstScreenGarageController>(
                        [] { return std::make_shared<corvane::FirstScreenGarageController>(); }, {},
                        true)
                    ->currentIndex.set(previous);
            }
        });
        QCOMPARE(f.shell()->initialTabHandled(), handled);
        QCOMPARE(f.index(), tab);
        QCOMPARE(f.shell()->visitedTabs().contains(tab), visited);
        QVERIFY(f.shell()->screenAt(tab) != nullptr);
        QCOMPARE(f.bar()->currentIndex(), tab);
        // A pending tab is read once: the change to it empties it.
        if (pending >= 0 && tab == pending) {
            auto& registry = platform::state::Registry::instance();
            const std::optional<int> left =
                route == QLatin1String("/employee")
                    ? registry.find<corvane::FirstScreenEmployeeController>()
                          ->pendingInitialTab.get()
                    : registry.find<corvane::FirstScreenShopEmployeeController>()
                          ->pendingInitialTab.get();
            QVERIFY(!left.has_value());
        }
        // 100 ms on, the step is over whatever came of it.
        f.env.clock.advance(100);
        f.settle();
        QVERIFY(f.shell()->initialTabHandled());
        QCOMPARE(f.index(), tab);
    }

    // Without a tab at the first frame, the shop roles read the route's argument once more
    // 100 ms later; the garage employee does not.
    void lateArgument_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("arrivesAtMs");
        QTest::addColumn<int>("tab");
        QTest::newRow("shop, within 100 ms") << "/shop" << 60 << 2;
        QTest::newRow("shop, after 100 ms") << "/shop" << 120 << 0;
        QTest::newRow("shop employee, within 100 ms") << "/shopEmployee" << 99 << 2;
        QTest::newRow("garage employee, within 100 ms") << "/employee" << 60 << 0;
    }
    void lateArgument() {
        QFETCH(QString, route);
        QFETCH(int, arrivesAtMs);
        QFETCH(int, tab);
        ShellFixture f({}, 900, route);
        QVERIFY(!f.shell()->initialTabHandled());
        QCOMPARE(f.index(), 0);
        f.jobsheet().isEditMode.set(true);
        f.env.clock.advance(arrivesAtMs);
        f.shell()->setRouteArguments(QVariantMap{{"initialTab", 2}});
        f.env.clock.advance(200);
        f.settle();
        QVERIFY(f.shell()->initialTabHandled());
        QCOMPARE(f.index(), tab);
        QVERIFY(!f.shell()->visitedTabs().contains(2));
        // Tab 2 as the initial tab starts a new job card.
        QCOMPARE(f.jobsheet().isEditMode.get(), tab != 2);
    }

    // Entering the Job Card tab starts a new job card; through the bar the reminder and
    // category lists are fetched too, as the initial tab they are not.
    void jobCardPreparation_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("byBar");
        for (const char* route : {"/garage", "/shop", "/employee", "/shopEmployee"}) {
            QTest::newRow((QByteArray(route) + ", bar").constData())
                << QString::fromLatin1(route) << true;
            QTest::newRow((QByteArray(route) + ", initial tab").constData())
                << QString::fromLatin1(route) << false;
        }
    }
    void jobCardPreparation() {
        QFETCH(QString, route);
        QFETCH(bool, byBar);
        ShellFixture f(
            byBar ? QVariant() : QVariant(QVariantMap{{"initialTab", 2}}), 900, route, [] {
                auto jobsheet =
                    platform::state::Registry::instance().put<corvane::GenericJobsheetController>(
                        [] { return std::make_shared<corvane::GenericJobsheetController>(); }, {},
                        true);
                jobsheet->isEditMode.set(true);
                jobsheet->selectedJobsheetId.set(QStringLiteral("9"));
                // The shell's branch controller loads the business categories only into an
                // empty cache: with one cached, every "categorylist" below is the job card's.
                auto lists =
                    platform::state::Registry::instance().put<corvane::CustomListController>(
                        [] { return std::make_shared<corvane::CustomListController>(); }, {}, true);
                corvane::CategoryData cached;
                cached.id = 1;
                cached.name = QStringLiteral("Services");
                lists->businessCategoryList.assignAll({cached});
            });
        QVERIFY(f.homeLoaded());
        if (byBar) {
            QVERIFY(f.jobsheet().isEditMode.get());
            f.tap(2);
        }
        QCOMPARE(f.index(), 2);
        QVERIFY(!f.jobsheet().isEditMode.get());
        QVERIFY(!f.jobsheet().selectedJobsheetId.get().has_value());
        // (The form asks for the reminder lists itself; the filter categories are the shell's.)
        // The fetches are not awaited by the tab: wait for them to reach the server.
        if (byBar) {
            QVERIFY(spinUntil([&] {
                return f.requests("categorylist") > 0 && f.requests("reminder_month_list") > 0 &&
                       f.requests("reminder_km_list") > 0;
            }));
        } else {
            f.settle();
            QCOMPARE(f.requests("categorylist"), 0);
        }
    }

    // The shop owner's Marketplace item empties the shared marketplace list and loads page 1.
    void shopMarketplacePreparation() {
        ShellFixture f({}, 900, QStringLiteral("/shop"));
        f.env.answer("garage_customer_shop_product_list", R"({"status": 1, "data": []})");
        QVERIFY(f.homeLoaded());
        const auto lists =
            platform::state::Registry::instance().find<corvane::CustomListController>();
        lists->productServicePage.set(4);
        lists->hasMoreProductServices.set(false);
        f.tap(1);
        QCOMPARE(f.index(), 1);
        QCOMPARE(lists->productServicePage.get() <= 1, true);
        QVERIFY(spinUntil([&] { return f.requests("garage_customer_shop_product_list") == 1; }));
        const auto sent = f.env.requestsTo(QStringLiteral("garage_customer_shop_product_list"));
        QVERIFY(sent.first().isJson());
        QCOMPARE(sent.first().json().as_object().at("page").to_number<int>(), 1);
    }

    void jobCardDraftOnLeaving_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("saves");
        QTest::newRow("bar") << "/garage"
                             << "bar" << 1;
        QTest::newRow("back") << "/garage"
                              << "back" << 1;
        QTest::newRow("changeIndex") << "/garage"
                                     << "changeIndex" << 0;
        // Only the garage owner keeps a draft.
        QTest::newRow("shop, bar") << "/shop"
                                   << "bar" << 0;
        QTest::newRow("garage employee, back") << "/employee"
                                               << "back" << 0;
        QTest::newRow("shop employee, bar") << "/shopEmployee"
                                            << "bar" << 0;
    }
    void jobCardDraftOnLeaving() {
        QFETCH(QString, route);
        QFETCH(QString, how);
        QFETCH(int, saves);
        ShellFixture f({}, 900, route);
        QVERIFY(f.homeLoaded());
        f.tap(2);
        QCOMPARE(f.index(), 2);
        f.jobsheet().ownerName().setText(QStringLiteral("Ravi Kumar"));
        if (how == QLatin1String("bar"))
            f.tap(0);
        else if (how == QLatin1String("back"))
            QVERIFY(!testsupport::runTask(f.shell()->handleBack()));
        else
            f.changeIndex(0);
        QCOMPARE(f.index(), 0);
        if (saves > 0)
            QVERIFY(spinUntil([&] { return f.requests("garage_shop_jobcard_create") == saves; }));
        f.settle();
        QCOMPARE(f.requests("garage_shop_jobcard_create"), saves);
    }

    void backPerTab_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("tab");
        for (const char* route : {"/garage", "/shop", "/employee", "/shopEmployee"}) {
            for (const int tab : {0, 1, 2, 4, 5}) {
                QTest::newRow(QStringLiteral("%1, tab %2")
                                  .arg(QString::fromLatin1(route))
                                  .arg(tab)
                                  .toLatin1()
                                  .constData())
                    << QString::fromLatin1(route) << tab;
            }
        }
    }
    void backPerTab() {
        QFETCH(QString, route);
        QFETCH(int, tab);
        ShellFixture f({}, 900, route);
        QVERIFY(f.homeLoaded());
        f.changeIndex(tab);
        // Never leaves on the first back: any tab but Home goes Home.
        QVERIFY(!testsupport::runTask(f.shell()->handleBack()));
        QCOMPARE(f.index(), 0);
        if (tab == 0) {
            QVERIFY(
                spinUntil([&] { return f.toast() == QStringLiteral("Press back again to exit"); }));
            // A second back on Home within two seconds lets the app close.
            f.env.clock.advance(500);
            QVERIFY(testsupport::runTask(f.shell()->handleBack()));
        }
    }

    // The garage owner's back goes Home through the bar's checks; the others change the index.
    void backFromOtherTabAndTheProfileGate_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("after");
        QTest::newRow("garage owner") << "/garage" << 4;
        QTest::newRow("shop owner") << "/shop" << 0;
        QTest::newRow("garage employee") << "/employee" << 0;
        QTest::newRow("shop employee") << "/shopEmployee" << 0;
    }
    void backFromOtherTabAndTheProfileGate() {
        QFETCH(QString, route);
        QFETCH(int, after);
        ShellFixture f({}, 900, route);
        QVERIFY(f.homeLoaded());
        f.tap(4);
        f.home().suppressProfileDialog.set(false);
        f.home().currentStep = 3;
        QVERIFY(!testsupport::runTask(f.shell()->handleBack()));
        QCOMPARE(f.index(), after);
        if (after == 4)
            QVERIFY(spinUntil([&f] { return f.overlays->modalCount() > 0; }));
        f.settle();
        QCOMPARE(f.overlays->modalCount() > 0, after == 4);
    }

    void barTurnsIntoRail() {
        ShellFixture f;
        QVERIFY(f.homeLoaded());
        f.tap(4);
        QVERIFY(!f.bar()->isRail());
        QVERIFY(f.bar()->geometry().top() > f.shell()->height() / 2);
        f.window.resize(1200, 800);
        QVERIFY(spinUntil([&] { return f.bar()->isRail(); }));
        QCOMPARE(f.bar()->geometry().left(), 0);
        QVERIFY(spinUntil([&] { return f.bar()->height() > f.shell()->height() / 2; }));
        QCOMPARE(f.index(), 4);
        QCOMPARE(f.bar()->currentIndex(), 4);
        // The rail's items work as the bar's.
        f.tap(1);
        QCOMPARE(f.index(), 1);
        f.window.resize(1023, 800);
        QVERIFY(spinUntil([&] { return !f.bar()->isRail(); }));
        QCOMPARE(f.index(), 1);
    }

    // The Job Card label is no click target; only the round button is.
    void jobCardLabelIsNoTarget() {
        ShellFixture f;
        QVERIFY(f.homeLoaded());
        QLabel* label = f.bar()->itemLabel(2);
        QVERIFY(label != nullptr && label->isVisible());
        QTest::mouseClick(label, Qt::LeftButton);
        f.settle();
        QCOMPARE(f.index(), 0);
        QTest::mouseClick(f.bar()->itemButton(2), Qt::LeftButton);
        f.settle();
        QCOMPARE(f.index(), 2);
    }

    // A slow Job Card preparation, then a click on Home: the newer click decides, so Home stays
    // when the preparation ends.
    void slowJobCardPreparationThenHome() {
        SlowPreparationShell shell;
        shell.resize(900, 700);
        shell.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shell));
        QVERIFY(spinUntil([&] { return shell.initialTabHandled(); }));
        QTest::mouseClick(shell.navBar()->itemButton(2), Qt::LeftButton);
        QCOMPARE(shell.currentIndex(), 0);
        QTest::mouseClick(shell.navBar()->itemButton(0), Qt::LeftButton);
        shell.gate->complete();
        QCoreApplication::processEvents();
        QCOMPARE(shell.currentIndex(), 0);
        QCOMPARE(shell.index.get(), 0);
    }

    // The garage owner's shell gives the home the main branch of the list (a branch without
    // "main_branch_id" or with 0), else the first, unless the home already has a branch.
    void defaultBranch_data() {
        QTest::addColumn<QList<int>>("mainIds"); // branch i has id i + 1; -1: no main_branch_id
        QTest::addColumn<int>("chosen");         // the home's branch before (0: none)
        QTest::addColumn<int>("expected");       // the home's branch after (0: none)
        QTest::newRow("main branch second") << QList<int>{5, 0, 7} << 0 << 2;
        QTest::newRow("no main_branch_id is the main branch") << QList<int>{5, -1} << 0 << 2;
        QTest::newRow("no main branch: the first") << QList<int>{5, 7} << 0 << 1;
        QTest::newRow("empty list") << QList<int>{} << 0 << 0;
        QTest::newRow("a chosen branch stays") << QList<int>{5, 0} << 9 << 9;
    }
    void defaultBranch() {
        QFETCH(QList<int>, mainIds);
        QFETCH(int, chosen);
        QFETCH(int, expected);
        QList<corvane::GetBranchListBranchs> branches;
        for (int i = 0; i < mainIds.size(); ++i)
            branches.append(branchWithMain(i + 1, mainIds.at(i)));
        const auto home = std::make_shared<corvane::GarageEmpHomeController>();
        if (chosen != 0)
            home->selectedBranch.set(branchWithMain(chosen, 0));
        corvane::FirstScreenGarage::pickDefaultBranch(*home, branches);
        const auto after = home->selectedBranch.get();
        QCOMPARE(after.has_value() ? after->id.value_or(-1) : 0, qint64(expected));
    }

    // The garage shell's branch list load at start and the home's start branch meet: the home
    // waits for the load already on its way, so a stored branch choice wins over the shell's
    // main-branch default (both the filter and the switcher show it).
    void storedBranchWinsAtStart() {
        ShellFixture f({}, 900, QStringLiteral("/garage"), {}, [](hometest::ApiEnvironment& env) {
            env.answer("branch_list", R"({"status": 1, "branchs": [
                {"id": 1, "main_branch_id": 0, "is_branch": "garage"},
                {"id": 2, "main_branch_id": 1, "is_branch": "garage"}]})");
            env.fakes.preferences->setString(QString(corvane::Constants::kSelectedBranchId),
                                             QStringLiteral("2"));
        });
        QVERIFY(f.homeLoaded());
        auto& home =
            *platform::state::Registry::instance().find<corvane::GarageEmpHomeController>();
        QVERIFY(spinUntil([&] {
            return home.selectedBranch.get().has_value() && home.dropdownBranch.get().has_value();
        }));
        f.settle();
        QCOMPARE(home.selectedBranch.get()->id.value_or(-1), qint64(2));
        QCOMPARE(home.dropdownBranch.get()->id.value_or(-1), qint64(2));
    }
};

VELKORA_TEST(BusinessShellTest)
#include "tst_business_shell.moc"
